/*
 * Computes values that go from y0 at time t0 to y1 at time t1 along easing curves. The simple
 * curves pass through `clamped`, which settles times outside the span and hands the others to a
 * formula that turns the elapsed share of time into a share of the change. Back, bounce and
 * elastic are strung together from sine pieces by `followSwings`; their `EaseIn` forms run the
 * `EaseOut` forms backwards, and the plain forms join the two halfway. Among the simple curves,
 * `EaseIn` starts fast and slows down, while `EaseOut` starts slowly and speeds up.
 */
#include "game/ui/graphics/OVInterpolation.h"

#include <cmath>
#include <span>

namespace {

constexpr float pi = 3.141592f;
constexpr float halfPi = 1.570796f;

using Curve = float (*)(float t, float t0, float t1, float y0, float y1);

/// One swing of a composite curve. It ends at `endRate` of the span, `overshoot` times the change beyond y1.
struct Swing {
    // A share of the whole span, not of the swing's own length, so the rates of a table have to
    // increase up to 1.
    double endRate;
    float overshoot;
    Curve curve;
};

// `rise` slows down towards its end, `fall` speeds up, and `sway` is gentle at both ends.
constexpr Curve rise = OVInterpolation::sinEaseIn;
constexpr Curve fall = OVInterpolation::sinEaseOut;
constexpr Curve sway = OVInterpolation::sinEase;

// From 0 to 100: up to 115 at 60% of the time, then back to 100.
constexpr Swing back[] = {{0.6, 0.15f, rise}, {1, 0, sway}};
// From 0 to 100 the turning points are 100, 80, 100, 95, 100, 98 and 100, like a ball that drops
// onto y1.
constexpr Swing bounce[] = {{0.4, 0, fall},  {0.55, -0.2f, rise},   {0.7, 0, fall}, {0.775, -0.05f, rise},
                            {0.85, 0, fall}, {0.925, -0.02f, rise}, {1, 0, fall}};
// From 0 to 100 the swings end at 140, 85, 110, 95, 102.5, 99 and 100.
constexpr Swing elastic[] = {{0.15, 0.4f, rise},   {0.3, -0.15f, sway}, {0.45, 0.1f, sway}, {0.6, -0.05f, sway},
                             {0.75, 0.025f, sway}, {0.9, -0.01f, sway}, {1, 0, sway}};

float followSwings(std::span<const Swing> swings, float t, float t0, float t1, float y0, float y1) {
    const float elapsed = t - t0;
    const float duration = t1 - t0;
    float startTime = 0;
    float startValue = y0;
    for (const Swing& swing : swings) {
        const auto endTime = static_cast<float>(duration * swing.endRate);
        const float endValue = y1 + swing.overshoot * (y1 - y0);
        // Take `back` from 0 to 100 over 10 seconds, at 8: the first swing ended at 6 with 115, so
        // `sway` leads from there to 100 at 10 and is halfway, at 107.5. A time before t0 lands in
        // the first swing, whose curve clamps it to y0.
        if (elapsed / duration < swing.endRate) return swing.curve(elapsed, startTime, endTime, startValue, endValue);
        startTime = endTime;
        startValue = endValue;
    }
    // Reached from t1 on. A zero span at t0 also ends here: its rate is not a number, and no
    // comparison with that holds.
    return y1;
}

float backwards(Curve curve, float t, float t0, float t1, float y0, float y1) {
    const float duration = t1 - t0;
    // Time is counted from the end and the values swap places, so the result still starts at y0.
    // `backEaseIn` from 0 to 100 over 10 seconds, at 2, asks for `backEaseOut` from 100 to 0 at 8,
    // which is -7.5.
    return curve(duration - (t - t0), 0, duration, y1, y0);
}

float inThenOut(Curve in, Curve out, float t, float t0, float t1, float y0, float y1) {
    const float elapsed = t - t0;
    const float duration = t1 - t0;
    const float middle = y0 + (y1 - y0) / 2;
    // Each half gets half the time and half the change, which halves the overshoots too. A rate of
    // exactly 0.5 belongs to `out`, which starts at `middle`.
    if (elapsed / duration < 0.5f) return in(elapsed, 0, duration / 2, y0, middle);
    return out(elapsed, duration / 2, duration, middle, y1);
}

/// The share of the change at `rate` of a curve that speeds up as `start` does and slows down as its mirror image.
template <typename Start>
double symmetric(double rate, Start start) {
    // With a square, 0.25 gives 0.5 * 0.5 / 2 = 0.125, and 0.75 gives 1 - 0.125 = 0.875.
    return rate < 0.5 ? start(2 * rate) / 2 : 1 - start(2 - 2 * rate) / 2;
}

double symmetricPower(double rate, int exponent) {
    return symmetric(rate, [exponent](double w) { return std::pow(w, exponent); });
}

double exponential(double rate) {
    // At rate 0 this is 1/1024 and not 0, so at t0 itself `_expEaseOut` is already about a
    // thousandth of the change past y0.
    return std::exp2(10 * (rate - 1));
}

double circular(double rate) {
    // A quarter of a circle: 0.6 gives 1 - 0.8 = 0.2. The root needs a rate of at most 1, which
    // `clamped` ensures.
    return 1 - std::sqrt(1 - rate * rate);
}

}  // namespace

void OVInterpolation::_commonProccess(Progress& out, float t, float t0, float t1, float y0, float y1) {
    // In order: elapsed time, start value, change and duration.
    out = {t - t0, y0, y1 - y0, t1 - t0};
}

float OVInterpolation::clamped(Formula formula, float t, float t0, float t1, float y0, float y1) {
    if (t < t0) return y0;
    // A zero span must end here, because the rate divides by it. It gives y0 before t0 and y1 from
    // then on.
    if (t > t1 || t0 == t1) return y1;
    Progress progress;
    _commonProccess(progress, t, t0, t1, y0, y1);
    return formula(progress);
}

// clang-format off
float OVInterpolation::_linear(const Progress& p) { return p.at(p.rate()); }
// At half the time this has made 0.75 of the change, and `_quadEaseOut` 0.25. Higher powers
// sharpen the contrast: the cubic pair has made 0.875 and 0.125.
float OVInterpolation::_quadEaseIn(const Progress& p) { return p.at(1 - std::pow(1 - p.rate(), 2)); }
float OVInterpolation::_quadEaseOut(const Progress& p) { return p.at(std::pow(p.rate(), 2)); }
float OVInterpolation::_quadEase(const Progress& p) { return p.at(symmetricPower(p.rate(), 2)); }
float OVInterpolation::_cubicEaseIn(const Progress& p) { return p.at(1 - std::pow(1 - p.rate(), 3)); }
float OVInterpolation::_cubicEaseOut(const Progress& p) { return p.at(std::pow(p.rate(), 3)); }
float OVInterpolation::_cubicEase(const Progress& p) { return p.at(symmetricPower(p.rate(), 3)); }
float OVInterpolation::_quarEaseIn(const Progress& p) { return p.at(1 - std::pow(1 - p.rate(), 4)); }
float OVInterpolation::_quarEaseOut(const Progress& p) { return p.at(std::pow(p.rate(), 4)); }
float OVInterpolation::_quarEase(const Progress& p) { return p.at(symmetricPower(p.rate(), 4)); }
float OVInterpolation::_quinEaseIn(const Progress& p) { return p.at(1 - std::pow(1 - p.rate(), 5)); }
float OVInterpolation::_quinEaseOut(const Progress& p) { return p.at(std::pow(p.rate(), 5)); }
float OVInterpolation::_quinEase(const Progress& p) { return p.at(symmetricPower(p.rate(), 5)); }
float OVInterpolation::_sinEaseIn(const Progress& p) { return p.at(std::sin(p.rate() * halfPi)); }
float OVInterpolation::_sinEaseOut(const Progress& p) { return p.at(1 - std::cos(p.rate() * halfPi)); }
// Half a cosine wave, falling from 1 to -1, becomes a share that grows from 0 to 1.
float OVInterpolation::_sinEase(const Progress& p) { return p.at((1 - std::cos(p.rate() * pi)) / 2); }
// Half of the change is done after a tenth of the time.
float OVInterpolation::_expEaseIn(const Progress& p) { return p.at(1 - std::exp2(-10 * p.rate())); }
float OVInterpolation::_expEaseOut(const Progress& p) { return p.at(exponential(p.rate())); }
float OVInterpolation::_expEase(const Progress& p) { return p.at(symmetric(p.rate(), exponential)); }
// The curve of `circular` turned round: 0.4 gives 0.8, which is 1 less the 0.2 that `circular`
// gives for 0.6.
float OVInterpolation::_circEaseIn(const Progress& p) { return p.at(std::sqrt(1 - std::pow(p.rate() - 1, 2))); }
float OVInterpolation::_circEaseOut(const Progress& p) { return p.at(circular(p.rate())); }
float OVInterpolation::_circEase(const Progress& p) { return p.at(symmetric(p.rate(), circular)); }
// clang-format on

float OVInterpolation::linear(float t, float t0, float t1, float y0, float y1) {
    return clamped(_linear, t, t0, t1, y0, y1);
}

float OVInterpolation::quadEaseIn(float t, float t0, float t1, float y0, float y1) {
    return clamped(_quadEaseIn, t, t0, t1, y0, y1);
}

float OVInterpolation::quadEaseOut(float t, float t0, float t1, float y0, float y1) {
    return clamped(_quadEaseOut, t, t0, t1, y0, y1);
}

float OVInterpolation::quadEase(float t, float t0, float t1, float y0, float y1) {
    return clamped(_quadEase, t, t0, t1, y0, y1);
}

float OVInterpolation::cubicEaseIn(float t, float t0, float t1, float y0, float y1) {
    return clamped(_cubicEaseIn, t, t0, t1, y0, y1);
}

float OVInterpolation::cubicEaseOut(float t, float t0, float t1, float y0, float y1) {
    return clamped(_cubicEaseOut, t, t0, t1, y0, y1);
}

float OVInterpolation::cubicEase(float t, float t0, float t1, float y0, float y1) {
    return clamped(_cubicEase, t, t0, t1, y0, y1);
}

float OVInterpolation::quarEaseIn(float t, float t0, float t1, float y0, float y1) {
    return clamped(_quarEaseIn, t, t0, t1, y0, y1);
}

float OVInterpolation::quarEaseOut(float t, float t0, float t1, float y0, float y1) {
    return clamped(_quarEaseOut, t, t0, t1, y0, y1);
}

float OVInterpolation::quarEase(float t, float t0, float t1, float y0, float y1) {
    return clamped(_quarEase, t, t0, t1, y0, y1);
}

float OVInterpolation::quinEaseIn(float t, float t0, float t1, float y0, float y1) {
    return clamped(_quinEaseIn, t, t0, t1, y0, y1);
}

float OVInterpolation::quinEaseOut(float t, float t0, float t1, float y0, float y1) {
    return clamped(_quinEaseOut, t, t0, t1, y0, y1);
}

float OVInterpolation::quinEase(float t, float t0, float t1, float y0, float y1) {
    return clamped(_quinEase, t, t0, t1, y0, y1);
}

float OVInterpolation::sinEaseIn(float t, float t0, float t1, float y0, float y1) {
    return clamped(_sinEaseIn, t, t0, t1, y0, y1);
}

float OVInterpolation::sinEaseOut(float t, float t0, float t1, float y0, float y1) {
    return clamped(_sinEaseOut, t, t0, t1, y0, y1);
}

float OVInterpolation::sinEase(float t, float t0, float t1, float y0, float y1) {
    return clamped(_sinEase, t, t0, t1, y0, y1);
}

float OVInterpolation::expEaseIn(float t, float t0, float t1, float y0, float y1) {
    return clamped(_expEaseIn, t, t0, t1, y0, y1);
}

float OVInterpolation::expEaseOut(float t, float t0, float t1, float y0, float y1) {
    return clamped(_expEaseOut, t, t0, t1, y0, y1);
}

float OVInterpolation::expEase(float t, float t0, float t1, float y0, float y1) {
    return clamped(_expEase, t, t0, t1, y0, y1);
}

float OVInterpolation::circEaseIn(float t, float t0, float t1, float y0, float y1) {
    return clamped(_circEaseIn, t, t0, t1, y0, y1);
}

float OVInterpolation::circEaseOut(float t, float t0, float t1, float y0, float y1) {
    return clamped(_circEaseOut, t, t0, t1, y0, y1);
}

float OVInterpolation::circEase(float t, float t0, float t1, float y0, float y1) {
    return clamped(_circEase, t, t0, t1, y0, y1);
}

float OVInterpolation::backEaseOut(float t, float t0, float t1, float y0, float y1) {
    return followSwings(back, t, t0, t1, y0, y1);
}

float OVInterpolation::backEaseIn(float t, float t0, float t1, float y0, float y1) {
    return backwards(backEaseOut, t, t0, t1, y0, y1);
}

float OVInterpolation::backEase(float t, float t0, float t1, float y0, float y1) {
    // From 0 to 100 it dips to -7.5 at 20% of the time and peaks at 107.5 at 80%.
    return inThenOut(backEaseIn, backEaseOut, t, t0, t1, y0, y1);
}

float OVInterpolation::bounceEaseOut(float t, float t0, float t1, float y0, float y1) {
    return _getCurrentRate(t, t0, t1) > 1 ? 0 : followSwings(bounce, t, t0, t1, y0, y1);
}

float OVInterpolation::bounceEaseIn(float t, float t0, float t1, float y0, float y1) {
    // The hops come first and grow: from 0 to 100 they reach 2, 5 and 20, with a return to 0 after
    // each, and the climb to 100 takes the last 40% of the time.
    return backwards(bounceEaseOut, t, t0, t1, y0, y1);
}

float OVInterpolation::bounceEase(float t, float t0, float t1, float y0, float y1) {
    // From 0 to 100 the highest early hop reaches 10, and the deepest late one falls back to 90.
    return inThenOut(bounceEaseIn, bounceEaseOut, t, t0, t1, y0, y1);
}

float OVInterpolation::elasticEaseOut(float t, float t0, float t1, float y0, float y1) {
    return _getCurrentRate(t, t0, t1) > 1 ? 0 : followSwings(elastic, t, t0, t1, y0, y1);
}

float OVInterpolation::elasticEaseIn(float t, float t0, float t1, float y0, float y1) {
    // The swings widen before the final climb: from 0 to 100 the last ones reach 15 at 70% of the
    // time and -40 at 85%.
    return backwards(elasticEaseOut, t, t0, t1, y0, y1);
}

float OVInterpolation::elasticEase(float t, float t0, float t1, float y0, float y1) {
    // From 0 to 100 the widest swings lie around the middle: -20 at 42.5% of the time and 120 at
    // 57.5%.
    return inThenOut(elasticEaseIn, elasticEaseOut, t, t0, t1, y0, y1);
}
