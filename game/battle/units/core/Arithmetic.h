#pragma once

#include "engine/core/Saturating.h"
#include "game/battle/flow/BattleManager.h"

/// The seconds that the units' timers advance by in this sub-step.
inline float subStepTime() {
    return static_cast<float>(battle().getSubStepTime());
}

/// A product as the battle's rules take it: in float, and truncated, but held to the range of an int, as the figures
/// come from the server.
inline int scaled(int points, float rate) {
    return engine::saturatingCast(static_cast<float>(points) * rate);
}

/// A running total that is truncated after every addition.
inline int plusTruncated(int total, float amount) {
    return engine::saturatingCast(static_cast<float>(total) + amount);
}

/// How many points of a pending amount move in each sub-step: a twentieth, and at least one.
inline int drainStepFor(int pending) {
    return std::max(scaled(pending, 0.05f), 1);
}
