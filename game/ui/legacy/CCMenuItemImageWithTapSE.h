/*
 * Adds the tap sound to an image button: the shorter factory calls the longer with an empty path
 * for the disabled picture, and activate plays the sound before the base class handles the tap.
 */
#pragma once

#include <string>

#include "game/ui/audio/AudioManager.h"
#include "game/ui/buttons/CCMenuItemSpriteWithTapSE.h"

/// A button of picture files that plays the tap sound. An empty path leaves that picture out.
class CCMenuItemImageWithTapSE : public engine::MenuItemImage {
public:
    static CCMenuItemImageWithTapSE* create(const std::string& normal, const std::string& selected,
                                            engine::MenuCallback tapped = {}) {
        return create(normal, selected, "", std::move(tapped));
    }
    static CCMenuItemImageWithTapSE* create(const std::string& normal, const std::string& selected,
                                            const std::string& disabled, engine::MenuCallback tapped = {}) {
        return engine::make<CCMenuItemImageWithTapSE>(normal, selected, disabled, std::move(tapped));
    }
    using MenuItemImage::MenuItemImage;

    void activate() override {
        // A disabled item makes no sound. The check stands before the base call, whose callback
        // might change the enabled state.
        if (isEnabled()) AudioManager::getInstance()->playSE(kTapSound);
        MenuItemImage::activate();
    }
};
