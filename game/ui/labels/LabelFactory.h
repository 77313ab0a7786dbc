#pragma once

#include <string>

#include "engine/Engine.h"

/// The game's text label. It chooses its own font, by platform and language, and on Android it is made 7 points
/// smaller than asked.
class LabelFactory : public engine::LabelTTF {
public:
    /// A box of no width takes the text's; one of no height grows with the lines.
    static LabelFactory* create(const std::string& text, float size, engine::Size box = {},
                                engine::TextAlign horizontal = engine::TextAlign::Center,
                                engine::VerticalAlign vertical = engine::VerticalAlign::Top);

    /// Chooses the font again for the new text.
    void setString(const std::string& text) override;
    virtual std::string getLabelFontName(const std::string& text) const;

    void setFontSizeForiOS(float size);
    void setFontSizeForAndroid(float size);
    /// Gives iOS, once, the reduction that Android gets at creation.
    void matchFontSizeForiOSFromAndroid();

protected:
    static float reducedOnAndroid(float size);
    /// The font of the platform and the language; empty where it depends on the kind of text.
    static std::string fixedFontName();

    template <class Label>
    static Label* build(const std::string& text, float size, engine::Size box, engine::TextAlign horizontal,
                        engine::VerticalAlign vertical) {
        Label* label = engine::make<Label>();
        label->initWithString(text, label->getLabelFontName(text), size, box, horizontal, vertical);
        return label;
    }

private:
    /// Below 0 until the platform has been asked.
    static inline float osVer = -1;

    bool iosSizeMatched = false;
};

/// A label in the font for words, of exactly the size asked for.
class StringLabelTTF : public LabelFactory {
public:
    static StringLabelTTF* create(const std::string& text, float size, engine::Size box = {},
                                  engine::TextAlign horizontal = engine::TextAlign::Center,
                                  engine::VerticalAlign vertical = engine::VerticalAlign::Top);
    std::string getLabelFontName(const std::string& text) const override;
};

/// A label in the font for numbers.
class NumberLabelTTF : public LabelFactory {
public:
    static NumberLabelTTF* create(const std::string& text, float size, engine::Size box = {},
                                  engine::TextAlign horizontal = engine::TextAlign::Center,
                                  engine::VerticalAlign vertical = engine::VerticalAlign::Top);
    std::string getLabelFontName(const std::string& text) const override;
};
