#pragma once

#include "engine/Engine.h"

class SwordModel;

/// What the sword screens and the party pages share.
namespace SwordUtil {

/// A label of 180 x 38 points, anchored at its middle, for each of the sword's bonuses: an icon of the colour, or of
/// HP, and the percentage. The largest come first, and no more than `maxCount`. Listing stops at the first bonus of
/// exactly 0, so a negative one shows only when none is 0.
engine::RefVector<engine::Node> createSwordStatusLabels(const SwordModel* sword, unsigned long maxCount);

}  // namespace SwordUtil
