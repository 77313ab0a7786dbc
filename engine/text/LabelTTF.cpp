#include "engine/text/LabelTTF.h"

#include <algorithm>
#include <cmath>

#include "engine/text/SystemFont.h"

namespace engine {
namespace {

// In units of the font size. The font's own line spacing is far looser than the screens are laid out for.
constexpr float kLineHeight = 1.2f;
constexpr float kAscent = 0.95f;
/// The room that one line needs in a box; less than the line height, whose rest is air.
constexpr float kInkHeight = 1;
constexpr float kSmallestShrink = 0.6f;
constexpr float kLargestSide = 4096;

/// A text broken into lines, with all that it takes to paint it later.
struct Paragraph {
    SystemFont* font;
    std::u32string text;
    float fontSize = 0;
    std::vector<TextLine> lines;

    void wrap(float size, float maxWidth) {
        fontSize = size;
        lines =
            breakLines(text, maxWidth, LongWords::Split, [this](size_t i) { return font->advance(text[i], fontSize); });
    }

    float height() const { return static_cast<float>(lines.size()) * fontSize * kLineHeight; }
    bool overflows(float boxHeight) const { return height() - fontSize * (kLineHeight - kInkHeight) > boxHeight; }

    Image paint(Size size, TextAlign align, VerticalAlign verticalAlign) const {
        Image image(static_cast<int>(size.width), static_cast<int>(size.height), {color::White, 0});
        const float spare = size.height - height();
        // A text that is too tall gives up its air at both ends, and otherwise keeps its beginning.
        float top = spare >= 0 ? spare * leadingShare(verticalAlign)
                               : std::max(spare, fontSize * (kInkHeight - kLineHeight)) / 2;
        for (const TextLine& line : lines) {
            float x = std::round((size.width - line.width) * leadingShare(align));
            const auto baseline = static_cast<int>(std::lround(top + fontSize * kAscent));
            for (size_t i = line.begin; i < line.end; ++i) {
                font->paint(image, text[i], fontSize, x, baseline);
                x += font->advance(text[i], fontSize);
            }
            top += fontSize * kLineHeight;
        }
        return image;
    }
};

/// A natural length is made even, so that a centred label lies on whole pixels and stays sharp.
float sideLength(float boxSide, float textSide) {
    return std::min(boxSide > 0 ? std::ceil(boxSide) : 2 * std::ceil(textSide / 2), kLargestSide);
}

}  // namespace

LabelTTF* LabelTTF::create(const std::string& text, const std::string& font, float fontSize, Size box, TextAlign align,
                           VerticalAlign verticalAlign) {
    LabelTTF* label = create();
    label->initWithString(text, font, fontSize, box, align, verticalAlign);
    return label;
}

bool LabelTTF::initWithString(const std::string& text, const std::string& font, float fontSize, Size box,
                              TextAlign align, VerticalAlign verticalAlign) {
    text_ = text;
    font_ = font;
    fontSize_ = fontSize;
    box_ = box;
    align_ = align;
    verticalAlign_ = verticalAlign;
    layOut();
    return true;
}

void LabelTTF::layOut() {
    Paragraph paragraph{&SystemFont::named(font_), decodeUtf8(text_)};
    paragraph.wrap(std::max(fontSize_, 1.f), box_.width);
    const float smallest = std::max(fontSize_ * kSmallestShrink, 1.f);
    while (box_.height > 0 && paragraph.overflows(box_.height) && paragraph.fontSize - 1 >= smallest) {
        paragraph.wrap(paragraph.fontSize - 1, box_.width);
    }

    const Size size(sideLength(box_.width, widestLine(paragraph.lines)), sideLength(box_.height, paragraph.height()));
    const Size pixels(std::max(size.width, 1.f), std::max(size.height, 1.f));
    setTexture(make<Texture>(pixels, [paragraph = std::move(paragraph), pixels, align = align_,
                                      vertical = verticalAlign_] { return paragraph.paint(pixels, align, vertical); }));
    setTextureRect({{}, size});
}

}  // namespace engine
