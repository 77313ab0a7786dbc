/*
 * Judges whether music is playing by the clock's running time, not by the sound device, and leaves
 * the sound itself to a `Mixer`. `playMusic` notes when the track will end, `pauseMusic` when it
 * was halted, and `resumeMusic` moves the end by the time between. Effects are not followed here:
 * a play only takes a new number, under which the mixer remembers its channel.
 */
#include "engine/audio/AudioEngine.h"

#include <algorithm>
#include <limits>

#include "engine/audio/Mixer.h"
#include "engine/core/Clock.h"
#include "engine/core/Immortal.h"
#include "engine/core/Log.h"

namespace engine {

AudioEngine& audio() {
    // Never destroyed: at exit the platform may have closed the sound device already.
    return immortal<AudioEngine>();
}

AudioEngine::AudioEngine() : mixer_(std::make_unique<Mixer>()) {}
AudioEngine::~AudioEngine() = default;

void AudioEngine::playMusic(const std::string& path, bool loop) {
    // Cleared first, so that a file that cannot be played leaves no track behind.
    track_.reset();
    const std::optional<double> length = mixer_->playMusic(path, loop);
    if (!length) {
        logMissing("music", path);
        return;
    }
    logDebug("playing music %s", path);
    track_ = Track{loop ? std::numeric_limits<double>::infinity() : Clock::runningTime() + *length, std::nullopt};
}

void AudioEngine::stopMusic() {
    track_.reset();
    mixer_->stopMusic();
}

void AudioEngine::pauseMusic() {
    // A second pause must not replace `pausedAt`, or the time since the first would count as
    // played.
    if (!track_ || !isMusicPlaying()) return;
    track_->pausedAt = Clock::runningTime();
    mixer_->pauseMusic(true);
}

void AudioEngine::resumeMusic() {
    if (!track_ || !track_->pausedAt) return;
    // A track of 30 seconds started at 10 ends at 40; paused at 15 and resumed at 21, it ends at
    // 46.
    track_->end += Clock::runningTime() - *track_->pausedAt;
    track_->pausedAt.reset();
    mixer_->pauseMusic(false);
}

bool AudioEngine::isMusicPlaying() const {
    return track_ && !track_->pausedAt && Clock::runningTime() < track_->end;
}

void AudioEngine::setMusicVolume(float volume) {
    musicVolume_ = std::clamp(volume, 0.f, 1.f);
    mixer_->setMusicVolume(musicVolume_);
}

AudioEngine::EffectId AudioEngine::playEffect(const std::string& path) {
    if (!preloadEffect(path)) return kNoEffect;
    logDebug("playing effect %s", path);
    // Raised before use, so the first id is 1 and differs from `kNoEffect`.
    mixer_->playEffect(path, ++lastEffect_);
    return lastEffect_;
}

void AudioEngine::stopEffect(EffectId id) {
    mixer_->stopEffect(id);
}

void AudioEngine::stopAllEffects() {
    mixer_->stopEffects();
}

void AudioEngine::pauseAllEffects() {
    mixer_->pauseEffects(true);
}

void AudioEngine::resumeAllEffects() {
    mixer_->pauseEffects(false);
}

void AudioEngine::setEffectsVolume(float volume) {
    effectsVolume_ = std::clamp(volume, 0.f, 1.f);
    mixer_->setEffectsVolume(effectsVolume_);
}

bool AudioEngine::preloadEffect(const std::string& path) {
    if (mixer_->loadEffect(path)) return true;
    logMissing("sound", path);
    return false;
}

void AudioEngine::unloadEffect(const std::string& path) {
    mixer_->unloadEffect(path);
}

}  // namespace engine
