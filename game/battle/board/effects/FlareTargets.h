#pragma once

#include <vector>

#include "engine/core/Geometry.h"

/// The places on the HUD to which a cut block sends its flares, in world space.
namespace flare_targets {

/// The party's members of the colour who can act.
std::vector<engine::Point> members(int color);
/// Whether blocks of the colour heal: hearts do, and a status can make the others.
bool heals(int color);
engine::Point hpBar();
/// The gauge's sword icon.
engine::Point criticalGauge();
/// The end of the bar's filled part.
engine::Point timeBar();

}  // namespace flare_targets
