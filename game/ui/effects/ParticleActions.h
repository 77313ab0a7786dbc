#pragma once

#include "engine/Engine.h"

/// An action that stops the emission of the particle system it runs on. The live particles finish.
class CCParticleStop : public engine::InstantAction {
public:
    static CCParticleStop* create() { return engine::make<CCParticleStop>(); }
    void perform(engine::Node& node) const override {
        if (auto* system = dynamic_cast<engine::ParticleSystem*>(&node)) system->stopSystem();
    }
};

/// An action that starts the particle system it runs on afresh.
class CCParticleReset : public engine::InstantAction {
public:
    static CCParticleReset* create() { return engine::make<CCParticleReset>(); }
    void perform(engine::Node& node) const override {
        if (auto* system = dynamic_cast<engine::ParticleSystem*>(&node)) system->resetSystem();
    }
};
