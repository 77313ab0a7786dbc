#pragma once

#include <array>
#include <map>

#include "game/battle/units/core/UnitBase.h"

/// Plans the targets of several attackers at once, on copies of the defenders' records. The battle routes each hit on
/// its own through `UnitDamager` instead. Attackers and defenders are named by their places in their lists.
class UnitTargeting {
public:
    /// The attacker for each defender.
    using Plan = std::map<int, int>;

    /// The list must outlive the planner.
    explicit UnitTargeting(const UnitList& list) : defenders(&list) {}

    /// Gives the weakest defenders each to the least of the attackers that are strong against it and kill it at once.
    void CreateAttackTarget(const UnitList& list);
    void CreateDefenceDummyData();

    /// The damage, after the wheel and the defence.
    int GetFixAttackValue(int defender, int attacker) const;
    void SetDummyDamage(int defender, int attacker) {
        dummies[defender].currentHp -= GetFixAttackValue(defender, attacker);
    }
    void SetDummyDamage(const Plan& plan);
    void AddTarget(int defender, int attacker);
    void AddTargetAll(int attacker);

    // These ask the copies,
    bool IsDummyZeroHP(int defender) const { return dummies[defender].currentHp < 1; }
    bool IsOneKill(int defender, int attacker) const {
        return GetFixAttackValue(defender, attacker) >= dummies[defender].currentHp;
    }
    bool IsGoodWith(int defender, int attacker) const { return match(defender, attacker) == 1; }
    bool IsNormalWith(int defender, int attacker) const { return match(defender, attacker) == 0; }
    // and these the defenders themselves.
    bool IsLife(int defender) const { return !(*defenders)[defender]->is(UnitState::Dead); }
    bool IsMostHP(int defender) const;
    bool IsFewestHP(int defender) const;
    int ConvertOverNumToTargetNo(int number) const { return defenders->empty() ? number : number % defenderCount(); }

    UnitList attackers;
    int touchTarget = -1;
    /// By the attackers' `index`.
    std::array<UnitList, 6> targetsByAttacker;

private:
    int defenderCount() const { return static_cast<int>(defenders->size()); }
    int realHp(int defender) const { return (*defenders)[defender]->data.currentHp; }
    int match(int defender, int attacker) const;
    UnitList& targetsOf(int attacker) { return targetsByAttacker.at(attackers[attacker]->data.index); }

    const UnitList* defenders;
    std::vector<UnitData> dummies;
};
