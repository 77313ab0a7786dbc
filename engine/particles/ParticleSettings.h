#pragma once

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/core/Value.h"

namespace engine {

/// A value that each particle draws for itself, from up to `variance` on either side of `mean`.
template <class T>
struct Varied {
    T mean{};
    T variance{};
};

/// How a system emits and how its particles fly. docs/picture-formats.md explains each field.
struct ParticleSettings {
    /// For `duration`.
    static constexpr float kEndless = -1;
    /// For the mean of `endSize`.
    static constexpr float kStartSize = -1;

    static ParticleSettings fromDictionary(const Dictionary& file);

    float duration = kEndless;
    float emissionRate = 0;
    bool attached = false;
    Varied<float> life{1};
    Varied<Point> source;
    Varied<float> angle;
    Varied<float> speed;
    Point gravity;
    Varied<float> radialAcceleration;
    Varied<float> tangentialAcceleration;
    Varied<float> startSize{16};
    Varied<float> endSize{kStartSize};
    Varied<float> startSpin;
    Varied<float> endSpin;
    Varied<Color4F> startColor{{1, 1, 1, 1}};
    Varied<Color4F> endColor{{1, 1, 1, 0}};
};

}  // namespace engine
