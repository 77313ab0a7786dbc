#include "game/battle/board/BlockManager.h"
#include "game/battle/board/selector/SelectBlockUI4.h"
#include "game/battle/units/enemies/EnemyObject.h"
#include "game/battle/units/skills/AttackSkills.h"
#include "game/battle/units/skills/MemberStatusSkills.h"
#include "game/battle/units/skills/PartyStatusSkills.h"
#include "game/battle/units/skills/SkillExecution.h"
#include "game/battle/units/skills/SkillFactory.h"
#include "tests/battle/units/SkillBattle.h"

using namespace support;
using namespace testing;
using Factory = UnitStatusFactory;

namespace {

enum When { kAtOnce, kAfterATurn };

struct Case {
    Effect effect;
    const char* changes;
    When when = kAtOnce;
};

void PrintTo(const Case& row, std::ostream* out) {
    *out << "effect " << row.effect.id;
}

std::string effectId(const TestParamInfo<Case>& info) {
    return std::to_string(info.param.effect.id);
}

class EveryEffect : public SkillBattle, public WithParamInterface<Case> {};
class ActiveSkill : public EveryEffect {};
class LeaderSkill : public EveryEffect {};
class EnemySkill : public EveryEffect {};
using Skills = SkillBattle;

// The party has lost 2000 HP. A turn costs it 600 more.
const Case kActiveSkills[] = {
    {{10, 6}, "damage 1190 0 0"},
    {{20, 0.25}, "damage 2500 0 0"},
    {{30, 0.125, 0, 3}, "damage 1250 2500 3750, hp -600, enemy turns 2 2 2", kAfterATurn},
    {{40, 100, 0, 3}, "damage 1 1 1, paralysed 1 1 1, enemy turns 3 3 3"},
    {{50, 6}, "damage 1190 280 570"},
    {{60, 0.25}, "damage 2500 5000 7500"},
    {{70, 0.5}, "damage 1990 0 0"},
    {{80, 0.5}, "damage 1990 480 970"},
    {{100, 10}, "hp +200"},
    {{200, 0.5, kColorBlue, 3}, "hp -500, taken 1 0.5 1, party turns 2", kAfterATurn},
    {{300, 1.5, 0, 2}, "attack 1.5 1.5 1.5 1.5 1.5, member turns 2 2 2 2 2"},
    {{600, 2}, "delay 2 2 2, enemy turns -1 -1 -1"},
    {{9000, 3}, "gauge +3"},
    {{9100, 1.5, 0, 3}, "gauge step 1.5, party turns 3"},
    {{9200, 3, 1, 3}, "damage 590 130 270, hp -600, member turns 2 0 0 0 0", kAfterATurn},
    {{9210, 2, 1, 3}, "damage 2390 580 1170, hp -600, member turns 2 0 0 0 0", kAfterATurn},
    {{9300, 1, kColorRed, 2}, "ability 1 0 0 0 1, member turns 2 0 0 0 2"},
    {{9400, 2, 0, 4}, "damage 200 200 200, hp -600, enemy turns 3 3 3", kAfterATurn},
    {{9500, 0.25, 0, 3}, "taken 0.25 0.25 0.25, party turns 3"},
    {{9600, 0.5, kColorBlue, 3}, "damage 0 1 0, defence 1 0.5 1, enemy turns 0 3 0"},
    {{9700, 3, kColorBlue, 3}, "damage 0 130 0, hp -600, member turns 2 0 0 0 0", kAfterATurn},
    {{9710, 2, kColorBlue, 3}, "damage 0 180 0, hp -600, member turns 2 0 0 0 0", kAfterATurn},
    {{9800, 9, 0, 2}, "shape 9, party turns 2"},
    {{9900, 0, 0, 1}, "time frozen, party turns 1"},
    {{10000, 2, 0, 2}, "rainbows 2, party turns 2"},
    {{10100, 1.5, 2, 2}, "attack 1.5 1 1 1 1.5, member turns 2 0 0 0 2"},
    {{10110, 1.5, 4, 2}, "max hp 5500, member turns 0 2 0 0 0"},
    {{10120, 2, 1, 2}, "heal 120, member turns 0 0 2 0 0"},
    {{10130, 2, 7, 2}, "max hp 6000, heal 120, attack 1 1 1 2 1, member turns 0 0 0 2 0"},
    {{10200, 99.9}, "damage 198 0 0"},
    {{10210, 99.9}, "damage 198 49 99"},
    {{10300, 6, 0.5}, "damage 1190 0 0, hp +595"},
    {{10310, 6, 0.5}, "damage 1190 280 570, hp +1020"},
    {{10400, 2, 15, 2}, "hp +300, attack 2 2 2 2 2, member turns 2 2 2 2 2"},
};

TEST_P(ActiveSkill, Acts) {
    start({.active = GetParam().effect});
    wound(2000);
    useSkill();
    if (GetParam().when == kAfterATurn) sufferTurn();
    EXPECT_EQ(changes(), GetParam().changes);
}
INSTANTIATE_TEST_SUITE_P(Active, ActiveSkill, ValuesIn(kActiveSkills), effectId);

// Two red blocks have just been cut cleanly, and they were the turn's last.
const Case kLeaderSkills[] = {
    {{10, 1}, "damage 190 30 70, hp -600", kAfterATurn},
    {{100, 0.5, 0, 0, kColorRed}, "hp -450, taken 1 1 0.5, party turns -1", kAfterATurn},
    {{200, 1.5, 0, 0, kColorRed}, "attack 1.5 1 1 1 1.5, member turns -1 0 0 0 -1"},
    {{500}, "safe life, party turns -1"},
    {{700, 25}, "hp +1250, max hp 6250, party turns -1"},
    {{800, 1.5}, "attack 2.25 2.25 2.25 2.25 2.25, member turns -1 -1 -1 -1 -1"},
    {{900, 1.5}, "attack 1.5 1.5 1.5 1.5 1.5, member turns -1 -1 -1 -1 -1"},
    {{1000, 2}, "time 2100, party turns -1"},
    {{2100, 1.5}, "gauge step 1.5, party turns -1"},
    {{2200, 0.75, 2}, "hp -600, attack 2 2 2 2 2, member turns -1 -1 -1 -1 -1", kAfterATurn},
    {{2210, 0.75, 0.5}, "hp -300, taken 0.5 0.5 0.5, party turns -1", kAfterATurn},
    {{2220, 1, 2}, "time 2100, party turns -1"},
    {{2300, 2}, "blocks 5, party turns -1"},
    {{2400}, "any way, party turns -1"},
    {{2500, 0.5, 2}, "attack 2 2 2 2 2, time 525, party turns -1, member turns -1 -1 -1 -1 -1"},
    {{2600, 2}, "hp +1000, max hp 6000, heal 120, attack 1 1 1 1 2, member turns 0 0 0 0 -1"},
    {{2610, 2}, "attack 1 1 1 1 2, member turns 0 0 0 0 -1"},
    {{2620, 2}, "hp +1000, max hp 6000, member turns 0 0 0 0 -1"},
    {{2630, 2}, "heal 120, member turns 0 0 0 0 -1"},
    {{2700}, "one cut, party turns -1"},
    {{2800, 3, 1}, "damage 590 130 270, hp -600, member turns -1 0 0 0 0", kAfterATurn},
    {{2810, 2, 1}, "damage 2390 580 1170, hp -600, member turns -1 0 0 0 0", kAfterATurn},
    {{2900, 1.5, 0, 0, kColorRed}, "heal by attack 60, member turns -1 0 0 0 0"},
    {{3000, 2, 5, 0, 2}, "hp +1000, max hp 6000, heal 120, member turns 0 -1 0 0 0"},
    {{3100, 2, 6, 0, kColorRed}, "hp +2000, max hp 7000, attack 2 1 1 1 2, member turns -1 0 0 0 -1"},
};

TEST_P(LeaderSkill, Acts) {
    start({.leader = GetParam().effect});
    if (GetParam().when == kAfterATurn) sufferTurn();
    board().SetBlockCommand(0, {.color = kColorRed, .brokenState = kBrokenClean});
    board().SetBlockCommand(0, {.color = kColorRed, .brokenState = kBrokenClean | kBrokenLast});
    playerManager().DebugAnalysisCommand();
    EXPECT_EQ(changes(), GetParam().changes);
}
INSTANTIATE_TEST_SUITE_P(Leader, LeaderSkill, ValuesIn(kLeaderSkills), effectId);

// The turn in which the skill is used does not count towards it, except for the locked queue.
const Case kEnemySkills[] = {
    {{10, 0.125, 0, 3}, "hp -600, party turns 3"},
    {{20, 0, 0, 2}, "hp -600, asleep 1 1 1 1 1, member turns 2 2 2 2 2"},
    {{30, 0, 0, 2}, "hp -600, sealed 1 1 1 1 1, member turns 2 2 2 2 2"},
    {{40, 4}, "hp -600, points 7 7 7 7 7"},
    {{100, 0, 0, 2}, "hp -600, grey queue, party turns 2"},
    {{110, 0, 0, 2}, "hp -600, locked queue, party turns 1"},
    {{120, 0.5, 0, 3}, "hp -600, time 525, party turns 3"},
    {{300, 3}, "hp -600, gauge -3"},
    {{500, kColorRed, 0, 2}, "hp -600, asleep 0 1 1 1 0, member turns 0 2 2 2 0"},
    {{600, kColorRed, 0, 2}, "hp -600, asleep 1 0 0 0 1, member turns 2 0 0 0 2"},
    {{700, 4, 0, 3}, "hp -600, obstacles 4, party turns 3"},
};

TEST_P(EnemySkill, Acts) {
    start({.enemy = GetParam().effect});
    sufferTurn();
    EXPECT_EQ(changes(), GetParam().changes);
}
INSTANTIATE_TEST_SUITE_P(Enemy, EnemySkill, ValuesIn(kEnemySkills), effectId);

int queued(int color) {
    const auto hasColor = [=](const auto& cell) { return cell->command.color == color; };
    return static_cast<int>(std::ranges::count_if(battle().getSelectBlockUI()->getCells(), hasColor));
}

TEST_F(Skills, ChangeTheQueuesBlocksFromTheValueToTheTurnField) {
    start({.active = {400, kColorGreen, 0, kColorRed}, .enemy = {400, kColorRed, 0, kColorPink}});
    const int red = queued(kColorRed), green = queued(kColorGreen);
    ASSERT_GT(green, 0);
    useSkill();
    EXPECT_EQ(queued(kColorGreen), 0);
    EXPECT_EQ(queued(kColorRed), red + green);
    EXPECT_EQ(changes(), "");

    // The turn's shot takes three cells and adds three new ones.
    sufferTurn();
    EXPECT_EQ(queued(kColorRed), 0);
    EXPECT_GE(queued(kColorPink), red + green - 3);
}

TEST_F(Skills, EachCureHealsAndRemovesOnlyItsAilment) {
    using enum StatusKind;
    const std::set<StatusKind> ailments{BindAttack,        BindSkill, Paralyze,     ScreenInterference,
                                        ReductionTimeRate, Damage,    NoColorSkill, NoSelectSkill};
    const std::map<int, std::set<StatusKind>> cures{
        {1000, {BindAttack}},
        {2000, {BindSkill}},
        {2800, {ScreenInterference}},
        {4000, {ReductionTimeRate}},
        {5000, {NoColorSkill}},
        {6000, {NoSelectSkill}},
        {7000, ailments},
        {8000, {Damage}},
    };
    start({.active = {.value = 10}});
    playerManager().AddStatus(status(&Factory::CreateUpDefenceRate));

    for (const auto& [id, cured] : cures) {
        SCOPED_TRACE(id);
        for (auto create : {&Factory::CreateBindAttack, &Factory::CreateBindSkill, &Factory::CreateParalyze}) {
            member(2).AddStatus(status(create));
        }
        for (auto create : {&Factory::CreateScreenInterference, &Factory::CreateReductionTimeRate,
                            &Factory::CreateDamageRate, &Factory::CreateNoColorSkill, &Factory::CreateNoSelectSkill}) {
            playerManager().AddStatus(status(create, {.value = 1, .turns = 3}));
        }
        member(0).data.skill.effectId = id;
        member(0).ReCreateSkillMonsterSkill();
        wound(2000);
        const int hp = playerManager().getHp();
        useSkill();

        EXPECT_EQ(playerManager().getHp(), hp + 200);
        std::set<StatusKind> gone = ailments;
        for (const auto& left : playerManager().getStatuses()) gone.erase(left->m_status_flag);
        for (const auto& left : member(2).data.statuses) gone.erase(left->m_status_flag);
        EXPECT_EQ(gone, cured);
        EXPECT_TRUE(hasStatus(playerManager().getStatuses(), UpDefenceRate));
    }
}

TEST_F(Skills, PoisonHurtsThePartyForItsTurnsAfterTheOneItCameIn) {
    start({.enemy = {10, 0.125, 0, 2}});
    sufferTurn();
    for (const int hp : {4400 - 625, 4400 - 1250, 4400 - 1250}) {
        passTurn(game);
        EXPECT_EQ(playerManager().getHp(), hp);
    }
    EXPECT_THAT(playerManager().getStatuses(), IsEmpty());
}

TEST_F(Skills, AnEnemyIsDelayedOnlyOnceBetweenTwoAttacks) {
    start({.active = {600, 2}});
    useSkill();
    useSkill();
    EXPECT_EQ(changes(), "delay 2 2 2, enemy turns -1 -1 -1");
    sufferTurn();
    EXPECT_EQ(changes(), "hp -600");
}

TEST_F(Skills, ACounterNeedsItsChanceAndItsColour) {
    start({.active = {9700, 3, kColorPurple, 3}, .leader = {2800, 3, 0}});
    sufferTurn();
    EXPECT_EQ(changes(), "hp -600, member turns -1 0 0 0 0");
}

TEST_F(Skills, AnEnemyDrawsItsTargetsAndSparesWhoCouldCureThem) {
    start();
    member(1).data.skill.effectId = member(3).data.skill.effectId = 1000;
    member(2).data.skill.effectId = 2000;
    const struct {
        int effectId, attackType;
        size_t count;
        std::set<int> everHit;
    } cases[] = {
        {20, 1, 1, {0, 2, 4}},       {20, 6, 3, {0, 2, 4}}, {30, 3, 3, {0, 1, 3, 4}},
        {40, 2, 2, {0, 1, 2, 3, 4}}, {40, 4, 0, {}},        {40, 5, 0, {}},
    };
    for (const auto& [effectId, attackType, count, everHit] : cases) {
        SkillData record{.effectId = effectId, .attackType = attackType};
        const auto skill = SkillFactory::GetInstance()->CreateMonsterSkill(&record);
        std::set<int> hit;
        UnitList targets;
        for (int draw = 0; draw < 50; ++draw) {
            GetEnemySkillTarget(skill.get(), targets);
            EXPECT_EQ(targets.size(), count);
            EXPECT_EQ(std::set(targets.begin(), targets.end()).size(), count);
            for (const UnitBase* target : targets) hit.insert(target->data.index);
        }
        EXPECT_EQ(hit, everHit) << "effect " << effectId << ", type " << attackType;
    }
}

TEST_F(Skills, SwordSkillsAreBuiltButDoNothing) {
    start();
    const struct {
        int effectId;
        const std::type_info& type;
        bool endless;
    } cases[] = {
        {10, typeid(AttackPointAttackSkill), false},
        {100, typeid(PlayerMasterVestStatusSkill), true},
        {200, typeid(PlayerVestStatusSkill), true},
        {500, typeid(PlayerMasterVestStatusSkill), true},
        {50, typeid(NullSkill), false},
    };
    for (const auto& [effectId, type, endless] : cases) {
        SCOPED_TRACE(effectId);
        SkillData record{.effectId = effectId, .effectValue = 2};
        const auto made = SkillFactory::GetInstance()->CreateSwordSkill(&record);
        const SkillBase& skill = *made;
        EXPECT_EQ(typeid(skill), type);
        EXPECT_EQ(skill.m_isEndlessStatus, endless);
        SwordBeginSkill(&skill);
        EXPECT_EQ(changes(), "");
    }
}

TEST_F(Skills, UnknownIdsAndMeaninglessValuesDoNothing) {
    start({.active = {15, 2}, .leader = {3000, 2, 8, 0, 1}, .enemy = {9999, 2}});
    EXPECT_TRUE(member(0).getActiveSkill()->isNull());
    EXPECT_TRUE(enemyManager().getEnemy(0)->getSkill()->isNull());
    sufferTurn();
    EXPECT_EQ(changes(), "hp -600");
}

TEST_F(Skills, AnEffectWaitsForItsDelayAndIsRemovedWhenItEnds) {
    start({.active = {20, 0.25}});
    SkillBase& skill = *member(0).getActiveSkill();
    const Query effect = ofClass("CCAnimationSprite").in(enemyManager().getEnemyLayer());
    skill.PlayEffectAnimation({.position = engine::winCenter(), .delay = 0.3f});
    game.wait(0.2);
    EXPECT_TRUE(skill.m_isEffectPlaying);
    EXPECT_FALSE(game.shows(effect));
    game.wait(0.2);
    const engine::Weak<engine::Node> sprite = game.find(effect);
    EXPECT_TRUE(sprite);
    game.wait(0.5);
    EXPECT_FALSE(skill.m_isEffectPlaying);
    EXPECT_FALSE(sprite);
}

}  // namespace
