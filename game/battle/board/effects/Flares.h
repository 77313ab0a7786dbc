#pragma once

#include <span>
#include <vector>

#include "engine/Engine.h"

/// The lights that fly from a cut block to those whom it strengthens, and the bursts where they land.
/// All points are in world space.
class Flares {
public:
    /// One flare to each target, in the colour's tint.
    void CreateEmitter(engine::Point start, std::span<const engine::Point> targets, int color);
    void CreateBurst(std::span<const engine::Point> targets);
    /// Whether any still runs. When the last has ended, all are removed.
    bool UpdateEmitter();
    void DestroyEmitter();
    bool empty() const { return lights_.empty(); }

private:
    /// A flare with its trail, or a burst without one. It runs as long as its action.
    struct Light {
        engine::Ref<engine::Node> node;
        engine::Ref<engine::MotionStreak> streak;
    };

    void CreateParticle(engine::Point start, engine::Point target, int color);
    void CreateDiaBurstParticle(engine::Point target);

    std::vector<Light> lights_;
};
