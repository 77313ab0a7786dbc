#pragma once

#include "engine/Engine.h"

/// What the scenes of the first run share of their look.
namespace opening {

constexpr char kStreet[] = "Scenario/Demo_Shared/Assets/BG/BG_Street.jpg";

/// The street of the opening's story behind the whole window, placed for the window as it is now.
inline engine::Sprite* addStreet(engine::Node* parent, int zOrder) {
    const bool landscape = engine::winSize().width >= engine::winSize().height;
    engine::Sprite* street = engine::Sprite::create(kStreet);
    if (!street) return nullptr;
    street->setAnchorPoint(landscape ? engine::Point{0.501f, 0.517f} : engine::Point{0.565f, 0.503f});
    street->setScale(landscape ? 1.01f : 1.05f);
    parent->addChild(street, zOrder);
    street->setPosition(engine::winSize().center());
    return street;
}

}  // namespace opening
