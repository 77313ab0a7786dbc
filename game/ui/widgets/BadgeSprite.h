#pragma once

#include <string>

#include "engine/Engine.h"

class NumberLabelBMFont;

/// A picture with a count in its middle.
class BadgeSprite : public engine::Sprite {
public:
    /// Hiding a screen's controls passes this one by.
    engine::NodeKind getKind() const override { return engine::NodeKind::Other; }

    /// Null when the picture cannot be loaded.
    static BadgeSprite* create(const std::string& imagePath);
    static BadgeSprite* createWithSpriteFrameName(const std::string& frameName);

    void setNumber(int number);
    int getNumber() const { return number_; }
    /// Shows a text in place of the number, which stays as it is.
    void setString(const std::string& text);
    /// Disabled is dark grey.
    void setEnabled(bool enabled);

private:
    static BadgeSprite* createWithFrame(engine::SpriteFrame* frame);

    NumberLabelBMFont* label_ = nullptr;
    int number_ = 0;
};
