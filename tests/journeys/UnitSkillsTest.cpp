/*
 * Plays battles by touch and checks how a party member's skill is refused, charged and used. The
 * helpers take a position in the party, not a unit id, and look the member up anew on each call.
 * Both tests pass turns until a skill is charged, open its layer from the member's sprite, answer
 * it, and compare the live unit data with the expected effect.
 */
#include "game/battle/flow/overlays/PlayerSkillScene.h"
#include "game/battle/units/enemies/EnemyManager.h"
#include "game/battle/units/party/PlayerManager.h"
#include "game/battle/units/party/PlayerObject.h"
#include "tests/support/battle/Battles.h"

using namespace support;
using Units = BattleTest;

namespace {

constexpr int kCindrel = 1, kGlimmowl = 13, kElderCap = 106;

PlayerObject& member(int index) {
    return *playerManager().getMember(index);
}

void openSkill(Game& game, int index) {
    waitForTurn(game);
    game.touch(centerOf(member(index).data.sprite));
    game.waitFor<PlayerSkillLayer>();
}

void expectRefusal(Game& game, int index) {
    openSkill(game, index);
    EXPECT_FALSE(game.shows("Button/Yes.png"));
    game.tap("Button/OK.png");
    game.waitUntilGone(ofType<PlayerSkillLayer>());
}

/// Answers how many turns it took.
int charge(Game& game, int index) {
    int turns = 0;
    // The charge is tested before each turn, so a skill that is ready costs 0 turns, and one that
    // never charges ends the loop at 20.
    for (; !member(index).isSkillCharged() && turns < 20; ++turns) passTurn(game);
    return turns;
}

void useSkill(Game& game, int index) {
    openSkill(game, index);
    game.tap("Button/Yes.png");
    // Without this, the wait for the turn could be met by the very turn in which the skill was
    // opened.
    game.waitFor(ofClass("SkillCutInScene"));
    waitForTurn(game);
    game.wait(1);
}

/// The icons of a holder take turns, and a new one waits for its own.
bool showsIcon(Game& game, const std::string& file) {
    return game.shows(picture(file).evenIfHidden());
}

TEST_F(Units, ChargeAndUseAMembersSkill) {
    startBattle(game, {.party = {kCindrel}, .waves = {{sandbag}}});
    expectRefusal(game, 0);
    EXPECT_FALSE(member(0).isSkillShining());

    EXPECT_EQ(charge(game, 0), 6);
    EXPECT_TRUE(member(0).isSkillShining());

    // Ember Shot hits for six times the attack, and red beats the enemy's green.
    const UnitData& enemy = enemyManager().getEnemies().front()->data;
    useSkill(game, 0);
    // This counts all damage since the battle began, so the turns passed while charging must have
    // dealt none. An attack of 100 has to give 1200.
    EXPECT_EQ(enemy.maxHp - enemy.currentHp, member(0).data.attack * 6 * 2);
    EXPECT_EQ(member(0).data.skill.point, 0);
    EXPECT_FALSE(member(0).isSkillShining());
    expectRefusal(game, 0);
}

TEST_F(Units, SufferAPreemptiveBindAndPoisonAndCureThem) {
    constexpr int kToxicSpores = 1, kLullaby = 2;
    const auto enemyWith = [](int skill) { return Columns{{"hp", 1'000'000}, {"speed", 99}, {"skill_id", skill}}; };
    const auto ambush = [=](server::Master& master) {
        for (const int skill : {kToxicSpores, kLullaby}) {
            changeRows(master, "monster_skills", {{"skill_id", skill}},
                       {{"sp_effect", 10}, {"attack_type", 6}, {"effect_turn", 30}});
        }
        changeRows(master, "mst_skills", {}, {{"skill_cost", 2}});
    };
    startBattle(game, {.party = {kCindrel, kGlimmowl, kElderCap},
                       .waves = {{enemyWith(kLullaby), enemyWith(kToxicSpores)}},
                       .editMaster = ambush});

    // The owl, who can wake the others, is spared.
    EXPECT_EQ(game.count(picture("bind_atk_icon.png")), 2);
    EXPECT_FALSE(member(1).IsBindStatus());
    EXPECT_TRUE(showsIcon(game, "virus.png"));

    // Multiplied before dividing, since 4 / 100 in whole numbers is 0; 1120 HP give a dose of 44.
    const int fullHp = playerManager().getMaxHp(), dose = fullHp * 4 / 100;
    const int turns = charge(game, 1);
    game.wait(1);
    EXPECT_EQ(playerManager().getHp(), fullHp - turns * dose);
    EXPECT_EQ(member(2).data.skill.point, 0) << "a sleeper gains no points";
    expectRefusal(game, 2);

    useSkill(game, 1);
    EXPECT_FALSE(showsIcon(game, "bind_atk_icon.png"));
    EXPECT_TRUE(showsIcon(game, "virus.png"));

    charge(game, 2);
    useSkill(game, 2);
    EXPECT_FALSE(showsIcon(game, "virus.png"));
    // Taken after the cure, so that earlier doses do not count: one more turn without a loss shows
    // that the poison is gone.
    const int cured = playerManager().getHp();
    passTurn(game);
    EXPECT_EQ(playerManager().getHp(), cured);
}

}  // namespace
