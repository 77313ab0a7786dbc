#pragma once

#include <memory>
#include <optional>
#include <string>

namespace engine {

class Mixer;

/// One channel of music and a pool of sound effects. Without a sound device it keeps the same state in silence.
/// Paths are file names with their extension; a missing file is logged and plays nothing. Volumes run from 0 to 1.
class AudioEngine {
public:
    using EffectId = unsigned;
    static constexpr EffectId kNoEffect = 0;

    AudioEngine();
    ~AudioEngine();

    void playMusic(const std::string& path, bool loop);
    void stopMusic();
    void pauseMusic();
    void resumeMusic();
    /// False while it is paused, and once a track that is not looped has run its length in frame time.
    bool isMusicPlaying() const;
    void setMusicVolume(float volume);
    float getMusicVolume() const { return musicVolume_; }

    /// Loads the file unless it is loaded. Every play has a new id.
    EffectId playEffect(const std::string& path);
    void stopEffect(EffectId id);
    void stopAllEffects();
    void pauseAllEffects();
    void resumeAllEffects();
    /// Also of the effects that are playing.
    void setEffectsVolume(float volume);
    float getEffectsVolume() const { return effectsVolume_; }

    /// False when the file cannot be loaded.
    bool preloadEffect(const std::string& path);
    void unloadEffect(const std::string& path);

private:
    /// The music that was last started; times are the clock's running time.
    struct Track {
        double end;
        std::optional<double> pausedAt;
    };

    std::unique_ptr<Mixer> mixer_;
    std::optional<Track> track_;
    EffectId lastEffect_ = kNoEffect;
    float musicVolume_ = 1;
    float effectsVolume_ = 1;
};

AudioEngine& audio();

}  // namespace engine
