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
    if (!dungeon["limit_remainder"].isNull()) {
        hasDropLimit_ = true;
        limitRemainder_ = dungeon["limit_remainder"].asInt();
    }
    for (const Value& entry : dungeon["floors"].asArray()) {
        Ref<EventLayerFloorModel> floor = EventLayerFloorModel::create(entry);
        floors_.try_emplace(static_cast<int16_t>(floor->getFloorId()), floor);
    }
}

EventLayerModel* EventLayerModel::create(int number) {
    auto* dungeon = make<EventLayerModel>();
    dungeon->dungeonId_ = number;
    int firstFloor = 0, floors = 3;
    if (number <= 2) {
        dungeon->dungeonName_ = format("イベントダンジョン%d", number);
        dungeon->zanMinutes_ = number * 40 + 1;
    } else if (number <= 5) {
        dungeon->dungeonName_ = format("月曜ダンジョン%d", number - 3);
        dungeon->zanMinutes_ = number * 60 - 2;
        dungeon->benefitType_ = Experience;
        dungeon->benefitValue_ = 1.5f;
        dungeon->benefitLimit_ = number * 60 - 3;
        firstFloor = number;
        floors = 4;
    } else {
        dungeon->dungeonName_ = format("Guerrillaダンジョン%d", number - 6);
        dungeon->zanMinutes_ = number * 1440 - 4;
        dungeon->benefitType_ = Mana;
        dungeon->benefitValue_ = 2.0f;
        dungeon->benefitLimit_ = number * 60 - 6;
        firstFloor = number;
        floors = 5;
    }
    for (int floor = firstFloor; floor < firstFloor + floors; ++floor) {
        dungeon->floors_.try_emplace(static_cast<int16_t>(floor), EventLayerFloorModel::create(floor));
    }
    return dungeon;
}

int EventLayerModel::getPaddedLimit(int n) {
    static const std::array<int, 10> digits = [] {
        std::array<int, 10> table{};
        for (int& digit : table) digit = randomBelow(10);
        return table;
    }();
    int sum = 0;
    for (int rest = std::abs(n); rest > 0; rest /= 10) sum += rest % 10;
    return std::max(n, n * 10 - digits[static_cast<size_t>(sum % 10)]);
}
