/*
 * Exercises the older board classes: formations, selectors, cards with their effects, gestures,
 * the hit layer and the cutting lesson. Tests that need a battle call startBattle() first, while
 * the others work on plain values or on nodes they show themselves. Physics bodies are placed in
 * metres, so positions go through toPoints() before they are compared with distances on the
 * screen.
 */
#include <gmock/gmock.h>

#include "game/battle/board/blocks/BlockGroup.h"
#include "game/battle/board/legacy/BlockHitCCBLayer.h"
#include "game/battle/board/legacy/PuzzleCard.h"
#include "game/battle/board/legacy/PuzzleEffects.h"
#include "game/battle/board/legacy/PuzzleGestures.h"
#include "game/battle/board/legacy/SelectBlockUI2.h"
#include "game/battle/board/legacy/SelectBlockUI3.h"
#include "game/battle/board/legacy/ShootFormations.h"
#include "game/battle/board/legacy/TutorialBlockScene.h"
#include "game/battle/board/physics/Metres.h"
#include "tests/support/battle/Battles.h"

using namespace engine;
using namespace support;
using testing::ElementsAre;

namespace {

using Legacy = BattleTest;
using Formations = ShootFormations;

// All records get the same colour, so only the shapes can make a difference to a formation.
Formations::Records recordsOf(std::initializer_list<int> shapes) {
    Formations::Records records;
    for (const int shape : shapes) records.emplace_back().command = {.color = kColorRed, .shape = shape};
    return records;
}

TEST_F(Legacy, EveryFormationLaunchesItsBlocksFromPlacesOfTheirOwn) {
    startBattle(game);
    const auto records = recordsOf({kShapeBar, kShapeU, kShapeL, kShapeBarLong, kShapeFree});
    const auto expectSpread = [](const Formations& shot, int type) {
        const auto& blocks = shot.getLaunched();
        // A failed assertion leaves only this lambda, so the remaining types are still tried. It
        // must come before the loops, which would pass without comparing anything if no block had
        // been launched.
        ASSERT_EQ(blocks.size(), 5u) << type;
        for (size_t a = 0; a < blocks.size(); ++a) {
            // b stays below a, so each pair is compared once: five blocks make ten pairs.
            for (size_t b = 0; b < a; ++b) {
                EXPECT_GT(toPoints(blocks[a]->GetPosition()).distance(toPoints(blocks[b]->GetPosition())), 100) << type;
            }
        }
    };
    for (const int type : {-2, 0, 1, 2, 3, 4, 5}) {
        // Each shot gets an object of its own, so getLaunched() holds the five blocks of that shot
        // alone.
        Formations portrait(records), landscape(records);
        portrait.ShootPortrait(static_cast<Formations::Type>(type));
        expectSpread(portrait, type);
        landscape.ShootLandscape(static_cast<Formations::Type>(type));
        // The custom type is still launched in landscape, but its blocks need not be spread there.
        if (type != Formations::kCustom) expectSpread(landscape, type);
    }

    Formations parallel(records);
    parallel.ParallelShot(90, 0, 30);
    const auto& rows = parallel.getLaunched();
    ASSERT_EQ(rows.size(), 5u);
    const auto heightOf = [&](size_t block) { return toPoints(rows[block]->GetPosition()).y; };
    for (size_t block = 0; block < rows.size(); ++block) {
        // Five blocks split into a row of two and a row of three. The first flies at 90 degrees,
        // so its speed of 30 is all in y; the second flies at 0 degrees, all in x.
        const bool firstRow = block < 2;
        EXPECT_FLOAT_EQ(heightOf(block), heightOf(firstRow ? 0 : 2)) << block;
        EXPECT_NEAR(rows[block]->GetLinearVelocity().y, firstRow ? 30 : 0, 1e-3) << block;
        EXPECT_NEAR(rows[block]->GetLinearVelocity().x, firstRow ? 0 : 30, 1e-3) << block;
    }
    EXPECT_GT(heightOf(0) - heightOf(2), 100);
    // Five equal shapes match no special formation, so the choice falls back to the default.
    EXPECT_EQ(Formations(recordsOf({kShapeU, kShapeU, kShapeU, kShapeU, kShapeU})).SelectBlockPattern(),
              Formations::kDefault);
}

TEST_F(Legacy, OlderSelectorsPrepareShots) {
    startBattle(game, {.blocks = 4, .patternRows = {{{"block_id", "U"}}}});
    SelectBlockUI2* second = SelectBlockUI2::create();
    second->CreateSelectList();
    EXPECT_EQ(second->CreateSelectBlock().size(), 4u);

    int turns = 0;
    SelectBlockUI3* third = SelectBlockUI3::create([&] { ++turns; });
    // The selector must be in the running scene before its icons can be tapped.
    battle().getBattleLayer()->addChild(third, 1000);
    third->CreateSelectList();
    game.tap(picture("SelectorIcon.png").nth(2));
    game.step(3);
    EXPECT_EQ(turns, 1);
    // Tapping an icon turns the selection and reports it once, but uses up no block.
    EXPECT_EQ(game.count("SelectorIcon.png"), 4);
    ASSERT_EQ(third->CreateSelectBlock().size(), 4u);
    // The battle's only pattern row is U, so the last of the four blocks has that shape too.
    EXPECT_EQ(third->CreateSelectBlock()[3]->command.shape, kShapeU);
}

TEST_F(Legacy, CardsBreakTurnAndAreSaved) {
    PuzzleCard card(kColorBlue, PuzzleCard::kSkill, {2, 5});
    card.reverse(PuzzleCard::Reverse::Swap);
    // The card is turned before it breaks, and afterwards it must still count as a skill card.
    card.breaking();
    EXPECT_TRUE(card.isEqual(PuzzleCard::kSkill));
    EXPECT_FALSE(card.isEqual(PuzzleCard::kObstacle));
    // The whole text is compared, so the order of the keys and the second "attribute" belong to
    // the format.
    EXPECT_EQ(card.toString(), R"({"attribute":"8","attributeBack":"2","attribute":"8",)"
                               R"("coordinate":{"row":"2","col":"5"},"orgAttribute":"7"})");
    EXPECT_EQ(PuzzleCard::fromString(card.toString()).toString(), card.toString());

    // The attributes are set as text but asked for as numbers.
    PuzzleCommon::setObstructiveAttributes({"3"});
    EXPECT_TRUE(PuzzleCommon::isObstructive(3));
    EXPECT_FALSE(PuzzleCommon::isObstructive(4));
}

TEST_F(Legacy, CardEffectsPlayAndCleanUp) {
    Node* grid = show(Node::create());
    for (int color = kColorRed; color <= kColorPurple; ++color) {
        Sprite* card = grid->add(Sprite::createWithSpriteFrame(PuzzleCommon::getCardSpriteFrame(color)), winCenter());
        // Gives the next colour, and 1 after purple: the remainder is then 0. Front and back
        // therefore always differ, and the picture below proves that the card has turned.
        const int back = color % kColorPurple + 1;
        PuzzleEffects::reverse(card, back, color % 2 ? PuzzleEffects::Cause::Enemy : PuzzleEffects::Cause::Member,
                               color > 2);
        PuzzleEffects::fall(card, {100, 100});
        // Turning and falling run at the same time, and both have to be finished within this wait.
        game.wait(0.6);
        EXPECT_EQ(pictureOf(card), format("BattleCard%d.png", back));
        EXPECT_EQ(card->getPosition(), Point(100, 100));
        PuzzleEffects::fillEnergy(card, color, winCenter());
        PuzzleEffects::vanishDiffusion(card, color + 2);
        PuzzleEffects::vanish(card, color);
    }
    game.wait(2);
    // The effects have to remove the cards they end on, and whatever else they put under the grid.
    EXPECT_EQ(grid->getChildrenCount(), 0);
}

TEST_F(Legacy, GesturesReportDialsAndHolds) {
    Node* target = show(Node::create());
    float angle = 0;
    int holds = 0;
    DialGesture::sharedInstance()->addHandler(target,
                                              {.dialled = [&](Point, Point, float degrees) { angle = degrees; }});
    LongTapGesture::sharedInstance()->addHandler(target, [&](Point) { ++holds; });
    game.fingerDown(winCenter());
    game.wait(1);
    // A finger resting for one second is reported three times, not once.
    EXPECT_EQ(holds, 3);
    // Moving straight down gives 270 degrees, counted anticlockwise from the right. After the move
    // the finger rests for another second, yet no further hold may be counted.
    game.fingerMove(winCenter() - Point(0, 100));
    game.wait(1);
    game.fingerUp(winCenter() - Point(0, 100));
    EXPECT_EQ(holds, 3);
    EXPECT_NEAR(angle, 270, 0.5);
    // The gestures are shared instances and the handlers refer to local variables, so they have to
    // be removed before the test returns.
    DialGesture::sharedInstance()->removeHandler(target);
    LongTapGesture::sharedInstance()->removeHandler(target);
}

TEST_F(Legacy, HitLayerHidesAfterItsTimeline) {
    LoaderLibrary loaders;
    // The layout names its root's class "Hit". This entry makes the reader create a
    // BlockHitCCBLayer for it, which the cast below relies on.
    loaders.add("Hit", LoaderOf<BlockHitCCBLayer>::loader());
    auto* hit = static_cast<BlockHitCCBLayer*>(LayoutReader(loaders).read(
        R"({"timelines":[{"name":"T","duration":0.3}],"autoplay":"T","root":{"class":"Hit",
            "children":[{"class":"Sprite","member":"m_pFlareSprite","position":[99,99]}]}})",
        "hit", winSize()));
    hit->setCCBAnimationManager(LayoutAnimator::of(hit));
    show(hit)->SetFlareTextuer("battle/texture/Flare_1.png");
    EXPECT_TRUE(game.shows("Flare_1.png"));
    // The timeline lasts 0.3 seconds, so one second is ample for the layer to hide.
    game.waitUntilGone("Flare_1.png", 1);
}

TEST_F(Legacy, CuttingLessonEndsWithItsStroke) {
    startBattle(game);
    director().pushScene(TutorialBlockScene::scene());
    game.wait(3);
    EXPECT_TRUE(game.shows(localized("TUTORIAL_BATTLE_SLASH_BLOCKS")));
    const auto points = TutorialBlockScene::strokePoints();
    // This stroke follows the right path but starts at the second point, so the lesson must go on.
    game.stroke({points[1], points[2], points[3]});
    game.step(3);
    EXPECT_TRUE(game.shows("holdPoint.png")) << "the stroke has to begin at the hold point";
    game.stroke({points.begin(), points.end()});
    // The lesson was pushed on top of the battle, so its end brings the battle scene back.
    game.waitFor<BattleScene>(1);
}

}  // namespace
