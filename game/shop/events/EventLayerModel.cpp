/*
 * Reads one event dungeon and its floors from the server's reply, leaving the defaults where a
 * benefit or a drop limit is absent.
 */
#include "game/shop/events/EventLayerModel.h"

using namespace engine;

EventLayerModel::EventLayerModel(const Value& dungeon)
    : dungeonId_(dungeon["dungeon_id"].asInt()),
      dungeonName_(dungeon["dungeon_name"].asString()),
      zanMinutes_(dungeon["zan_minutes"].asInt()),
      typeId_(dungeon["type_id"].asInt()),
      benefitType_(dungeon["benefit_type"].asInt()) {
    if (benefitType_ != None) {
        benefitValue_ = dungeon["benefit_value"].asFloat();
        benefitLimit_ = dungeon["benefit_limit"].asInt();
    }
    // A remainder of 0 still counts as a limit; only null leaves hasDropLimit_ false and the value
    // at -1.
    if (!dungeon["limit_remainder"].isNull()) {
        hasDropLimit_ = true;
        limitRemainder_ = dungeon["limit_remainder"].asInt();
    }
    for (const Value& entry : dungeon["floors"].asArray()) {
        Ref<EventLayerFloorModel> floor = EventLayerFloorModel::create(entry);
        // Of two floors with the same id the first is kept.
        floors_.try_emplace(static_cast<int16_t>(floor->getFloorId()), floor);
    }
}
