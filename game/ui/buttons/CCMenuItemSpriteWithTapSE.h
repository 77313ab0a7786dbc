#pragma once

#include <optional>
#include <string>

#include "engine/Engine.h"
#include "game/ui/buttons/ButtonImageCreator.h"

inline constexpr char kTapSound[] = "sounds/TapSE1";

/// The standard button: a sprite item that plays the tap sound and can grow while it is pressed.
class CCMenuItemSpriteWithTapSE : public engine::MenuItemSprite {
public:
    /// From ready images, any of which may be null.
    static CCMenuItemSpriteWithTapSE* create(engine::Node* normal, engine::Node* selected, engine::Node* disabled,
                                             engine::MenuCallback tapped = {});
    static CCMenuItemSpriteWithTapSE* create(engine::Node* normal, engine::Node* selected, engine::MenuCallback tapped);
    /// An icon in a frame of this size. When the icon cannot be loaded the button has no images and cannot be hit.
    static CCMenuItemSpriteWithTapSE* create(const std::string& iconPath, engine::Size size,
                                             engine::MenuCallback tapped = {}, BUTTON_TYPE type = BUTTON_TYPE::Frame);
    /// The same with the icon in the player's language: `createLocalized("Button/Yes.png", {200, 62}, bind(...))`.
    static CCMenuItemSpriteWithTapSE* createLocalized(const std::string& iconPath, engine::Size size,
                                                      engine::MenuCallback tapped,
                                                      BUTTON_TYPE type = BUTTON_TYPE::Frame);
    using MenuItemSprite::MenuItemSprite;

    void activate() override;
    void selected() override;
    void unselected() override;

    /// Whether the button takes `selectedScale` while it is pressed.
    bool scaleOnSelect = false;
    float selectedScale = 1.1f;

private:
    std::optional<float> savedScale_;
};
