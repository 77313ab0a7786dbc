#pragma once

#include "engine/Engine.h"
#include "engine/core/Saturating.h"

// How the members' attacks and the party's recovery are counted up on their labels.
namespace countUp {

inline constexpr const char* kFont = "FNT_NumberBlackBordered.fnt";
/// Seconds for which the final number stands.
inline constexpr float kFinalPause = 0.5f;

/// The hop of a label at `home` with each new cut; it quickens as the cuts add up.
engine::Action* bounce(engine::Point home, float cutTotal);

/// How far a number may climb in a sub-step: a tenth of the way.
inline int stepTowards(int shown, int target) {
    return engine::saturatingCast(static_cast<float>(static_cast<double>(target) - shown) * 0.1f);
}

/// The next number to show. It only takes its time while the label moves.
inline int advance(int shown, int target, int step, const engine::Node& label) {
    return label.isRunningActions() ? std::min(engine::saturatingAdd(shown, std::max(step, 0)), target) : target;
}

}  // namespace countUp
