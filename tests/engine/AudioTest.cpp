/*
 * Checks music and effect playback against the engine's audio interface using a generated
 * one-second tone, once for each of two SDL audio drivers. The driver is chosen through
 * environment variables, so the same expectations must hold with and without a working device. The
 * fixture puts the tone into the package before a test plays it. Playing time is advanced by
 * stepping frames, not by waiting.
 */
#include "tests/engine/PackageTest.h"

namespace engine {
namespace {

using testing::Contains;
using testing::HasSubstr;

/// A WAV file of one second of silence.
std::string oneSecond() {
    constexpr uint32_t kRate = 8000;
    // Two 16-bit header fields share each word, the first in the low half: 0x10001 is format 1
    // (PCM) with 1 channel, and 0x80001 below is 1 byte per sample frame with 8 bits per sample.
    constexpr uint32_t kMonoPcm = 0x10001;
    constexpr uint32_t kOneByteOfEightBits = 0x80001;
    const auto word = [](uint32_t value) { return std::string(reinterpret_cast<const char*>(&value), 4); };
    // The RIFF size counts what follows it: 36 bytes of headers plus 8000 of data. Rate and byte
    // rate are equal because a sample takes one byte. Unsigned 8-bit silence is 0x80, not 0.
    return "RIFF" + word(36 + kRate) + "WAVEfmt " + word(16) + word(kMonoPcm) + word(kRate) + word(kRate) +
           word(kOneByteOfEightBits) + "data" + word(kRate) + std::string(kRate, '\x80');
}

/// Runs without a device, and with SDL's driver that mixes for real into a file.
struct Audio : PackageTest, testing::WithParamInterface<const char*> {
    Audio() {
        // SDL knows no driver called "absent", so opening audio with it fails, while "disk" writes
        // its mix to the file named below.
        setenv("SDL_AUDIODRIVER", GetParam(), 1);
        setenv("SDL_DISKAUDIOFILE", "/dev/null", 1);
        put("tone.wav", oneSecond());
    }
};
INSTANTIATE_TEST_SUITE_P(Drivers, Audio, testing::Values("absent", "disk"), [](auto info) { return info.param; });

TEST_P(Audio, MusicEndsOnTheEngineClockUnlessLoopedOrPaused) {
    audio().playMusic("tone.wav", false);
    step(20);
    audio().pauseMusic();
    EXPECT_FALSE(audio().isMusicPlaying());
    step(100);
    audio().resumeMusic();
    // Frames spent paused do not count: 20 + 9 frames of a thirtieth are 0.97 s, still inside the
    // tone, and two more make 1.03 s.
    step(9);
    EXPECT_TRUE(audio().isMusicPlaying());
    step(2);
    EXPECT_FALSE(audio().isMusicPlaying());

    audio().playMusic("tone.wav", true);
    step(100);
    EXPECT_TRUE(audio().isMusicPlaying());
    // A file that cannot be found still ends the looping music, and its name is logged.
    audio().playMusic("gone.wav", true);
    EXPECT_FALSE(audio().isMusicPlaying());
    EXPECT_THAT(logged, Contains(HasSubstr("gone.wav")));
}

TEST_P(Audio, EveryPlayHasItsOwnId) {
    std::set<AudioEngine::EffectId> ids{AudioEngine::kNoEffect};
    for (int i = 0; i < 40; ++i) ids.insert(audio().playEffect("tone.wav"));
    // Forty distinct ids plus kNoEffect make 41, so a repeated id or a failed play would show as a
    // smaller set.
    EXPECT_EQ(ids.size(), 41u);
    audio().stopEffect(*ids.rbegin());
    audio().unloadEffect("tone.wav");
    // Unloading does not bar the effect from being played again.
    EXPECT_NE(audio().playEffect("tone.wav"), AudioEngine::kNoEffect);
    EXPECT_EQ(audio().playEffect("gone.wav"), AudioEngine::kNoEffect);
}

}  // namespace
}  // namespace engine
