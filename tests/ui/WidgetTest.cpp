/*
 * Drives buttons, labels, badges, scroll views and text helpers on a simulated stage and checks
 * what a player or a caller would notice. The usual path is to build a node, put it on the stage
 * with show(), act on it with fingers or setters, then read back its state, the pictures shown,
 * the log, rendered pixels or written files. Missing pictures, missing texts and error reports
 * that a test provokes are announced through game before the call that causes them. Callbacks
 * capture locals of their test by reference, so counters such as taps and page carry the result
 * from widget to check.
 */
#include <gmock/gmock.h>

#include "game/ui/buttons/Button.h"
#include "game/ui/buttons/ButtonMenu.h"
#include "game/ui/buttons/CCMenuEx.h"
#include "game/ui/buttons/PagingButtonLayer.h"
#include "game/ui/labels/LabelFactory.h"
#include "game/ui/labels/NodeUtil.h"
#include "game/ui/legacy/NodeUtilFiles.h"
#include "game/ui/legacy/UnusedLayerUtill.h"
#include "game/ui/text/CCJSONConverter.h"
#include "game/ui/text/DictionaryUtill.h"
#include "game/ui/text/LocalizedString.h"
#include "game/ui/widgets/BadgeSprite.h"
#include "game/ui/widgets/RarityStarsLayer.h"
#include "game/ui/widgets/SpriteUtil.h"
#include "tests/support/GameTest.h"

using namespace engine;
using namespace support;

namespace {

using Widget = StageTest;

// The language is fixed in the constructor, so it is already in place when a test body makes its
// first lookup.
class KoreanTexts : public StageTest {
protected:
    KoreanTexts() : StageTest({.language = "ko"}) {}
};

TEST_F(KoreanTexts, ComeWithTheirPicturesAndPages) {
    EXPECT_EQ(CCLocalizedString("WORD_PARTY"), "파티");
    EXPECT_EQ(getLocaleImagePath("Button/Yes.png"), "ko/Button/Yes.png");
    // A path under stateless/ is shared by the languages and gets no language folder in front.
    EXPECT_EQ(getLocaleImagePath("stateless/Button/OK.png"), "stateless/Button/OK.png");
    // The language goes before the last extension, so "help.v2.html" keeps its ".v2". A name
    // without a dot has no place for it and comes back unchanged.
    EXPECT_EQ(LocalizedString::getLocaleUrlString("help.v2.html"), "help.v2_ko.html");
    EXPECT_EQ(LocalizedString::getLocaleUrlString("help"), "help");
}

TEST_F(KoreanTexts, AnswerAMissingKeyWithATextThatLasts) {
    // The announced text is the common beginning of both keys looked up below.
    game.expectMissing("WORD_THAT_NOBODY");
    // The key is a temporary that dies at the end of this statement, while the pointer is kept.
    // The answer must therefore live in storage that outlasts both the key and the next failed
    // lookup; returning a reference to the argument would leave the pointer dangling.
    const char* answer = CCLocalizedString(std::string("WORD_THAT_NOBODY_HAS_WRITTEN_YET")).c_str();
    CCLocalizedString("WORD_THAT_NOBODY_WILL_EVER_WRITE");
    EXPECT_STREQ(answer, "WORD_THAT_NOBODY_HAS_WRITTEN_YET");
}

TEST_F(Widget, JsonMustBeAnArrayAndItsFieldsMayBeTextsOrNumbers) {
    const auto rows = CCJSONConverter::arrayFrom(R"([{"text":"-1","number":12,"off":"false","on":"False"}])");
    // This reference points into rows, which has to stay alive as long as the fields are read.
    const Dictionary& row = rows.value()[0].asDictionary();
    // A negative text wraps round instead of being refused: "-1" becomes 0xFFFFFFFF.
    EXPECT_EQ(DictionaryUtill::parseUInt(row, "text"), 0xFFFFFFFFu);
    EXPECT_EQ(DictionaryUtill::parseStr(row, "number"), "12");
    EXPECT_FALSE(DictionaryUtill::parseBool(row, "off"));
    // The comparison minds the case: "false" is false, but "False" counts as true.
    EXPECT_TRUE(DictionaryUtill::parseBool(row, "on"));

    // A top-level object is refused with an empty result, and the report quotes the offending text
    // in brackets. The requests are counted after settle(), so that the report has been sent by
    // then.
    game.expectErrorReport("wrong json format[{}]");
    EXPECT_FALSE(CCJSONConverter::arrayFrom("{}"));
    game.settle();
    EXPECT_EQ(server().requests("backdoor/save_app_error/").size(), 1u);
}

TEST_F(Widget, AButtonSoundsAndCallsOnlyWhileEnabled) {
    int taps = 0;
    auto* button = show(ButtonMenu::create("Button/Yes.png", {200, 62}, [&] { ++taps; }))->getButton();
    button->setEnabled(false);
    // Calling activate() directly goes past the touch handling, so the item itself must hold back
    // both the sound and the callback. The count of 1 at the end confirms that this call added
    // nothing.
    button->activate();
    EXPECT_TRUE(game.shows("ButtonFrameNonActive.png"));
    EXPECT_FALSE(game.logged("TapSE1"));

    button->setEnabled(true);
    button->scaleOnSelect = true;
    // A starting scale other than 1 tells two rules apart: the pressed scale is 1.1 outright, not
    // 0.5 * 1.1 = 0.55, and lifting the finger restores the 0.5 found before, not 1.
    button->setScale(0.5f);
    game.fingerDown(winCenter());
    EXPECT_EQ(button->getScale(), 1.1f);
    game.fingerUp(winCenter());
    EXPECT_EQ(button->getScale(), 0.5f);
    EXPECT_TRUE(game.logged("TapSE1"));
    EXPECT_EQ(taps, 1);
}

TEST_F(Widget, AButtonWithoutItsPictureCannotBeHit) {
    game.expectMissing("Nothing.png");
    // The item is still created when its picture is missing, so callers get no null, but its empty
    // size leaves no area to touch.
    EXPECT_TRUE(CCMenuItemSpriteWithTapSE::create("Nothing.png", {200, 62})->getContentSize().empty());
    EXPECT_FALSE(CCMenuItemSpriteWithTapSE::create("OK.png", {200, 62}, {}, BUTTON_TYPE{3})->getNormalImage());
    // Frame types outside the known range, above or below, give null rather than some other frame.
    EXPECT_FALSE(SpriteUtil::createScalableSprite(FrameType{34}));
    EXPECT_FALSE(SpriteUtil::createScalableSprite(FrameType{-1}));
}

/// A board and, when given, a border strip laid on it, drawn as the board's own picture.
Image drawBoard(FrameType boardType, Size board, std::optional<Rect> strip = {}) {
    Node* holder = Node::create();
    holder->add(SpriteUtil::createScalableSprite(boardType, board), board.center());
    if (strip) {
        // Added after the board, the strip is drawn over it. With its anchor at the lower left
        // corner, strip->origin is that corner, whereas the board is placed by its middle.
        holder->add(SpriteUtil::createScalableSprite(FrameType::ABorder, strip->size), strip->origin)
            ->setAnchorPoint({0, 0});
    }
    const Ref<RenderTexture> picture(RenderTexture::create(board));
    picture->capture(*holder);
    return picture->newImage();
}

// Draws the same board with and without the strip and compares pixels along the strip's rows. The
// six outermost columns must be identical, while the middle column must differ in one to five
// rows.
TEST_F(Widget, ABorderStripFlushWithTheEdgeOfItsBoardLeavesTheBoardsTrimWhole) {
    struct Case {
        const char* where;
        FrameType board;
        Size size;
        Rect strip;
    };
    // The friend request's helper frame with its bar from x 130 to the right edge, centred at half its height; the
    // options board with its separator across it, 80 below its middle.
    const Case cases[] = {{"helper frame", FrameType::ABlack, {560, 150}, {130, 58, 430, 34}},
                          {"options board", FrameType::BBlack, {560, 440}, {0, 123, 560, 34}}};
    for (const auto& [where, board, size, strip] : cases) {
        const Image bare = drawBoard(board, size), laid = drawBoard(board, size, strip);
        int shown = 0;
        // For the helper frame y runs from 58 to 91, which the flip below turns into picture rows
        // 91 down to 58.
        for (int y = static_cast<int>(strip.minY()); y < static_cast<int>(strip.maxY()); ++y) {
            // The pictures are upright: row 0 is the top.
            const int row = static_cast<int>(size.height) - 1 - y;
            for (int x = 0; x < 6; ++x) {
                // The left edge matters just where the strip touches it. The helper frame's strip
                // starts at x 130 and ends at 130 + 430 = 560, flush with the right edge alone.
                if (strip.minX() == 0) EXPECT_EQ(laid.at(x, row), bare.at(x, row)) << where << " at " << x << "," << y;
                const int right = static_cast<int>(size.width) - 1 - x;
                EXPECT_EQ(laid.at(right, row), bare.at(right, row)) << where << " at " << right << "," << y;
            }
            const int middle = static_cast<int>(strip.midX());
            if (laid.at(middle, row) != bare.at(middle, row)) ++shown;
        }
        EXPECT_GT(shown, 0) << where << ": the strip shows on the board";
        EXPECT_LT(shown, 6) << where << ": a fine line, not a plate";
    }
}

// Inside the rim each pixel must have full alpha, or the screen behind would shine through. The
// rim is left out because it may be partly transparent, and its width differs from picture to
// picture.
TEST_F(Widget, TheBoardsThatStandOverOtherScreensLetNothingThroughInsideTheirRims) {
    struct Case {
        const char* picture;
        int rim;
    };
    for (const auto& [path, rim] :
         {Case{"stateless/Base/FrameA_Base_Black.png", 12}, Case{"stateless/Base/BlackWindow.png", 12},
          Case{"stateless/Downloading/BackGround.png", 8}, Case{"stateless/Base/FrameB_Border.png", 6}}) {
        const std::optional<Image> picture = Image::decode(fileUtils().read(path).value_or(""));
        // ASSERT leaves the test at once, because the loops below dereference picture. The later
        // EXPECT lets the remaining pictures be checked after a failure.
        ASSERT_TRUE(picture) << path;
        int clear = 0;
        for (int y = rim; y < picture->getHeight() - rim; ++y) {
            for (int x = rim; x < picture->getWidth() - rim; ++x) clear += picture->at(x, y).a < 255;
        }
        EXPECT_EQ(clear, 0) << path;
    }
}

TEST_F(Widget, APlainButtonFiresWhenTheFingerLiftsInsideAndOtherwiseLeavesTheTouch) {
    Button* button = show(Button::create());
    button->setContentSize({100, 40});
    button->setPosition(winCenter());
    // Without a target the button refuses the touch, leaving it to whatever else wants it.
    EXPECT_FALSE(button->onTouchBegan({.location = winCenter()}));

    int taps = 0;
    button->setTarget([&] { ++taps; });
    // The button is 100 wide and reaches 50 to either side of the centre. Lifting 60 away is
    // outside and does nothing; lifting 40 away is inside and fires, hence one tap.
    game.drag(winCenter(), winCenter() + Point(60, 0));
    game.drag(winCenter(), winCenter() + Point(40, 0));
    EXPECT_EQ(taps, 1);
}

TEST_F(Widget, AMenuKnowsWhereItsTouchBegan) {
    CCMenuEx* menu = show(CCMenuEx::create());
    menu->addChild(CCMenuItemSpriteWithTapSE::create("OK.png", {200, 62}));
    game.drag({300, 568}, {380, 568});
    // This touch comes after the drag and far from it, and must not overwrite the two points
    // remembered from the drag.
    game.touch(Point(10, 10));
    EXPECT_EQ(menu->getTouchBeginPoint(), Point(300, 568));
    EXPECT_EQ(menu->getTouchEndedPoint(), Point(380, 568));
}

TEST_F(Widget, ThePagingStripDisablesTheArrowsThatLeadNowhere) {
    // The arrow pictures are frames of this sheet, so it is loaded before the strip is created.
    spriteFrameCache().addSpriteFramesWithFile("texPack/ArrowImageTexture.plist");
    int page = 1;
    // The callbacks stand in the order first, previous, next, last, followed by the query for the
    // current page or the page count. The page number lives in this test, so after a tap the strip
    // has to ask again to show the right text and arrows.
    show(PagingButtonLayer::create({[&] { page = 1; }, [&] { --page; }, [&] { ++page; }, [&] { page = 3; },
                                    [&](int query) { return query == PagingButtonLayer::CurrentPage ? page : 3; }}))
        ->setPosition(winCenter());
    EXPECT_TRUE(game.shows("1 / 3") && game.shows("ArrowLeftDisable.png") && game.shows("ArrowLastLeftDisable.png"));
    game.tap("ArrowRight.png");
    EXPECT_TRUE(game.shows("2 / 3") && game.shows("ArrowLeft.png"));
    game.tap("ArrowLastRight.png");
    EXPECT_TRUE(game.shows("3 / 3") && game.shows("ArrowRightDisable.png"));
}

TEST_F(Widget, StarsStandAroundTheirMiddleAndOnlyTheFirstIsGold) {
    spriteFrameCache().addSpriteFramesWithFile("stateless/Grimoire/ThumbBig.plist");
    // Writes a row as text, one entry per star: "gold" if its picture is the gold one, then its x.
    // An empty row gives an empty text.
    const auto starsOf = [](int rarity) {
        auto* row = RarityStarsLayer::create({}, {100, 15});
        row->showStar(rarity);
        std::string stars;
        for (Node* star : row->getChildren()) {
            stars += format("%s%.0f ", pictureOf(star).ends_with("StarGold.png") ? "gold" : "", star->getPositionX());
        }
        return stars;
    };
    // Stars stand 14 apart around x 64, so two stand at 57 and 71. From 5 upwards the row starts
    // again with rarity - 4 stars, the first one gold: 8 gives four, from 43 to 85. Rarities 0 and
    // 9 show none.
    EXPECT_EQ(starsOf(2), "57 71 ");
    EXPECT_EQ(starsOf(5), "gold64 ");
    EXPECT_EQ(starsOf(8), "gold43 57 71 85 ");
    EXPECT_EQ(starsOf(0) + starsOf(9), "");
}

TEST_F(Widget, ABadgeIsGreyedWithItsNumberOnlyWhileDisabled) {
    BadgeSprite* badge = show(BadgeSprite::create("stateless/Base/ButtonFrame2Active.png"));
    badge->setNumber(12);
    // A text replaces what the label shows but leaves the stored number at 12.
    badge->setString("new");
    EXPECT_EQ(badge->getNumber(), 12);
    Node* number = badge->getChildByTag(0);
    EXPECT_EQ(textOf(number), "new");
    // Going off, on and off again shows that enabling restores full white and that the grey can
    // return afterwards. The label is checked separately because it is a child with a colour of
    // its own.
    for (const bool enabled : {false, true, false}) {
        badge->setEnabled(enabled);
        const Color3 tint = enabled ? Color3(255, 255, 255) : Color3(64, 64, 64);
        EXPECT_EQ(badge->getColor(), tint) << enabled;
        EXPECT_EQ(number->getColor(), tint) << enabled;
    }
}

TEST_F(Widget, ABadgesLabelIsOneWordWideAndStandsAtItsMiddle) {
    BadgeSprite* badge = show(BadgeSprite::create("stateless/Base/ButtonFrame2Active.png"));
    Node* number = badge->getChildByTag(0);
    // Before any text is set the label already has a fixed height of 400; setting a text fits it
    // to the lines.
    EXPECT_EQ(number->getContentSize().height, 400);
    EXPECT_EQ(number->getPosition(), badge->getTextureRect().size.center());
    badge->setString("12");
    const Size word = number->getContentSize();
    // Each word of a text stands on a line of its own.
    badge->setString("1 2");
    EXPECT_EQ(number->getContentSize().height, 2 * word.height);
    // The widest line of "1 2" is a single digit, narrower than "12" on one line.
    EXPECT_LT(number->getContentSize().width, word.width);
}

// LabelFactory picks its font by what the text holds, and picks again when the text changes.
// StringLabelTTF and NumberLabelTTF go by their class, so they are given digits and letters the
// wrong way round to prove that the text has no say.
TEST_F(Widget, LabelsChooseTheirFontAndSizeByPlatformAndLanguage) {
    const struct {
        Platform platform;
        Language language;
        const char *words, *digits, *stringLabel, *numberLabel;
    } cases[] = {
        {Platform::Android, Language::Japanese, "MTLc3m", "MTLc3m", "MTLc3m", "MTLc3m"},
        {Platform::Android, Language::French, "SANS_SERIF", "SANS_SERIF", "SANS_SERIF", "SANS_SERIF"},
        {Platform::IPad, Language::Korean, "STHeitiK-Medium", "STHeitiK-Medium", "STHeitiK-Medium", "STHeitiK-Medium"},
        {Platform::IPhone, Language::Japanese, ".HelveticaNeueUI-Bold", "STHeitiJ-Medium", "HiraKakuProN-W6",
         "STHeitiJ-Medium"},
        {Platform::IPhone, Language::English, "Helvetica", "STHeitiJ-Medium", "Helvetica", "STHeitiJ-Medium"},
    };
    for (const auto& row : cases) {
        // Platform and language are set before the labels are made, since the font is chosen on
        // creation.
        setTargetPlatform(row.platform);
        setCurrentLanguage(row.language);
        LabelFactory* label = LabelFactory::create("abc", 37);
        EXPECT_EQ(label->getFontName(), row.words);
        label->setString("123");
        EXPECT_EQ(label->getFontName(), row.digits);
        EXPECT_EQ(StringLabelTTF::create("123", 37)->getFontName(), row.stringLabel);
        EXPECT_EQ(NumberLabelTTF::create("abc", 37)->getFontName(), row.numberLabel);

        label->matchFontSizeForiOSFromAndroid();
        // The second call must change nothing: 37 becomes 30 once and is not shrunk again.
        label->matchFontSizeForiOSFromAndroid();
        EXPECT_EQ(label->getFontSize(), 30);
        EXPECT_EQ(StringLabelTTF::create("abc", 37)->getFontSize(), 37);
    }
}

TEST_F(Widget, AnOutlineSurroundsItsLabelAndLeavesItAsItWas) {
    LabelFactory* label = LabelFactory::create("H", 67);
    label->setAnchorPoint(anchor::TopLeft);
    label->setPosition(100, 200);
    // A hidden label with an unusual anchor makes the check strict: the outline must still be
    // drawn, and the label must be hidden again afterwards.
    label->setVisible(false);
    RenderTexture* outline = NodeUtil::createStroke(label, 4, color::Red);

    // The stroke of 4 widens the picture on every side, so its lower left corner lies 4 left of
    // and 4 below the label's. The tolerance allows for rounding.
    EXPECT_LT(outline->getBoundingBox().origin.distance(label->getBoundingBox().origin - Point(4, 4)), 0.01f);
    EXPECT_THAT(outline->newImage().pixels(),
                testing::IsSupersetOf({Color4(color::Red), Color4(color::White), Color4()}));
    EXPECT_FALSE(label->isVisible());
    EXPECT_EQ(label->getColor(), color::White);
    EXPECT_EQ(label->getBlendFunc(), BlendFunc::normal());
}

TEST_F(Widget, OutlinesAndScreenshotsAreKeptAsFiles) {
    LabelFactory* label = show(LabelFactory::create("Hi", 37));
    EXPECT_TRUE(NodeUtil::createStrokeToSprite(label, 1.5f, {10, 171, 255}));
    NodeUtil::printScreenShot(label);
    // The name is built from what was drawn: "Hi" as the hex bytes 48 69, the stroke 1.5 as 1500
    // thousandths, and the colour 10, 171, 255 as 0AABFF.
    const auto outline = files() / "strokecache4869_00_1000_1500_0AABFF.png";
    EXPECT_TRUE(exists(outline));

    EXPECT_TRUE(NodeUtil::removeCacheStrokeFiles());
    EXPECT_FALSE(exists(outline));
    // Clearing the outlines leaves other files alone: the screenshot, named after its node's
    // class, is still there.
    EXPECT_TRUE(exists(files() / "LabelFactory20270115-120000.png"));
}

TEST_F(Widget, NodesAreFoundByExactClassAndByWhatAScrollViewShows) {
    Node* container = Node::create();
    container->setContentSize({200, 1000});
    ScrollView* view = show(ScrollView::create({200, 200}, container));
    view->setContentOffset({0, 0});
    Node* row = container->add(Node::create(), {0, 150});
    row->setContentSize({200, 100});

    EXPECT_EQ(NodeUtil::SearchParntNode<ScrollView>(row), view);
    // An ancestor of another class is passed over, so the search for a Layer ends in null although
    // a ScrollView stands above the row.
    EXPECT_FALSE(NodeUtil::SearchParntNode<Layer>(row));
    // The view shows heights 0 to 200 and the row covers 150 to 250, so a partial overlap is
    // enough. Moved to 201, the row starts beyond the upper edge.
    EXPECT_TRUE(NodeUtil::hitcheckOfScrollViewAndCCNode(view, row));
    row->setPositionY(201);
    EXPECT_FALSE(NodeUtil::hitcheckOfScrollViewAndCCNode(view, row));
}

// Adds nothing to Layer but its name. As the type is local to this test, a helper can tell it from
// a plain Layer just by its run-time type name.
class TabMenuItemLayerOfOld : public Layer {};

TEST_F(Widget, TabsCanBeSparedWhenEverythingElseIsDisabled) {
    Node* root = Node::create();
    Layer* tab = root->add(make<TabMenuItemLayerOfOld>(), {});
    Menu* inTab = tab->add(Menu::create(), {});
    Menu* elsewhere = root->add(Node::create(), {})->add(Menu::create(), {});
    LayerUtill::setEnableChildLayersWithoutTabItem(root, false);
    // The tab is spared together with the menu inside it, while the other menu is reached through
    // a plain node and disabled.
    EXPECT_TRUE(tab->isTouchEnabled() && inTab->isEnabled());
    EXPECT_FALSE(elsewhere->isEnabled());
}

}  // namespace
