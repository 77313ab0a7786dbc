/*
 * Starts ready-made actions for cut-ins and for nodes that leave, and manages particle systems.
 * The cut-ins add pictures beside the window and slide each to the middle with cutIn, while the
 * callback waits on a separate delay on the parent node. The emitter functions load particle
 * files, and UpdateEmitterArray takes finished systems off their layer.
 */
#include "game/ui/legacy/UnusedEffects.h"

#include "game/data/files/ImageStore.h"
#include "game/ui/effects/CCEmitterFactory.h"

using namespace engine;

namespace AnimationManager {
namespace {

/// `rise` counts picture heights above the middle of the window.
void addCutIn(Node* node, int grimoireId, float startX, int rise) {
    Sprite* picture = Sprite::create(ImageStore::getCutInGirlImage(grimoireId));
    // The picture gets its place before cutIn runs, because cutIn keeps the height it finds and
    // changes only x.
    if (picture) cutIn(node->add(picture, {startX, winCenter().y + rise * picture->getContentSize().height}));
}

}  // namespace

void cutInAnimation(Node* node, const std::vector<int>& grimoireIds, Callback<> then) {
    for (int index = 0; const int id : grimoireIds) {
        // With a window 960 wide, three pictures start at x = 960, -960 and 960, at 2, 1 and 0
        // picture heights above the middle.
        addCutIn(node, id, index % 2 ? -winSize().width : winSize().width, 2 - index);
        ++index;
    }
    // Counts from the start of the slide, which takes 0.25 seconds, and runs even if no picture
    // could be loaded.
    node->runAction(sequence(delay(1.2f), call(then)));
}

void cutInAnimation(Node* node, int grimoireId, Callback<> then) {
    addCutIn(node, grimoireId, -winSize().width, 0);
    node->runAction(sequence(delay(0.6f), call(then)));
}

void cutIn(Node* node) {
    node->runAction(moveTo(0.25f, {winCenter().x, node->getPositionY()}));
}

void setFadeOutAnimation(Node* node) {
    constexpr float kSeconds = 0.2f;
    node->runAction(spawn(easeBackIn(scaleTo(kSeconds, 0)), easeExponentialOut(fadeOut(kSeconds))));
}

void setFadeOutMoveAnimation(Node* node, float seconds, Point offset) {
    // The easing wraps movement and fade together. The goal is fixed now, from the node's present
    // position.
    node->runAction(easeExponentialOut(spawn(moveTo(seconds, node->getPosition() + offset), fadeOut(seconds))));
}

void setSlideOutAnimation(Node* node, float seconds, Point offset, Callback<> then) {
    node->runAction(sequence(moveTo(seconds, node->getPosition() + offset), call(then)));
}

}  // namespace AnimationManager

bool UpdateEmitterArray(Node* layer, RefVector<ParticleSystem>& emitters) {
    bool anyAlive = false;
    for (Ref<ParticleSystem>& emitter : emitters) {
        if (!emitter) continue;
        if (emitter->isRunningActions()) {
            anyAlive = true;
        } else {
            layer->removeChild(emitter);
            // Emptied, not erased, so the loop's iterators stay valid; later calls skip the entry
            // until the whole list is cleared.
            emitter.reset();
        }
    }
    if (!anyAlive) emitters.clear();
    return anyAlive;
}

ParticleSystem* CCEmitterFactory::CreateExplodingRing() const {
    ParticleSystem* system = ParticleSystem::create("ExplodingRing.plist");
    if (!system) return nullptr;
    // These values replace the ones read from the particle file.
    system->setStartSize(100);
    system->setSpeed(500);
    system->setLife(0.1f);
    system->setStartColor({1, 1, 1, 1});
    return system;
}

ParticleSystem* CCEmitterFactory::CreatePoison() const {
    return ParticleSystem::create("SkillPoisonParticle.plist");
}

ParticleSystem* CCEmitterFactory::CreateParalyze() const {
    return ParticleSystem::create("SkillParalyzeParticle.plist");
}
