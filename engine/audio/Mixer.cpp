/*
 * Plays music and effects through SDL_mixer and passes the mixed sound through the limiter. The
 * constructor settles two flags: `open_` says that a device was opened at all, `audible_` that its
 * driver is not SDL's silent one. Calls that start, pause or change sound do nothing unless
 * `audible_` is set, while missing files are reported in either case. Tracks and effects are freed
 * by the pointers that own them.
 */
#include "engine/audio/Mixer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/files/FileUtils.h"

namespace engine {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kStereo = 2;
constexpr int kBufferSamples = 1024;
constexpr int kAnyChannel = -1;
constexpr int kEndlessly = -1;
constexpr const char* kSilentDriver = "dummy";

/// Mixes in floats, which sum past full scale without being clamped, so that the limiter sees the real peaks. SDL
/// converts to the device's own format after the limiter.
bool openDevice() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    constexpr int kAllowedChanges = SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_CHANNELS_CHANGE;
    if (Mix_OpenAudioDevice(kSampleRate, AUDIO_F32SYS, kStereo, kBufferSamples, nullptr, kAllowedChanges) == 0)
        return true;
    // SDL picks its driver when the audio subsystem starts, so it is shut down here for a second
    // try to take up `SDL_AUDIODRIVER`.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
}

/// The mixer reads no file without an open device, so SDL's silent one stands in for a missing one.
bool openSilentDevice() {
    logDebug("no sound device: %s", SDL_GetError());
    SDL_setenv("SDL_AUDIODRIVER", kSilentDriver, 1);
    return openDevice();
}

int toMixerVolume(float volume) {
    return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME));
}

}  // namespace

Mixer::Mixer() : open_(openDevice() || openSilentDevice()) {
    audible_ = open_ && SDL_strcmp(SDL_GetCurrentAudioDriver(), kSilentDriver) != 0;
    if (!audible_) return;
    // As many as `effectOnChannel_` has entries, since channel numbers index it.
    Mix_AllocateChannels(kChannels);
    // The device may have changed the rate and the channels, so the limiter is made from what was
    // really opened.
    int rate = 0;
    Uint16 format = 0;
    int channels = 0;
    if (Mix_QuerySpec(&rate, &format, &channels) == 0 || format != AUDIO_F32SYS) return;
    limiter_.emplace(channels, rate);
    // Runs on the sound thread, which alone touches the limiter once it is made.
    Mix_SetPostMix(
        [](void* limiter, Uint8* stream, int bytes) {
            auto& bus = *static_cast<Limiter*>(limiter);
            // With two channels, 8192 bytes are 2048 floats, or 1024 frames.
            const std::size_t samples = static_cast<std::size_t>(bytes) / sizeof(float);
            bus.process(reinterpret_cast<float*>(stream), samples / static_cast<std::size_t>(bus.channels()));
        },
        &*limiter_);
}

Mixer::~Mixer() {
    // The hook holds the limiter's address, so it must go before the limiter does.
    if (limiter_) Mix_SetPostMix(nullptr, nullptr);
}

std::optional<double> Mixer::playMusic(const std::string& path, bool loop) {
    stopMusic();
    if (!fileUtils().exists(path)) return std::nullopt;
    // Nothing can be measured, but the file exists, so it does not count as missing; unlooped, it
    // is over at once.
    if (!open_) return 0;
    music_.reset(Mix_LoadMUS(fileUtils().fullPath(path).c_str()));
    if (!music_) return std::nullopt;
    const double length = Mix_MusicDuration(music_.get());
    if (audible_) Mix_PlayMusic(music_.get(), loop ? kEndlessly : 1);
    return length;
}

void Mixer::pauseMusic(bool paused) {
    if (audible_) paused ? Mix_PauseMusic() : Mix_ResumeMusic();
}

void Mixer::setMusicVolume(float volume) {
    if (audible_) Mix_VolumeMusic(toMixerVolume(volume));
}

bool Mixer::loadEffect(const std::string& path) {
    if (effects_.contains(path)) return true;
    if (!fileUtils().exists(path)) return false;
    Mix_Chunk* chunk = audible_ ? Mix_LoadWAV(fileUtils().fullPath(path).c_str()) : nullptr;
    if (audible_ && !chunk) return false;
    // When nothing is audible the entry holds null, and its key alone marks the effect as loaded.
    effects_[path].reset(chunk);
    return true;
}

void Mixer::playEffect(const std::string& path, unsigned id) {
    if (!audible_) return;
    int channel = Mix_GroupAvailable(kAnyChannel);
    if (channel < 0) channel = Mix_GroupOldest(kAnyChannel);
    channel = Mix_PlayChannel(channel, effects_.at(path).get(), 0);
    // This replaces the id of an effect that gave way, so stopping the old id cannot halt the
    // newcomer.
    if (channel >= 0) effectOnChannel_[channel] = id;
}

void Mixer::stopEffect(unsigned id) {
    // Entries start at 0, so `kNoEffect` can match only a channel that has not played yet.
    const auto found = std::find(effectOnChannel_.begin(), effectOnChannel_.end(), id);
    if (audible_ && found != effectOnChannel_.end())
        Mix_HaltChannel(static_cast<int>(found - effectOnChannel_.begin()));
}

void Mixer::stopEffects() {
    if (audible_) Mix_HaltChannel(kAnyChannel);
}

void Mixer::pauseEffects(bool paused) {
    if (audible_) paused ? Mix_Pause(kAnyChannel) : Mix_Resume(kAnyChannel);
}

void Mixer::setEffectsVolume(float volume) {
    if (audible_) Mix_Volume(kAnyChannel, toMixerVolume(volume));
}

}  // namespace engine
