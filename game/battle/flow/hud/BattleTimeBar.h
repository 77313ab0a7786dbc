#pragma once

#include "engine/Engine.h"

/// The cutting time that is left, across the top of the window. It places itself, and starts hidden and full.
/// Its scale, size and colour are those of its front bar.
class BattleTimeBar : public engine::Node {
public:
    static BattleTimeBar* create() { return engine::make<BattleTimeBar>(); }
    bool init() override;
    void update(float dt) override;

    /// Once a sub-step. The front bar only falls; the back bar also climbs, slowly, to time that was won back.
    void setPercentage(float percent);
    float getFrontPercentage() const { return front_->getPercentage(); }
    float getBackPercentage() const { return back_->getPercentage(); }
    /// How far left of the bar's position the back bar's fill ends.
    float getProgressSizeX() const;
    /// The same place as a point of the bar's parent.
    engine::Point getFillEnd() const { return getPosition() - engine::Point(getProgressSizeX(), 0); }

    /// Hiding also fills the front bar for the next turn.
    void setVisible(bool visible) override;
    bool isVisible() const override { return front_->isVisible(); }
    void setColor(engine::Color3 color) override;
    void setScale(float x, float y) override { front_->setScale(x, y); }
    using Node::setScale;
    float getScale() const { return front_->getScale(); }
    float getScaleX() const { return front_->getScaleX(); }
    float getScaleY() const { return front_->getScaleY(); }
    void setScaleX(float x) { front_->setScaleX(x); }
    void setScaleY(float y) { front_->setScaleY(y); }
    void setContentSize(engine::Size size) override { front_->setContentSize(size); }
    engine::Size getContentSize() const override { return front_->getContentSize(); }

private:
    engine::ProgressTimer* addBar();
    void fitWindow();

    engine::ProgressTimer* front_ = nullptr;
    engine::ProgressTimer* back_ = nullptr;
};
