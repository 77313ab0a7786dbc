#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/text/TextLayout.h"

namespace engine {

struct BitmapFont;

/// Text in a bitmap font, as large as its text, with its anchor at its centre. Each character is a child sprite whose
/// tag is its index in the text; they follow the label's colour and opacity, and may run actions of their own.
class LabelBMFont : public Node {
public:
    static constexpr float kAutomaticWidth = -1;

    /// Without a font until `setFntFile`.
    static LabelBMFont* create() { return make<LabelBMFont>(); }
    /// Null for a missing or broken font. Lines wrap between words at `width`, which for a label that is scaled down
    /// is measured after the scaling. `imageOffset` moves every character's rectangle on the font's picture.
    static LabelBMFont* create(const std::string& text, const std::string& fontFile, float width = kAutomaticWidth,
                               TextAlign align = TextAlign::Left, Point imageOffset = {});

    LabelBMFont();
    bool initWithString(const std::string& text, const std::string& fontFile, float width = kAutomaticWidth,
                        TextAlign align = TextAlign::Left, Point imageOffset = {});

    NodeKind getKind() const override { return NodeKind::Label; }

    /// The sprites of the earlier text are used again, index by index.
    virtual void setString(const std::string& text);
    const std::string& getString() const { return text_; }
    /// False, changing nothing, for a missing or broken font.
    bool setFntFile(const std::string& fontFile);
    const std::string& getFntFile() const { return fontFile_; }
    void setWidth(float width);
    /// Of the lines among each other.
    void setAlignment(TextAlign align);

    void setScale(float x, float y) override;
    using Node::setScale;

private:
    float advanceAt(size_t index) const;
    std::vector<TextLine> wrap() const;
    void layOut();
    void placeLetter(size_t index, Point lineTop);

    std::string text_;
    std::u32string characters_;
    std::string fontFile_;
    std::shared_ptr<const BitmapFont> font_;
    Ref<Texture> texture_;
    std::vector<TextLine> lines_;
    RefVector<Sprite> letters_;  ///< by index; null where nothing is shown
    float width_ = kAutomaticWidth;
    TextAlign align_ = TextAlign::Left;
    Point imageOffset_;
};

}  // namespace engine
