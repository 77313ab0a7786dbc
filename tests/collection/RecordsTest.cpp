/*
 * Checks how grimoire and sword records are read from dictionaries of texts, and how a sword
 * survives being written to text and read back. The cases look at the edges of that reading:
 * absent keys, flags that are neither 0 nor 1, lists that are too long or hold the wrong type, and
 * text that does not parse.
 */
#include <gmock/gmock.h>

#include "game/collection/records/GrimoireModel.h"
#include "game/collection/records/SwordModel.h"

namespace {

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;

// The order is that of the "adjusts" array, so a result can be compared with the input entry by
// entry.
std::vector<float> adjustsOf(const SwordModel* sword) {
    return {sword->redAdjust,    sword->blueAdjust,   sword->greenAdjust,
            sword->yellowAdjust, sword->purpleAdjust, sword->hpAdjust};
}

TEST(Records, AGrimoireReadsTheKeysOfBothItsClasses) {
    GrimoireModel* grimoire = GrimoireModel::create();
    grimoire->setHasImage(false);
    grimoire->setHp(5);
    // The call goes through the base class to a record already in use. Keys that are absent fall
    // back to their defaults: hp goes from 5 to 0 and the image flag returns to true.
    static_cast<BookComModel*>(grimoire)->initWithData({{"grimoire_id", "9"}, {"color", "3"}, {"SEQ", "41"}});

    EXPECT_EQ(grimoire->getTargetId(), 9);
    EXPECT_EQ(grimoire->getColorAttr(), kColorGreen);
    EXPECT_EQ(grimoire->getSeqNo(), 41);
    EXPECT_EQ(grimoire->getHp(), 0);
    EXPECT_TRUE(grimoire->getHasImage());
}

TEST(Records, OnlySomeFlagsTakeAnyNumberAsTrue) {
    // "2" tells the two readings apart: it is true where any number but zero counts, and false
    // where only 1 does.
    const Dictionary twos{{"encount", "2"}, {"is_helper", "2"}, {"is_favorite", "2"}};
    const GrimoireModel* grimoire = GrimoireModel::createWidthData(twos);
    EXPECT_TRUE(grimoire->getIsEncount());
    EXPECT_FALSE(grimoire->getIsHelper());
    EXPECT_FALSE(grimoire->getIsFavorite());
    EXPECT_TRUE(SwordModel::createWidthData(twos)->isFavorite);
}

TEST(Records, ASwordTakesAtMostSixAdjustsAndOnlyTexts) {
    // The 2 is a number and not a text, so it reads as 0 but keeps its place; entries missing at
    // the end are 0 as well.
    EXPECT_THAT(adjustsOf(SwordModel::createWidthData({{"adjusts", Array{"1", 2, "3", "4.5"}}})),
                ElementsAre(1, 0, 3, 4.5, 0, 0));
    // The seventh entry is dropped.
    EXPECT_THAT(adjustsOf(SwordModel::createWidthData({{"adjusts", Array{"1", "2", "3", "4", "5", "6", "7"}}})),
                ElementsAre(1, 2, 3, 4, 5, 6));
}

TEST(Records, ASwordsTextKeepsWhatABattleNeeds) {
    SwordModel* original = SwordModel::createWidthData({{"SEQ", "8"},
                                                        {"arm_id", "101"},
                                                        {"level", "4"},
                                                        {"is_favorite", "1"},
                                                        {"effect_id", "5"},
                                                        {"skill_id", "6"},
                                                        {"adjusts", Array{"1.5", "0", "0", "0", "7", "2"}}});
    original->colorAttr = kColorPurple;
    const std::string text = SwordModel::create(original)->toString();
    // Each value is written as a quoted text, a float with six decimals.
    EXPECT_THAT(text, HasSubstr("\"RedAdjust\":\t\"1.500000\",\n"));

    const SwordModel* sword = SwordModel::fromString(text);
    EXPECT_THAT(adjustsOf(sword), ElementsAre(1.5, 0, 0, 0, 7, 2));
    EXPECT_EQ(std::tuple(sword->isFavorite, sword->level, sword->effectId, sword->skillId, sword->colorAttr),
              std::tuple(true, 4, 5, 6, kColorPurple));
    // The number 8 and the id 101 do not travel with the text, so the copy has 0 for both.
    EXPECT_EQ(std::tuple(sword->seq, sword->itemId), std::tuple(0, 0));
    // Text that does not parse gives a blank sword, not null.
    EXPECT_EQ(SwordModel::fromString("{broken")->level, 0);
}

}  // namespace
