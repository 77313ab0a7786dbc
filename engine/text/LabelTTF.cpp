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
/// Narrower than any character that shows, in units of the font size. A text is laid out only as far as characters
/// this narrow would fill the label, so that one from outside costs what the label shows and no more.
constexpr float kNarrowest = 0.1f;

/// What a label can show of a text, decoded as `decodeUtf8` does: the first `lines` lines, at most `perLine`
/// characters of each and `total` in all, joined by their line feeds. The rest is passed over undecoded, by looking
/// for the line feeds alone.
std::u32string decodeWithin(std::string_view text, size_t lines, size_t perLine, size_t total) {
    /// A character takes at most this many bytes, and a byte that is no part of one stands for one.
    constexpr size_t kLongestCharacter = 4;
    std::u32string decoded;
    for (size_t line = 0; line < lines; ++line) {
        const size_t end = std::min(text.find('\n'), text.size());
        const size_t wanted = std::min(perLine, total - decoded.size());
        // One more character than wanted, so that the last that is kept is not cut in two.
        std::u32string shown = decodeUtf8(text.substr(0, std::min(end, (wanted + 1) * kLongestCharacter)));
        decoded += std::u32string_view(shown).substr(0, wanted);
        if (end == text.size() || line + 1 == lines || decoded.size() >= total) break;
        decoded += '\n';
        text.remove_prefix(end + 1);
    }
    return decoded;
}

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
            if (top >= size.height) break;
            // A line too wide for the label keeps its beginning, as a text too tall does.
            float x = line.width > size.width ? 0 : std::round((size.width - line.width) * leadingShare(align));
            const auto baseline = static_cast<int>(std::lround(top + fontSize * kAscent));
            for (size_t i = line.begin; i < line.end && x < size.width + fontSize; ++i) {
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
    // A glyph larger than the largest label could not be shown whole.
    const float fontSize = std::clamp(fontSize_, 1.f, kLargestSide);
    const float smallest = box_.height > 0 ? std::max(fontSize * kSmallestShrink, 1.f) : fontSize;
    // What the largest picture of a label holds, or less when its box is smaller.
    const float width = box_.width > 0 ? std::min(box_.width, kLargestSide) : kLargestSide;
    const float height = box_.height > 0 ? std::min(box_.height, kLargestSide) : kLargestSide;
    // One line more than fits, so that a text too long for its box is seen to be.
    const auto lines = static_cast<size_t>(height / (smallest * kLineHeight)) + 2;
    const auto perLine = static_cast<size_t>(width / (smallest * kNarrowest)) + 1;
    const bool wraps = box_.width > 0;
    Paragraph paragraph{&SystemFont::named(font_),
                        decodeWithin(text_, lines, wraps ? lines * perLine : perLine, lines * perLine)};
    paragraph.wrap(fontSize, box_.width);
    while (box_.height > 0 && paragraph.overflows(box_.height) && paragraph.fontSize - 1 >= smallest) {
        paragraph.wrap(paragraph.fontSize - 1, box_.width);
    }

    const Size size(sideLength(box_.width, widestLine(paragraph.lines)), sideLength(box_.height, paragraph.height()));
    const Size pixels(std::max(size.width, 1.f), std::max(size.height, 1.f));
    // The typefaces belong to the rendering thread.
    setTexture(make<Texture>(
        pixels,
        [paragraph = std::move(paragraph), pixels, align = align_, vertical = verticalAlign_] {
            return paragraph.paint(pixels, align, vertical);
        },
        Texture::Producer::RenderingThread));
    setTextureRect({{}, size});
}

}  // namespace engine
