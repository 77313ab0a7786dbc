/*
 * Makes particle systems from files or, for the laser, from a built-in preset whose look is then
 * overridden. The caller places them.
 */
#include "game/ui/effects/CCEmitterFactory.h"

using namespace engine;

const CCEmitterFactory* CCEmitterFactory::GetInstance() {
    static const CCEmitterFactory factory;
    return &factory;
}

ParticleSystem* CCEmitterFactory::CreateHiper() const {
    ParticleSystem* system = ParticleSystem::create("hiper.plist");
    if (system) system->setTexture(textureCache().addImage("hiper.png"));
    return system;
}

ParticleSystem* CCEmitterFactory::CreateDiaBurst() const {
    return ParticleSystem::create("edge_diaBurst.plist");
}

ParticleSystem* CCEmitterFactory::CreateLaser() const {
    ParticleSystem* system = ParticleSystem::createSun();
    system->setTexture(textureCache().addImage("fire.png"));
    system->setStartColor({1, 1, 1, 1});
    system->setEndColor({0.1f, 0.1f, 0.1f, 0});
    system->setStartSize(50);
    // A particle lives 0.2 seconds and has no speed of its own, so it fades where it was born
    // while a moving system goes on.
    system->settings().life = {0.2f, 0};
    system->settings().speed = {0, 0};
    return system;
}
