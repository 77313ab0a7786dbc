#include "engine/layout/TimelineScript.h"

#include <algorithm>
#include <cmath>

namespace engine {

void Track::set(const PropertyValue& value) const {
    if (const Ref<Node> target = node.get()) property->set(*target, value);
}

void Track::advance(float from, float to) const {
    const auto next = std::find_if(keys.begin(), keys.end(), [to](const Key& key) { return key.time > to; });
    if (next == keys.begin()) return;
    const Key& last = *(next - 1);
    if (next == keys.end() || !next->easing) {
        // The first key has been set at the start, and each later one is set once.
        if (&last != &keys.front() && last.time > from) set(last.value);
        return;
    }
    const float share = next->easing((to - last.time) / (next->time - last.time));
    PropertyValue value;
    for (size_t i = 0; i < value.numbers.size(); ++i) {
        value.numbers[i] = std::lerp(last.value.numbers[i], next->value.numbers[i], share);
    }
    set(value);
}

}  // namespace engine
