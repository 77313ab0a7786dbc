#pragma once

#include <string>

#include "engine/Engine.h"

class LabelFactory;

/// A button that needs no menu: a picture with a text on it. Its content size is the area that takes touches.
class Button : public engine::Node, public engine::TouchDelegate {
public:
    static Button* create() { return engine::make<Button>(); }
    bool init() override;

    /// Without a callback the button takes no touch.
    void setTarget(engine::Callback<void(Button*)> tapped) { tapped_ = std::move(tapped); }
    void setText(const std::string& text);
    void setText(const std::string& text, const std::string& font, float size);
    const std::string& getText() const;
    void setImageFile(const std::string& path);
    void setImageTexture(engine::Texture* texture);
    void setContentSize(engine::Size size) override;

    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;

private:
    LabelFactory* label_ = nullptr;
    engine::Sprite* image_ = nullptr;
    engine::Callback<void(Button*)> tapped_;
};
