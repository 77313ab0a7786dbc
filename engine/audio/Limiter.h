#pragma once

#include <cstddef>
#include <vector>

namespace engine {

/// The master bus's peak limiter. Music and several loud effects at once can sum past full scale; rather than let the
/// device clamp them, it lowers the gain a moment before such a peak and lets it back over a tenth of a second. Sound
/// that stays below the ceiling leaves it unchanged, only later by `latency()` frames.
class Limiter {
public:
    static constexpr float kCeiling = 0.98f;

    Limiter(int channels, int sampleRate);

    /// `samples` holds `frames` interleaved frames, and is limited in place.
    void process(float* samples, std::size_t frames);
    int latency() const { return lookAhead_ - 1; }
    int channels() const { return channels_; }

private:
    /// The gain that brings the frame at `frame` down to the ceiling.
    float neededGain(const float* frame) const;

    int channels_;
    int lookAhead_;
    float release_;
    std::vector<float> delayed_;  ///< The last `lookAhead_` input frames, a ring.
    std::vector<float> needed_;   ///< Their needed gains, the same ring.
    std::vector<float> held_;     ///< The gains that are averaged into the applied one, a ring.
    double heldSum_;
    float lastHeld_ = 1;
    std::size_t at_ = 0;
};

}  // namespace engine
