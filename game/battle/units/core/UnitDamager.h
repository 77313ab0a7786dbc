#pragma once

#include "game/battle/units/core/UnitBase.h"

class SkillBase;

/// Decides which units of a list a hit lands on, and delivers it. Every call answers the units that it has hit or
/// chosen; the answer lasts until the next call.
class UnitDamager {
public:
    static constexpr int kNoTarget = -1;

    /// The list must outlive the damager, and may change meanwhile.
    explicit UnitDamager(const UnitList& list) : units(list) {}

    const UnitList& SetDamage(const UnitData& attacker);
    /// Each target takes what the skill's `CreateAttackPoint` says.
    const UnitList& SetSkillDamage(const UnitData& source, SkillBase* skill, bool applyDefense, bool applyAttribute);
    const UnitList& SetStatusDamage(const UnitData& source, bool applyDefense, bool applyAttribute);
    /// Chooses without hitting: everyone for a skill on all, else the touch target, else one at random.
    const UnitList& GetSkillTarget(const SkillBase* skill);

    /// The index of the unit that the player has marked.
    int touchTarget = kNoTarget;
    /// Where the search starts when no rule prefers anybody.
    int rotation = 0;

private:
    /// A hit on its way.
    struct Delivery {
        const UnitData& source;
        bool isStatusDamage = false;
        SkillBase* skill = nullptr;
        bool applyDefense = false;
        bool applyAttribute = false;
    };

    const UnitList& deliver(const Delivery& hit);
    void AllAtk(const Delivery& hit);
    void SelectBattleAttack(const Delivery& hit);
    bool TargetAtk(const Delivery& hit);
    bool GoodWithAtk(const Delivery& hit);
    bool LiveAtk(const Delivery& hit);
    bool OverKill(const Delivery& hit);
    void OneAtk(UnitBase* unit, const Delivery& hit);

    bool hitNextInRotation(const Delivery& hit, bool (*eligible)(const UnitBase&));
    bool hasFewestHp(const UnitBase& unit) const;
    UnitBase* touchedUnit() const;

    const UnitList& units;
    UnitList hitUnits;
};
