/*
 * Steps a unit's state machine and offers small helpers for lists of units. `Update` is the way
 * in: it records the unit's place, runs one state handler, then the work common to all states,
 * then the icons. The list helpers handle bare pointers and neither copy nor delete a unit.
 */
#include "game/battle/units/core/UnitBase.h"

using namespace engine;

void UnitBase::Update(int index) {
    data.index = index;
    StateUpdate();
    SuperUpdate();
    UpdateIcons();
}

void UnitBase::StateUpdate() {
    // Noted before the dispatch, so when a handler switches to another state, `entered` is true
    // for that state until the next `StateUpdate`.
    runningState = state;
    switch (state) {
        case UnitState::None: return;
        case UnitState::Wait: return Wait();
        case UnitState::AtkEffect: return AtkEffect();
        case UnitState::AtkWait: return AtkWait();
        case UnitState::AtkEffect2: return AtkEffect2();
        case UnitState::Atk: return Atk();
        case UnitState::AtkEnd: return AtkEnd();
        case UnitState::Dama: return Dama();
        case UnitState::DeadEffect: return DeadEffect();
        case UnitState::Dead: return Dead();
        case UnitState::StatusBegin: return StatusBegin();
        case UnitState::StatusDama: return StatusDama();
        case UnitState::StatusEnd: return StatusEnd();
        case UnitState::SkillBegin: return SkillBegin();
        case UnitState::SkillEffect: return SkillEffect();
        case UnitState::SkillAtk: return SkillAtk();
        case UnitState::StateInit: return StateInit();
        case UnitState::DamaWait: return DamaWait();
    }
}

bool UnitBase::IsHitSprite(float x, float y, float scale) const {
    const Node* picture = data.sprite;
    const Point centre = picture->getPosition() + picture->getParent()->getParent()->getPosition();
    // Half the size on each side of the centre: at scale 1 a picture 100 wide reaches 50 either
    // way, and a touch exactly 50 off misses.
    const Size reach = picture->getContentSize() * (scale * 0.5f);
    return std::abs(x - centre.x) < reach.width && std::abs(y - centre.y) < reach.height;
}

bool RemoveVectorUnitBase(UnitList& list, const UnitBase* unit) {
    const auto found = std::find(list.begin(), list.end(), unit);
    if (found == list.end()) return false;
    list.erase(found);
    return true;
}

UnitList unitsOfColor(const UnitList& units, int color) {
    return unitsWhere(units, [=](const UnitBase& unit) { return color == kColorNone || unit.data.colorAttr == color; });
}
