/*
 * Turns the finger's place along a track into a value, and the value into the thumb's place and
 * the visible width of the progress picture. Touches go through setValue, which clamps, redraws
 * and then calls back; setRange redraws without the call. Since both use the sprites, init has to
 * succeed first.
 */
#include "engine/widgets/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Sprite.h"

namespace engine {

bool Slider::init(const std::string& track, const std::string& progress, const std::string& thumb) {
    Sprite* groove = Sprite::create(track);
    progress_ = Sprite::create(progress);
    thumb_ = Sprite::create(thumb);
    if (!groove || !progress_ || !thumb_) return false;

    // Half a thumb stands out at either end, and can be grabbed there.
    const Size trackSize = groove->getContentSize();
    const Size thumbSize = thumb_->getContentSize();
    const Size size{trackSize.width + thumbSize.width, std::max(trackSize.height, thumbSize.height)};
    setContentSize(size);
    // Kept in the slider's coordinates: a track 200 wide with a thumb 20 wide runs from 10 to 210.
    track_ = add(groove, size.center())->getBoundingBox();

    fullProgress_ = progress_->getTextureRect();
    progress_->setAnchorPoint(anchor::Left);
    add(progress_, {(size.width - fullProgress_.size.width) / 2, track_.midY()});
    add(thumb_, size.center());
    showValue();
    return true;
}

void Slider::setRange(float minimum, float maximum) {
    minimum_ = minimum;
    maximum_ = std::max(minimum, maximum);
    value_ = std::clamp(value_, minimum_, maximum_);
    showValue();
}

void Slider::setValue(float value) {
    value_ = std::clamp(value, minimum_, maximum_);
    showValue();
    valueChanged_(this);
}

bool Slider::onTouchBegan(const Touch& touch) {
    if (!isHit(touch)) return false;
    thumb_->setColor(color::Gray);
    // A tap without any movement sets the value too.
    onTouchMoved(touch);
    return true;
}

void Slider::onTouchMoved(const Touch& touch) {
    if (!isEnabled()) return;
    // Beyond the ends the share falls below 0 or rises above 1, and setValue clamps the result. On
    // a track from 10 to 210, a finger at 60 gives 0.25.
    const float share = (convertToNodeSpace(touch.location).x - track_.minX()) / track_.size.width;
    setValue(std::lerp(minimum_, maximum_, share));
}

void Slider::onTouchEnded(const Touch&) {
    thumb_->setColor(color::White);
}

void Slider::showValue() {
    // Equal ends would divide by zero, so the slider then shows as full.
    const float share = maximum_ > minimum_ ? (value_ - minimum_) / (maximum_ - minimum_) : 1;
    thumb_->setPositionX(track_.minX() + track_.size.width * share);
    progress_->setTextureRect({fullProgress_.origin, {fullProgress_.size.width * share, fullProgress_.size.height}});
}

}  // namespace engine
