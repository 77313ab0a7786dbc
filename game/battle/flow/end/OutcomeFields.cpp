/*
 * Turns the state of a battle into request parameters, and takes a lost battle back to the map.
 * OutcomeFields::of takes a snapshot of the model, which parameters then writes out as text.
 */
#include "game/battle/flow/end/OutcomeFields.h"

#include "game/battle/flow/BattleManager.h"
#include "game/battle/flow/model/BattleModel.h"
#include "game/data/network/TransferDataModel.h"
#include "game/home/shell/MapScene.h"
#include "game/ui/audio/AudioManager.h"

using namespace engine;

OutcomeFields OutcomeFields::of(const BattleModel& model) {
    OutcomeFields fields{.dungeonId = model.getDungeonId(),
                         .dungeonLayerId = model.getDungeonLayerId(),
                         .battleCount = model.getCurrentBattleIndex() + 1};
    if (const BattleModel::Wave& wave = model.getMonsters(); !wave.empty()) {
        // An enemy with id 205 at level 12 becomes "205:12".
        fields.monster = format("%d:%d", wave.front()->monsterId, wave.front()->monsterLv);
    }
    return fields;
}

Dictionary OutcomeFields::parameters() const {
    return {{"dungeon_id", std::to_string(dungeonId)},
            {"dungeon_layer_id", std::to_string(dungeonLayerId)},
            {"battle_count", std::to_string(battleCount)},
            {"monster", monster}};
}

void leaveLostBattle(const TransferDataModel& reply) {
    AudioManager::getInstance()->playBGM("sounds/Main1", true);
    Scene* home = MapScene::scene(nullptr);
    director().popScene();
    battle().leaveFor(home);
    // A reply without a detail dictionary leaves the battle's achievement untouched.
    if (reply.getDetail().isDictionary()) {
        battle().achievement = {.typeId = reply.getValue("type_id").asInt(),
                                .dungeonId = reply.getValue("dungeon_id").asInt()};
    }
}
