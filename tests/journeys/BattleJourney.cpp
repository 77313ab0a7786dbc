/*
 * Fights battles wave by wave and checks that one cut off at any stage carries on as it was. One
 * test wins two battles in a row; the others end the game in the middle with liveAndKill, start it
 * again and compare. State passes from one life to the next only through what the game and the
 * server have kept, and the snapshot text is the measure of it. The turns are played by cutUntil,
 * which stops at the first turn where its condition holds.
 */
#include <gmock/gmock.h>

#include "game/battle/board/selector/SelectBlockUI4.h"
#include "game/battle/flow/hud/BattleHeader.h"
#include "game/battle/grounds/BattleGroundManager.h"
#include "game/battle/units/enemies/EnemyManager.h"
#include "game/battle/units/party/PlayerManager.h"
#include "game/battle/units/statuses/StatusSave.h"
#include "game/ui/audio/AudioManager.h"
#include "tests/support/battle/Battles.h"
#include "tests/support/battle/Strokes.h"
#include "tests/support/home/Startup.h"

using namespace engine;
using namespace support;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

class Battle : public PlayerTest {
protected:
    // Needs a battle saved by an earlier life, or the question whether to resume does not come up.
    Game& resumeFromTheTitle() {
        Game& game = launchToTitle();
        game.tap(startButton);
        game.waitFor("MESSAGE_RESTART_BATTLE", 120);
        game.tap(dialogYes);
        game.waitFor<BattleScene>();
        return game;
    }
};

void cutUntil(Game& game, const std::function<bool()>& done) {
    constexpr int kMostTurns = 30;
    // The comma runs the wait before each test of the condition, the first included, so done()
    // sees a battle at rest and may hold before any turn is played. The party gets 30 turns; if
    // the condition still fails after the thirtieth, the test fails.
    for (int turn = 0; waitForTurn(game, 60), !done(); ++turn) {
        if (turn == kMostTurns || playerManager().getHp() <= 0) game.fail("The party does not get there");
        startTurn(game);
        cutEveryBlock(game);
    }
}

// Tells only that no wave is left. Drops may still be on their way to the counters, so tests that
// count them wait for those as well.
bool isWon() {
    return battle().getWavesLeft() == 0;
}

/// What the running battle holds, read from its units and its HUD and not from the model that is saved.
std::string snapshot() {
    // A fallen unit is written with hp 0 and turn 0, whatever it holds. One at -37 hp before the
    // kill and one at 0 after it read the same.
    const auto describe = [](const UnitBase* unit) {
        const UnitData& data = unit->data;
        return format("%d: hp %d attack %d turn %d charge %d %s\n", data.unitId, std::max(data.currentHp, 0),
                      data.attack, data.currentHp > 0 ? data.attackTurn : 0, data.skill.point,
                      toJson(UnitStatusFromCCArray(data.statuses)));
    };
    const PlayerManager& party = playerManager();
    std::string text =
        format("wave %d turn %d hp %d/%d gauge %d drops %s mana %s\nstatuses %s\nqueue %s\n",
               battle().getWavesStarted(), party.getTurnCount(), party.getHp(), party.getMaxHp(),
               static_cast<int>(party.GetCriticalComboCount()), textOf(battle().getHeader()->getDropCounter()),
               textOf(battle().getHeader()->getManaCounter()), toJson(UnitStatusFromCCArray(party.getStatuses())),
               toJson(battle().getSelectBlockUI()->CreateSelectBlockDataToCCArray()));
    // Members and enemies follow in the order of their lists, so a changed order shows up as a
    // difference too.
    for (const UnitBase* member : party.getMembers()) text += describe(member);
    for (const UnitBase* enemy : enemyManager().getEnemies()) text += describe(enemy);
    return text;
}

TEST_F(Battle, IsWonInThreeWavesAndASecondFollowsInLandscape) {
    Game& game = launch({.emptyScene = true});
    openBattle(game, setOut(game));
    game.waitFor(ofClass("GameStageStart"));
    waitForTurn(game);
    game.screenshot("battle-portrait");

    cutUntil(game, [] { return battle().IsNextBattleBoss(); });
    EXPECT_EQ(BattleGroundManager::GetInstance()->GetCurrentIndex(), BattleGroundManager::kBossGround);
    EXPECT_THAT(AudioManager::getInstance()->getPlayingBGMName(), HasSubstr("sounds/Battle2-"));
    game.screenshot("battle-boss");
    cutUntil(game, isWon);
    // The last kill is not the end: the items it left are still to be collected before the battle
    // comes to rest.
    game.waitUntil("the last drops", [] { return battle().is(BattleState::Wait) && !enemyManager().hasItems(); });
    EXPECT_FALSE(battle().getHeader()->IsSettingsButtonEnabled());
    EXPECT_EQ(battle().GetBattleModelPtr()->getKilledMonsters().size(), 7u);

    ASSERT_TRUE(game.rotate());
    // Started in the same running game, so nothing of the first battle may linger. The stamina is
    // paid once for each of the two.
    startBattle(game, {.waves = {{weakling, weakling}, {weakling}}});
    game.screenshot("battle-landscape");
    cutUntil(game, isWon);
    EXPECT_EQ(server().requests("battle/consume_stamina").size(), 2u);
}

TEST_F(Battle, ResumesAfterAKillInTheSecondWave) {
    const Columns dropper{{"hp", 1}, {"drop_grimoire_id", 101}};
    const Columns poisoner{{"monster_id", 106}, {"hp", 1'000'000}, {"attack", 20}, {"speed", 1}, {"skill_id", 1}};
    // A poison of 50 turns is still running when the game is killed, and its small value leaves
    // the party alive until then.
    const auto poisonForLong = [](server::Master& master) {
        changeRows(master, "monster_skills", {{"skill_id", 1}},
                   {{"sp_effect", 10}, {"effect_turn", 50}, {"effect_value", 0.01}});
    };
    const std::string before = liveAndKill([&] {
        Game& game = launch({.emptyScene = true});
        startBattle(
            game, {.swordId = 102, .waves = {{dropper}, {dropper, poisoner}, {weakling}}, .editMaster = poisonForLong});
        cutUntil(game, [] { return battle().getWavesStarted() == 2; });
        // The touch picks the dropper as target, so it falls first. The poisoner stays alive, and
        // the wave with its uncollected item is what gets saved.
        game.touch(enemyManager().getEnemies()[0]->data.sprite.get());
        cutUntil(game, [] { return enemyManager().getLiveCount() == 1; });
        EXPECT_TRUE(enemyManager().hasItems());
        EXPECT_FALSE(playerManager().getStatuses().empty());
        EXPECT_LT(playerManager().getHp(), playerManager().getMaxHp());
        EXPECT_GT(playerManager().GetCriticalComboCount(), 0);
        return snapshot();
    });
    // Two droppers have fallen, but only the first one's drop and mana are on the counters yet.
    EXPECT_THAT(before, HasSubstr("drops 1 mana 50"));

    Game& game = resumeFromTheTitle();
    waitForTurn(game);
    game.wait(3);
    EXPECT_EQ(snapshot(), before);
    game.screenshot("battle-resumed");

    // The poisoner has a million hp, too much to cut through, so it is felled directly.
    enemyManager().EnemyAllKill();
    cutUntil(game, isWon);
    game.waitUntil("the last drops", [] { return !enemyManager().hasItems(); });
    const BattleModel* model = battle().GetBattleModelPtr();
    EXPECT_THAT(model->getKilledMonsters(), ElementsAre(105, 105, 106, 105));
    EXPECT_EQ(model->getAcquisitionGrimoire().size(), 2u);
    // Four kills at 50 each. The item that lay on the ground at the kill is counted once, neither
    // lost nor doubled.
    EXPECT_EQ(model->getAcquisitionMana(), 200);
    EXPECT_EQ(server().requests("battle/consume_stamina").size(), 1u);
}

TEST_F(Battle, ResumesBeforeTheFirstWaveBetweenTwoAndAfterTheLast) {
    // Each call is a life of its own, launched and then killed, so the calls below have to stay in
    // this order: each one resumes where the one before was cut off.
    const auto live = [this](auto play) {
        liveAndKill([&] {
            Game& game = launch({.emptyScene = true});
            play(game);
        });
    };
    const auto giveExperience = [](BattleModel& model) {
        for (const BattleModel::Wave& wave : model.getBattleList()) {
            for (const Ref<BattleMonsterModel>& monster : wave) monster->experience = 3;
        }
    };
    live([&](Game& game) {
        openBattle(game, setOut(game, {.waves = {{weakling}, {weakling}}, .editModel = giveExperience}));
        // Killed as soon as there is a save to load, before the first wave has been fought.
        game.waitUntil("the first save", [] { return BattleModel::load() != nullptr; });
    });
    live([](Game& game) {
        resumeBattle(game);
        EXPECT_TRUE(battle().is(BattleState::Wait));
        EXPECT_EQ(battle().getWavesStarted(), 1);
        startTurn(game);
        cutEveryBlock(game);
        // Killed on the walk between the waves. The next life has to begin in the second one, on
        // the boss's ground and with its music.
        waitForState(game, BattleState::Walk);
    });
    live([](Game& game) {
        resumeBattle(game);
        EXPECT_EQ(battle().getWavesStarted(), 2);
        EXPECT_EQ(BattleGroundManager::GetInstance()->GetCurrentIndex(), BattleGroundManager::kBossGround);
        EXPECT_EQ(AudioManager::getInstance()->getPlayingBGMName(), "sounds/Battle2-2");
        cutUntil(game, isWon);
    });

    Game& game = launch({.emptyScene = true});
    resumeBattle(game);
    EXPECT_TRUE(isWon());
    EXPECT_EQ(battle().GetBattleModelPtr()->getKilledMonsters().size(), 2u);
    EXPECT_EQ(battle().GetBattleModelPtr()->getAcquisitionMana(), 100);
    // Two monsters with 3 experience each, summed over four lives, which also shows that the
    // edited model was saved with the battle.
    EXPECT_EQ(battle().GetBattleModelPtr()->getAcquisitionExperience(), 6);
}

}  // namespace
