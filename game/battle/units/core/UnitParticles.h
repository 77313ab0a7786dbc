#pragma once

#include "engine/Engine.h"

/// The particle systems that a unit has sent off and waits for. Each lasts as long as it runs an action.
class UnitParticles {
public:
    /// Seconds.
    static constexpr float kFlightTime = 0.3f;

    /// A ball of fire with a tail of `life` seconds, not yet on its way.
    static engine::ParticleSystem* createFireball(float life, float speed);

    /// Sends it along a curve that swings out to the side of the window's middle on which it starts.
    void lob(engine::Node* layer, engine::ParticleSystem* ball, engine::Point from, engine::Point to);
    /// Sends it off fast along a flat curve.
    void shoot(engine::Node* layer, engine::ParticleSystem* ball, engine::Point from, engine::Point to);
    /// Shows it for a while where it is put. Null is ignored.
    void show(engine::Node* layer, engine::ParticleSystem* system, engine::Point at, float seconds);

    /// Removes those that have finished. True when there was none left to begin with.
    bool UpdateEmitter();
    bool empty() const { return running_.empty(); }
    void clear();

private:
    void start(engine::Node* layer, engine::ParticleSystem* system, engine::Point at, engine::Action* action);

    engine::RefVector<engine::ParticleSystem> running_;
};
