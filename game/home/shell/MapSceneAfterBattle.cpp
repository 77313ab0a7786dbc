// The home scene after a battle: the result screen, the map's advance and the achievement events.

#include "game/battle/flow/end/BattleResultModel.h"
#include "game/battle/flow/result/BattleResultLayer.h"
#include "game/home/map/MapLayer.h"
#include "game/home/shell/MapScene.h"
#include "game/home/shell/TabMenuLayer.h"
#include "game/shop/events/EventLayer.h"
#include "game/ui/screens/ZQCommonLayer.h"

using namespace engine;

namespace {

/// Far enough to the right to be out of sight.
constexpr float kEventLayerAside = 1000;
/// A dungeon that a win has unlocked, which the event board announces.
constexpr int kAchievementDungeonType = 92;

}  // namespace

// The callback is chosen before the layer is made, because createBattleResult takes it. An
// ordinary battle goes on to battleResultProc, one of kAchievementDungeonType to
// achieveBattleResultProc.
void MapScene::showBattleResult(BattleResultModel* result) {
    BattleResultLayer::Closed then = bind(this, [this](BattleResultLayer*) { battleResultProc(); });
    if (result->typeId == kAchievementDungeonType) {
        // Captured by value below, so the callback needs nothing from `result` once the player
        // closes the screen.
        const Dictionary achievement{
            {"type", result->typeId}, {"dungeon_id", result->dungeonId}, {"first", result->treasureFirst}};
        then = bind(this, [this, achievement](BattleResultLayer*) { achieveBattleResultProc(achievement); });
    }
    resultLayer_ = BattleResultLayer::createBattleResult(then, result);
    // Without a layer nothing would run the callback, so the map advances at once, before the
    // event layer or the map is touched.
    if (!resultLayer_) return battleResultProc();
    addChild(resultLayer_, kResultZ);
    setEventLayerAside(true);
    setEnableMap(false);
}

void MapScene::battleResultProc() {
    MapLayerModel* map = MapLayerModel::getInstance();
    // Held as a value of its own, since the map's battle is emptied below.
    const MapLayerModel::Battle battle = map->getBattle();
    if (!battle.isEventDungeon) advancePastFloor(battle.scenarioId, battle.branchId);
    map->setBattle({});
    tabMenu->setVisible(true);
    setEnableMap(true);
    setEventLayerAside(false);
}

// Example: with current scenario 4, a first win on scenario 5, branch 0 jumps to (5, 0), then to
// (5, 1) if that floor exists. A first win on scenario 3, branch 0 only opens the box and marks
// the floor. A cleared floor changes nothing.
void MapScene::advancePastFloor(int scenarioId, int branch) {
    const MapLayerModel* map = MapLayerModel::getInstance();
    DungeonFloorModel* floor = map->getFloorModelFromScenarioId(scenarioId, branch);
    if (!floor || floor->getIsCleared()) return;

    mapLayer->openTreasureBox(scenarioId, branch);
    // Worked out before the first jump and kept for the second test.
    const bool isFurthest = map->getCurrentScenarioId() < scenarioId;
    if (isFurthest) mapLayer->jumpToNextScenario(map->getCurrentScenarioId() + 1, 0);
    if ((isFurthest || branch >= 1) && map->getFloorModelFromScenarioId(scenarioId, branch + 1)) {
        mapLayer->jumpToNextScenario(scenarioId, branch + 1);
    }
    floor->setIsCleared(true);
}

void MapScene::achieveBattleResultProc(const Dictionary& achievement) {
    tabMenu->setVisible(false);
    OpenAchieveEventDungeon(achievement);
}

void MapScene::SetAchieveData(int dungeonId, int type) {
    const Dictionary achievement{{"dungeon_id", dungeonId}, {"type", type}, {"first", false}};
    runAction(call(bind(this, [this, achievement] { OpenAchieveEventDungeon(achievement); })));
}

void MapScene::OpenAchieveEventDungeon(const Dictionary& achievement) {
    MapLayerModel::getInstance()->setBattle({});
    setEnableMap(false);
    setEventLayerAside(false);
    // The keys must match those that showBattleResult and SetAchieveData write.
    const Value record(achievement);
    eventLayer->openAchieveEvent({.typeId = record["type"].asInt(),
                                  .dungeonId = record["dungeon_id"].asInt(),
                                  .justWon = record["first"].asBool()});
}

void MapScene::setEventLayerAside(bool aside) {
    // The shift is relative, so a return is refused at 0 or less: 0 goes to 1000 and back to 0,
    // and a second return does nothing.
    if (!eventLayer || (!aside && eventLayer->getPositionX() <= 0)) return;
    eventLayer->setPositionX(eventLayer->getPositionX() + (aside ? kEventLayerAside : -kEventLayerAside));
}
