/*
 * Opens the sword power-up screen for swords the master does not know, so no materials are
 * required. It checks that the level limits alone then decide whether the upgrade is offered, and
 * that the caption above the requirements stands at its place.
 */
#include "game/collection/swords/PowerupSwordLayer.h"
#include "tests/support/GameTest.h"

using namespace engine;
using namespace support;

namespace {

using SwordUpgrade = StageTest;

// The levels are narrowed to the 16 bits of the record's fields, so they must lie between 0 and
// 65535.
SwordModel* sword(int armId, int level, int limitLevel, int maxLevelOver) {
    SwordModel* made = SwordModel::create();
    made->itemId = armId;
    made->name = "Test blade";
    made->level = static_cast<uint16_t>(level);
    made->limitLevel = static_cast<uint16_t>(limitLevel);
    made->maxLevelOver = static_cast<uint16_t>(maxLevelOver);
    return made;
}

TEST_F(SwordUpgrade, ALevelWithoutRequirementsIsOfferedAsTheLevelsAllow) {
    struct Case {
        int level, limitLevel, maxLevelOver;
        bool offered;
    };
    // Level 1 may rise towards 5. Level 5 has reached its present limit and gets no offer,
    // although 9 is possible later; level 9 has reached both.
    for (const Case& test : {Case{1, 5, 9, true}, Case{5, 5, 9, false}, Case{9, 9, 9, false}}) {
        // No sword has this id, so the master lists nothing for its next level.
        PowerupSwordLayer* screen =
            show(PowerupSwordLayer::CreateWithSwordsData(sword(999, test.level, test.limitLevel, test.maxLevelOver)));
        EXPECT_TRUE(screen->getMaterials().empty());
        // An empty list of requirements is shown as a word, whether or not the upgrade is offered.
        EXPECT_TRUE(game.shows(localized("WORD_NONE").in(screen)));
        EXPECT_EQ(screen->isCanPowerUp(), test.offered) << test.level;
        EXPECT_EQ(game.shows(picture("Button/Yes.png").in(screen)), test.offered) << test.level;
        EXPECT_EQ(game.shows(localized("MESSAGE_POWERUP_EXEC_QUESTION").in(screen)), test.offered) << test.level;
        // Takes the screen down and plays a frame, so the next case does not run on top of it.
        screen->removeFromParent();
        game.step();
    }
}

TEST_F(SwordUpgrade, TheRequirementCaptionStandsAtItsPlaceInItsFrame) {
    PowerupSwordLayer* screen = show(PowerupSwordLayer::CreateWithSwordsData(sword(999, 1, 5, 9)));
    Node* caption = game.waitFor(localized("MESSAGE_POWERUP_REQ_SWORD").in(screen));
    // With the anchor at the left edge and half height, this point is where the text begins.
    EXPECT_EQ(caption->getPosition(), Point(10, 130));
    EXPECT_EQ(caption->getAnchorPoint(), Point(0, 0.5f));
}

}  // namespace
