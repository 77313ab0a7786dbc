/*
 * Computes the previewed gain and cost, the list of sacrifices for the request and the bar's scale
 * from the arguments alone, keeping no state.
 */
#include "game/collection/powerup/PowerupRules.h"

#include <algorithm>

#include "engine/core/Saturating.h"

namespace powerup {

namespace {

constexpr double kSameColourBonus = 1.5;
constexpr int kLastCommonRarity = 2;

}  // namespace

int experienceGain(const GrimoireModel& base, const GrimoireModel& sacrifice) {
    const int gain = sacrifice.getGainExperience();
    if (sacrifice.getColorAttr() != base.getColorAttr()) return gain;
    // A gain of 25 becomes 37.5 and then 37.
    return engine::saturatingCast(gain * kSameColourBonus);
}

int manaCost(const GrimoireModel& base) {
    return engine::saturatingMultiply(base.getLevel(), kManaPerLevel);
}

std::string sacrificeString(const engine::RefVector<GrimoireModel>& owned,
                            const engine::RefVector<GrimoireModel>& chosen) {
    std::string text;
    for (const auto& grimoire : owned) {
        // A chosen grimoire that is not in the owned list is left out; no match at all gives an
        // empty text.
        if (std::ranges::find(chosen, grimoire) == chosen.end()) continue;
        if (!text.empty()) text += ',';
        text += std::to_string(grimoire->getSeqNo());
    }
    return text;
}

float normalizeBarWidth(float spriteWidth, float trackWidth, int experience, int need) {
    if (need <= 0 || spriteWidth <= 0) return 0;
    // A sprite 10 wide on a track of 200, at 30 of 120, gets scale 5 and covers 50. The clamp
    // keeps the bar within its track.
    return trackWidth / static_cast<float>(need) * static_cast<float>(std::clamp(experience, 0, need)) / spriteWidth;
}

bool isRare(const GrimoireModel& grimoire) {
    return grimoire.getRare() > kLastCommonRarity;
}

bool isEvolutionMaterial(const GrimoireModel& grimoire) {
    return grimoire.getType() == BookComModel::kEvolutionMaterialType;
}

}  // namespace powerup
