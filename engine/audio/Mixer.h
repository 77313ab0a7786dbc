#pragma once

#include <SDL_mixer.h>

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/audio/Limiter.h"

namespace engine {

/// The sound device behind `AudioEngine`. Where there is none it still checks and measures files, but decodes nothing.
class Mixer {
public:
    Mixer();
    ~Mixer();
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;

    /// The track's length in seconds; nothing when the file cannot be played.
    std::optional<double> playMusic(const std::string& path, bool loop);
    void stopMusic() { music_.reset(); }
    void pauseMusic(bool paused);
    void setMusicVolume(float volume);

    bool loadEffect(const std::string& path);
    void unloadEffect(const std::string& path) { effects_.erase(path); }
    /// Of a loaded effect. When every channel is busy, the oldest effect gives way.
    void playEffect(const std::string& path, unsigned id);
    void stopEffect(unsigned id);
    void stopEffects();
    void pauseEffects(bool paused);
    void setEffectsVolume(float volume);

private:
    static constexpr int kChannels = 16;
    struct Free {
        void operator()(Mix_Music* music) const { Mix_FreeMusic(music); }
        void operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }
    };

    bool open_ = false;
    bool audible_ = false;
    std::unique_ptr<Mix_Music, Free> music_;
    std::map<std::string, std::unique_ptr<Mix_Chunk, Free>> effects_;
    std::array<unsigned, kChannels> effectOnChannel_{};
    /// On the master bus, when the device mixes in floats.
    std::optional<Limiter> limiter_;
};

}  // namespace engine
