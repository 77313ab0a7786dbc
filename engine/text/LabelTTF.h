#pragma once

#include <string>

#include "engine/render/Sprite.h"
#include "engine/text/TextLayout.h"

namespace engine {

/// Text in a system font, white until the node is given a colour. Its content size and its texture's size are right
/// as soon as anything is set; the glyphs are only rasterised when it is drawn.
///
/// A box with a width wraps the text; one with a height too shrinks a text that would be cut off. Where the box is 0,
/// the label takes the size of its text.
class LabelTTF : public Sprite {
public:
    static LabelTTF* create() { return make<LabelTTF>(); }
    static LabelTTF* create(const std::string& text, const std::string& font, float fontSize, Size box = {},
                            TextAlign align = TextAlign::Center, VerticalAlign verticalAlign = VerticalAlign::Top);
    /// Always true.
    bool initWithString(const std::string& text, const std::string& font, float fontSize, Size box = {},
                        TextAlign align = TextAlign::Center, VerticalAlign verticalAlign = VerticalAlign::Top);

    NodeKind getKind() const override { return NodeKind::Label; }

    virtual void setString(const std::string& text) { change(text_, text); }
    const std::string& getString() const { return text_; }
    void setFontName(const std::string& font) { change(font_, font); }
    const std::string& getFontName() const { return font_; }
    void setFontSize(float fontSize) { change(fontSize_, fontSize); }
    float getFontSize() const { return fontSize_; }
    void setDimensions(Size box) { change(box_, box); }
    Size getDimensions() const { return box_; }
    void setHorizontalAlignment(TextAlign align) { change(align_, align); }
    TextAlign getHorizontalAlignment() const { return align_; }
    void setVerticalAlignment(VerticalAlign align) { change(verticalAlign_, align); }
    VerticalAlign getVerticalAlignment() const { return verticalAlign_; }

private:
    template <class T>
    void change(T& field, const T& value) {
        if (field == value) return;
        field = value;
        layOut();
    }
    void layOut();

    std::string text_;
    std::string font_;
    float fontSize_ = 12;
    Size box_;
    TextAlign align_ = TextAlign::Center;
    VerticalAlign verticalAlign_ = VerticalAlign::Top;
};

}  // namespace engine
