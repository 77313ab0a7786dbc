#pragma once

#include <string>

#include "game/ui/buttons/CCMenuItemSpriteWithTapSE.h"

/// A framed button with a localized picture, in a menu of its own whose position is the button's middle.
///
///     addPinned(ButtonMenu::create("Button/Send.png", {200, 62}, bind(this, &Form::send)), kButtonZ, fromCenter(0,
///     -80));
class ButtonMenu : public engine::Menu {
public:
    static ButtonMenu* create(const std::string& iconPath, engine::Size size, engine::MenuCallback tapped,
                              BUTTON_TYPE type = BUTTON_TYPE::Frame) {
        return engine::make<ButtonMenu>(
            CCMenuItemSpriteWithTapSE::createLocalized(iconPath, size, std::move(tapped), type));
    }
    explicit ButtonMenu(CCMenuItemSpriteWithTapSE* button) : button_(button) { addChild(button); }

    /// Disabling the button greys it out; disabling the menu only makes it deaf.
    CCMenuItemSpriteWithTapSE* getButton() const { return button_; }

private:
    CCMenuItemSpriteWithTapSE* button_;
};
