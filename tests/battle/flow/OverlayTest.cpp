/*
 * Plays battles through the scenes laid over them and checks what a player sees while each one
 * stands. Battles are set out from a short description of party and waves, opened or started, and
 * then stepped until a named scene or picture appears. Cut-ins and end screens are pushed directly
 * onto the running battle, which has to be on top again once they finish. Several tests turn the
 * window midway, so positions are compared with the window's size at that moment.
 */
#include <gmock/gmock.h>

#include "game/battle/board/selector/SelectBlockUI4.h"
#include "game/battle/flow/end/ClearScene.h"
#include "game/battle/flow/end/GameOverScene.h"
#include "game/battle/flow/overlays/BossBattleAnimationScene.h"
#include "game/battle/flow/overlays/GameStageStart.h"
#include "game/battle/flow/overlays/PlayerSkillScene.h"
#include "game/battle/flow/overlays/SkillCutInScene.h"
#include "game/battle/grounds/BattleGroundManager.h"
#include "game/battle/units/party/PlayerManager.h"
#include "game/battle/units/party/PlayerObject.h"
#include "game/home/tips/TipsLayer.h"
#include "tests/support/battle/Battles.h"

using namespace engine;
using namespace support;

namespace {

using Overlays = BattleTest;

TEST_F(Overlays, ALoneBossEntersBeforeTheBanner) {
    openBattle(game, setOut(game, {.waves = {{sandbag}}}));
    game.waitFor<BossBattleAnimationScene>();
    game.wait(1);
    game.screenshot("battle-boss-warning");
    EXPECT_EQ(BattleGroundManager::GetInstance()->GetCurrentIndex(), 0);
    // While the warning stands, a turn of the window is refused, and the ground is still the one
    // of index 0. It changes to the boss ground somewhere between this check at 1 second and the
    // next at 2.5.
    EXPECT_FALSE(game.rotate());
    game.wait(1.5);
    game.screenshot("battle-boss-title");
    EXPECT_EQ(BattleGroundManager::GetInstance()->GetCurrentIndex(), BattleGroundManager::kBossGround);

    game.waitFor<GameStageStart>(2);
    game.touch(winCenter());
    game.wait(0.8);
    game.screenshot("battle-stage-start");
    EXPECT_TRUE(game.shows(ofType<GameStageStart>()));
    game.waitFor<BattleScene>(2);
    EXPECT_FALSE(battle().bannerShowing);
}

TEST_F(Overlays, TheOpeningBannerNeverStandsEmpty) {
    openBattle(game, setOut(game, {.waves = {{sandbag, sandbag}}}));
    // Counts the frames in which the band is open but neither word lies on both the band and the
    // window. One word is enough, so the words may arrive one after the other.
    int frames = 0, bare = 0;
    for (game.waitFor<GameStageStart>(30); game.find<GameStageStart>(); game.step(), ++frames) {
        const Node* band = game.find(picture("view/StageStart/Band.png"));
        if (!band) continue;
        const Rect strip = boxOf(band);
        // A band under 2 points high is still opening or nearly closed, and such a frame is not
        // held against the words.
        if (strip.size.height < 2) continue;
        const Rect window({0, 0}, winSize());
        const bool worded =
            std::ranges::any_of(std::initializer_list<const char*>{"Battle.png", "Start.png"}, [&](const char* word) {
                const Node* words = game.find(picture("view/StageStart/" + std::string(word)));
                if (!words) return false;
                const Rect shown = boxOf(words);
                return shown.intersects(strip) && shown.intersects(window);
            });
        if (!worded) ++bare;
    }
    // Without this the test would also pass if the banner vanished at once, since no frame would
    // then be counted as bare.
    EXPECT_GT(frames, 30);
    EXPECT_EQ(bare, 0) << "frames in which the banner stands without its words";
}

TEST_F(Overlays, GoOnWithoutTheirLayouts) {
    BattleModel* model = setOut(game, {.waves = {{sandbag}}});
    const std::string broken = fileUtils().getWritablePath() + "broken/";
    for (const char* file :
         {"view/Boss.ccbi", "view/StageStart/StageStart.ccbi", "view/CutIn.ccbi", "view/GameOver/GameOver.ccbi",
          "view/StageClear/StageClear.ccbi", "view/BattleEffect/SkillCharge/SkillCharge.ccbi"}) {
        // Each file exists but holds a lone question mark, so it is found and then fails to be
        // read as a layout. The missing file and the error report are both announced before the
        // battle opens.
        fileUtils().write(broken + file, "?");
        game.expectMissing(file);
        game.expectErrorReport(file);
    }
    std::vector<std::string> paths = fileUtils().getSearchPaths();
    // The first search path wins, so the broken copies hide the real layouts while all other files
    // are still found further down.
    paths.insert(paths.begin(), broken);
    fileUtils().setSearchPaths(paths);

    openBattle(game, model);
    waitForTurn(game);
    // The change of ground must happen even though the boss animation that normally goes with it
    // cannot be read.
    EXPECT_EQ(BattleGroundManager::GetInstance()->GetCurrentIndex(), BattleGroundManager::kBossGround);
    director().pushScene(SkillCutInScene::scene(1));
    game.step(4);
    EXPECT_TRUE(game.shows(ofType<BattleScene>()));

    // The end screens go on to their tips, which come before their requests.
    for (Scene* (*end)() : {&GameOverScene::scene, &ClearScene::scene}) {
        director().pushScene(end());
        game.waitFor(ofType<TipsLayer>());
        director().popScene();
        game.step();
    }
}

TEST_F(Overlays, AMembersSkillIsOfferedOnceItIsCharged) {
    startBattle(game, {.party = {1, 5, 9, 13, 17}, .waves = {{sandbag}, {sandbag}}});
    PlayerObject& leader = *playerManager().getMember(0);
    // Presses the leader for two frames, lets go and waits for a dialog with the given words. What
    // the press brings depends on the charge: the turns still to go, or the offer to use the
    // skill.
    const auto open = [&](const char* message) {
        game.wait(0.3);
        game.fingerDown(centerOf(leader.data.sprite));
        game.step(2);
        game.fingerUp(centerOf(leader.data.sprite));
        game.waitFor(textWith(message));
    };

    open(format("Turns to go: %d", leader.data.skill.cost).c_str());
    game.screenshot("battle-skill-charging");
    EXPECT_FALSE(game.shows("Button/Yes.png"));
    game.tap("Button/OK.png");

    leader.AddSpPoint(99);
    open("Use this skill?");
    game.back();
    game.wait(1);
    // Backing out of the offer spends nothing, so the same offer can be opened again below.
    EXPECT_TRUE(leader.isSkillCharged());

    open("Use this skill?");
    ASSERT_TRUE(game.rotate());
    game.step(3);
    game.screenshot("battle-skill-offer");
    game.tap("Button/Yes.png");
    game.waitFor<SkillCutInScene>(2);
    game.wait(0.7);
    game.screenshot("battle-member-cut-in");
    game.touch(winCenter());
    game.step(2);
    EXPECT_TRUE(game.shows(ofType<BattleScene>())) << "a tap ends the cut-in";
}

TEST_F(Overlays, AMemberChargedAtTheStartGlowsFromTheFirstFrame) {
    const auto charge = [](BattleModel& model) {
        // Filling the points up to the cost before the battle opens makes the leader charged
        // without a single turn played.
        BattleGrimoireModel* leader = model.getGrimoireList().front();
        leader->skillPoint = leader->skillCost;
    };
    openBattle(game, setOut(game, {.party = {1, 5, 9, 13, 17}, .waves = {{sandbag}}, .editModel = charge}));
    PlayerObject& leader = *playerManager().getMember(0);
    ASSERT_TRUE(leader.isSkillCharged());
    // The frames' glows: only the leader's shows, at full strength before its first pulse.
    const std::vector<Node*> glows = tagged(10).in(playerManager().getMemberLayer()).all();
    ASSERT_EQ(glows.size(), 1u);
    EXPECT_EQ(glows.front()->getOpacity(), 255);
}

TEST_F(Overlays, AnEnemysCutInFitsItsBoardToTheSkill) {
    startBattle(game, {.waves = {{sandbag}, {sandbag}}});
    UnitBase* speaker = playerManager().getMember(0);
    speaker->data.skill.name = "Ember Breath";
    // Each pass ends with a turn of the window, so the second one runs in the other orientation
    // and the test finishes in the one it began with.
    for (const std::string side : {"portrait", "landscape"}) {
        for (const std::string comment : {"Scorches the whole party, and binds the leader for two turns.", ""}) {
            speaker->data.skill.comment = comment;
            director().pushScene(EnemySkillCutInScene::scene(speaker));
            game.wait(1);
            if (!comment.empty()) game.screenshot("battle-enemy-cut-in-" + side);
            const Rect board = game.waitFor("CutIn/Message.png")->getWorldBoundingBox();
            // With an empty comment the board carries the skill's name instead, and must shrink to
            // that. For words 300 points wide, the board has to stay under 381.
            const Rect words = game.waitFor(text(comment.empty() ? "Ember Breath" : comment))->getWorldBoundingBox();
            EXPECT_TRUE(board.contains(words.origin));
            EXPECT_LT(board.size.width, words.size.width + 81);
            game.waitFor<BattleScene>(2);
        }
        game.step(2);
        ASSERT_TRUE(game.rotate());
    }
}

TEST_F(Overlays, ACutInTurnedHalfwayFollowsTheWindow) {
    startBattle(game, {.waves = {{sandbag}, {sandbag}}});
    UnitBase* speaker = playerManager().getMember(0);
    speaker->data.skill.name = "Ember Breath";
    speaker->data.skill.comment = "Scorches the whole party.";
    // The scenes are wrapped in functions so that each is built only when its turn comes, after
    // the window has been turned by the pass before.
    const std::vector<std::pair<std::string, std::function<Scene*()>>> cutIns{
        {"member", [] { return SkillCutInScene::scene(1); }},
        {"enemy", [&] { return EnemySkillCutInScene::scene(speaker); }}};
    for (const auto& [kind, scene] : cutIns) {
        director().pushScene(scene());
        game.wait(0.4);
        ASSERT_TRUE(game.rotate());
        game.step(2);
        game.screenshot("battle-" + kind + "-cut-in-turned");
        const Rect window{{}, winSize()};
        const Rect creature = game.waitFor(tagged(1000).in(ofType<SkillCutInCCBLayer>()))->getWorldBoundingBox();
        EXPECT_NEAR(creature.midX(), window.midX(), 40) << kind;
        const Rect shade = game.waitFor(ofType<LayerColor>().in(ofType<SkillCutInCCBLayer>()))->getWorldBoundingBox();
        // The intersection equals the window only if the shade covers all of it. The board's check
        // below turns this round: the board equals its intersection only if no part of it sticks
        // out.
        EXPECT_EQ(shade.intersection(window), window) << kind << ": the shade covers the window";
        // The battle behind has been laid out for the window as it is now: its block queue spans the window's
        // middle.
        const Rect queue = battle().getSelectBlockUI()->getBackground()->getWorldBoundingBox();
        EXPECT_NEAR(queue.midX(), window.midX(), 40) << kind;
        if (kind == "enemy") {
            const Rect board = game.waitFor("CutIn/Message.png")->getWorldBoundingBox();
            EXPECT_EQ(board.intersection(window), board) << "the message stays in the window";
        }
        game.waitFor<BattleScene>(3);
        game.step(2);
    }
}

}  // namespace
