// Members that nothing in the game calls: made-up events for trying the event screens without a server, and the
// pausing of the shop's glints.

#include "game/shop/events/EventDetailLayer.h"
#include "game/shop/events/EventLayerModel.h"
#include "game/shop/store/ShopScrollContents.h"

using namespace engine;

// The two flags cycle with the number modulo 3: floor 4 is new, floor 6 is cleared, and floor 5 is
// neither, so a run of three floors shows each state once.
EventLayerFloorModel* EventLayerFloorModel::create(int number) {
    auto* floor = make<EventLayerFloorModel>();
    floor->floorId_ = number;
    floor->layerName_ = format("フロアだよー%d", number);
    floor->rankExp_ = 300;
    floor->battles_ = 3;
    floor->stamina_ = 3;
    floor->isNew_ = number % 3 == 1;
    floor->isCleared_ = number % 3 == 0;
    return floor;
}

// Three kinds of event come from the range of the number. Number 4 falls in the middle one: its
// name carries 4 - 3 = 1, it has 238 minutes left, its benefit limit is 237, and its floors are 4
// to 7. Numbers up to 2 get no benefit and share floors 0 to 2.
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

// For a positive n the result is ten times n less a digit from 0 to 9, so 12 gives 111 to 120, and
// a tenth of it rounded up is n again. The digit is picked by the digit sum of n from a table
// drawn once per run, so equal inputs agree within a run. For zero or a negative n, the maximum
// gives n back.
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

// Numbers 0 to 9 reach each of the three ranges in EventLayerModel::create. The list is filled
// before showRecords is called.
EventDetailLayer* EventDetailLayer::create() {
    EventDetailLayer* layer = make<EventDetailLayer>();
    for (int number = 0; number < 10; ++number) layer->records_.push_back(EventLayerModel::create(number));
    layer->showRecords();
    return layer;
}

void ShopScrollContents::pauseAnimations() {
    pauseSchedulerAndActions();
    for (const Ref<Sprite>& glint : glints_) glint->pauseSchedulerAndActions();
}

void ShopScrollContents::resumeAnimations() {
    resumeSchedulerAndActions();
    for (const Ref<Sprite>& glint : glints_) glint->resumeSchedulerAndActions();
}
