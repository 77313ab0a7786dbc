/*
 * Picks the targets of a hit and passes the damage on to them. The three damage calls pack their
 * arguments into a `Delivery` for `deliver`, which sends it to everyone on the field or to one
 * unit: the marked one, else the best by `kPreferences`, else the next in rotation. `OneAtk` is
 * where a unit is hurt and noted in `hitUnits`, the list that the public calls answer by
 * reference.
 */
#include "game/battle/units/core/UnitDamager.h"

#include "game/battle/flow/Attributes.h"
#include "game/battle/units/skills/SkillBase.h"

using namespace engine;

namespace {

constexpr int kStrong = 1, kNeutral = 0;

/// One kind of target that a hit likes: how its colour stands to the attacker's, and what else must hold.
struct Preference {
    int match;
    bool fewestHp;
    bool oneKill;
};

/// The best first. No rule asks for a unit that the attacker is weak against.
constexpr Preference kPreferences[] = {
    {kStrong, true, true},  {kNeutral, true, true},  {kStrong, false, true},  {kNeutral, false, true},
    {kStrong, true, false}, {kNeutral, true, false}, {kStrong, false, false}, {kNeutral, false, false},
};

/// It outlives the damage that is already on its way.
bool survives(const UnitBase& unit) {
    // With 30 HP and 30 pending this is 0, so later hits look for somebody else although the unit
    // may still be on the field.
    return unit.data.remainingHp() > 0;
}

bool isOnField(const UnitBase& unit) {
    return !unit.is(UnitState::Dead);
}

}  // namespace

const UnitList& UnitDamager::SetDamage(const UnitData& attacker) {
    return deliver({attacker});
}

const UnitList& UnitDamager::SetSkillDamage(const UnitData& source, SkillBase* skill, bool applyDefense,
                                            bool applyAttribute) {
    return deliver({source, false, skill, applyDefense, applyAttribute});
}

const UnitList& UnitDamager::SetStatusDamage(const UnitData& source, bool applyDefense, bool applyAttribute) {
    return deliver({source, true, nullptr, applyDefense, applyAttribute});
}

const UnitList& UnitDamager::GetSkillTarget(const SkillBase* skill) {
    // Filled even when a single target is wanted: the random draw below would never end if nobody
    // were on the field.
    hitUnits = unitsWhere(units, isOnField);
    if (skill->m_isAllTarget) return hitUnits;

    UnitBase* target = touchedUnit();
    if (!target || !isOnField(*target)) {
        touchTarget = kNoTarget;
        if (hitUnits.empty()) return hitUnits;
        do target = units[randomBelow(static_cast<int>(units.size()))];
        while (!isOnField(*target));
    }
    return hitUnits = {target};
}

const UnitList& UnitDamager::deliver(const Delivery& hit) {
    hitUnits.clear();
    if (hit.source.attackFlags & UnitData::kAttackAll) {
        AllAtk(hit);
    } else {
        SelectBattleAttack(hit);
    }
    return hitUnits;
}

void UnitDamager::AllAtk(const Delivery& hit) {
    // `unitsWhere` answers a new list, so the loop stays valid even if a hit changes `units`.
    for (UnitBase* unit : unitsWhere(units, isOnField)) OneAtk(unit, hit);
}

void UnitDamager::SelectBattleAttack(const Delivery& hit) {
    if (TargetAtk(hit) || GoodWithAtk(hit) || LiveAtk(hit)) return;
    // Reached when nobody would survive what is already on its way. Plain and status hits then
    // land on a doomed unit; a skill hits nobody and the answer is empty.
    if (!hit.skill) OverKill(hit);
}

bool UnitDamager::TargetAtk(const Delivery& hit) {
    UnitBase* target = touchedUnit();
    if (!target || !survives(*target)) {
        touchTarget = kNoTarget;
        return false;
    }
    OneAtk(target, hit);
    return true;
}

bool UnitDamager::GoodWithAtk(const Delivery& hit) {
    // The rules form the outer loop, so a better rule beats an earlier place in the list. With 50
    // attack points and nothing pending, a neutral unit of 40 HP is taken before a strong match of
    // 60: the second rule accepts it, while the first rejects the other.
    for (const Preference& wanted : kPreferences) {
        for (UnitBase* unit : units) {
            if (!survives(*unit) || GetWithAttriFlag(unit->data.colorAttr, hit.source.colorAttr) != wanted.match)
                continue;
            if (wanted.fewestHp && !hasFewestHp(*unit)) continue;
            if (wanted.oneKill && hit.source.attackPoint < unit->data.remainingHp()) continue;
            OneAtk(unit, hit);
            return true;
        }
    }
    return false;
}

bool UnitDamager::LiveAtk(const Delivery& hit) {
    return hitNextInRotation(hit, survives);
}

bool UnitDamager::OverKill(const Delivery& hit) {
    return hitNextInRotation(hit, isOnField);
}

bool UnitDamager::hitNextInRotation(const Delivery& hit, bool (*eligible)(const UnitBase&)) {
    for (size_t i = 0; i < units.size(); ++i) {
        // With three units and a rotation of 4 the order is 1, 2, 0. An empty list never gets
        // here, so the divisor is not 0.
        UnitBase* unit = units[(i + rotation) % units.size()];
        if (!eligible(*unit)) continue;
        OneAtk(unit, hit);
        ++rotation;
        return true;
    }
    return false;
}

void UnitDamager::OneAtk(UnitBase* unit, const Delivery& hit) {
    if (hit.isStatusDamage) {
        unit->SetStatusDamage(hit.source, hit.applyDefense, hit.applyAttribute);
    } else if (hit.skill) {
        // The skill works out its amount for each target, so it goes into a copy; `source` is
        // shared by all targets of the hit.
        UnitData blow = hit.source;
        blow.attackPoint = hit.skill->CreateAttackPoint(blow, unit->data);
        unit->SetStatusDamage(blow, hit.applyDefense, hit.applyAttribute);
    } else {
        unit->SetDamage(hit.source);
    }
    hitUnits.push_back(unit);
}

// The dead count too, so after the first kill nobody has the fewest.
bool UnitDamager::hasFewestHp(const UnitBase& unit) const {
    return std::none_of(units.begin(), units.end(),
                        [&](const UnitBase* other) { return other->data.currentHp < unit.data.currentHp; });
}

UnitBase* UnitDamager::touchedUnit() const {
    // The list may have shrunk since the unit was marked; an index past its end counts as no mark.
    return touchTarget >= 0 && touchTarget < std::ssize(units) ? units[touchTarget] : nullptr;
}
