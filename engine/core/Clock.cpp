#include "engine/core/Clock.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <utility>

namespace engine {
namespace {

using std::chrono::nanoseconds;
using Seconds = std::chrono::duration<double>;

/// A measured frame is never longer, so that a stall does not make everything jump.
constexpr double kLongestFrame = 0.2;

std::atomic<bool> stepped{false};
/// The wall clock while it is stepped; otherwise its lead over the system's.
std::atomic<int64_t> wallNanoseconds{0};
/// The same for the steady clock.
std::atomic<int64_t> steadyNanoseconds{0};
std::atomic<double> fixedFrameTime{0};
std::atomic<double> currentFrameTime{0};
std::atomic<double> totalFrameTime{0};

/// Rounded up, so that thirty thirtieths complete a second.
int64_t toNanoseconds(double seconds) {
    return std::chrono::ceil<nanoseconds>(Seconds(seconds)).count();
}

nanoseconds sinceEpoch() {
    const nanoseconds own(wallNanoseconds.load());
    return stepped ? own : own + std::chrono::system_clock::now().time_since_epoch();
}

/// The system's clock that counts the time asleep too, unlike std::chrono::steady_clock.
nanoseconds sinceBoot() {
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    return std::chrono::seconds(now.tv_sec) + nanoseconds(now.tv_nsec);
}

nanoseconds steadyTime() {
    const nanoseconds own(steadyNanoseconds.load());
    return stepped ? own : own + sinceBoot();
}

double measureFrame() {
    static auto previous = std::chrono::steady_clock::now();
    const auto current = std::chrono::steady_clock::now();
    return std::min(Seconds(current - std::exchange(previous, current)).count(), kLongestFrame);
}

}  // namespace

double Clock::now() {
    return Seconds(sinceEpoch()).count();
}

time_t Clock::time() {
    return std::chrono::floor<std::chrono::seconds>(sinceEpoch()).count();
}

int64_t Clock::milliseconds() {
    return std::chrono::floor<std::chrono::milliseconds>(sinceEpoch()).count();
}

int64_t Clock::steadyMilliseconds() {
    return std::chrono::floor<std::chrono::milliseconds>(steadyTime()).count();
}

std::tm Clock::localTime(time_t moment) {
    std::tm fields{};
    localtime_r(&moment, &fields);
    return fields;
}

std::string Clock::formatTime(const std::string& pattern, time_t moment) {
    const std::tm fields = localTime(moment);
    char text[256];
    return {text, std::strftime(text, sizeof text, pattern.c_str(), &fields)};
}

float Clock::frameTime() {
    return static_cast<float>(currentFrameTime);
}

double Clock::runningTime() {
    return totalFrameTime;
}

void Clock::setFixedFrameTime(double seconds) {
    fixedFrameTime = seconds;
}

void Clock::setTime(double secondsSince1970) {
    // A double cannot hold today's date in nanoseconds, so the whole seconds are converted apart.
    const auto whole = static_cast<int64_t>(secondsSince1970);
    wallNanoseconds = whole * std::nano::den + toNanoseconds(secondsSince1970 - static_cast<double>(whole));
    // The steady clock goes on from where it stood.
    if (!stepped) steadyNanoseconds = steadyTime().count();
    stepped = true;
}

void Clock::advance(double seconds) {
    wallNanoseconds += toNanoseconds(seconds);
    // Time runs forward only; a wall clock set back is `setTime`.
    steadyNanoseconds += std::max<int64_t>(toNanoseconds(seconds), 0);
}

float Clock::tick() {
    const double seconds = fixedFrameTime > 0 ? fixedFrameTime.load() : measureFrame();
    currentFrameTime = seconds;
    totalFrameTime += seconds;
    if (stepped) advance(seconds);
    return frameTime();
}

int randomBelow(int count) {
    return count > 0 ? static_cast<int>(lrand48() % count) : 0;
}

float randomUnit() {
    return static_cast<float>(lrand48()) * 0x1p-31f;
}

float randomBetween(float low, float high) {
    return low + (high - low) * randomUnit();
}

}  // namespace engine
