#pragma once

#include "engine/Engine.h"

/// Preset particle systems, not yet added to any node. Each is null when its file cannot be loaded.
class CCEmitterFactory {
public:
    static const CCEmitterFactory* GetInstance();

    /// The highlight of a chosen block.
    engine::ParticleSystem* CreateHiper() const;
    /// The glitter of a broken block or a collected drop.
    engine::ParticleSystem* CreateDiaBurst() const;
    /// A glow that leaves a short trail when it is moved.
    engine::ParticleSystem* CreateLaser() const;

    // No screen uses these.
    engine::ParticleSystem* CreateExplodingRing() const;
    engine::ParticleSystem* CreatePoison() const;
    engine::ParticleSystem* CreateParalyze() const;
};
