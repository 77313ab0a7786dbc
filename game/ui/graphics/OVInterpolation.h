#pragma once

/// Easing curves for values that are animated by time outside the action system.
///
/// Each takes the time `t`, the span `t0` to `t1` and the values `y0` and `y1` at its ends. In this set "In" starts
/// fast and slows down and "Out" starts slowly, the reverse of the usual naming; the back, bounce and elastic curves
/// play their flourish at the end when "Out".
class OVInterpolation {
public:
    static int ms(float seconds) { return static_cast<int>(seconds * 1000); }
    static float sec(int milliseconds) { return static_cast<float>(milliseconds) / 1000; }

    // These hold y0 before the span and y1 after it.
    static float linear(float t, float t0, float t1, float y0, float y1);
    static float quadEaseIn(float t, float t0, float t1, float y0, float y1);
    static float quadEaseOut(float t, float t0, float t1, float y0, float y1);
    static float quadEase(float t, float t0, float t1, float y0, float y1);
    static float cubicEaseIn(float t, float t0, float t1, float y0, float y1);
    static float cubicEaseOut(float t, float t0, float t1, float y0, float y1);
    static float cubicEase(float t, float t0, float t1, float y0, float y1);
    static float quarEaseIn(float t, float t0, float t1, float y0, float y1);
    static float quarEaseOut(float t, float t0, float t1, float y0, float y1);
    static float quarEase(float t, float t0, float t1, float y0, float y1);
    static float quinEaseIn(float t, float t0, float t1, float y0, float y1);
    static float quinEaseOut(float t, float t0, float t1, float y0, float y1);
    static float quinEase(float t, float t0, float t1, float y0, float y1);
    static float sinEaseIn(float t, float t0, float t1, float y0, float y1);
    static float sinEaseOut(float t, float t0, float t1, float y0, float y1);
    static float sinEase(float t, float t0, float t1, float y0, float y1);
    static float expEaseIn(float t, float t0, float t1, float y0, float y1);
    static float expEaseOut(float t, float t0, float t1, float y0, float y1);
    static float expEase(float t, float t0, float t1, float y0, float y1);
    static float circEaseIn(float t, float t0, float t1, float y0, float y1);
    static float circEaseOut(float t, float t0, float t1, float y0, float y1);
    static float circEase(float t, float t0, float t1, float y0, float y1);

    // These are chains of sine curves. bounceEaseOut and elasticEaseOut answer 0 after the span.
    static float backEaseIn(float t, float t0, float t1, float y0, float y1);
    static float backEaseOut(float t, float t0, float t1, float y0, float y1);
    static float backEase(float t, float t0, float t1, float y0, float y1);
    static float bounceEaseIn(float t, float t0, float t1, float y0, float y1);
    static float bounceEaseOut(float t, float t0, float t1, float y0, float y1);
    static float bounceEase(float t, float t0, float t1, float y0, float y1);
    static float elasticEaseIn(float t, float t0, float t1, float y0, float y1);
    static float elasticEaseOut(float t, float t0, float t1, float y0, float y1);
    static float elasticEase(float t, float t0, float t1, float y0, float y1);

private:
    /// A moment of an animation, measured from its start.
    struct Progress {
        float elapsed;
        float start;
        float change;
        float duration;

        /// The value at the given share of the whole change.
        float at(double share) const { return static_cast<float>(change * share + start); }
        double rate() const { return elapsed / duration; }
    };
    using Formula = float (*)(const Progress&);

    static float _getCurrentRate(float t, float t0, float t1) { return (t - t0) / (t1 - t0); }
    static void _commonProccess(Progress& out, float t, float t0, float t1, float y0, float y1);
    static float clamped(Formula formula, float t, float t0, float t1, float y0, float y1);

    static float _linear(const Progress& p);
    static float _quadEaseIn(const Progress& p);
    static float _quadEaseOut(const Progress& p);
    static float _quadEase(const Progress& p);
    static float _cubicEaseIn(const Progress& p);
    static float _cubicEaseOut(const Progress& p);
    static float _cubicEase(const Progress& p);
    static float _quarEaseIn(const Progress& p);
    static float _quarEaseOut(const Progress& p);
    static float _quarEase(const Progress& p);
    static float _quinEaseIn(const Progress& p);
    static float _quinEaseOut(const Progress& p);
    static float _quinEase(const Progress& p);
    static float _sinEaseIn(const Progress& p);
    static float _sinEaseOut(const Progress& p);
    static float _sinEase(const Progress& p);
    static float _expEaseIn(const Progress& p);
    static float _expEaseOut(const Progress& p);
    static float _expEase(const Progress& p);
    static float _circEaseIn(const Progress& p);
    static float _circEaseOut(const Progress& p);
    static float _circEase(const Progress& p);
};
