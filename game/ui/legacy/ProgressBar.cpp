/*
 * Builds a bar from a frame, a background and a gradient, and shows progress by scaling the
 * gradient sideways.
 */
#include "game/ui/legacy/ProgressBar.h"

#include "game/ui/graphics/OVInterpolation.h"

using namespace engine;

bool ProgressBar::init() {
    const Sprite* frame = add(Sprite::create("stateless/Base/Bar_Progress.png"), {0, 0}, 10);
    // Leaves background_ and fill_ null, so setData and setColor need an init that succeeded.
    if (!frame) return false;
    setContentSize(frame->getContentSize());
    const Size inside(getContentSize().width * 0.95f, getContentSize().height);

    background_ = add(LayerColor::create({79, 85, 18, 255}, inside), -inside.center(), 0);
    background_->setScaleY(0.7f);

    fill_ = add(LayerGradient::create({146, 241, 41, 255}, {85, 163, 15, 255}), -inside.center(), 5);
    fill_->setContentSize(inside);
    // Scaling pivots on the left edge: 30 of 120 gives a scale of 0.25 and shortens the bar from
    // the right.
    fill_->setAnchorPoint(anchor::Left);
    fill_->setScaleY(0.5f);
    return true;
}

void ProgressBar::setData(float value, float max) {
    fill_->setScaleX(max > 0 ? OVInterpolation::linear(value, 0, max, 0, 1) : 0);
}

void ProgressBar::setColor(Color3 background, Color3 fill) {
    background_->setColor(background);
    fill_->setColor(fill);
}
