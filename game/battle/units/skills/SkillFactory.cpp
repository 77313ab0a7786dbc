/*
 * Turns the effect id of a record into a ready skill. Active, leader, enemy and sword skills each
 * have their own table, since one id can mean different things: 100 heals as an active skill but
 * raises defence as a leader skill. `create` looks the id up, makes the object, lets it take the
 * record, and then lays the recipe's variant and extras on top. The skill keeps the record's
 * pointer, so the record must outlive it.
 */
#include "game/battle/units/skills/SkillFactory.h"

#include <algorithm>
#include <span>

#include "game/battle/units/core/UnitData.h"
#include "game/battle/units/skills/AttackSkills.h"
#include "game/battle/units/skills/CounterSkills.h"
#include "game/battle/units/skills/EnemyVestStatusSkill.h"
#include "game/battle/units/skills/MemberStatusSkills.h"
#include "game/battle/units/skills/OperationSkills.h"
#include "game/battle/units/skills/PartyStatusSkills.h"
#include "game/battle/units/skills/RecoverySkills.h"

namespace {

using OnMembers = PlayerVestStatusSkill;
using OnParty = PlayerMasterVestStatusSkill;
using OnEnemies = EnemyVestStatusSkill;
using OnSelector = BlockMasterVestStatusSkill;
using Gauge = CCGageOperationSkill;
using enum Gauge::CCGOperationType;

/// What a recipe sets on top of its class's own flags.
enum Extra : unsigned {
    // Each value is a separate bit, so they can be combined: `kAll | kWide` is 3. A new one has to
    // be the next power of two and needs its line in `setExtras`.
    kAll = 1,
    /// One effect for all enemies.
    kWide = 2,
    // The enemies are chosen but take no damage, for skills that only lay a status on them.
    kHarmless = 4,
    // Adds the members as receivers. The recovery classes already aim at the party, so the cure
    // runs for each chosen member and once for the party.
    kCure = 8,
    // Reaches the statuses through `newStatus`, which passes the flag to the status factory.
    kEndless = 16,
};

// Cannot be 0, which is a real variant, such as `OnParty::kUpDefenceRate` or
// `OnSelector::kNoColor`.
constexpr int kNoVariant = -1;

// Holds a pointer to a making function rather than an object, so the tables can be constants and a
// skill is built only when asked for.
struct Recipe {
    int effectId;
    std::unique_ptr<SkillBase> (*make)();
    int variant = kNoVariant;
    unsigned extras = 0;
};

// The arguments are part of the template, so that `make<Gauge, Raise>` is a plain function without
// parameters and fits `Recipe::make`.
template <class Skill, auto... arguments>
std::unique_ptr<SkillBase> make() {
    return std::make_unique<Skill>(arguments...);
}

// The search takes the first match, so an id must appear once per table; the order is otherwise
// free. The ids from 1000 to 8000 share one class, which reads the id again in
// `GetRecoveryStatus`: a new cure needs an entry here and a case there.
constexpr Recipe kActiveSkills[] = {
    {10, make<AttackPointAttackSkill>},
    {20, make<AttackRateAttackSkill>},
    {30, make<OnEnemies>, OnEnemies::kDamageRate, kAll | kHarmless},
    {40, make<OnEnemies>, OnEnemies::kParalyze, kAll},
    {50, make<AttackPointAttackSkill>, kNoVariant, kAll | kWide},
    {60, make<AttackRateAttackSkill>, kNoVariant, kAll},
    {70, make<AttackPointHpRateSkill>},
    {80, make<AttackPointHpRateSkill>, kNoVariant, kAll},
    {100, make<PlayerRecoverySkill>},
    {200, make<OnParty>, OnParty::kUpDefenceRateByValue},
    {300, make<OnMembers>, OnMembers::kUpAttackRate},
    {400, make<BlockOperationSkill>, BlockOperationSkill::kChangeColor},
    {600, make<UnitVariousPointSkill>, UnitVariousPointSkill::kDelayEnemies, kAll},
    {1000, make<PlayerRecoveryVestStatusSkill>, kNoVariant, kCure},
    {2000, make<PlayerRecoveryVestStatusSkill>, kNoVariant, kCure},
    {2800, make<PlayerRecoveryVestStatusSkill>, kNoVariant, kCure},
    {4000, make<PlayerRecoveryVestStatusSkill>, kNoVariant, kCure},
    {5000, make<PlayerRecoveryVestStatusSkill>, kNoVariant, kCure},
    {6000, make<PlayerRecoveryVestStatusSkill>, kNoVariant, kCure},
    {7000, make<PlayerRecoveryVestStatusSkill>, kNoVariant, kCure},
    {8000, make<PlayerRecoveryVestStatusSkill>, kNoVariant, kCure},
    {9000, make<Gauge, Raise>},
    {9100, make<Gauge, None>, Gauge::kGaugeFactor},
    {9200, make<PlayerCounterSkill>, kNoVariant, kAll},
    {9210, make<PlayerReflectionSkill>, kNoVariant, kAll},
    {9300, make<OnMembers>, OnMembers::kBattleAbility},
    {9400, make<OnEnemies>, OnEnemies::kDamagePoint, kAll | kHarmless},
    {9500, make<OnParty>, OnParty::kUpDefenceRateByValue},
    {9600, make<OnEnemies>, OnEnemies::kDownDefence, kAll},
    {9700, make<PlayerCounterSkill>, PlayerCounterSkill::kCounterOneColor, kAll},
    {9710, make<PlayerReflectionSkill>, PlayerCounterSkill::kReflectOneColor, kAll},
    {9800, make<ChangeBlockShapeSkill>},
    {9900, make<IgnoreTimeSkill>},
    {10000, make<CertainlyRainbowSkill>},
    {10100, make<AttackTypeStatusUpSkill>},
    {10110, make<HpTypeStatusUpSkill>},
    {10120, make<HealTypeStatusUpSkill>},
    {10130, make<BalanceTypeStatusUpSkill>},
    {10200, make<FixedAttackSkill>},
    {10210, make<FixedAttackSkill>, kNoVariant, kAll | kWide},
    {10300, make<DrainAttackSkill>},
    {10310, make<DrainAttackSkill>, kNoVariant, kAll},
    {10400, make<RecoveryAttackUpSkill>},
};

// All but the attack of id 10 are endless.
constexpr Recipe kLeaderSkills[] = {
    {10, make<AttackPointAttackSkill>, kNoVariant, kAll | kWide},
    {100, make<OnParty>, OnParty::kUpDefenceRate, kEndless},
    {200, make<OnMembers>, OnMembers::kUpAttackRate, kEndless},
    {500, make<OnParty>, OnParty::kOneSafeLife, kEndless},
    {700, make<OnParty>, OnParty::kExtendHPRate, kEndless},
    {800, make<OnMembers>, OnMembers::kUpAtkWhenCritical, kEndless},
    {900, make<OnMembers>, OnMembers::kUpAtkWhenPerfect, kEndless},
    {1000, make<OnParty>, OnParty::kExtendTimeRate, kEndless},
    {2100, make<Gauge, None>, Gauge::kGaugeFactor, kEndless},
    {2200, make<OnMembers>, OnMembers::kUpAtkWhenMaxHP, kEndless},
    {2210, make<OnParty>, OnParty::kUpDefenceRateWhenMaxHP, kEndless},
    {2220, make<OnParty>, OnParty::kExtendTimeRateMaxHP, kEndless},
    {2300, make<OnParty>, OnParty::kAddSelectBlockCnt, kEndless},
    {2400, make<OnParty>, OnParty::kIgnoreOneWay, kEndless},
    {2500, make<OverLimitSkill>, kNoVariant, kEndless},
    {2600, make<OnMembers>, OnMembers::kHelperAllUp, kEndless},
    {2610, make<OnMembers>, OnMembers::kHelperAtkUp, kEndless},
    {2620, make<OnMembers>, OnMembers::kHelperHpUp, kEndless},
    {2630, make<OnMembers>, OnMembers::kHelperResilienceUp, kEndless},
    {2700, make<OnParty>, OnParty::kIgnorePlural, kEndless},
    {2800, make<PlayerCounterSkill>, kNoVariant, kAll | kEndless},
    {2810, make<PlayerReflectionSkill>, kNoVariant, kAll | kEndless},
    {2900, make<PlayerHealWithAttackSkill>, kNoVariant, kEndless},
    {3000, make<TypeStatusUpSkill>, kNoVariant, kEndless},
    {3100, make<GroupAttributeStatusUpSkill>, kNoVariant, kEndless},
};

// Ids 20 and 30 are repeated in `GetRecoveryUnitIndex`, which spares the members who could cure
// these bindings.
constexpr Recipe kEnemySkills[] = {
    {10, make<OnParty>, OnParty::kDamageRate},
    {20, make<OnMembers>, OnMembers::kBindAttack},
    {30, make<OnMembers>, OnMembers::kBindSkill},
    {40, make<UnitVariousPointSkill>, UnitVariousPointSkill::kDrainSkillPoints},
    {100, make<OnSelector>, OnSelector::kNoColor},
    {110, make<OnSelector>, OnSelector::kNoSelect},
    {120, make<OnParty>, OnParty::kReductionTimeRate},
    {300, make<Gauge, Lower>},
    {400, make<BlockOperationSkill>, BlockOperationSkill::kChangeColor},
    {500, make<OnMembers>, OnMembers::kBindOtherColors},
    {600, make<OnMembers>, OnMembers::kBindColor},
    {700, make<OnParty>, OnParty::kScreenInterference},
};

constexpr Recipe kSwordSkills[] = {
    {10, make<AttackPointAttackSkill>},
    {100, make<OnParty>, kNoVariant, kEndless},
    {200, make<OnMembers>, OnMembers::kUpAttackRate, kEndless},
    {500, make<OnParty>, OnParty::kOneSafeLife, kEndless},
};

// Bits that are not set leave the flags as the class chose them. `kHarmless` is the one that
// switches a flag off, because `m_isDamageTarget` starts as true.
void setExtras(SkillFlags& flags, unsigned extras) {
    if (extras & kAll) flags.m_isAllTarget = true;
    if (extras & kWide) flags.m_isWideEffectOnly = true;
    if (extras & kHarmless) flags.m_isDamageTarget = false;
    if (extras & kCure) flags.m_isMemberTarget = flags.m_isCureStatus = true;
    if (extras & kEndless) flags.m_isEndlessStatus = true;
}

// `record` must not be null. For the active id 10210 this makes a `FixedAttackSkill`, sets no
// variant, and turns on `m_isAllTarget` and `m_isWideEffectOnly`.
std::unique_ptr<SkillBase> create(std::span<const Recipe> recipes, SkillData* record) {
    const auto found = std::ranges::find(recipes, record->effectId, &Recipe::effectId);
    // An unknown id gives a `NullSkill`, so callers get an object in any case and can ask it
    // `isNull`.
    const Recipe recipe = found != recipes.end() ? *found : Recipe{record->effectId, make<NullSkill>};

    std::unique_ptr<SkillBase> skill = recipe.make();
    // Must come before the variant and the extras: `Create` begins with `Initialize`, which would
    // wipe the flags they set.
    skill->Create(record);
    if (recipe.variant != kNoVariant) skill->SetSkillStatusID(recipe.variant);
    setExtras(*skill, recipe.extras);
    return skill;
}

}  // namespace

// Built at the first call and kept until the program ends; callers must not delete it.
const SkillFactory* SkillFactory::GetInstance() {
    static const SkillFactory instance;
    return &instance;
}

std::unique_ptr<SkillBase> SkillFactory::CreatePlayerSkill(SkillData* record) const {
    return create(kActiveSkills, record);
}

std::unique_ptr<SkillBase> SkillFactory::CreateLeaderSkill(SkillData* record) const {
    return create(kLeaderSkills, record);
}

std::unique_ptr<SkillBase> SkillFactory::CreateMonsterSkill(SkillData* record) const {
    return create(kEnemySkills, record);
}

std::unique_ptr<SkillBase> SkillFactory::CreateSwordSkill(SkillData* record) const {
    return create(kSwordSkills, record);
}
