/*
 * Puts particle systems and sheet animations on stage for one skill or status, and keeps a list of
 * each kind so that they can be taken off again. An owner adds effects as its show goes on, then
 * calls removeFinished repeatedly until it answers false. Whatever leaves a list also leaves its
 * parent node, since both go through one helper.
 */
#include "game/battle/units/effects/RunningEffects.h"

#include "game/ui/effects/CCAnimationSprite.h"

using namespace engine;

namespace {

constexpr float kParticleSeconds = 1;

template <class T, class Test>
void removeFromStage(RefVector<T>& nodes, Test isFinished) {
    std::erase_if(nodes, [&](T* node) {
        if (!isFinished(node)) return false;
        node->removeFromParent();
        return true;
    });
}

}  // namespace

ParticleSystem* RunningEffects::addParticles(const char* file, Node* parent, Point position, int z) {
    ParticleSystem* particles = parent->add(ParticleSystem::create(file), position, z);
    if (!particles) return nullptr;
    // This action changes nothing on screen. It is the clock by which removeFinished tells that
    // the particles' second is over.
    particles->runAction(delay(kParticleSeconds));
    particles_.push_back(particles);
    return particles;
}

CCAnimationSprite* RunningEffects::addAnimation(const SheetAnimation& animation, Node* parent, Point position, int z) {
    const std::string sheet = animation.sheet;
    // Without its sheet nothing is created or listed, so the caller gets null.
    if (!spriteFrameCache().addSpriteFramesWithFile(sheet + ".plist", sheet + ".png")) return nullptr;

    auto* sprite = CCAnimationSprite::create(animation.frameFormat, 1, animation.lastFrame, animation.framesPerSecond);
    if (animation.additive) sprite->setBlendFunc(BlendFunc::additive());
    parent->add(sprite, position, z)->start();
    animations_.push_back(sprite);
    return sprite;
}

bool RunningEffects::removeFinished() {
    // Particles count as finished when their delay has run out, animations when they no longer
    // play.
    removeFromStage(particles_, [](Node* particles) { return !particles->isRunningActions(); });
    removeFromStage(animations_, [](CCAnimationSprite* sprite) { return !sprite->isPlaying(); });
    return !particles_.empty() || !animations_.empty();
}

void RunningEffects::removeParticles() {
    removeFromStage(particles_, [](Node*) { return true; });
}

void RunningEffects::removeAll() {
    removeParticles();
    removeFromStage(animations_, [](Node*) { return true; });
}
