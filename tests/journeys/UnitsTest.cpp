/*
 * Plays whole battles and checks what they leave in the units, the header and the save. Two tests
 * play in the fixture's own game: one fills the gauge and spends it on a critical turn, the other
 * follows drops from the field to the header's counters. The other two launch a game inside
 * liveAndKill, then launch a second one that resumes the battle, and expect the sword's and the
 * leader's bonuses to hold there.
 */
#include "game/battle/flow/hud/BattleHeader.h"
#include "game/battle/units/enemies/EnemyManager.h"
#include "game/battle/units/enemies/EnemyObject.h"
#include "game/battle/units/party/PlayerManager.h"
#include "game/battle/units/party/PlayerObject.h"
#include "game/battle/units/party/TestComboLayer.h"
#include "tests/support/battle/Battles.h"
#include "tests/support/battle/Strokes.h"

using namespace engine;
using namespace support;
using Units = BattleTest;
using UnitsAfterAKill = GameTest;

namespace {

/// One of each colour, so that every block but a heart attacks.
const std::vector<int> kFiveColors{1, 5, 9, 13, 17};
const std::vector<Columns> kBars{{{"block_id", "BAR"}}};

// Gives the live data, not a snapshot: a test that compares before and after has to copy it first.
const UnitData& enemy(int index) {
    return enemyManager().getEnemy(index)->data;
}

const UnitData& member(int index) {
    return playerManager().getMember(index)->data;
}

void playTurn(Game& game) {
    startTurn(game);
    cutEveryBlock(game);
    waitForTurn(game, 60);
}

TEST_F(Units, CutsFillTheGaugeForACriticalTurnThatTheEnemiesDoNotAnswer) {
    startBattle(game, {.party = kFiveColors, .waves = {{sandbag}}, .blocks = 4, .patternRows = kBars});
    const Query tapHint = picture("SlashCounter/Tap.png");
    // Stops at the first turn that brings up the hint, or after 12; the assertion below then ends
    // the test, as the rest needs a filled gauge.
    for (int turn = 0; turn < 12 && !game.shows(tapHint); ++turn) playTurn(game);
    ASSERT_GE(playerManager().GetCriticalComboCount(), 20);

    // The gauge is rebuilt for the other orientation with all that it holds.
    game.wait(1);
    ASSERT_TRUE(game.rotate());
    game.wait(1);
    EXPECT_TRUE(game.shows(picture("SlashCounter/Level2.png")));
    // A copy, because the critical turn changes the live data that it is compared with.
    const UnitData before = enemy(0);
    const int turns = battle().DebugGetCurrentTurn();

    game.touch(picture("SlashCounter/Level2.png"));
    waitForState(game, BattleState::Shoot);
    EXPECT_TRUE(battle().isCriticalShot());
    // The combo count is spent as soon as the shot begins, not when its turn ends.
    EXPECT_EQ(playerManager().GetCriticalComboCount(), 0);
    EXPECT_FALSE(game.shows(tapHint));

    waitForBlocks(game);
    strokeAlong(game, *uncutBlocks().front());
    waitForTurn(game, 60);
    EXPECT_LT(enemy(0).currentHp, before.currentHp);
    // The enemy has lost HP, yet neither its attack counter nor the battle's turn has moved: the
    // critical turn is an extra one.
    EXPECT_EQ(enemy(0).attackTurn, before.attackTurn);
    EXPECT_EQ(battle().DebugGetCurrentTurn(), turns);

    passTurn(game);
    EXPECT_FALSE(battle().isCriticalShot());
    // An ordinary turn moves the counter again, which shows that it stood still above because of
    // the critical turn.
    EXPECT_NE(enemy(0).attackTurn, before.attackTurn);
}

TEST_F(Units, DropsWaitForTheEndOfTheWaveAndFlyToTheHeader) {
    const Columns carrier{{"hp", 1}, {"mana", 70}, {"drop_grimoire_id", 105}, {"drop_grimoire_level", 1}};
    startBattle(game, {.party = kFiveColors, .waves = {{carrier, weakling}, {sandbag}}, .patternRows = kBars});
    const BattleHeader& header = *battle().getHeader();
    // Summed while both enemies still stand, as the first is about to be killed.
    const int mana = enemy(0).drop.mana + enemy(1).drop.mana;
    const Query lyingMana = picture("Mana.png").in(enemyManager().getEnemyLayer());

    enemyManager().getEnemy(0)->SetDamage({});
    game.waitFor(lyingMana);
    game.wait(2);
    // Side by side, mana on the right, and the grimoire drawn over it.
    Node* grimoire = game.find(picture("BattleGrimoire.png").in(enemyManager().getEnemyLayer()));
    ASSERT_TRUE(grimoire);
    Node* lying = game.find(lyingMana);
    EXPECT_GT(lying->getPositionX(), grimoire->getPositionX());
    const RefVector<Node> drawn = grimoire->getParent()->getChildren();
    const auto place = [&](const Node* node) {
        // The index among the siblings, where a higher one is drawn later. A node with another
        // parent would get the size of the list, so the two pictures must share one.
        return std::ranges::find_if(drawn, [&](const Ref<Node>& child) { return child.get() == node; }) - drawn.begin();
    };
    EXPECT_GT(place(grimoire), place(lying));
    EXPECT_EQ(header.getManaCounter()->getString(), "0");

    startTurn(game);
    cutEveryBlock(game);
    const std::vector counters{header.getDropCounter()->getPosition(), header.getManaCounter()->getPosition()};
    // The reference keeps the ball alive once it has left the header, so that its last position
    // can still be read.
    const Ref<Node> ball = game.waitFor(ofType<ParticleSystem>().in(battle().getHeader()));
    EXPECT_EQ(header.getDropCounter()->getString(), "0");
    game.waitUntil("the landing", [&] { return !ball->getParent(); });
    // Either the grimoire's ball or the mana's may be the one found, so both counters are valid
    // goals.
    EXPECT_THAT(ball->getPosition(), testing::AnyOfArray(counters));

    waitForTurn(game);
    game.waitUntilGone(lyingMana);
    EXPECT_EQ(header.getDropCounter()->getString(), "1");
    EXPECT_EQ(header.getManaCounter()->getString(), std::to_string(mana));
    EXPECT_EQ(battle().GetBattleModelPtr()->getKilledMonsters().size(), 2u);
}

TEST_F(UnitsAfterAKill, TheSwordsBonusAppliesAndSurvivesTheResume) {
    const auto sharpen = [](server::Master& master) {
        changeRows(master, "arm_levels", {{"arm_id", 102}},
                   {{"red_adjust", 5.5}, {"blue_adjust", 0}, {"hp_adjust", 12.9}});
    };
    const auto roundOff = [](BattleModel& model) {
        for (BattleGrimoireModel* record : model.getGrimoireList()) {
            record->attack = 999;
            record->hp = 500;
            record->groupSkillEffectId = 0;
        }
        // Comes after the edits, so that the battle's values are set up from the changed records.
        model.initValues();
    };
    const auto expectBonus = [](Game& game) {
        // 999 raised by 5.5 % is 1053.945, and the fraction is dropped. The two members' 500 HP
        // make 1000, and the expected 1120 is 12 % more: of the 12.9 only the whole percent
        // counts.
        EXPECT_EQ(member(0).attack, 1053);
        EXPECT_EQ(member(0).baseAttack, 999);
        EXPECT_EQ(member(1).attack, 999);
        EXPECT_TRUE(game.shows(text("1120/1120")));
    };

    liveAndKill([&] {
        Game& game = launch({.emptyScene = true});
        startBattle(
            game,
            {.party = {1, 5}, .swordId = 102, .waves = {{sandbag}}, .editMaster = sharpen, .editModel = roundOff});
        expectBonus(game);
    });
    Game& game = launch({.emptyScene = true});
    // The edits are not passed again, so the same numbers can only come from what the first life
    // left behind.
    resumeBattle(game);
    waitForTurn(game);
    expectBonus(game);
}

TEST_F(UnitsAfterAKill, TheLeaderSkillHoldsEvenIfTheKillComesRightAfterThePayment) {
    const auto raiseHp = [](BattleModel& model) {
        BattleGrimoireModel& leader = *model.getGrimoireList().front();
        leader.hp = 1000;
        leader.groupSkillEffectId = 700;
        leader.groupSkillEffectValue = 50;
        model.initValues();
    };
    liveAndKill([&] {
        Game& game = launch({.emptyScene = true});
        openBattle(game, setOut(game, {.party = {1}, .swordId = 0, .editModel = raiseHp}));
        // Ends the first life as soon as there is a save to load, without waiting for the player's
        // turn.
        game.waitUntil("the first save", BattleModel::canLoad);
    });
    Game& game = launch({.emptyScene = true});
    resumeBattle(game);
    waitForTurn(game);
    // The only member leads with 1000 HP, and the effect's value of 50 adds half of that.
    EXPECT_TRUE(game.shows(text("1500/1500")));
}

}  // namespace
