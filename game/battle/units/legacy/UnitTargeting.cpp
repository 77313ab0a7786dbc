/*
 * Gives attackers their targets by trying out the damage on copies of the defenders. The plan is
 * built against untouched copies, and only then is the damage booked on them and the targets
 * handed out. A copy is found by its defender's index, so the list must keep its order in between.
 */
#include "game/battle/units/legacy/UnitTargeting.h"

#include "game/battle/flow/Attributes.h"

void UnitTargeting::CreateAttackTarget(const UnitList& list) {
    defenders = &list;
    CreateDefenceDummyData();

    Plan plan;
    for (int attacker = 0; attacker < std::ssize(attackers); ++attacker) {
        // An attacker that already has targets keeps them and takes no part in the plan.
        if (!targetsOf(attacker).empty()) continue;
        for (int defender = 0; defender < defenderCount(); ++defender) {
            if (IsDummyZeroHP(defender) || !IsFewestHP(defender)) continue;
            if (!IsGoodWith(defender, attacker) || !IsOneKill(defender, attacker)) continue;
            // The first fitting attacker gets the place, and a later one takes it only with less
            // damage: against 100 HP, 300 gives way to 150.
            int& planned = plan.try_emplace(defender, attacker).first->second;
            if (GetFixAttackValue(defender, attacker) < GetFixAttackValue(defender, planned)) planned = attacker;
        }
    }
    SetDummyDamage(plan);
}

void UnitTargeting::CreateDefenceDummyData() {
    dummies.clear();
    for (const UnitBase* defender : *defenders) dummies.push_back(defender->data);
}

int UnitTargeting::GetFixAttackValue(int defender, int attacker) const {
    const UnitData &dummy = dummies[defender], &source = attackers[attacker]->data;
    const float blow = static_cast<float>(source.attackPoint) * GetWithAttriValue(dummy.colorAttr, source.colorAttr);
    // An attack of 100 at a factor of 2 against a defence of 30 gives 170. A defence above the
    // blow gives 0, so a hit never heals.
    return std::max(static_cast<int>(blow - static_cast<float>(dummy.defense)), 0);
}

void UnitTargeting::SetDummyDamage(const Plan& plan) {
    for (const auto& [defender, attacker] : plan) {
        SetDummyDamage(defender, attacker);
        AddTarget(defender, attacker);
    }
}

void UnitTargeting::AddTarget(int defender, int attacker) {
    targetsOf(attacker).push_back((*defenders)[defender]);
}

void UnitTargeting::AddTargetAll(int attacker) {
    for (int defender = 0; defender < defenderCount(); ++defender) AddTarget(defender, attacker);
}

bool UnitTargeting::IsMostHP(int defender) const {
    return unitsWhere(*defenders, [&](const UnitBase& other) { return other.data.currentHp > realHp(defender); })
        .empty();
}

bool UnitTargeting::IsFewestHP(int defender) const {
    return realHp(defender) > 0 && unitsWhere(*defenders, [&](const UnitBase& other) {
                                       return other.data.currentHp < realHp(defender);
                                   }).empty();
}

int UnitTargeting::match(int defender, int attacker) const {
    return GetWithAttriFlag(dummies[defender].colorAttr, attackers[attacker]->data.colorAttr);
}
