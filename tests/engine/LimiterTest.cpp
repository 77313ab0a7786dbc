/*
 * Builds stretches of interleaved stereo sound in memory, sends them through a Limiter one device
 * buffer at a time and compares what comes out with what went in. addTone() lays tones over each
 * other, limited() processes a copy, and peakOf() and largestChange() measure a span given in
 * seconds. The last test plays WAV files through the engine's own audio, has SDL write the output
 * to a file and measures that.
 */
#include <chrono>
#include <cmath>
#include <cstring>
#include <fstream>
#include <numbers>
#include <thread>
#include <vector>

#include "engine/audio/Limiter.h"
#include "tests/engine/PackageTest.h"

namespace engine {
namespace {

constexpr int kRate = 44100;
constexpr int kStereo = 2;
constexpr std::size_t kDeviceBuffer = 1024;
constexpr float kMinus6dB = 0.5f;

/// Interleaved stereo, `seconds` long.
using Bus = std::vector<float>;

std::size_t frameAt(double seconds) {
    return static_cast<std::size_t>(seconds * kRate);
}

/// Adds a cosine of `peak` on both channels from `from` to `to` seconds.
void addTone(Bus& bus, float peak, double hertz, double from, double to) {
    // Adds to what is there, so overlapping tones sum up. The bus must reach at least to `to`.
    for (std::size_t frame = frameAt(from); frame < frameAt(to); ++frame) {
        // The phase counts from the start of the bus, not from `from`. Tones at multiples of 220
        // Hz therefore peak together, and four of 0.5 reach 2.0.
        const auto value = peak * static_cast<float>(std::cos(2 * std::numbers::pi * hertz * frame / kRate));
        bus[frame * kStereo] += value;
        bus[frame * kStereo + 1] += value;
    }
}

/// As the device asks for it, a buffer at a time.
Bus limited(Bus bus) {
    // One limiter serves the whole bus, so its gain and delay carry over from buffer to buffer as
    // they would in playback.
    Limiter limiter(kStereo, kRate);
    // The last buffer may be short: 3 s are 132300 frames, which leaves 204 after 129 full
    // buffers.
    for (std::size_t at = 0; at < bus.size(); at += kDeviceBuffer * kStereo)
        limiter.process(bus.data() + at, std::min(kDeviceBuffer, (bus.size() - at) / kStereo));
    return bus;
}

float peakOf(const Bus& bus, double from, double to) {
    float peak = 0;
    for (std::size_t i = frameAt(from) * kStereo; i < frameAt(to) * kStereo; ++i)
        peak = std::max(peak, std::abs(bus[i]));
    return peak;
}

/// The largest difference between `out` and `in` heard `latency` frames later.
float largestChange(const Bus& in, const Bus& out, double from, double to) {
    // latency() counts frames, while the index below counts samples of both channels.
    const auto latency = static_cast<std::size_t>(Limiter(kStereo, kRate).latency()) * kStereo;
    float change = 0;
    // Reads `out` beyond `to` by the latency, so callers stop 0.01 s, or 441 frames, before the
    // end of the bus.
    for (std::size_t i = frameAt(from) * kStereo; i < frameAt(to) * kStereo; ++i)
        change = std::max(change, std::abs(out[i + latency] - in[i]));
    return change;
}

// Music at -6 dBFS, and three loud effects at -6 dBFS over it: the sum reaches +6 dBFS.
TEST(Limiter, MusicAndThreeLoudEffectsStayBelowFullScaleAndTheMusicAloneIsUntouched) {
    Bus in(frameAt(3) * kStereo);
    addTone(in, kMinus6dB, 220, 0, 3);
    addTone(in, kMinus6dB, 440, 0.5, 1.0);
    addTone(in, kMinus6dB, 660, 0.55, 1.0);
    addTone(in, kMinus6dB, 880, 0.6, 1.0);
    const Bus out = limited(in);

    EXPECT_GT(peakOf(in, 0.6, 1.0), 1.99f);
    EXPECT_NEAR(peakOf(out, 0, 3), Limiter::kCeiling, 1e-4) << "below full scale, and no quieter than it need be";
    EXPECT_EQ(largestChange(in, out, 0, 0.49), 0) << "before the effects";
    // The gain comes back gradually, so this allows a small rest: 0.002 of a 0.5 tone is 0.4
    // percent.
    EXPECT_LT(largestChange(in, out, 1.5, 2.99), 0.002f) << "half a second after them";
}

TEST(Limiter, ASoundBelowTheCeilingIsOnlyDelayed) {
    // The comparison is exact, so the gain must be precisely one at these levels, also in the
    // silence after the tone.
    for (const float peak : {0.01f, kMinus6dB, 0.97f}) {
        Bus in(frameAt(1) * kStereo);
        addTone(in, peak, 440, 0, 0.9);
        EXPECT_EQ(largestChange(in, limited(in), 0, 0.99), 0) << peak;
    }
}

/// A WAV file of `seconds` of a 16-bit stereo square wave at full scale.
std::string fullScaleSquare(double seconds, int hertz) {
    // Two 16-bit header fields in one little-endian word: format 1 in the low half and 2 channels
    // in the high half. The next constant packs 4 bytes a frame and 16 bits a sample in the same
    // way.
    constexpr uint32_t kStereoPcm = 0x20001;
    constexpr uint32_t kFourBytesOfSixteenBits = 0x100004;
    const auto word = [](uint32_t value) { return std::string(reinterpret_cast<const char*>(&value), 4); };
    std::string samples;
    for (std::size_t frame = 0; frame < frameAt(seconds); ++frame) {
        // Counts half periods in whole numbers: at 110 Hz frames 0 to 200 are high and frame 201
        // is the first low one. INT16_MIN + 1 makes both halves equally loud.
        const int16_t value = (frame * hertz * 2 / kRate) % 2 ? INT16_MIN + 1 : INT16_MAX;
        const std::string bytes(reinterpret_cast<const char*>(&value), 2);
        samples += bytes + bytes;
    }
    const auto size = static_cast<uint32_t>(samples.size());
    // The RIFF size leaves out its own first 8 bytes, hence 36 for the 44-byte header.
    return "RIFF" + word(36 + size) + "WAVEfmt " + word(16) + word(kStereoPcm) + word(kRate) + word(kRate * 4) +
           word(kFourBytesOfSixteenBits) + "data" + word(size) + samples;
}

struct MasterBus : PackageTest {
    MasterBus() {
        // SDL reads both variables when it opens the device, so they must be set before the first
        // use of audio().
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", heard.c_str(), 1);
    }
    ~MasterBus() override { std::filesystem::remove(heard); }

    std::string heard = std::filesystem::temp_directory_path() / ("engine-heard-" + std::to_string(getpid()));
};

// SDL's disk driver writes what the device would play, in the format it was opened in.
TEST_F(MasterBus, MusicAndEffectsAtFullScaleReachTheDeviceUnclamped) {
    put("music.wav", fullScaleSquare(2, 110));
    put("hit.wav", fullScaleSquare(1, 330));
    audio().playMusic("music.wav", true);
    for (int i = 0; i < 3; ++i) audio().playEffect("hit.wav");
    // The device plays on its own thread in real time, so the test has to wait for it.
    std::this_thread::sleep_for(std::chrono::milliseconds(600));
    audio().stopAllEffects();
    audio().stopMusic();

    std::ifstream file(heard, std::ios::binary);
    const std::string bytes(std::istreambuf_iterator<char>(file), {});
    ASSERT_GT(bytes.size(), kDeviceBuffer * kStereo * sizeof(float));
    Bus out(bytes.size() / sizeof(float));
    std::memcpy(out.data(), bytes.data(), out.size() * sizeof(float));
    // The projection finds the sample of the largest magnitude but returns it with its sign, hence
    // the outer abs. A sum cut off at full scale would give 1 here instead of the ceiling.
    const float peak = std::abs(std::ranges::max(out, {}, [](float sample) { return std::abs(sample); }));
    EXPECT_NEAR(peak, Limiter::kCeiling, 1e-4);
}

}  // namespace
}  // namespace engine
