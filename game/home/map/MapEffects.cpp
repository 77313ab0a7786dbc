/*
 * Builds each animation as one stage node whose children run their own timed actions side by side.
 * Nothing keeps them in step but their delays, which count from the moment the stage starts, so a
 * changed duration must be matched in the others. When its life ends the stage removes itself and
 * takes its children along.
 */
#include "game/home/map/MapEffects.h"

#include "game/home/map/FloorPicture.h"

using namespace engine;

namespace {

constexpr Point kSparksPosition{0, -35};
constexpr float kSparksDelay = 0.3f;
constexpr float kSparksSeconds = 1.7f;

/// The reveal grows brighter until its flash, and fades from then on.
constexpr float kFlashTime = 2;
constexpr float kFadeSeconds = 1.03f;
constexpr float kShineDelay = 0.43f;

/// Long enough for the last spark to die.
constexpr float kEffectLife = 4;

Node* createStage(const std::string& sparksFile, float sparksScale) {
    Node* stage = Node::create();
    stage->runAction(sequence(delay(kEffectLife), removeSelf()));
    if (ParticleSystem* sparks = stage->add(ParticleSystem::create(sparksFile), kSparksPosition, 1)) {
        sparks->setScale(sparksScale);
        // The sparks stay off for 0.3 seconds, stream for 1.7 and stop at 2.0; those still in the
        // air have until 4 to die out.
        sparks->stopSystem();
        sparks->runAction(sequence(delay(kSparksDelay), call(bind(sparks, &ParticleSystem::resetSystem)),
                                   delay(kSparksSeconds), call(bind(sparks, &ParticleSystem::stopSystem))));
    }
    return stage;
}

// The rise ends at kFlashTime whatever its length: one of 0.23 seconds starts at 1.77, and the
// light is gone at 3.03.
void flash(Sprite* light, float riseSeconds) {
    light->setBlendFunc(BlendFunc::additive());
    light->setOpacity(0);
    light->runAction(sequence(delay(kFlashTime - riseSeconds), fadeIn(riseSeconds), fadeOut(kFadeSeconds)));
}

}  // namespace

Node* MapEffects::createOpening(FloorPicture* guarded, FloorPicture* cleared) {
    constexpr float kHalf = kOpeningSeconds / 2;
    Node* stage = createStage("stateless/Map/TreasureChest_PassAway.plist", 1);
    stage->add(guarded, {0, 0})->runAction(sequence(easeBackOut(scaleTo(kHalf, 0)), removeSelf()));
    stage->add(cleared, {0, 0}, 2)->setScale(0);
    // It outstays the button's wait a little, so that no frame shows neither.
    cleared->runAction(sequence(delay(kHalf), easeBackOut(scaleTo(kHalf, 1)), delay(0.1f), removeSelf()));
    return stage;
}

Node* MapEffects::createReveal(FloorPicture* copy, Callback<> then) {
    Node* stage = createStage("stateless/Map/diaRised.plist", 0.3f);
    // Fires at 3.03 seconds, when the light has faded and before the stage removes itself at 4.
    stage->runAction(sequence(delay(kFlashTime + kFadeSeconds), call(then)));

    if (Sprite* shine = stage->add(Sprite::create("stateless/Map/shine_rotate.png"), {0, 0})) {
        shine->setScale(0.2f);
        shine->setOpacity(0);
        // 0.43, 1.4 and 0.17 add up to 2, so the shine is brightest at the flash.
        shine->runAction(sequence(delay(kShineDelay), fadeTo(1.4f, 114), fadeTo(0.17f, 255), fadeTo(kFadeSeconds, 0)));
        shine->runAction(rotateTo(kFlashTime + kFadeSeconds, 90));
        shine->runAction(sequence(delay(kShineDelay), easeOut(scaleTo(kFlashTime - kShineDelay, 1), 2)));
    }
    flash(stage->add(copy, {0, 0}), kFlashTime);
    if (Sprite* flare = stage->add(Sprite::create("stateless/Map/map_stoneFlare.png"), {0, 5.76f})) {
        flare->setScale(0.8f);
        flash(flare, 0.23f);
    }
    return stage;
}
