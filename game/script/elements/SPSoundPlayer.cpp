/*
 * Carries out the sound steps of a script and keeps its own music and effect volumes, which it
 * passes to AudioManager when they change. Most work is done within the call, but a fade runs on a
 * schedule, and its step completes either at the start or at the end. The object's lifetime frames
 * the script's sound: it notes the music playing when it is built and reloads the volumes when it
 * is destroyed.
 */
#include "game/script/elements/SPSoundPlayer.h"

#include "game/script/player/ScriptPlayer.h"
#include "game/ui/audio/AudioManager.h"

using namespace engine;

namespace SPlayer {

SPSoundPlayer::SPSoundPlayer() : earlierMusic_(AudioManager::getInstance()->getPlayingBGMName()) {}

SPSoundPlayer::~SPSoundPlayer() {
    AudioManager* manager = AudioManager::getInstance();
    // The earlier music returns only if the script leaves its own silent. The exact comparison
    // holds after a fade to kSilent, because advanceFade() ends by storing the target itself.
    if (musicVolume_ == kSilent) {
        manager->stopBGM();
        if (!earlierMusic_.empty()) manager->playBGM(earlierMusic_, true);
    }
    manager->reloadBGMVolume();
    manager->reloadSEVolume();
}

void SPSoundPlayer::receiveAction(const std::string& type, const Value& value) {
    const std::string item = reviewItem(value.asString());
    if (type == "music_play" || type == "music_once_play") return playMusic(item);
    if (type == "music_playk" || type == "music_once_playk") return playMusicKey(item);
    if (type == "music_stop") return stopMusic();
    if (type == "music_pause") return pauseMusic();
    if (type == "music_resume") return resumeMusic();
    if (type == "music_mute") return muteMusic();
    if (type == "music_unmute") return unmuteMusic();
    if (type == "music_normal") return normalMusic();
    if (type == "music_small") return smallMusic();
    if (type == "music_fadein") return fadeInMusic(item);
    if (type == "music_fadeout") return fadeOutMusic(item);
    if (type == "music_fadein_async") return fadeInMusicAsync(item);
    if (type == "music_fadeout_async") return fadeOutMusicAsync(item);
    if (type == "sound_play") return playSound(item);
    if (type == "sound_playk") return playSoundKey(item);
    if (type == "sound_mute") return muteSound();
    if (type == "sound_unmute") return unmuteSound();
    if (type == "mute_all") return muteAll();
    if (type == "unmute_all") return unmuteAll();
    complete();
}

void SPSoundPlayer::reportCompletion() {
    // Goes straight to the player, so these steps do not touch the scene's count of running steps.
    if (ScriptPlayer* player = getPlayer()) player->receiveComplete();
}

void SPSoundPlayer::playMusic(const std::string& path, bool loop) {
    if (!path.empty()) AudioManager::getInstance()->playBGM(path, loop);
    complete();
}

void SPSoundPlayer::stopMusic() {
    AudioManager::getInstance()->stopBGM();
    complete();
}

void SPSoundPlayer::pauseMusic() {
    audio().pauseMusic();
    complete();
}

void SPSoundPlayer::resumeMusic() {
    audio().resumeMusic();
    complete();
}

void SPSoundPlayer::playSound(const std::string& path) {
    // The file may exist under the bare path or with ".ogg" added; playSE() gets the path as
    // given.
    if (fileUtils().exists(path + ".ogg") || fileUtils().exists(path)) {
        AudioManager::getInstance()->playSE(path);
        // Playing brings back the full volume, which would undo a "sound_mute".
        updateSoundVolume();
    } else {
        // A missing sound is logged and the step still completes, so the script goes on.
        logMissing("sound", path);
    }
    complete();
}

void SPSoundPlayer::stopSound() {
    audio().stopAllEffects();
    complete();
}

void SPSoundPlayer::changeVolumes(std::optional<float> music, std::optional<float> effects) {
    // An empty optional leaves that volume alone, so one step can change the music without the
    // effects.
    if (music) {
        musicVolume_ = *music;
        updateMusicVolume();
    }
    if (effects) {
        soundVolume_ = *effects;
        updateSoundVolume();
    }
    complete();
}

void SPSoundPlayer::updateMusicVolume() const {
    AudioManager::getInstance()->setBackgroundMusicVolume(musicVolume_);
}

void SPSoundPlayer::updateSoundVolume() const {
    AudioManager::getInstance()->setSoundEffectVolume(soundVolume_);
}

void SPSoundPlayer::restoreMusicVolume() {
    updateMusicVolume();
    musicVolume_ = kFull;
}

void SPSoundPlayer::restoreSoundVolume() {
    updateSoundVolume();
    soundVolume_ = kFull;
}

// Seconds that a fade takes; any name not listed, "NORMAL" included, gives 1.3.
float SPSoundPlayer::getSpeed(const std::string& name) {
    if (name == "FAST") return 0.5f;
    if (name == "SLOW") return 2;
    if (name == "LAZY") return 3;
    return 1.3f;
}

void SPSoundPlayer::startFade(float target, const std::string& speed, bool async) {
    // Starts from the current volume, so a fade that replaces another halfway from 1 to 0 begins
    // at 0.5 without a jump.
    const Fade replaced =
        std::exchange(fade_, {.from = musicVolume_, .to = target, .duration = getSpeed(speed), .awaited = !async});
    updateMusicVolume();
    schedule(bind(this, &SPSoundPlayer::advanceFade));
    // The replaced fade will not reach its end, so a step waiting for it completes now. An async
    // step completes on its own account, and two completions in one call then belong to two steps.
    if (replaced.awaited) complete();
    if (async) complete();
}

void SPSoundPlayer::advanceFade(float seconds) {
    fade_.elapsed += seconds;
    const bool over = fade_.elapsed > fade_.duration;
    // With "FAST", a fade from 1 to 0 stands at 0.5 after 0.25 seconds. Past the duration the
    // target is taken as it is, which avoids overshooting on a long frame.
    musicVolume_ = over ? fade_.to : std::lerp(fade_.from, fade_.to, fade_.elapsed / fade_.duration);
    updateMusicVolume();
    if (!over) return;

    unschedule(bind(this, &SPSoundPlayer::advanceFade));
    // Clearing the flag keeps the next startFade() from completing this step a second time.
    if (std::exchange(fade_.awaited, false)) complete();
}

}  // namespace SPlayer
