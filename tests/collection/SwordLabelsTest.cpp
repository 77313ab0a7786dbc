/*
 * Checks how a sword's bonuses and its list row are drawn. Some tests read node sizes, positions
 * and texts; where boxes cannot tell whether things overlap, a test renders the row into a picture
 * and looks for the rightmost painted pixel. To see one part's ink, it hides the others or
 * compares with a picture taken without that part.
 */
#include <gmock/gmock.h>

#include "game/collection/party/PartyViews.h"
#include "game/collection/records/SwordModel.h"
#include "game/collection/swords/SwordCellLayer.h"
#include "game/collection/swords/SwordUtil.h"
#include "tests/support/GameTest.h"

using namespace engine;
using namespace support;
using testing::ElementsAreArray;

namespace {

using SwordLabels = StageTest;

/// Each label as its icon and its figure: "Green +5.0%".
std::vector<std::string> describe(const RefVector<Node>& labels) {
    std::vector<std::string> described;
    for (const Node* label : labels) {
        std::string icon, figure;
        for (const Node* part : label->getChildren()) {
            // A part answers as a picture or as a text, and the empty answer of the other helper
            // is ignored, so the order of the children does not matter.
            if (const std::string picture = pictureOf(part); !picture.empty()) icon = picture;
            if (const std::string text = textOf(part); !text.empty()) figure = text;
        }
        EXPECT_EQ(label->getContentSize(), Size(180, 38));
        // Cuts out what stands between "attr_", five characters long, and ".png"; the space in
        // "Green +5.0%" belongs to the figure itself.
        described.push_back(icon.substr(icon.find("attr_") + 5, icon.find(".png") - icon.find("attr_") - 5) + figure);
    }
    return described;
}

TEST_F(SwordLabels, TheRowIsRuledUnderTheNameAndBeforeTheLock) {
    SwordModel* sword = SwordModel::createWidthData({{"arm_id", 1}, {"level", 1}});
    SwordCellLayer* row = show(SwordCellLayer::create(sword));
    std::vector<const Node*> rules;
    for (Node* node : picture("stateless/Base/FrameA_Border.png").in(Query(row)).all()) rules.push_back(node);
    ASSERT_EQ(rules.size(), 2u);
    // Puts the unrotated rule first, so the checks do not depend on the order in which the query
    // finds the two.
    if (rules[0]->getRotation() != 0) std::swap(rules[0], rules[1]);
    // On the 600 x 150 frame: one to x 500 at its middle height, one across it at x 485, turned a quarter.
    EXPECT_EQ(rules[0]->getContentSize(), Size(360, 34));
    // Anchored at its right end, the rule of 360 points runs from x 140 to x 500.
    EXPECT_EQ(rules[0]->getAnchorPoint(), Point(1, 0.5f));
    EXPECT_EQ(rules[0]->getPosition(), Point(500, 75));
    EXPECT_EQ(rules[1]->getContentSize(), Size(140, 34));
    EXPECT_EQ(rules[1]->getPosition(), Point(485, 75));
    EXPECT_EQ(rules[1]->getRotation(), 90);
    EXPECT_EQ(rules[0]->getParent()->getContentSize(), Size(600, 150));

    // Drawn, the rule under the name ends where it meets the one before the lock, and does not cross it.
    row->setPosition(Point(300, 75));
    // Sets which rules are visible and renders the whole row off screen. The casts are allowed
    // because the nodes themselves are not const; only the list holds them so.
    const auto drawn = [&](bool across, bool down) {
        const_cast<Node*>(rules[0])->setVisible(across);
        const_cast<Node*>(rules[1])->setVisible(down);
        const Ref<RenderTexture> picture(RenderTexture::create({600, 150}));
        picture->capture(*row);
        return picture->newImage();
    };
    const Image bare = drawn(false, false);
    // Compares with the row drawn without rules, so only the ink of a rule counts. The answer is
    // -1 when nothing differs.
    const auto rightmostChange = [&](const Image& laid) {
        int rightmost = -1;
        for (int y = 0; y < 150; ++y) {
            for (int x = 0; x < 600; ++x) {
                if (laid.at(x, y) != bare.at(x, y)) rightmost = std::max(rightmost, x);
            }
        }
        return rightmost;
    };
    const int across = rightmostChange(drawn(true, false)), down = rightmostChange(drawn(false, true));
    // Rules out a rule that was not drawn at all, whose -1 would pass the next check.
    EXPECT_GT(across, 300);
    EXPECT_LE(across, down);
}

TEST_F(SwordLabels, ListTheLargestBonusesUntilOneIsZero) {
    struct Case {
        std::array<float, 6> adjusts;
        unsigned long maxCount;
        std::vector<std::string> expected;
    };
    // The red sword stops at its first zero, so its blue -2 is never listed. With no zero among
    // the six, negative bonuses are listed too, largest first. A smaller maxCount cuts the list
    // short.
    const Case cases[] = {
        {{0, 0, 0, 0, 0, 0}, 6, {}},
        {{3, 0, -2, 0, 0, 0}, 6, {"Red +3.0%"}},
        {{1, -2, 5, 0.5f, 2, 3},
         6,
         {"Green +5.0%", "Hp +3.0%", "Purple +2.0%", "Red +1.0%", "Yellow +0.5%", "Blue -2.0%"}},
        {{1, -2, 5, 0.5f, 2, 3}, 2, {"Green +5.0%", "Hp +3.0%"}},
        {{-1, -2, -3, -4, -5, -6}, 3, {"Red -1.0%", "Blue -2.0%", "Green -3.0%"}},
    };
    for (const Case& test : cases) {
        SwordModel* sword = SwordModel::create();
        // tuple_cat turns the array into a tuple that tie can spread over the fields; the order of
        // the fields must match that of the array.
        std::tie(sword->redAdjust, sword->blueAdjust, sword->greenAdjust, sword->yellowAdjust, sword->purpleAdjust,
                 sword->hpAdjust) = std::tuple_cat(test.adjusts);
        EXPECT_THAT(describe(SwordUtil::createSwordStatusLabels(sword, test.maxCount)),
                    ElementsAreArray(test.expected));
    }
}

TEST_F(SwordLabels, OnThePartyPageEachBonusEndsBeforeTheNextIcon) {
    // The bonuses stand 130 points apart; a figure begins 24 points into its 30-point icon, so it has 106 points
    // before the next icon: " +1.0%" only just fits at the figures' scale, and " +12.0%" does not.
    for (const std::array<float, 3> adjusts : {std::array<float, 3>{1, 1, 1}, std::array<float, 3>{12, 11, 10}}) {
        SwordModel* sword = SwordModel::createWidthData({{"arm_id", 1}, {"level", 1}});
        // The other three bonuses stay at zero, which ends the list after three labels.
        std::tie(sword->redAdjust, sword->blueAdjust, sword->greenAdjust) = std::tuple_cat(adjusts);
        Node* row = Node::create();
        row->setContentSize({640, 140});
        partyview::showSword(row, sword);
        show(row);
        std::vector<Node*> bonuses;
        for (Node* part : row->getChildren()) {
            // The labels are told from the row's other parts by their size, the same 180 x 38 that
            // describe() expects.
            if (part->getContentSize() == Size(180, 38)) bonuses.push_back(part);
        }
        ASSERT_EQ(bonuses.size(), 3u);
        // Hides everything first, so that each round below shows a single figure.
        for (Node* part : row->getChildren()) part->setVisible(false);
        // The last bonus has no icon after it, so only the first two are measured.
        for (std::size_t index = 0; index + 1 < bonuses.size(); ++index) {
            Node *icon = nullptr, *figure = nullptr;
            // The conditional picks which pointer is assigned: a part without a picture is the
            // figure, the other the icon.
            for (Node* part : bonuses[index]->getChildren()) (pictureOf(part).empty() ? figure : icon) = part;
            ASSERT_TRUE(icon && figure);
            // Painted alone, the figure's ink ends a few points short of the next label's icon.
            bonuses[index]->setVisible(true);
            icon->setVisible(false);
            const Ref<RenderTexture> picture(RenderTexture::create({640, 140}));
            picture->capture(*row);
            const Image painted = picture->newImage();
            int rightmost = -1;
            for (int y = 0; y < 140; ++y) {
                for (int x = 0; x < 640; ++x) {
                    if (painted.at(x, y).a > 0) rightmost = std::max(rightmost, x);
                }
            }
            bonuses[index]->setVisible(false);
            // Half the label's 180 points back from its position is its left edge, where the icon
            // stands.
            const float nextIcon = bonuses[index + 1]->getPosition().x - 90;
            // The ink must also come within 40 points of the icon. Without this, a figure that was
            // not painted, with rightmost at -1, would pass the upper limit.
            EXPECT_GT(rightmost, nextIcon - 40) << textOf(figure);
            EXPECT_LT(static_cast<float>(rightmost), nextIcon - 5) << textOf(figure);
        }
    }
}

}  // namespace
