#pragma once

#include <string>

#include "engine/core/Object.h"
#include "game/collection/records/GrimoireModel.h"

/// The figures that the powerup screen shows before it asks the server, which computes them again.
namespace powerup {

inline constexpr int kMaxSacrifices = 5;
/// Per sacrifice, and per level of the base.
inline constexpr int kManaPerLevel = 100;

/// A sacrifice of the base's colour gives half as much again, rounded down.
int experienceGain(const GrimoireModel& base, const GrimoireModel& sacrifice);
int manaCost(const GrimoireModel& base);

/// The SEQs of the chosen, in the order of the owned list and not in that of the taps: "1203,1188".
std::string sacrificeString(const engine::RefVector<GrimoireModel>& owned,
                            const engine::RefVector<GrimoireModel>& chosen);

/// The horizontal scale that lets a bar sprite cover `experience` / `need` of its track. No need is an empty bar.
float normalizeBarWidth(float spriteWidth, float trackWidth, int experience, int need);

/// Consuming one of these asks first.
bool isRare(const GrimoireModel& grimoire);
bool isEvolutionMaterial(const GrimoireModel& grimoire);

}  // namespace powerup
