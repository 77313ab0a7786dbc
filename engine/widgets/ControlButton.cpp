/*
 * Shows a title over a background and calls back when a touch that began on the button also ends
 * on it. Both parts hang under `face_`, so a press enlarges the picture while the button's own
 * content size stays the same.
 */
#include "engine/widgets/ControlButton.h"

#include "engine/render/Scale9Sprite.h"
#include "engine/text/LabelTTF.h"

namespace engine {
namespace {

constexpr Size kTitleMargins{48, 24};
constexpr float kPressedScale = 1.1f;

}  // namespace

ControlButton::ControlButton(LabelTTF* title, Scale9Sprite* background, ControlCallback callback)
    : face_(Node::create()), callback_(std::move(callback)) {
    face_->setCascadeOpacityEnabled(true);
    addChild(face_);
    setBackground(background);
    setTitleLabel(title);
    if (title) {
        // Comes after both parts are set, so that the background is stretched too. A title of 100
        // by 30 gives a button of 148 by 54.
        setContentSize(title->getContentSize() + kTitleMargins);
    } else {
        setContentSize(background ? background->getContentSize() : Size());
    }
}

void ControlButton::setTitleLabel(LabelTTF* title) {
    // The local reference keeps the old title alive while it is removed.
    if (const Ref<LabelTTF> old = std::exchange(title_, title)) old->removeFromParent();
    face_->add(title, {}, 1);
}

void ControlButton::setBackground(Scale9Sprite* background) {
    if (const Ref<Scale9Sprite> old = std::exchange(background_, background)) old->removeFromParent();
    face_->add(background, {}, 0);
}

void ControlButton::setContentSize(Size size) {
    Control::setContentSize(size);
    face_->setPosition(size.center());
    if (background_) background_->setContentSize(size);
}

bool ControlButton::onTouchBegan(const Touch& touch) {
    if (!isHit(touch)) return false;
    showPressed(true);
    return true;
}

void ControlButton::onTouchMoved(const Touch& touch) {
    // Sliding off the button releases it, and sliding back presses it again.
    showPressed(isHit(touch));
}

void ControlButton::onTouchEnded(const Touch& touch) {
    showPressed(false);
    // The callback comes last, when the button is already back at rest.
    if (isHit(touch)) callback_(this);
}

void ControlButton::onTouchCancelled(const Touch&) {
    showPressed(false);
}

void ControlButton::showPressed(bool pressed) {
    face_->setScale(pressed ? kPressedScale : 1);
}

}  // namespace engine
