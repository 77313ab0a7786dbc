/*
 * Turns a rarity into a centred row of star sprites along the layer's bottom edge, sized and
 * placed in shares of its width.
 */
#include "game/ui/widgets/RarityStarsLayer.h"

using namespace engine;

namespace {

constexpr int kStarsInRow = 4;
// Shares of the width.
constexpr float kStarWidth = 0.151f;
constexpr float kRowMiddle = 0.64f;
constexpr float kStarStep = 0.14f;

}  // namespace

void RarityStarsLayer::showStar(int rarity) {
    if (rarity < 1 || rarity > 2 * kStarsInRow) return;
    rarity_ = rarity;
    // Rarity 6 gives (6 - 1) % 4 + 1 = 2 stars, the first one gold, centred at 0.57 and 0.71 of
    // the width.
    const int count = (rarity - 1) % kStarsInRow + 1;
    for (int index = 0; index < count; ++index) {
        const bool isGold = index == 0 && rarity > kStarsInRow;
        Sprite* star = Sprite::createWithSpriteFrameName(isGold ? "StarGold.png" : "StarSilver.png");
        if (!star) continue;
        star->setAnchorPoint(anchor::Bottom);
        adjustSizeStar(star, kStarWidth);
        add(star, {width_ * (kRowMiddle + kStarStep * (index - (count - 1) / 2.f)), 0});
    }
}

void RarityStarsLayer::adjustSizeStar(Node* star, float share) const {
    star->setScale(getContentSize().width / star->getContentSize().width * share);
}
