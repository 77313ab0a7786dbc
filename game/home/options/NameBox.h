#pragma once

#include "engine/Engine.h"

/// The white box in which names and codes are typed, as high as the platform wants it.
inline engine::EditBox* createNameBox(float width, int maxLength) {
    const float height = engine::targetPlatform() == engine::Platform::Android ? 54 : 60;
    auto* box = engine::EditBox::create({width, height}, engine::Scale9Sprite::create("Background_NameBox.png"));
    box->setFontColor(engine::color::Black);
    box->setPlaceholderFontColor({166, 166, 166});
    box->setMaxLength(maxLength);
    return box;
}
