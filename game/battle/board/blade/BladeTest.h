#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/Engine.h"

/// The look of the sword's blade: a short trail, and the particles of the sword's attribute and type.
class BladeTest {
public:
    void Create(engine::Layer* layer);
    /// Takes the trail and the effects off the layer.
    void Destroy();
    /// Replaces the effects by those that "particle_list.txt" names, hidden. Attribute 0 keeps the present ones.
    void CreateBladeParticles(int attribute, int type);

    /// Starts a new trail, and the particles again.
    void ResetMotionStreak();
    /// Moves the trail's head and the effects.
    void AddMotionStreakPoint(engine::Point point);
    /// Hiding also stops the particles.
    void SetVisibleEffect(bool visible);
    /// Follows the finger, for a blade that no sensor drives.
    void Update();

    /// Each attribute of the list with its number of types, in ascending order.
    static std::vector<std::pair<int, int>> GetDebugAttriTypeNum();

private:
    void LoadParticles();
    void removeStreak();
    void removeEffects();

    engine::Layer* layer_ = nullptr;
    engine::Ref<engine::MotionStreak> streak;
    engine::RefVector<engine::Node> effects;
    int pointCount = 0;
    int attribute_ = -1;
    int type_ = 0;
};
