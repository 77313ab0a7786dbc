#include "engine/actions/Easing.h"

#include <cmath>

#include "engine/core/Geometry.h"

namespace engine::easing {
namespace {

constexpr float kOvershoot = 1.70158f;

/// The "out" form of an "in" curve.
template <class Curve>
float mirrored(float t, Curve curve) {
    return 1 - curve(1 - t);
}

/// The "in" curve for the first half, then its mirror image.
template <class Curve>
float bothEnds(float t, Curve curve) {
    return t < 0.5f ? curve(2 * t) / 2 : 1 - curve(2 - 2 * t) / 2;
}

float back(float t, float overshoot) {
    return t * t * ((overshoot + 1) * t - overshoot);
}

}  // namespace

float in(float t, float rate) {
    return std::pow(t, rate);
}

float out(float t, float rate) {
    return std::pow(t, 1 / rate);
}

float inOut(float t, float rate) {
    return bothEnds(t, [=](float u) { return in(u, rate); });
}

float sineIn(float t) {
    return 1 - std::cos(t * kPi / 2);
}
float sineOut(float t) {
    return mirrored(t, sineIn);
}
float sineInOut(float t) {
    return bothEnds(t, sineIn);
}

float exponentialIn(float t) {
    return t == 0 ? 0 : std::exp2(10 * (t - 1));
}
float exponentialOut(float t) {
    return mirrored(t, exponentialIn);
}
float exponentialInOut(float t) {
    return bothEnds(t, exponentialIn);
}

float backIn(float t) {
    return back(t, kOvershoot);
}
float backOut(float t) {
    return mirrored(t, backIn);
}

float backInOut(float t) {
    // Each half is scaled down, so it overshoots more to swing out by the same tenth.
    return bothEnds(t, [](float u) { return back(u, kOvershoot * 1.525f); });
}

float bounceOut(float t) {
    // A fall and three bounces: parabolas of one curvature, each a quarter as high as the one before.
    constexpr float kSpan = 2.75f;
    constexpr struct {
        float until, peakAt, peak;
    } kArcs[] = {{1, 0, 0}, {2, 1.5f, 0.75f}, {2.5f, 2.25f, 0.9375f}, {kSpan, 2.625f, 0.984375f}};

    const float x = t * kSpan;
    for (const auto& arc : kArcs) {
        if (x < arc.until) return (x - arc.peakAt) * (x - arc.peakAt) + arc.peak;
    }
    return 1;
}

float bounceIn(float t) {
    return mirrored(t, bounceOut);
}
float bounceInOut(float t) {
    return bothEnds(t, bounceIn);
}

float elasticIn(float t, float period) {
    return exponentialIn(t) * std::cos((t - 1) * 2 * kPi / period);
}

float elasticOut(float t, float period) {
    return mirrored(t, [=](float u) { return elasticIn(u, period); });
}

float elasticInOut(float t, float period) {
    return bothEnds(t, [=](float u) { return elasticIn(u, period); });
}

}  // namespace engine::easing
