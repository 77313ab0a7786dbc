/*
 * Plays the rainbow cut-in with its sounds and then returns to the scene below. The animation's
 * end callback pops the scene, while update runs the sounds on a clock of its own.
 */
#include "game/battle/board/shooter/RainbowScene.h"

#include "game/ui/audio/AudioManager.h"
#include "game/ui/layout/CCBManager.h"

using namespace engine;

namespace {

constexpr int kAnimationZ = 1000;
constexpr int kAnimationTag = 100;

struct SoundCue {
    float time;
    const char* sound;
};

constexpr SoundCue kSounds[] = {
    {0.0666f, "sounds/EDGE_SE27"},
    {0.1333f, "sounds/EDGE_SE14"},
    {0.6666f, "sounds/EDGE_SE19"},
    {0.6666f, "sounds/EDGE_SE18"},
};

}  // namespace

Scene* RainbowScene::scene() {
    return Scene::createWith(create());
}

bool RainbowScene::init() {
    BaseInit();
    dimmer_->setVisible(false);
    scheduleUpdate();

    CCBILayer* animation =
        CCBManager::getInstance()->readFile("view/BattleEffect/Cutin/LuckyRainbow/LuckyRainbow.ccbi");
    if (!animation) {
        // Without the animation no end callback would come. The pop is put off because init runs
        // before the new scene has even been returned to its caller.
        scheduleOnce(bind(this, &RainbowScene::finished));
        return true;
    }
    animation->setTag(kAnimationTag);
    animation->setTimelineEndCallback(bind(this, &RainbowScene::finished));
    addPinned(animation, kAnimationZ, fromCenter());
    return true;
}

void RainbowScene::update(float dt) {
    for (const SoundCue& cue : kSounds) {
        // The window is open at one end, so each cue plays once. With frames of 0.05 seconds, the
        // cue at 0.0666 falls between 0.05 and 0.1.
        if (prevElapsed < cue.time && cue.time <= elapsed) AudioManager::getInstance()->playSE(cue.sound);
    }
    prevElapsed = std::exchange(elapsed, elapsed + dt);
}

void RainbowScene::finished() {
    director().popScene();
}
