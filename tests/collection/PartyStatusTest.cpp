/*
 * Checks the party status layer: how it writes numbers with commas, and how it sums its members'
 * attack by colour and their other figures over the whole party.
 */
#include <gtest/gtest.h>

#include "game/collection/legacy/PartyStatusLayer.h"
#include "tests/support/GameTest.h"

namespace {

using PartyStatus = support::StageTest;

GrimoireModel* member(ColorAttribute colour, int attack, int hp, int heal, int cost) {
    GrimoireModel* grimoire = GrimoireModel::create();
    grimoire->setColorAttr(colour);
    grimoire->setAttack(attack);
    grimoire->setHp(hp);
    grimoire->setHeal(heal);
    grimoire->setCost(cost);
    return grimoire;
}

TEST(PartyStatusNumbers, GroupThreeDigitsWithTheSignInFront) {
    // 999 needs no comma and 1000 is the first that does; the minus sign takes no part in the
    // grouping.
    const std::pair<int, const char*> cases[] = {
        {0, "0"}, {999, "999"}, {1000, "1,000"}, {-1234567, "-1,234,567"}, {123456, "123,456"}};
    for (const auto& [value, text] : cases) EXPECT_EQ(PartyStatusLayer::formatNumber(value), text) << value;
}

TEST_F(PartyStatus, AddsEachColourApartAndSkipsAnUnknownColour) {
    PartyStatusLayer* status = show(PartyStatusLayer::create({
        member(kColorRed, 1200, 500, 30, 4),
        member(kColorRed, 300, 400, 20, 2),
        member(kColorPurple, 50, 100, 10, 2),
        member(static_cast<ColorAttribute>(9), 70, 1, 1, 1),
    }));
    // Red adds up to 1200 + 300. Colour 9 belongs to no sum, so its attack of 70 is left out, but
    // the member's other figures still count: hp 500 + 400 + 100 + 1 = 1001, heal 61 and cost 9.
    EXPECT_EQ(status->getFire(), 1500);
    EXPECT_EQ(status->getDark(), 50);
    EXPECT_EQ(status->getWater() + status->getEarth() + status->getLight(), 0);
    EXPECT_EQ(status->getTotalHp(), 1001);
    EXPECT_EQ(status->getHeal(), 61);
    EXPECT_EQ(status->getTotalCost(), 9);
    EXPECT_TRUE(game.shows(support::text("1,500")));
}

}  // namespace
