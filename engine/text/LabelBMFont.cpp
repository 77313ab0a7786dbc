/*
 * Lays text out as one child sprite per character shown. The setters store their value and call
 * `layOut`, which does nothing until there is a font, so text and width may be set first. `layOut`
 * breaks the lines with `wrap`, sizes the label, then walks a pen along each line while
 * `placeLetter` puts a sprite at every glyph.
 */
#include "engine/text/LabelBMFont.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/render/TextureCache.h"
#include "engine/text/BitmapFont.h"

namespace engine {

LabelBMFont* LabelBMFont::create(const std::string& text, const std::string& fontFile, float width, TextAlign align,
                                 Point imageOffset) {
    LabelBMFont* label = create();
    return label->initWithString(text, fontFile, width, align, imageOffset) ? label : nullptr;
}

LabelBMFont::LabelBMFont() {
    Node::setAnchorPoint(anchor::Center);
    setCascadeColorEnabled(true);
    setCascadeOpacityEnabled(true);
}

bool LabelBMFont::initWithString(const std::string& text, const std::string& fontFile, float width, TextAlign align,
                                 Point imageOffset) {
    text_ = text;
    characters_ = decodeUtf8(text);
    width_ = width;
    align_ = align;
    imageOffset_ = imageOffset;
    return setFntFile(fontFile);
}

void LabelBMFont::setString(const std::string& text) {
    if (text == text_) return;
    text_ = text;
    characters_ = decodeUtf8(text);
    layOut();
}

bool LabelBMFont::setFntFile(const std::string& fontFile) {
    const auto font = BitmapFont::load(fontFile);
    Texture* texture = font ? textureCache().addImage(font->picturePath) : nullptr;
    // Font and texture are both at hand before any member changes, so a failure leaves the old
    // look whole.
    if (!texture) return false;
    fontFile_ = fontFile;
    font_ = font;
    texture_ = texture;
    layOut();
    return true;
}

void LabelBMFont::setWidth(float width) {
    width_ = width;
    layOut();
}

void LabelBMFont::setAlignment(TextAlign align) {
    align_ = align;
    layOut();
}

void LabelBMFont::setScale(float x, float y) {
    Node::setScale(x, y);
    // A scaling action may come here every frame; the sprites are touched only when the lines come
    // out differently.
    if (font_ && width_ > 0 && wrap() != lines_) layOut();
}

float LabelBMFont::advanceAt(size_t index) const {
    const BitmapFont::Glyph* glyph = font_->find(characters_[index]);
    if (!glyph) return 0;
    const bool last = index + 1 == characters_.size();
    return glyph->advance + (last ? 0 : font_->kerning(characters_[index], characters_[index + 1]));
}

std::vector<TextLine> LabelBMFont::wrap() const {
    // A label that swells for a moment keeps its lines.
    const float scale = std::clamp(std::abs(getScaleX()), 0.01f, 1.f);
    // At width 200 and scale 0.5 lines break at 400, which shows as 200. The lower bound of 0.01
    // avoids dividing by zero at scale 0.
    return breakLines(characters_, width_ / scale, LongWords::Overflow, [this](size_t i) { return advanceAt(i); });
}

void LabelBMFont::layOut() {
    if (!font_) return;
    lines_ = wrap();
    const Size size(widestLine(lines_), font_->lineHeight * static_cast<float>(lines_.size()));
    setContentSize(size);

    // The new list starts out all null and takes sprites over by index. From "CAT" to "GO",
    // sprites 0 and 1 move across and 2 stays in `spare`, to be removed at the end.
    RefVector<Sprite> spare = std::exchange(letters_, RefVector<Sprite>(characters_.size()));
    // The y axis points up, so the pen starts at the top edge: two lines of height 30 have their
    // tops at 60 and 30.
    Point pen(0, size.height);
    for (const TextLine& line : lines_) {
        pen.x = (size.width - line.width) * leadingShare(align_);
        for (size_t index = line.begin; index < line.end; ++index) {
            if (!font_->find(characters_[index])) {
                logMissing("character", format("U+%04X in %s", static_cast<uint32_t>(characters_[index]), fontFile_));
                // The slot stays null and the pen does not move.
                continue;
            }
            if (index < spare.size()) letters_[index] = std::move(spare[index]);
            placeLetter(index, pen);
            pen.x += advanceAt(index);
        }
        pen.y -= font_->lineHeight;
    }
    for (Sprite* unused : spare) {
        if (unused) unused->removeFromParent();
    }
}

void LabelBMFont::placeLetter(size_t index, Point lineTop) {
    Ref<Sprite>& letter = letters_[index];
    // A sprite that has been taken out of the label since the last layout is replaced, not put
    // back.
    if (!letter || letter->getParent() != this) {
        letter = Sprite::create();
        addChild(letter, 0, static_cast<int>(index));
    }
    const BitmapFont::Glyph& glyph = *font_->find(characters_[index]);
    // Measured rightwards and down from the pen, hence the subtraction of y below. Offset (2, 4)
    // and size 10 by 20 give (7, 14); with the line's top at 60 the centre lies at y 46.
    const Point toCenter = glyph.offset + glyph.rect.size.center();
    letter->setTexture(texture_);
    letter->setTextureRect({glyph.rect.origin + imageOffset_, glyph.rect.size});
    letter->setPosition(lineTop.x + toCenter.x, lineTop.y - toCenter.y);
}

}  // namespace engine
