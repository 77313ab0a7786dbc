#pragma once

#include "engine/Engine.h"

/// The scroll view of the battle's block selector. It tells a tap from a slide, follows a finger that has left it,
/// and lets go when a touch begins on the board.
class CCScrollView2 : public engine::ScrollView {
public:
    static CCScrollView2* create(engine::Size viewSize = kDefaultViewSize, engine::Node* container = nullptr) {
        return engine::make<CCScrollView2>(viewSize, container);
    }
    CCScrollView2(engine::Size viewSize, engine::Node* container);

    /// True for one frame after a touch that never became a drag has ended within `tolerance` points of its start.
    bool isButtonAction(float tolerance) const;
    /// True while a touch is down and within `tolerance` points of its start.
    bool isNotSlide(float tolerance) const;
    /// Forgets the touches that no handler claims any more.
    void checkTouchObjects();

    void update(float seconds) override;
    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;

protected:
    bool followsFinger(engine::Point) const override { return true; }
    bool hasGlideEnded(engine::Point speed, bool atInset) const override;

private:
    void yieldToBoard(size_t touchesBegun);
    bool isNearPressPoint(float tolerance) const;

    engine::Point pressPoint_;
    bool draggingAtLastUpdate_ = false;
    bool draggingAtUpdateBefore_ = false;
    /// Unlike the base's flag, this one outlasts the release.
    bool slid_ = false;
};
