#include "game/battle/flow/end/OutcomeFields.h"

#include "game/battle/flow/model/BattleModel.h"

using namespace engine;

OutcomeFields OutcomeFields::of(const BattleModel& model) {
    OutcomeFields fields{.dungeonId = model.getDungeonId(),
                         .dungeonLayerId = model.getDungeonLayerId(),
                         .battleCount = model.getCurrentBattleIndex() + 1};
    if (const BattleModel::Wave& wave = model.getMonsters(); !wave.empty()) {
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
