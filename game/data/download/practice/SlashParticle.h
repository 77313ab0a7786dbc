#pragma once

#include <deque>
#include <string>

#include "engine/Engine.h"

/// The blade's trail in the cutting game: a streak and particles that follow the finger.
class SlashParticle : public engine::Layer {
public:
    static SlashParticle* create() { return engine::make<SlashParticle>(); }
    bool init() override;

    void addParticle(const std::string& file);
    /// One system at the centre, in place of all others.
    void loadParticle(const std::string& file);
    void removeParticles();
    void moveParticle(engine::Point point);

    bool isTouching() const { return touching_; }
    engine::Point getCurrentPos() const { return currentPos_; }
    /// Degrees from the finger back to the oldest point that is remembered.
    float getCurrentAngle() const;

    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override { moveParticle(touch.location); }
    void onTouchEnded(const engine::Touch& touch) override;
    void onTouchCancelled(const engine::Touch& touch) override { onTouchEnded(touch); }

private:
    engine::RefVector<engine::ParticleSystem> particles_;
    engine::MotionStreak* streak_ = nullptr;
    engine::Point currentPos_;
    std::deque<engine::Point> recentPoints_;
    bool touching_ = false;
};
