/*
 * Launches particle systems and tracks them until their action ends. `lob`, `shoot` and `show`
 * differ in the action they build; `start` adds the system to the layer, runs the action and lists
 * it. `UpdateEmitter` has to be called repeatedly, as it is what takes the finished ones off the
 * stage.
 */
#include "game/battle/units/core/UnitParticles.h"

using namespace engine;

namespace {

constexpr float kFireballSize = 50;
constexpr float kFadeTime = 0.1f;

}  // namespace

ParticleSystem* UnitParticles::createFireball(float life, float speed) {
    ParticleSystem* ball = ParticleSystem::createSun();
    ball->setTexture(textureCache().addImage("fire.png"));
    ball->settings().life = {life, 0};
    ball->settings().speed = {speed, 0};
    ball->setStartSize(kFireballSize);
    return ball;
}

void UnitParticles::lob(Node* layer, ParticleSystem* ball, Point from, Point to) {
    // Mirrors the window's middle in the starting point: at a width of 640, a start at 200 swings
    // towards 80, and one at 320 has no sideways swing.
    const Point swing{2 * from.x - winSize().width / 2, 1.2f * from.y};
    start(layer, ball, from, sequence(bezierTo(kFlightTime, from, swing, to), fadeOut(kFadeTime)));
}

void UnitParticles::shoot(Node* layer, ParticleSystem* ball, Point from, Point to) {
    const Point swing{0.6f * to.x, 0.8f * to.y};
    start(layer, ball, from, sequence(easeOut(bezierTo(kFlightTime, from, swing, to), 3), fadeOut(kFadeTime)));
}

void UnitParticles::show(Node* layer, ParticleSystem* system, Point at, float seconds) {
    // The delay is there to keep an action running, since a system without one is removed by the
    // next `UpdateEmitter`.
    if (system) start(layer, system, at, delay(seconds));
}

void UnitParticles::start(Node* layer, ParticleSystem* system, Point at, Action* action) {
    layer->add(system, at)->runAction(action);
    running_.push_back(system);
}

bool UnitParticles::UpdateEmitter() {
    if (running_.empty()) return true;
    std::erase_if(running_, [](ParticleSystem* system) {
        if (system->isRunningActions()) return false;
        system->removeFromParent();
        return true;
    });
    // False even when the last one has just been removed; the following call is the first to
    // answer true.
    return false;
}

void UnitParticles::clear() {
    for (ParticleSystem* system : running_) system->removeFromParent();
    running_.clear();
}
