#pragma once

#include <string>
#include <vector>

#include "engine/Engine.h"

/// The game's way to the audio engine. It keeps the player's sound settings and applies them to everything it plays.
/// Sounds are named without their ".ogg"; volumes run from 0 to 1.
///
/// An options screen previews with `setVolumeBGM` and `setVolumeSE`, commits with `saveMusicOption`, and cancels with
/// `readMusicOption`, `reloadBGMVolume` and `reloadSEVolume`.
class AudioManager {
public:
    static AudioManager* getInstance();

    /// The music that is already current is not started again.
    void playBGM(const std::string& name, bool loop);
    void stopBGM();
    std::string getPlayingBGMName() const { return currentBgm_; }
    /// -1 when `name` is not the current music; otherwise 1 while it plays and 0 when it does not.
    int isPlayindSound(const std::string& name) const;

    engine::AudioEngine::EffectId playSE(const std::string& name);
    void preloadEffect(const std::string& name);
    /// Unloads what `preloadEffect` has loaded.
    void unloadEffects();

    /// The music and the effects alike.
    void pauseBackgroundMusic();
    void resumeBackgroundMusic();

    void readMusicOption();
    void saveMusicOption();

    /// A volume above 0 switches that sound on, and 0 switches it off. Nothing is saved yet.
    void setVolumeBGM(float volume) { bgm_.setVolume(volume); }
    void setVolumeSE(float volume) { se_.setVolume(volume); }
    float getVolumeBGM() const { return bgm_.volume; }
    float getVolumeSE() const { return se_.volume; }

    void setCanPlayBGM(bool on) { bgm_.setSwitch(on); }
    void setCanPlaySE(bool on) { se_.setSwitch(on); }
    bool getCanPlayBGM() const { return bgm_.isAudible(); }
    bool getCanPlaySE() const { return se_.isAudible(); }

    /// Plays at a share of the player's volume, until the next play call.
    void setBackgroundMusicVolume(float factor) { bgm_.apply(factor); }
    void setSoundEffectVolume(float factor) { se_.apply(factor); }
    /// Gives the engine the saved volume, whatever has been previewed.
    void reloadBGMVolume() { bgm_.saved().apply(); }
    void reloadSEVolume() { se_.saved().apply(); }

    static bool isNexus5();

private:
    /// The player's setting for the music or for the effects.
    struct Setting {
        const char* switchKey;
        const char* volumeKey;
        void (engine::AudioEngine::*setEngineVolume)(float);
        bool on = true;
        float volume = 1;

        bool isAudible() const { return on && volume > 0; }
        void apply(float factor = 1) const;
        void setVolume(float newVolume);
        void setSwitch(bool newOn);
        Setting saved() const;
        void save() const;
    };

    Setting bgm_{"playBGM", "volumeBGM", &engine::AudioEngine::setMusicVolume};
    Setting se_{"playSE", "volumeSE", &engine::AudioEngine::setEffectsVolume};
    std::string currentBgm_;
    std::vector<std::string> preloaded_;
};
