/*
 * Tests the audio manager and the timed sound list by what reaches the engine: the effects played,
 * the music and the volumes. The manager is a singleton, and the tests read its settings both
 * directly and through the stored user defaults.
 */
#include "game/ui/audio/AudioManager.h"
#include "game/ui/audio/PlaySoundNode.h"
#include "tests/support/GameTest.h"

using namespace engine;

namespace {

struct Sound : support::StageTest {
    /// The number of effects played since the last call. It plays one itself to learn the next id.
    unsigned effectsPlayed() {
        // Relies on ids that rise by one per effect. If the last id was 5 and two effects took 6
        // and 7, the probe gets 8, and 8 - 5 - 1 = 2.
        const unsigned previous = std::exchange(lastId, audio().playEffect("sounds/TapSE1.ogg"));
        return lastId - previous - 1;
    }

    AudioManager& sounds = *AudioManager::getInstance();
    unsigned lastId = audio().playEffect("sounds/TapSE1.ogg");
};

TEST_F(Sound, TheCurrentMusicIsNotStartedAgain) {
    sounds.playBGM("sounds/Main1", true);
    EXPECT_EQ(sounds.isPlayindSound("sounds/Main1"), 1);
    EXPECT_EQ(sounds.isPlayindSound("sounds/Other"), -1);
    audio().stopMusic();
    sounds.playBGM("sounds/Main1", true);
    // 0 means that this piece is still the current one but is silent: asking for it again did not
    // start it. Only stopBGM makes the manager forget it.
    EXPECT_EQ(sounds.isPlayindSound("sounds/Main1"), 0);

    sounds.stopBGM();
    EXPECT_EQ(sounds.isPlayindSound(""), -1);
    sounds.playBGM("sounds/Main1", true);
    EXPECT_EQ(sounds.isPlayindSound("sounds/Main1"), 1);
}

TEST_F(Sound, APreviewLastsOnlyWhenItIsSaved) {
    EXPECT_EQ(sounds.getVolumeBGM(), 1);
    sounds.setVolumeBGM(0.7f);
    sounds.saveMusicOption();
    sounds.setVolumeBGM(0);
    EXPECT_FALSE(sounds.getCanPlayBGM());
    EXPECT_EQ(audio().getMusicVolume(), 0);

    // This brings the saved volume back to the engine only. The manager keeps the preview's 0
    // until it reads the options again.
    sounds.reloadBGMVolume();
    EXPECT_FLOAT_EQ(audio().getMusicVolume(), 0.7f);
    EXPECT_EQ(sounds.getVolumeBGM(), 0);
    sounds.readMusicOption();
    EXPECT_FLOAT_EQ(sounds.getVolumeBGM(), 0.7f);

    userDefaults().set("playBGM", false);
    sounds.readMusicOption();
    EXPECT_EQ(sounds.getVolumeBGM(), 0);
}

TEST_F(Sound, AFactorHoldsUntilTheNextEffect) {
    sounds.setVolumeSE(0.8f);
    sounds.setSoundEffectVolume(0.5f);
    // 0.8 x 0.5 = 0.4, and the next effect puts the plain 0.8 back.
    EXPECT_FLOAT_EQ(audio().getEffectsVolume(), 0.4f);
    sounds.playSE("sounds/TapSE1");
    EXPECT_FLOAT_EQ(audio().getEffectsVolume(), 0.8f);
    sounds.setCanPlaySE(false);
    sounds.setSoundEffectVolume(0.5f);
    EXPECT_EQ(audio().getEffectsVolume(), 0);
    EXPECT_FALSE(userDefaults().getBool("playSE", true));
}

TEST_F(Sound, ATimedListPlaysOneEffectToAFrameAndGoesOnAfterAStop) {
    const Ref<PlaySoundNode> list = show(PlaySoundNode::create());
    for (const float start : {0.f, 0.f, 0.25f}) list->AddSoundData("sounds/TapSE1", start, 0.5f);
    list->removeWhenDone = true;
    list->Play();
    game.step();
    EXPECT_EQ(effectsPlayed(), 1u);
    EXPECT_FLOAT_EQ(audio().getEffectsVolume(), 0.5f);
    game.step(5);
    list->Stop();
    game.step(30);
    EXPECT_EQ(effectsPlayed(), 1u);

    list->Play();
    // The third sound is due at 0.25 s, which is 7.5 frames of 1/30 s, so the eighth frame plays
    // it. Play starts the clock anew but does not repeat the sounds already played.
    game.step(7);
    EXPECT_EQ(effectsPlayed(), 0u);
    game.step();
    EXPECT_EQ(effectsPlayed(), 1u);
    EXPECT_FALSE(list->getParent());
}

}  // namespace
