/*
 * Builds a gauge from a background, a coloured bar and a frame on one layer, so that moving or
 * hiding the layer affects all three. The scale and the width may be set in either order, as both
 * end in fitBar.
 */
#include "game/battle/units/enemies/EnemyHPBar.h"

using namespace engine;

namespace {

/// Both borders together.
constexpr float kFrameBorder = 10;

}  // namespace

EnemyHPBar::EnemyHPBar(Node* parent, Color3 color) : layer_(parent->add(Layer::create(), {})) {
    background_ = layer_->add(Scale9Sprite::create("MonsterBorder_BG.png"), {});
    bar_ = layer_->add(ProgressTimer::create(Sprite::create("HPBar_Gauge.png")), {});
    frame_ = layer_->add(Scale9Sprite::create("MonsterBorder_Frame.png"), {});
    bar_->getSprite()->setColor(color);
    SetPercentage(100);
}

void EnemyHPBar::SetScale(float scale) {
    scale_ = scale;
    background_->setScale(scale);
    frame_->setScale(scale);
    fitBar();
}

void EnemyHPBar::SetPreferredSize(Size size) {
    for (Node* part : {background_, frame_}) part->setContentSize({size.width, part->getContentSize().height});
    fitBar();
}

void EnemyHPBar::fitBar() {
    // The frame's width is unscaled, so the scale comes in last. A frame of 210 and a gauge of 100
    // at scale 0.5 give (210 - 10) / 100 * 0.5 = 1 across and 0.5 upwards.
    bar_->setScale((frame_->getContentSize().width - kFrameBorder) / bar_->getContentSize().width * scale_, scale_);
}
