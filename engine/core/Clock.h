#pragma once

#include <cstdint>
#include <ctime>
#include <string>

namespace engine {

/// The one source of frame time, wall-clock time and random seeds. Nothing else asks the system for the time, so the
/// platform decides how it passes. Any thread may read it.
class Clock {
public:
    /// How far a sum of frame times may fall short of a duration and still complete it.
    static constexpr double kTolerance = 1e-4;

    /// Seconds since 1970, with their fraction.
    static double now();
    /// Whole seconds since 1970.
    static time_t time();
    static int64_t milliseconds();
    /// Milliseconds of a clock that goes forward at the pace of real time, the time asleep included, whatever the
    /// wall clock is set to. Only the difference of two readings means anything: it measures what passes.
    static int64_t steadyMilliseconds();
    static std::tm localTime(time_t moment = time());
    /// Local time through strftime; empty when the result exceeds 255 bytes.
    static std::string formatTime(const std::string& pattern, time_t moment = time());
    /// What to seed a random generator with: the current time in seconds.
    static long seed() { return static_cast<long>(time()); }

    /// The length of the current frame in seconds.
    static float frameTime();
    /// The sum of all frame times so far.
    static double runningTime();

    /// Makes every frame last this long; 0, the default, measures the frames.
    static void setFixedFrameTime(double seconds);
    /// Sets the wall clock and parts both clocks from the system's: from now on only frames and `advance` move them.
    /// The steady clock does not follow the wall clock's jump.
    static void setTime(double secondsSince1970);
    /// Lets time pass between two frames, on both clocks.
    static void advance(double seconds);
    /// Begins a frame and answers its length. The director calls it.
    static float tick();
};

/// Draws from the system's 48-bit generator, which `srand48(Clock::seed())` seeds.
/// One of 0 to `count` - 1; 0 when there is no choice.
int randomBelow(int count);
/// In [0, 1]: a 31-bit draw times 2 to the power -31.
float randomUnit();
float randomBetween(float low, float high);

}  // namespace engine
