/*
 * Feeds lists of cut commands to the tally of a turn and compares what it holds afterwards.
 * addBlade takes the commands in the order they were cut, and finish then adds what depends on the
 * turn as a whole: the number of groups shot and of straight cuts. Most results are kept by
 * colour, with the colour's number as the index, so a table row lists its values from none to
 * rainbow.
 */
#include "game/battle/board/BlockData.h"
#include "game/battle/units/party/PlayerComboData.h"

namespace {

using testing::FloatNear;
using testing::Pointwise;

constexpr BlockCommand kFailed{}, kRed{.color = kColorRed}, kBlue{.color = kColorBlue}, kPink{.color = kColorPink},
    kFiller{.color = kColorFiller}, kRainbow{.color = kColorRainbow};

/// By colour, from none to rainbow.
template <class T>
using ByColor = std::array<T, 9>;

// Keeps the first nine slots, so kColorSlots must be no smaller than nine. Further slots are not
// compared.
template <class T>
ByColor<T> byColor(const std::array<T, PlayerComboData::kColorSlots>& slots) {
    ByColor<T> values;
    std::copy_n(slots.begin(), values.size(), values.begin());
    return values;
}

TEST(CutAnalysis, AddsUpTheCommandsOfATurn) {
    const struct {
        const char* name;
        std::vector<BlockCommand> commands;
        // No row cuts nine groups, so the extra point for a full clearance stays out unless a row
        // sets groupsShot. With 2 cuts of 2 groups, total and combo rise from 2 to 3.
        int groupsShot = 9, straightCuts = 0;
        float total = 0, combo = 0;
        // Bit n stands for colour n: red 1 and blue 2 give 0b110.
        int colorBits = 0;
        // A filler or rainbow counts for other colours and takes them off its own slot, so the
        // slots still add up to the cuts made. One filler gives five colours 1 each and itself 1 -
        // 5 = -4; two rainbows give 6 x 2 - 10 = 2.
        ByColor<int> count{}, flags{};
        // Two straight cuts add 2 to each colour from 1 to 8, cut or not, but nothing to slot 0.
        ByColor<float> bonus{};
    } cases[] = {
        {.name = "nothing cut", .commands = {kFailed, kFailed}},
        {.name = "two colours",
         .commands = {kRed, kBlue},
         .total = 2,
         .combo = 2,
         .colorBits = 0b110,
         .count = {0, 1, 1}},
        {.name = "every group cut",
         .commands = {kRed, kBlue},
         .groupsShot = 2,
         .total = 3,
         .combo = 3,
         .colorBits = 0b110,
         .count = {0, 1, 1}},
        {.name = "a chain in a row",
         .commands = {{.color = kColorRed, .continuity = 1}, {.color = kColorRed, .continuity = 2}},
         .total = 2,
         .combo = 4,
         .colorBits = 0b10,
         .count = {0, 2},
         .flags = {0, 1}},
        {.name = "a failure parts a chain",
         .commands = {kRed, kFailed, kRed},
         .total = 2,
         .combo = 2,
         .colorBits = 0b10,
         .count = {0, 2}},
        {.name = "hard blocks",
         .commands = {{.ability = kAbilityOneWay | kAbilityCutThrice, .color = kColorRed, .bonus = 0.25f},
                      {.ability = kAbilityCutTwice | kAbilityCutThrice, .color = kColorBlue}},
         .total = 2,
         .combo = 2,
         .colorBits = 0b110,
         .count = {0, 1, 1},
         .flags = {0, 20, 24},
         .bonus = {0, 1.75f, 0.5f}},
        {.name = "straight cuts",
         .commands = {kPink},
         .straightCuts = 2,
         .total = 1,
         .combo = 1,
         .colorBits = 0b1000000,
         .count = {0, 0, 0, 0, 0, 0, 1},
         .bonus = {0, 2, 2, 2, 2, 2, 2, 2, 2}},
        {.name = "a filler",
         .commands = {{.ability = kAbilityOneWay, .color = kColorFiller, .bonus = 0.2f}},
         .total = 1,
         .combo = 1,
         .colorBits = 0b10111110,
         .count = {0, 1, 1, 1, 1, 1, 0, -4},
         .flags = {0, 1, 1, 1, 1, 1, 0, 4},
         .bonus = {0, -0.7f, -0.7f, -0.7f, -0.7f, -0.7f, 0, 0.7f}},
        {.name = "a rainbow chains with both neighbours",
         .commands = {kRed, {.color = kColorRainbow, .bonus = 0.5f}, kBlue},
         .total = 3,
         .combo = 5,
         .colorBits = 0b101111110,
         .count = {0, 2, 2, 1, 1, 1, 1, 0, -5},
         .flags = {0, 1, 1},
         .bonus = {0, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0, 0.5f}},
        {.name = "two rainbows",
         .commands = {kRainbow, kRainbow},
         .total = 2,
         .combo = 3,
         .colorBits = 0b101111110,
         .count = {0, 2, 2, 2, 2, 2, 2, 0, -10},
         .flags = {1, 1, 1, 1, 1, 1, 1, 1, 1}},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.name);
        // A fresh tally for each row, so that no counts carry over from the one before.
        PlayerComboData cuts;
        cuts.addBlade(expected.commands);
        // Has to follow addBlade, because the number of cuts is compared with the groups shot.
        cuts.finish(expected.groupsShot, expected.straightCuts);
        EXPECT_EQ(cuts.total, expected.total);
        EXPECT_EQ(cuts.combo, expected.combo);
        EXPECT_EQ(cuts.colorBits, expected.colorBits);
        EXPECT_EQ(byColor(cuts.count), expected.count);
        EXPECT_EQ(byColor(cuts.flags), expected.flags);
        // The bonuses are sums of fractions such as 0.2 and 0.5, which floats do not hold exactly,
        // hence the tolerance.
        EXPECT_THAT(byColor(cuts.bonus), Pointwise(FloatNear(1e-6f), expected.bonus));
    }
}

TEST(CutAnalysis, RemembersWhichCutsAFailureFollowed) {
    PlayerComboData cuts;
    // The leading failure has no cut before it and leaves no trace. The two in the middle mark the
    // filler once, so both lists keep one entry per successful cut.
    cuts.addBlade({kFailed, kRed, kFiller, kFailed, kFailed, kBlue});
    EXPECT_EQ(cuts.cutColors, (std::vector<int>{kColorRed, kColorFiller, kColorBlue}));
    EXPECT_EQ(cuts.failedAfter, (std::vector<bool>{false, true, false}));
}

}  // namespace
