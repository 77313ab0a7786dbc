#pragma once

#include <optional>

#include "game/script/elements/SPElement.h"

namespace SPlayer {

/// The music and the effects of a script. It belongs to the player, not to the scene, so a rotation leaves it alone.
/// Its volumes are shares of the player's own settings, which come back when it is destroyed; so does the earlier
/// music, if the script has left its own silent.
class SPSoundPlayer : public SPElement {
public:
    static SPSoundPlayer* create() { return engine::make<SPSoundPlayer>(); }
    SPSoundPlayer();
    ~SPSoundPlayer() override;

    engine::Dictionary state() const override { return {}; }
    void restore(const engine::Dictionary&) override {}
    void receiveAction(const std::string& type, const engine::Value& value) override;

    // Each is a whole step. Sounds are named without their ".ogg".
    void playMusic(const std::string& path, bool loop = true);
    void playMusicKey(const std::string& key, bool loop = true) { playMusic(assetPath(key), loop); }
    void stopMusic();
    void pauseMusic();
    void resumeMusic();
    void playSound(const std::string& path);
    void playSoundKey(const std::string& key) { playSound(assetPath(key)); }
    void stopSound();

    void muteMusic() { changeVolumes(kSilent, {}); }
    void unmuteMusic() { changeVolumes(kFull, {}); }
    void normalMusic() { unmuteMusic(); }
    void smallMusic() { changeVolumes(kFull / 2, {}); }
    void muteSound() { changeVolumes({}, kSilent); }
    void unmuteSound() { changeVolumes({}, kFull); }
    void muteAll() { changeVolumes(kSilent, kSilent); }
    void unmuteAll() { changeVolumes(kFull, kFull); }

    void fadeInMusic(const std::string& speed) { startFade(kFull, speed, false); }
    void fadeOutMusic(const std::string& speed) { startFade(kSilent, speed, false); }
    /// These two complete at once, and the fade goes on.
    void fadeInMusicAsync(const std::string& speed) { startFade(kFull, speed, true); }
    void fadeOutMusicAsync(const std::string& speed) { startFade(kSilent, speed, true); }
    /// The seconds that a fade of that speed takes.
    static float getSpeed(const std::string& name);

    void updateMusicVolume() const;
    void updateSoundVolume() const;
    /// Applies the volume, and then takes it to be the default again.
    void restoreMusicVolume();
    void restoreSoundVolume();

private:
    static constexpr float kSilent = 0, kFull = 1;

    struct Fade {
        float from = 0, to = 0, duration = 0, elapsed = 0;
        /// A step completes when it ends.
        bool awaited = false;
    };

    void reportCompletion() override;
    void changeVolumes(std::optional<float> music, std::optional<float> effects);
    void startFade(float target, const std::string& speed, bool async);
    void advanceFade(float seconds);

    float musicVolume_ = kFull, soundVolume_ = kFull;
    Fade fade_;
    std::string earlierMusic_;
};

}  // namespace SPlayer
