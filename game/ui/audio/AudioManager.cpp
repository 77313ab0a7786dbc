/*
 * Turns sound names into engine calls and holds one setting each for music and effects. Both play
 * calls apply their setting before they start a sound, which also ends a temporary volume factor.
 * A volume change stays in memory until `saveMusicOption`, while a switch change goes to the user
 * defaults at once.
 */
#include "game/ui/audio/AudioManager.h"

#include "game/app/platform/DeviceInfoUtility.h"

using namespace engine;

namespace {

std::string fileOf(const std::string& name) {
    return name + ".ogg";
}

}  // namespace

AudioManager* AudioManager::getInstance() {
    static AudioManager instance;
    return &instance;
}

void AudioManager::playBGM(const std::string& name, bool loop) {
    // Comes before the check for the current music, so that asking for the same music again still
    // restores the player's volume.
    bgm_.apply();
    if (name == currentBgm_) return;
    currentBgm_ = name;
    audio().playMusic(fileOf(name), loop);
}

void AudioManager::stopBGM() {
    audio().stopMusic();
    currentBgm_.clear();
}

int AudioManager::isPlayindSound(const std::string& name) const {
    // After `stopBGM` the current name is empty, and without the first check an empty name would
    // match it.
    if (name.empty() || name != currentBgm_) return -1;
    return audio().isMusicPlaying() ? 1 : 0;
}

AudioEngine::EffectId AudioManager::playSE(const std::string& name) {
    se_.apply();
    return audio().playEffect(fileOf(name));
}

void AudioManager::preloadEffect(const std::string& name) {
    preloaded_.push_back(name);
    audio().preloadEffect(fileOf(name));
}

void AudioManager::unloadEffects() {
    for (const std::string& name : preloaded_) audio().unloadEffect(fileOf(name));
    preloaded_.clear();
}

void AudioManager::pauseBackgroundMusic() {
    audio().pauseMusic();
    audio().pauseAllEffects();
}

void AudioManager::resumeBackgroundMusic() {
    audio().resumeAllEffects();
    audio().resumeMusic();
}

void AudioManager::readMusicOption() {
    bgm_ = bgm_.saved();
    se_ = se_.saved();
}

void AudioManager::saveMusicOption() {
    bgm_.save();
    se_.save();
    userDefaults().flush();
}

bool AudioManager::isNexus5() {
    return DeviceInfoUtility::getDeviceInfo() == "Nexus 5";
}

void AudioManager::Setting::apply(float factor) const {
    (audio().*setEngineVolume)(on ? factor * volume : 0);
}

void AudioManager::Setting::setVolume(float newVolume) {
    volume = newVolume;
    on = volume > 0;
    apply();
}

void AudioManager::Setting::setSwitch(bool newOn) {
    on = newOn;
    apply();
    userDefaults().set(switchKey, on);
}

AudioManager::Setting AudioManager::Setting::saved() const {
    Setting stored = *this;
    stored.on = userDefaults().getBool(switchKey, true);
    // A sound that is switched off reads as volume 0 whatever is stored: 0.7 with the switch off
    // gives 0.
    stored.volume = stored.on ? userDefaults().getFloat(volumeKey, 1) : 0;
    return stored;
}

void AudioManager::Setting::save() const {
    userDefaults().set(switchKey, on);
    userDefaults().set(volumeKey, volume);
}
