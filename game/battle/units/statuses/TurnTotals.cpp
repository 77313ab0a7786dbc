/*
 * Computes a member's attack and the party's recovery from the cuts of a turn. The overloads
 * without counts fetch them from the party's combo data and pass them on; the colour bonus comes
 * from there in either case.
 */
#include "game/battle/units/statuses/TurnTotals.h"

#include "engine/core/Saturating.h"
#include "game/battle/units/core/UnitData.h"
#include "game/battle/units/party/PlayerManager.h"
#include "game/battle/units/statuses/StatusList.h"

namespace {

/// What each cut of any colour adds to the multiplier.
constexpr float kComboStep = 0.25f;

float multiplier(int color, int count, int total) {
    // With 3 cuts of the colour, 5 in all and no bonus, this is 3 + 1.25 = 4.25.
    return count + total * kComboStep + playerManager().getComboData().bonus[color];
}

}  // namespace

int GetTotalAttackValue(const UnitData& member, int count, int total) {
    // The colour bits decide even when the caller passes its own counts.
    if (!(playerManager().getComboData().colorBits & 1 << member.colorAttr)) return 0;
    const float attack = member.attack * multiplier(member.colorAttr, count, total);
    // The status rate joins in before the cast, so fractions are cut only once.
    return engine::saturatingCast(attack * GetStatusAttackRate(member.statuses));
}

int GetTotalAttackValue(const UnitData& member) {
    const PlayerComboData& cuts = playerManager().getComboData();
    return GetTotalAttackValue(member, cuts.count[member.colorAttr], static_cast<int>(cuts.total));
}

int GetTotalRecovery(int count, int total) {
    return engine::saturatingCast(playerManager().GetRecoveryPoint() * multiplier(kColorPink, count, total));
}

int GetTotalRecovery() {
    const PlayerComboData& cuts = playerManager().getComboData();
    return GetTotalRecovery(cuts.count[kColorPink], static_cast<int>(cuts.total));
}
