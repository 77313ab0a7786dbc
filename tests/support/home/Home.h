#pragma once

#include <string>

#include "game/home/shell/MapScene.h"
#include "game/home/shell/TabMenuLayer.h"
#include "server/core/World.h"
#include "tests/support/Game.h"

namespace support {

/// Makes a player one who has cleared the main road up to and including that scenario.
void clearMainRoad(server::World& world, server::Player& player, int scenarioId);

/// The button of a `Tab`, lit or not.
Query tabButton(int tab);
/// Whether the frontmost match shows whole in the window, clear of the tabs' buttons.
bool standsClearOfTheTabs(const Query& query);
/// The button of a floor that is in view.
Query floorButton(int dungeonId, int layerId);

/// Whether the map is bare, at rest and takes touches.
bool isMapUsable();
/// Waits for that, and answers every dialog on the way with the back key.
MapScene* waitForMap(Game& game, Patience patience = {});

/// Taps a `Tab`, and waits until its sheet, if it has one, has come to rest.
void openTab(Game& game, int tab, Patience patience = {});
/// Taps a button of a tab's sheet: `openSheetItem(game, Tab::Grimoire, "MenuParty.png")`. Then lets the game settle.
void openSheetItem(Game& game, int tab, const std::string& picture, Patience patience = {});
/// Brings a floor into view and taps it. Then lets the game settle.
void tapFloor(Game& game, int dungeonId, int layerId, Patience patience = {});

}  // namespace support
