/*
 * Builds a sprite sized to its finger picture, whose child finger strokes back and forth for as
 * long as it exists.
 */
#include "game/tutorial/widgets/FingerPointerSprite.h"

using namespace engine;

namespace {

constexpr char kFinger[] = "stateless/Tutorial/FingerPointer1.png";
constexpr Point kPress{-10, -35};
constexpr float kStrokeSeconds = 0.279f;
constexpr float kEaseRate = 2;

}  // namespace

bool FingerPointerSprite::init() {
    if (!Sprite::init()) return false;
    Sprite* finger = Sprite::create(kFinger);
    if (!finger) return true;
    const Size size = finger->getContentSize();
    finger->setAnchorPoint(anchor::BottomLeft);
    finger->setPosition({size.width / 2, size.height / 2});
    setContentSize(size);
    addChild(finger);
    // The second move is the exact reverse of the first, so the finger returns to its start every
    // 0.558 seconds and never drifts.
    finger->runAction(repeatForever(sequence(easeIn(moveBy(kStrokeSeconds, kPress), kEaseRate),
                                             easeOut(moveBy(kStrokeSeconds, Point() - kPress), kEaseRate))));
    return true;
}
