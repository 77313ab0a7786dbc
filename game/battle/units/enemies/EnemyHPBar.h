#pragma once

#include "engine/Engine.h"

/// The small gauge under an enemy, in the enemy's colour.
class EnemyHPBar {
public:
    EnemyHPBar(engine::Node* parent, engine::Color3 color);
    EnemyHPBar(const EnemyHPBar&) = delete;
    EnemyHPBar& operator=(const EnemyHPBar&) = delete;
    ~EnemyHPBar() { layer_->removeFromParent(); }

    /// Of its middle.
    void SetPosition(engine::Point position) { layer_->setPosition(position); }
    void SetScale(float scale);
    /// Only the width counts. It is that before the scaling.
    void SetPreferredSize(engine::Size size);
    void SetPercentage(float percent) { bar_->setPercentage(percent); }
    void setVisible(bool visible) { layer_->setVisible(visible); }

private:
    void fitBar();

    engine::Ref<engine::Layer> layer_;
    engine::Scale9Sprite* background_ = nullptr;
    engine::ProgressTimer* bar_ = nullptr;
    engine::Scale9Sprite* frame_ = nullptr;
    float scale_ = 1;
};
