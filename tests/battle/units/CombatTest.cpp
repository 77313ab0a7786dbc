/*
 * Plays out fights with a small, fixed party and checks damage, healing, statuses, targeting and
 * the critical gauge to the point. The Combat fixture sets the party up in fight; playTurn then
 * runs a whole turn with given cuts, while damageOf and hurtParty apply a single hit outside that
 * flow and wait until it has drained. HP and statuses carry over from one step of a test to the
 * next, so the rows of a table are compared by difference and their order can matter. The last
 * test needs no battle and checks the colour of the HP bar alone.
 */
#include "game/battle/board/BlockManager.h"
#include "game/battle/flow/overlays/SkillCutInScene.h"
#include "game/battle/units/debug/DebugSettings.h"
#include "game/battle/units/enemies/EnemyManager.h"
#include "game/battle/units/enemies/EnemyObject.h"
#include "game/battle/units/party/PlayerHpBar.h"
#include "game/battle/units/party/PlayerManager.h"
#include "game/battle/units/party/PlayerObject.h"
#include "game/battle/units/party/TestComboLayer.h"
#include "game/battle/units/statuses/UnitStatusFactory.h"
#include "tests/support/battle/Battles.h"

using namespace engine;
using namespace support;

namespace {

constexpr BlockCommand kRed{.color = kColorRed}, kBlue{.color = kColorBlue}, kPink{.color = kColorPink};
/// It never gets to attack.
const Columns kPost{{"hp", 100'000}, {"speed", 99}};

// Appends without replacing, so a key that is already there occurs twice, as hp does for the
// second yellow enemy below.
Columns with(Columns columns, const Columns& more) {
    columns.insert(columns.end(), more.begin(), more.end());
    return columns;
}

UnitData& enemy(int index = 0) {
    return enemyManager().getEnemy(index)->data;
}

/// A red member with attack 100 and a blue one with 333; together 2000 HP and a heal of 70. No leader skill, no sword.
class Combat : public BattleTest {
protected:
    void fight(std::vector<Columns> enemies, std::function<void(BattleModel&)> edit = {}) {
        // Copies the enemies and the edit, so the lambda does not depend on the arguments of fight
        // staying alive.
        const auto makePlain = [=](BattleModel& model) {
            for (int i = 0; BattleGrimoireModel * member : model.getGrimoireList()) {
                member->colorAttr = i == 0 ? kColorRed : kColorBlue;
                member->attack = i == 0 ? 100 : 333;
                // The increment sits here, so the lines that read i for colour and attack must
                // stay above this one.
                member->heal = i++ == 0 ? 30 : 40;
                member->hp = 1000;
                member->groupSkillEffectId = 0;
            }
            // The edit comes after initValues, so what it sets is laid over the initialised model
            // and is not an input to it.
            model.initValues();
            if (edit) edit(model);
        };
        // The second wave keeps the battle going once the first is gone. Five blocks make five
        // cuts a full clearance, which the damage table relies on.
        startBattle(game, {.party = {1, 5},
                           .swordId = 0,
                           .waves = {enemies, {kPost}},
                           .blocks = 5,
                           .patternRows = {{{"block_id", "BAR"}}},
                           .editModel = makePlain});
    }

    /// A turn whose stroke misses every block, with these commands reported in its very last moment.
    void playTurn(const std::vector<BlockCommand>& commands) {
        const Point corner{2, winSize().height - 2};
        startTurn(game);
        game.fingerDown(corner);
        // The commands are reported only once the cutting has begun, with the finger still down.
        waitForState(game, BattleState::Puzzle);
        for (const BlockCommand& command : commands) board().SetBlockCommand(0, command);
        battle().Touch_Block();
        game.fingerUp(corner);
        waitForTurn(game, 60);
    }

    /// What the first enemy loses to the hit.
    int damageOf(const std::function<void(EnemyObject&)>& hit) {
        const int before = enemy().currentHp;
        hit(*enemyManager().getEnemy(0));
        // The wait must be long enough for the hit to drain. The check on pendingDamage catches a
        // reading that would come too early.
        game.wait(0.8);
        EXPECT_EQ(enemy().pendingDamage, 0);
        return before - enemy().currentHp;
    }

    void hurtParty(int points) {
        playerManager().SetDamage({.attackPoint = points});
        // Waits for the end of the damage state and not for survival, so a deadly hit returns as
        // well.
        game.waitUntil("the end of the damage", [] { return !playerManager().is(PartyState::Dama); });
    }
};

TEST_F(Combat, MembersAttackWithWhatTheirColourHasEarned) {
    // A member's factor is the cuts of its colour plus a quarter of the turn's total, and clearing
    // all five blocks adds one to that total. Three red cuts of five thus give 3 + 6 x 0.25 = 4.5.
    // Fractions are dropped member by member: 333 x 1.5 = 499.5 counts as 499.
    const struct {
        const char* name;
        std::vector<BlockCommand> cuts;
        /// Of a yellow enemy, and of its neighbour, which only an attack on all reaches.
        int damage, neighbour;
    } cases[] = {
        {"nothing", {}, 0, 0},
        {"one red: 100 x 1.25", {kRed}, 125, 0},
        {"both: 100 x 1.5 + 333 x 1.5", {kRed, kBlue}, 150 + 499, 0},
        {"a chain: 100 x 2.5", {kRed, kRed}, 250, 250},
        {"bonus: 333 x (1.25 + 0.5 + 0.25)",
         {{.ability = kAbilityOneWay, .color = kColorBlue, .bonus = 0.25f}},
         666,
         0},
        {"filler: (100 + 333) x 0.35", {{.color = kColorFiller}}, 35 + 116, 35 + 116},
        {"all five: 100 x 4.5 + 333 x 3.5", {kRed, kBlue, kRed, kBlue, kRed}, 450 + 1165, 0},
    };
    // Yellow is neutral to red and blue, so the expected figures need no colour factor.
    fight({with(kPost, {{"color", 4}}), with(kPost, {{"color", 4}, {"hp", 200'000}})});
    for (const auto& expected : cases) {
        const int first = enemy(0).currentHp, second = enemy(1).currentHp;
        playTurn(expected.cuts);
        EXPECT_EQ(first - enemy(0).currentHp, expected.damage) << expected.name;
        EXPECT_EQ(second - enemy(1).currentHp, expected.neighbour) << expected.name;
    }
}

TEST_F(Combat, HeartsAndHealingAttacksRecoverOnce) {
    // The rows build on each other: of the 600 HP lost below, the first four give back 87 + 192 +
    // 30 + 120 = 429, which leaves 171 for the last.
    const struct {
        std::vector<BlockCommand> cuts;
        int recovery;
    } cases[] = {
        {{kPink}, 87},                        // 70 x 1.25
        {{kPink, kBlue, kPink}, 192},         // 70 x 2.75
        {{kRed, kBlue, kRed}, 30},            // the leader's 30 x 0.5 x 2
        {{kRed, kPink}, 105 + 15},            // 70 x 1.5, and 30 x 0.5
        {{kPink, kPink, kPink, kPink}, 171},  // 350, of which the rest is more than was lost
    };
    fight({kPost}, [](BattleModel& model) {
        BattleGrimoireModel& leader = *model.getGrimoireList().front();
        // The leader heals by red cuts: two of them give 30 x 0.5 x 2 = 30, one gives 15, and a
        // turn without red gives nothing.
        leader.groupSkillEffectId = 2900;
        leader.groupSkillEffectColor = kColorRed;
        leader.groupSkillEffectValue = 0.5f;
    });
    hurtParty(600);
    for (const auto& expected : cases) {
        const int before = playerManager().getHp();
        playTurn(expected.cuts);
        EXPECT_EQ(playerManager().getHp() - before, expected.recovery);
    }
    EXPECT_TRUE(game.shows(text("2000/2000")));
}

TEST_F(Combat, TheWheelAndTheDefenceShapeAHit) {
    // The wheel comes first and the defence after it: 101 doubled less 30 is 172, and 101 halved
    // is 50, less 30 is 20. A hit costs at least 1 point, and an unknown colour such as 42 counts
    // as neutral.
    const struct {
        int attacker, defender, attack, defense, damage;
    } cases[] = {
        {kColorRed, kColorGreen, 101, 30, 172},
        {kColorGreen, kColorBlue, 101, 0, 202},
        {kColorBlue, kColorRed, 101, 0, 202},
        {kColorRed, kColorBlue, 101, 30, 20},
        {kColorBlue, kColorGreen, 101, 0, 50},
        {kColorGreen, kColorRed, 101, 0, 50},
        {kColorYellow, kColorPurple, 101, 0, 202},
        {kColorPurple, kColorYellow, 101, 0, 202},
        {kColorRed, kColorYellow, 101, 0, 101},
        {kColorRed, kColorRed, 10, 30, 1},
        {42, kColorRed, 101, 0, 101},
        // One point a sub-step does not drain this within the flash.
        {kColorRed, kColorRed, 39, 0, 39},
    };
    fight({kPost});
    for (const auto& hit : cases) {
        // Colour and defence are set anew for each row because the same enemy takes all the hits.
        // It starts with 100,000 HP, far more than the table adds up to.
        enemy().colorAttr = hit.defender;
        enemy().defense = hit.defense;
        const UnitData attacker{.colorAttr = hit.attacker, .attackPoint = hit.attack};
        EXPECT_EQ(damageOf([&](EnemyObject& target) { target.SetDamage(attacker); }), hit.damage)
            << hit.attacker << " on " << hit.defender;
    }

    enemy().colorAttr = kColorGreen;
    enemy().defense = 30;
    const UnitData red{.colorAttr = kColorRed, .attackPoint = 100};
    // With both flags off neither wheel nor defence applies, so 100 stays 100. With both on it is
    // 200 - 30 = 170.
    EXPECT_EQ(damageOf([&](EnemyObject& target) { target.SetStatusDamage(red, false, false); }), 100);
    EXPECT_EQ(damageOf([&](EnemyObject& target) { target.SetStatusDamage(red, true, true); }), 170);
    battle().enemyDamageOff = true;
    EXPECT_EQ(damageOf([&](EnemyObject& target) { target.SetDamage(red); }), 0);
}

TEST_F(Combat, AnUndeadEnemyKeepsItsLastHp) {
    fight({{{"hp", 65}, {"color", 1}}});
    DebugSettings::ins().AddParam(DebugSettings::kEnemyUndeadState, true);
    DebugSettings::ins().AddParam(DebugSettings::kEnemyUndeadHp, 30);
    // A parameter that is already set is refused, so the floor stays at 30.
    EXPECT_FALSE(DebugSettings::ins().AddParam(DebugSettings::kEnemyUndeadHp, 1));

    // The floor is only reached by what is left when the flash ends.
    const UnitData hit{.colorAttr = kColorRed, .attackPoint = 39};
    // The hit leaves 65 - 39 = 26, which is lifted to the floor of 30, so the loss is 35.
    EXPECT_EQ(damageOf([&](EnemyObject& target) { target.SetDamage(hit); }), 35);
    // A skill runs it down to 0, from where it rises to 30 and loses the other 9.
    EXPECT_EQ(damageOf([&](EnemyObject& target) { target.SetStatusDamage(hit, false, false); }), 9);
}

TEST_F(Combat, AnEnemyAttacksWhenItsCounterRunsOutUnlessItIsBound) {
    fight({{{"speed", 2}, {"attack", 70}}});
    EXPECT_THAT(enemy().attackTurn, testing::AnyOf(1, 2, 3));
    // The starting counter varies, as the check above allows for, so it is fixed to make the turns
    // below predictable.
    enemy().attackTurn = 2;

    std::vector<int> hp, counter;
    for (int turn = 0; turn < 4; ++turn) {
        // The bind comes one turn before the next attack is due, and its five turns outlast the
        // test.
        if (turn == 2)
            enemyManager().getEnemy(0)->AddStatus(
                UnitStatusFactory::GetInstance()->CreateBindAttack({.effectTurn = 5}, false));
        playTurn({});
        hp.push_back(playerManager().getHp());
        counter.push_back(enemy().attackTurn);
    }
    EXPECT_EQ(hp, (std::vector{2000, 1930, 1930, 1930}));
    // The counter falls from 2 to 1, then runs out and goes back to the speed of 2. It does so in
    // the last turn too, although the bound enemy deals no damage there.
    EXPECT_EQ(counter, (std::vector{1, 2, 1, 2}));
    EXPECT_EQ(playerManager().getTurnCount(), 4);
    EXPECT_TRUE(game.shows(text("Turn 2")));
}

TEST_F(Combat, AnUnknownPreemptiveSkillDoesNotHoldTheBattleUp) {
    fight({kPost}, [](BattleModel& model) {
        BattleMonsterModel& first = *model.getBattleList().back().front();
        first.skillSpEffect = SkillData::kPreemptive;
        first.skillEffectId = 9999;
    });
    EXPECT_TRUE(enemy().isUsedFirstSkill);
    playTurn({kRed});
    // The cut gives 100 x 1.25 = 125, which the wheel doubles for this enemy.
    EXPECT_EQ(enemy().currentHp, 100'000 - 250);
}

TEST_F(Combat, ALifeSavingHoldsOnce) {
    fight({kPost});
    playerManager().AddStatus(UnitStatusFactory::GetInstance()->CreateOneSafeLife());
    // 5000 is more than the 2000 HP there are, yet 1 HP remains. The status is used up by it, so a
    // single further point is deadly.
    hurtParty(5000);
    EXPECT_EQ(playerManager().getHp(), 1);
    EXPECT_TRUE(playerManager().getStatuses().empty());
    hurtParty(1);
    EXPECT_TRUE(playerManager().is(PartyState::Dead));
}

TEST_F(Combat, ARevivalFillsTheHpAndCuresOnlyAilments) {
    fight({kPost});
    const UnitStatusFactory& statuses = *UnitStatusFactory::GetInstance();
    // Nine turns are more than the test plays, so a status that is gone was cured and did not run
    // out.
    const SkillData lasting{.effectValue = 0.5f, .effectTurn = 9};
    playerManager().AddStatus(statuses.CreateReductionTimeRate(lasting, false));
    playerManager().ApplyUnitStatus();
    PlayerObject& leader = *playerManager().getMember(0);
    leader.AddStatus(statuses.CreateBindAttack(lasting, false));
    leader.AddStatus(statuses.CreateUpAttackRate(lasting, false));
    playerManager().SetDamage({.attackPoint = 2000});
    playerManager().DebugUpdateDamage();

    playerManager().PlayerRevival();
    EXPECT_EQ(playerManager().getHp(), 2000);
    EXPECT_EQ(battle().clock().getBudget(), CuttingClock::kDefaultBudget);
    playTurn({kRed});
    // That the leader hits at all shows its bind is cured. Its attack status of 0.5 has stayed:
    // 100 x 1.25 x 0.5 is 62 without the fraction, then doubled by the wheel.
    EXPECT_EQ(enemy().currentHp, 100'000 - 2 * 62);
}

TEST_F(Combat, AWaveThatEndsLeavesNoAttackerBehind) {
    fight({{{"speed", 1}}});
    enemy().attackTurn = 1;
    playTurn({});
    // Without a recorded attacker the check for an empty list further down would prove nothing.
    ASSERT_EQ(playerManager().getAttackers().size(), 1u);
    // Its skill's cut-in is still queued when it goes.
    enemyManager().AddUseSkillUnit(enemyManager().getEnemy(0));
    enemyManager().EnemyAllKill();
    waitForState(game, BattleState::Walk);
    EXPECT_TRUE(playerManager().getAttackers().empty());

    // The next wave's enemy phase shows no cut-in for it.
    playTurn({});
    // The new enemy has a speed of 99 and does not get to act, so a cut-in could come only from
    // the old queue.
    EXPECT_FALSE(game.shows(ofType<EnemySkillCutInScene>()));
}

TEST_F(Combat, ATapMarksAnEnemyAndASecondReleasesIt) {
    fight({kPost, with(kPost, {{"color", 2}})});
    game.touch(enemy(1).sprite->getPosition());
    game.wait(0.3);
    EXPECT_EQ(game.count(picture("target_circle.png")), 1);
    playTurn({kRed});
    // The marked enemy is blue, so red's 125 is halved to 62. Once released, the attack falls on
    // the first enemy again with 250.
    EXPECT_EQ(enemy(1).currentHp, 100'000 - 62);

    game.touch(enemy(1).sprite->getPosition());
    playTurn({kRed});
    EXPECT_EQ(enemy(0).currentHp, 100'000 - 250);
    EXPECT_FALSE(game.shows(picture("target_circle.png")));
}

TEST_F(Combat, TheGaugeOpensItsTargetFromLevelOneAndOnlyForAWholeTap) {
    fight({kPost});
    TestComboLayer& gauge = *playerManager().getComboLayer();
    // The changes add up from row to row within 0 and 60: 50 + 25 stops at 60, and 15 - 99 stops
    // at 0. Level 1 begins at 20, as 19.5 still gives level 0.
    const struct {
        float change, value;
        int level;
    } steps[] = {{19.5f, 19.5f, 0}, {0.5f, 20, 1}, {30, 50, 2}, {25, 60, 3}, {-45, 15, 0}, {-99, 0, 0}, {40, 40, 2}};
    for (const auto& step : steps) {
        gauge.AddCombo(step.change);
        EXPECT_EQ(gauge.getCombo(), step.value);
        EXPECT_EQ(battle().getCriticalLevel(), step.level);
        EXPECT_EQ(gauge.isEventActive, step.level > 0);
    }

    const Point inside = gauge.GetSwordPosition(), outside = inside + Point(0, 400);
    // The table leaves the gauge at level 2, so it could open. A drag that leaves the sword and
    // one that enters it must both fail to do so.
    game.drag(inside, outside);
    game.step();
    game.drag(outside, inside);
    game.step(2);
    EXPECT_TRUE(battle().is(BattleState::Wait));
}

TEST(PartyHpBar, TurnsFromGreenOverYellowToRed) {
    // Red rises until it is full at 67 percent, which gives yellow, and green then falls to 0 by
    // 34. Below that the bar stays red.
    const std::pair<float, Color3> cases[] = {{100, {0, 255, 0}},     {99, {7, 255, 0}}, {67, {255, 255, 0}},
                                              {50.5f, {255, 131, 0}}, {34, {255, 0, 0}}, {0, {255, 0, 0}}};
    for (const auto& [percent, color] : cases) EXPECT_EQ(PlayerHpBar::gaugeColorAt(percent), color) << percent;
}

}  // namespace
