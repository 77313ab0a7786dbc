/*
 * Prepares a player's progress on the server and steers the game around the map, its tabs and its
 * floors. The helpers that tap are built on queries and wait for the screen to rest before they
 * return, so the next step of a test meets no moving target. The wait for the map polls the same
 * check that tests can ask for directly, closing notices as it goes.
 */
#include "tests/support/home/Home.h"

#include "game/data/network/LoadingLayer.h"
#include "game/home/map/MapLayer.h"
#include "game/home/shell/TabMenuItemLayer.h"

namespace support {

using namespace engine;

namespace {

const Query tabMenu = ofType<TabMenuLayer>();

// Waits in two steps, first for the sheets' own actions and then for the whole game. Each step
// gets the full patience, so the two together can take longer than one.
void waitForSheetsToRest(Game& game, Patience patience) {
    // Hidden items count too, so a sheet that still moves out of sight holds up the wait.
    const Query moving =
        ofType<TabMenuItemLayer>().evenIfHidden().where("moving", std::mem_fn(&Node::isRunningActions));
    game.waitUntilGone(moving, patience);
    game.settle(patience);
}

}  // namespace

void clearMainRoad(server::World& world, server::Player& player, int scenarioId) {
    // Starts after the player's current scenario: from 3 up to 5 it adds floors 4 and 5, and with
    // a target of 3 or less it changes nothing. The current scenario and dungeon end on the last
    // floor added.
    for (int scenario = player.currentScenario + 1; scenario <= scenarioId; ++scenario) {
        const server::Json& floor = world.master.row("mst_dungeons_layers", {{"scenario_id", scenario}, {"branch", 0}});
        player.currentScenario = scenario;
        player.currentDungeon = floor["dungeon_id"].integer();
        player.progress.push_back({player.currentDungeon, floor["dungeon_layer_id"].integer(), true});
    }
}

bool standsClearOfTheTabs(const Query& query) {
    const std::vector<Node*> matches = query.all();
    if (matches.empty()) return false;
    // A button's picture stands for the whole button.
    Node* node = matches.back();
    // The whole button is measured, since a picture inside it could be clear of the tabs while the
    // button's edge is not.
    if (auto* button = node->findAncestor<MenuItem>()) node = button;
    const Rect box = node->getWorldBoundingBox();
    // The intersection equals the box only if the box lies wholly in the window; one that sticks
    // out is trimmed and so differs.
    if (Rect({}, winSize()).intersection(box) != box) return false;
    for (int tab = 0; tab < Tab::Count; ++tab) {
        for (const Node* shown : tabButton(tab).all()) {
            if (shown->getWorldBoundingBox().intersects(box)) return false;
        }
    }
    return true;
}

Query tabButton(int tab) {
    constexpr const char* kNames[Tab::Count] = {"Map", "Grimoire", "Gacha", "Shop", "Friend", "Home", "Menu"};
    const std::string stem = std::string("TabMenu") + kNames[tab];
    return {"the tab " + stem, [stem](Node* node) {
                const auto* item = dynamic_cast<MenuItemSprite*>(node);
                // Only the start of the picture's name is compared, so pictures that differ after
                // the stem, such as those of a lit and an unlit tab, both match.
                return item && item->getNormalImage() && pictureOf(item->getNormalImage()).starts_with(stem);
            }};
}

Query floorButton(int dungeonId, int layerId) {
    return {format("floor %d-%d", dungeonId, layerId), [=](Node* node) {
                const auto* floor = node->getUserObject<DungeonFloorModel>();
                return floor && node->getKind() == NodeKind::MenuItem &&
                       node->getParent()->getTag() == MapLayer::kFloorTag && floor->getDungeonId() == dungeonId &&
                       floor->getDungeonLayerID() == layerId;
            }};
}

bool isMapUsable() {
    const std::vector<Node*> maps = ofType<MapLayer>().all();
    // The empty check comes first because the first map is read below.
    if (maps.empty() || LoadingLayer::isShowing() || director().isChangingScene()) return false;
    const auto* view = maps[0]->findAncestor<ScrollView>();
    // The Menu tab shows only while nothing is open over the map.
    const Query menuTab = tabButton(Tab::Menu).in(tabMenu).where(
        "enabled", [](Node* node) { return static_cast<MenuItem*>(node)->isEnabled(); });
    return view->isTouchEnabled() && !view->isRunningActions() && !menuTab.all().empty();
}

MapScene* waitForMap(Game& game, Patience patience) {
    game.waitFor<MapScene>(patience);
    // A notice is a direct child of the map scene: either a dialog, or a node recognised by its
    // z-order alone.
    const Query notice = Query("a notice", [](Node* node) {
        return dynamic_cast<MapScene*>(node->getParent()) &&
               (dynamic_cast<DialogLayer*>(node) || node->getZOrder() == MapScene::kLoginBonusZ ||
                node->getZOrder() == MapScene::kDailyGachaZ);
    });
    game.waitUntil(
        "the map is usable",
        [&] {
            // This runs at every poll, so notices that come one after another are each closed in
            // turn.
            if (game.shows(notice)) game.back();
            return isMapUsable();
        },
        patience);
    game.settle(patience);
    return game.find<MapScene>();
}

void openTab(Game& game, int tab, Patience patience) {
    game.tap(tabButton(tab), patience);
    waitForSheetsToRest(game, patience);
}

void openSheetItem(Game& game, int tab, const std::string& name, Patience patience) {
    const Query item = picture(name).in(tabMenu);
    // An item already in view is tapped straight away, without a tap on its tab.
    if (!game.shows(item)) openTab(game, tab, patience);
    game.tap(item, patience);
    waitForSheetsToRest(game, patience);
}

void tapFloor(Game& game, int dungeonId, int layerId, Patience patience) {
    // The map hides the floors that are out of view.
    const Node* floor = game.waitFor(floorButton(dungeonId, layerId).evenIfHidden(), patience);
    auto* view = floor->findAncestor<ScrollView>();
    // Shifts the content by the way from the floor to the window's middle: a floor at x 500 with
    // the middle at 320 moves it by -180. The offset is clamped, so a floor near the map's edge
    // may come to rest off the middle.
    view->setContentOffset(view->clampOffset(view->getContentOffset() + winCenter() - centerOf(floor)));
    game.tap(floorButton(dungeonId, layerId), patience);
    game.settle(patience);
}

}  // namespace support
