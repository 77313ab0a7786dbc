/*
 * Keeps one tagged picture of the battle behind an overlay and replaces it whenever the battle is
 * turned.
 */
#include "game/battle/flow/overlays/BattleSubLayer.h"

#include "game/battle/flow/BattleManager.h"
#include "game/battle/flow/overlays/TestBaseBattleLayer.h"

using namespace engine;

bool BattleSubLayer::init() {
    retakeBackdrop();
    return true;
}

void BattleSubLayer::retakeBackdrop() {
    removeChildByTag(kBackdropTag);
    add(battle().CreateScreenShot(), winCenter(), TestBaseBattleLayer::kBackdropZ, kBackdropTag);
}

void BattleSubLayer::turnTo(SystemFlag orientation) {
    battle().turnTo(orientation);
    // Taken after the turn, so that the picture shows the new layout.
    retakeBackdrop();
}
