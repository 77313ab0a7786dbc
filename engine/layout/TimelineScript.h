#pragma once

#include <string>
#include <vector>

#include "engine/layout/NodeProperties.h"

namespace engine {

/// The keys of one property of one node in one timeline.
struct Track {
    struct Key {
        float time = 0;
        PropertyValue value;
        /// How the value travels to this key; null jumps.
        float (*easing)(float) = nullptr;
    };

    Weak<Node> node;
    const AnimatedProperty* property = nullptr;
    /// At least one, in order of time.
    std::vector<Key> keys;

    void set(const PropertyValue& value) const;
    /// Sets the value for the time `to`, if it is not what it was at the time `from`.
    void advance(float from, float to) const;
};

/// What a timeline does. A property that only other timelines animate has a track of one key, its value at rest.
struct TimelineScript {
    struct Cue {
        float time = 0;
        Callback<> callback;
    };

    std::vector<Track> tracks;
    /// In order of time.
    std::vector<Cue> cues;
};

}  // namespace engine
