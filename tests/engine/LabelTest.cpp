/*
 * Checks line breaking on its own, then labels with system fonts and with a bitmap font, by their
 * sizes, child positions and drawn pixels. Line breaking uses a width of 1 for every character, so
 * its limits read as character counts. The label tests draw into the 200 by 200 screen of the base
 * fixture, and `ink` finds the box that the text covers. The bitmap font is a tiny one made by the
 * fixture, so positions can be worked out by hand.
 */
#include "tests/engine/DrawingTest.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

TEST(LineBreaking, FollowsTheHabitsOfEachScript) {
    // A width of 0 means no limit, and a limit below one character still puts one on each line. In
    // "one two three" at 7 the space at the break is dropped. Korean breaks at its spaces,
    // although another syllable would fit, and digits such as 100 stay together. Closing marks do
    // not begin a line and opening ones do not end it, so a neighbour moves down with them. Each
    // undecodable byte becomes one replacement character.
    const struct {
        const char* text;
        float width;
        std::vector<std::u32string> lines;
    } cases[] = {
        {"one two three", 7, {U"one two", U"three"}},
        {"one two\n\nthree", 0, {U"one two", U"", U"three"}},
        {"first-class -12", 7, {U"first-", U"class", U"-12"}},
        {"unbreakable", 5, {U"unbre", U"akabl", U"e"}},
        {"あいうえおか", 4, {U"あいうえ", U"おか"}},
        {"あいうえ。お", 4, {U"あいう", U"え。お"}},
        {"あいう「え」", 4, {U"あいう", U"「え」"}},
        {"あいうえゎお", 4, {U"あいう", U"えゎお"}},
        {"あいう〘え〙", 4, {U"あいう", U"〘え〙"}},
        {"あいうえ！\u3000お", 5, {U"あいうえ！", U"お"}},
        {"あいうえ\u3000\u3000おか", 4, {U"あいうえ", U"おか"}},
        {"获得100金币", 4, {U"获得", U"100金", U"币"}},
        {"마법의 책을 펼쳐라", 5, {U"마법의", U"책을", U"펼쳐라"}},
        {"ab", 0.5f, {U"a", U"b"}},
        {"a\xff\xe3\x81", 0, {U"a\ufffd\ufffd\ufffd"}},
    };
    for (const auto& [utf8, width, expected] : cases) {
        const std::u32string text = decodeUtf8(utf8);
        std::vector<std::u32string> lines;
        for (const TextLine& line : breakLines(text, width, LongWords::Split, [](size_t) { return 1.f; })) {
            lines.push_back(text.substr(line.begin, line.end - line.begin));
        }
        EXPECT_EQ(lines, expected) << utf8;
    }
}

class Labels : public DrawingTest {
protected:
    Labels() {
        // The picture is 40 by 40, so character 49 ("1") is its red quarter and 50 ("2") its green
        // one.
        addPicture("font/digits.png", quarters());
        addFile("font/digits.fnt",
                "common lineHeight=30\npage id=0 file=\"digits.png\"\n"
                "char id=49 x=0 y=0 width=20 height=20 xoffset=0 yoffset=10 xadvance=20\n"
                "char id=50 x=20 y=0 width=20 height=20 xoffset=2 yoffset=0 xadvance=24\n"
                "kerning first=50 second=49 amount=-4\n");
    }

    /// The box around everything that is not black.
    Rect ink() {
        render();
        // The corners start reversed, so the first lit pixel sets both. The upper ones take x + 1
        // and y + 1, which makes a single pixel a box of 1 by 1; a black screen leaves a negative
        // size.
        Point low(kSide, kSide), high;
        for (int y = 0; y < kSide; ++y) {
            for (int x = 0; x < kSide; ++x) {
                if (pixel(x, y) == color::Black) continue;
                low = {std::min<float>(low.x, x), std::min<float>(low.y, y)};
                high = {std::max<float>(high.x, x + 1), std::max<float>(high.y, y + 1)};
            }
        }
        return {low, {high.x - low.x, high.y - low.y}};
    }
};

TEST_F(Labels, SizesAreKnownAtOnce) {
    LabelTTF* label = LabelTTF::create("魔導書", "No Such Font", 20);
    // Three characters of 20 make 60, and a line is 24 high. A width of 45 holds two of them, so
    // the third wraps and the height doubles to 48. Nothing has been drawn, so layout cannot
    // depend on a frame.
    EXPECT_EQ(label->getContentSize(), Size(60, 24));
    EXPECT_EQ(label->getTexture()->getContentSize(), Size(60, 24));
    label->setDimensions({45, 0});
    EXPECT_EQ(label->getContentSize(), Size(45, 48));
    label->setDimensions({});
    label->setString("");
    EXPECT_EQ(label->getContentSize(), Size());
}

TEST_F(Labels, EveryScriptHasGlyphsOfItsOwn) {
    // U+10FFFD is a private-use character, so it shows what a font draws for a glyph it lacks. A
    // script without a font would give that same picture.
    LabelTTF* label = stage->add(LabelTTF::create("\U0010fffd", "Helvetica", 60), {100, 100});
    render();
    const Image unknown = screen;
    for (const char* text : {"g", "あ", "한", "书", "書"}) {
        label->setString(text);
        // `ink` also renders, so it must run before `screen` is compared.
        const Rect box = ink();
        EXPECT_FALSE(screen == unknown) << text;
        EXPECT_GT(box.size.height, 40) << text;
        EXPECT_NEAR(box.midX(), 100, 5) << text;
    }
}

TEST_F(Labels, TextIsAlignedInItsBox) {
    LabelTTF* label = stage->add(LabelTTF::create("国", "", 20, {100, 100}, TextAlign::Left), {100, 100});
    // The box spans 50 to 150 both ways. A glyph of 20 at the left has its middle at 60, and a
    // line of 24 at the top has its middle at 150 - 12 = 138. At the lower right the same sums
    // give 140 and 62.
    EXPECT_LT(ink().center().distance({60, 138}), 2.5f);
    label->setHorizontalAlignment(TextAlign::Center);
    label->setVerticalAlignment(VerticalAlign::Center);
    EXPECT_LT(ink().center().distance({100, 100}), 2.5f);
    label->setHorizontalAlignment(TextAlign::Right);
    label->setVerticalAlignment(VerticalAlign::Bottom);
    EXPECT_LT(ink().center().distance({140, 62}), 2.5f);
}

TEST_F(Labels, ATextTooLongForItsBoxShrinksInsteadOfLosingItsEnd) {
    stage->add(LabelTTF::create("国国国国国国", "", 20, {100, 24}), {100, 100});
    // Six characters of 20 need 120 but the box gives 100 and room for one line, so each may take
    // at most 100 / 6, about 16.7.
    EXPECT_LT(ink().size.height, 17);
    EXPECT_GT(ink().size.width, 90);
}

TEST_F(Labels, ATextFarBeyondWhatItsLabelHoldsShowsWhatAShorterOneThatOverflowsShows) {
    const auto repeated = [](std::string_view piece, int times) {
        std::string text;
        for (int i = 0; i < times; ++i) text += piece;
        return text;
    };
    const struct {
        // The shorter texts already overflow: a box of 100 by 48 holds two lines of five
        // characters at full size. The last case has no box and consists of stray bytes after one
        // character.
        Size box;
        std::string shorter, longer;
    } cases[] = {
        {{100, 48}, repeated("国", 32), repeated("国", 100'000)},
        {{100, 48}, repeated("国国国国国国国国国国\n", 8), repeated("国国国国国国国国国国\n", 20'000)},
        {{}, "国" + std::string(3'000, '\x80'), "国" + std::string(1'000'000, '\x80')},
    };
    for (const auto& c : cases) {
        LabelTTF* label = stage->add(LabelTTF::create(c.shorter, "", 20, c.box), {100, 100});
        const Size size = label->getContentSize();
        render();
        // Copied, because the next render replaces `screen`.
        const Image shorter = screen;
        label->setString(c.longer);
        EXPECT_EQ(label->getContentSize(), size) << c.box.width;
        render();
        EXPECT_TRUE(screen == shorter) << c.box.width;
        label->removeFromParent();
    }
}

TEST_F(Labels, BitmapCharactersAreChildrenThatKeepTheirActions) {
    LabelBMFont* label = stage->add(LabelBMFont::create("121", "font/digits.fnt"), {100, 100});
    // The pen goes 20 for "1" and 24 for "2", then back 4 for the kerning, so the last "1" starts
    // at 40 and the width is 60. Positions are glyph centres: "2" lies at 20 + 2 + 10 = 32, and an
    // offset of 10 from the top of the 30 high line puts "1" at a height of 10.
    EXPECT_EQ(label->getContentSize(), Size(60, 30));
    EXPECT_THAT(label->getChildByTag(0)->getPosition(), IsNear(10, 10));
    EXPECT_THAT(label->getChildByTag(1)->getPosition(), IsNear(32, 20));
    EXPECT_THAT(label->getChildByTag(2)->getPosition(), IsNear(50, 10));

    label->getChildByTag(0)->runAction(fadeTo(1, 0));
    label->setString("2");
    EXPECT_EQ(label->getChildrenCount(), 1);
    // The child at index 0 is reused for the new character, so its fade goes on; the two surplus
    // children are removed.
    EXPECT_TRUE(label->getChildByTag(0)->isRunningActions());

    label->setOpacity(128);
    render();
    // No frame has been stepped, so the fade has not changed anything yet and half opacity over
    // black leaves half the green.
    EXPECT_THAT(pixel(100, 105), LooksLike(Color3(0, 128, 0)));
}

TEST_F(Labels, BitmapTextWrapsBetweenWordsAtItsScaledWidth) {
    LabelBMFont* label = LabelBMFont::create("1111 11", "font/digits.fnt", 70, TextAlign::Right);
    // The word "1111" is 80 wide and is kept whole although the limit is 70, so the label grows to
    // 80. The second line is 40 wide and ends at the right edge, which puts its last character at
    // 70; its tag is 6 because the space counts too.
    EXPECT_EQ(label->getContentSize(), Size(80, 60));
    EXPECT_THAT(label->getChildByTag(6)->getPosition(), IsNear(70, 10));
    // At half scale the limit of 70 allows 140 unscaled, enough for both words on one line.
    label->setScale(0.5f);
    EXPECT_EQ(label->getContentSize().height, 30);
}

TEST_F(Labels, MissingBitmapFontsAndCharactersAreReported) {
    EXPECT_EQ(LabelBMFont::create("1", "font/letters.fnt"), nullptr);
    // An unknown character is skipped and logged by its code, while the rest of the text is still
    // shown. An unknown font yields no label at all.
    EXPECT_EQ(LabelBMFont::create("1A", "font/digits.fnt")->getChildrenCount(), 1);
    EXPECT_THAT(logged, ElementsAre(HasSubstr("letters.fnt"), HasSubstr("U+0041")));
}

}  // namespace
}  // namespace engine
