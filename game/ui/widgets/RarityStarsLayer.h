#pragma once

#include "engine/Engine.h"

/// The row of one to four stars under a thumbnail. Rarities 5 to 8 begin with a gold star. The sheet with the stars
/// must be loaded.
class RarityStarsLayer : public engine::LayerColor {
public:
    static RarityStarsLayer* create(engine::Color4 color, engine::Size size) {
        return engine::make<RarityStarsLayer>(color, size);
    }
    RarityStarsLayer(engine::Color4 color, engine::Size size) : width_(size.width) { initWithColor(color, size); }

    /// Adds the stars of a rarity of 1 to 8 to any that are there, and ignores other values.
    void showStar(int rarity);
    int getRarity() const { return rarity_; }
    /// Scales the node to this share of the layer's width.
    void adjustSizeStar(engine::Node* star, float share) const;

private:
    float width_;
    int rarity_ = 0;
};
