#pragma once

#include <string>

#include "engine/Engine.h"

/// A sprite that glints every second or three. Entering the stage stops its own actions.
class CCFlashSprite : public engine::Sprite {
public:
    /// Hiding a screen's controls passes this one by.
    engine::NodeKind getKind() const override { return engine::NodeKind::Other; }

    /// Null when the picture cannot be loaded.
    static CCFlashSprite* create(const std::string& imagePath);
    static CCFlashSprite* createWithSpriteFrameName(const std::string& frameName);

    void onEnter() override;

private:
    static CCFlashSprite* createWithFrame(engine::SpriteFrame* frame);
    void glint();

    engine::Sprite* glint_ = nullptr;
};
