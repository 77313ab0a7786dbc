/*
 * Answers where on the HUD a light should land, and whether a colour heals, from the state of the
 * battle at the moment of the call. Members and the HP bar are converted from the party layer's
 * space, and the time bar from that of its own parent.
 */
#include "game/battle/board/effects/FlareTargets.h"

#include "game/battle/flow/BattleManager.h"
#include "game/battle/flow/hud/BattleTimeBar.h"
#include "game/battle/units/party/PlayerManager.h"
#include "game/battle/units/party/TestComboLayer.h"

using namespace engine;

namespace flare_targets {
namespace {

Point fromPartyLayer(Point point) {
    return playerManager().getMemberLayer()->convertToWorldSpace(point);
}

}  // namespace

// Empty if no member of the colour can act; a caller that loops over the result then shows
// nothing.
std::vector<Point> members(int color) {
    std::vector<Point> places;
    for (const UnitBase* member : playerManager().GetAttriUnitArray(color)) {
        if (!member->data.cannotAct) places.push_back(fromPartyLayer(member->data.sprite->getPosition()));
    }
    return places;
}

bool heals(int color) {
    return color == kColorPink || playerManager().IsSameAttriHealAttackStatusExisted(color);
}

Point hpBar() {
    return fromPartyLayer(playerManager().getHpBarPoint());
}

Point criticalGauge() {
    return playerManager().getComboLayer()->GetSwordPosition();
}

Point timeBar() {
    const BattleTimeBar& bar = *battle().getTimeBar();
    return bar.getParent()->convertToWorldSpace(bar.getFillEnd());
}

}  // namespace flare_targets
