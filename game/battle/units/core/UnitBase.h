#pragma once

#include <cstdint>
#include <vector>

#include "game/battle/units/core/UnitData.h"

/// What a unit is doing. Each state but `None` has the handler of the same name in `UnitBase`.
enum class UnitState : int32_t {
    None = 0x1,
    Wait = 0x2,
    AtkEffect = 0x4,
    AtkWait = 0x8,
    AtkEffect2 = 0x10,
    Atk = 0x20,
    AtkEnd = 0x40,  ///< Idle.
    Dama = 0x80,
    DeadEffect = 0x100,
    Dead = 0x200,
    StatusBegin = 0x400,
    StatusDama = 0x800,
    StatusEnd = 0x1000,
    SkillBegin = 0x2000,
    SkillEffect = 0x4000,
    SkillAtk = 0x8000,
    StateInit = 0x10000,
    DamaWait = 0x20000,
};

class UnitBase;
using UnitList = std::vector<UnitBase*>;

/// A party member, an enemy or a drop: a record and a state machine, which its manager steps once in every sub-step.
/// The manager owns it, and calls `Destroy` before deleting it.
class UnitBase {
public:
    UnitBase(const UnitBase&) = delete;
    UnitBase& operator=(const UnitBase&) = delete;
    virtual ~UnitBase() = default;

    /// Takes its nodes off the stage.
    virtual void Destroy() {}

    /// One sub-step, as the unit at `index` of its list.
    void Update(int index);
    /// Runs the handler of the current state.
    void StateUpdate();
    /// What happens in every state.
    virtual void SuperUpdate() {}
    virtual void UpdateIcons() {}

    UnitState getState() const { return state; }
    template <class... States>
    bool is(States... anyOf) const {
        return ((state == anyOf) || ...);
    }
    /// True from the change until the state's handler first runs.
    bool entered(UnitState wanted) const { return state == wanted && runningState != wanted; }

    virtual void SetDamage(const UnitData& /*attacker*/) {}
    /// Damage from a skill or a status.
    virtual void SetStatusDamage(const UnitData& /*source*/, bool /*applyDefense*/, bool /*applyAttribute*/) {}
    /// Holds back the show of a hit until its particle has arrived.
    virtual void SetDamageWait(float /*seconds*/) {}
    virtual void AddSpPoint(int /*points*/) {}

    /// An exclusive status of a kind that the unit already has is dropped.
    virtual void AddStatus(std::unique_ptr<UnitStatus>) {}
    virtual bool RemoveStatus(UnitStatus*) { return false; }
    virtual void AllRemoveStatus() {}
    /// Builds its skills again from the record.
    virtual void ReCreateSkillMonsterSkill() {}

    /// Whether a touch lies within `scale` times the picture's unscaled size.
    bool IsHitSprite(float x, float y, float scale) const;

    UnitData data;
    /// Those that its current action has hit.
    UnitList targets;

protected:
    UnitBase(UnitData record, UnitState first) : data(std::move(record)), state(first), runningState(first) {}

    virtual void StateInit() {}
    virtual void Wait() {}
    virtual void AtkEffect() {}
    virtual void AtkWait() {}
    virtual void Atk() {}
    virtual void AtkEffect2() {}
    virtual void AtkEnd() {}
    virtual void DamaWait() {}
    virtual void Dama() {}
    virtual void DeadEffect() {}
    virtual void Dead() {}
    virtual void StatusBegin() {}
    virtual void StatusDama() {}
    virtual void StatusEnd() {}
    virtual void SkillBegin() {}
    virtual void SkillEffect() {}
    virtual void SkillAtk() {}

    UnitState state;
    /// The state whose handler has run last.
    UnitState runningState;
};

/// Removes the first occurrence; false when there is none.
bool RemoveVectorUnitBase(UnitList& list, const UnitBase* unit);

/// The units for which `test` holds, in their order.
template <class Test>
UnitList unitsWhere(const UnitList& units, Test test) {
    UnitList found;
    for (UnitBase* unit : units) {
        if (test(*unit)) found.push_back(unit);
    }
    return found;
}
/// All of them for `kColorNone`.
UnitList unitsOfColor(const UnitList& units, int color);

template <class... States>
bool allUnitsAre(const UnitList& units, States... anyOf) {
    return std::all_of(units.begin(), units.end(), [=](const UnitBase* unit) { return unit->is(anyOf...); });
}
template <class... States>
bool anyUnitIs(const UnitList& units, States... anyOf) {
    return std::any_of(units.begin(), units.end(), [=](const UnitBase* unit) { return unit->is(anyOf...); });
}
