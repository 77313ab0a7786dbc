#include "engine/audio/Limiter.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace engine {
namespace {

constexpr double kLookAheadSeconds = 0.002;
constexpr double kReleaseSeconds = 0.1;

}  // namespace

// The gain that is applied is the mean of the last `lookAhead_` held gains, and each held gain is at most the needed
// gain of every frame still waiting in the delay. A frame leaves the delay when every gain in that mean was held while
// it waited, so it leaves at or below the ceiling, and the gain falls as a ramp rather than a step.
Limiter::Limiter(int channels, int sampleRate)
    : channels_(channels),
      lookAhead_(std::max(2, static_cast<int>(std::lround(kLookAheadSeconds * sampleRate)))),
      release_(static_cast<float>(1 - std::exp(-1 / (kReleaseSeconds * sampleRate)))),
      delayed_(static_cast<std::size_t>(lookAhead_ * channels_)),
      needed_(static_cast<std::size_t>(lookAhead_), 1.f),
      held_(static_cast<std::size_t>(lookAhead_), 1.f),
      heldSum_(lookAhead_) {}

float Limiter::neededGain(const float* frame) const {
    float peak = 0;
    for (int channel = 0; channel < channels_; ++channel) peak = std::max(peak, std::abs(frame[channel]));
    return peak > kCeiling ? kCeiling / peak : 1.f;
}

void Limiter::process(float* samples, std::size_t frames) {
    const std::size_t size = needed_.size();
    for (std::size_t i = 0; i < frames; ++i) {
        float* frame = samples + i * static_cast<std::size_t>(channels_);
        float* slot = delayed_.data() + at_ * static_cast<std::size_t>(channels_);
        std::copy(frame, frame + channels_, slot);
        needed_[at_] = neededGain(frame);

        const float windowMin = *std::min_element(needed_.begin(), needed_.end());
        lastHeld_ = std::min(windowMin, lastHeld_ + (1 - lastHeld_) * release_);
        heldSum_ += lastHeld_ - held_[at_];
        held_[at_] = lastHeld_;

        at_ = (at_ + 1) % size;
        // Summed afresh once a round, so that rounding never builds up.
        if (at_ == 0) heldSum_ = std::accumulate(held_.begin(), held_.end(), 0.0);
        const auto gain = static_cast<float>(heldSum_ / static_cast<double>(size));
        const float* oldest = delayed_.data() + at_ * static_cast<std::size_t>(channels_);
        for (int channel = 0; channel < channels_; ++channel) frame[channel] = oldest[channel] * gain;
    }
}

}  // namespace engine
