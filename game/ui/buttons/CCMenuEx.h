#pragma once

#include "engine/Engine.h"

/// A menu that remembers where the touch on its item began, so that a scrolling list can tell a tap from a drag.
class CCMenuEx : public engine::Menu {
public:
    static CCMenuEx* create() { return engine::make<CCMenuEx>(); }

    /// In world coordinates.
    engine::Point getTouchBeginPoint() const { return beginPoint_; }
    /// Where the finger lifted. It is known once the item's callback has run.
    engine::Point getTouchEndedPoint() const { return endedPoint_; }

    bool onTouchBegan(const engine::Touch& touch) override {
        if (!Menu::onTouchBegan(touch)) return false;
        beginPoint_ = touch.startLocation;
        return true;
    }
    void onTouchEnded(const engine::Touch& touch) override {
        Menu::onTouchEnded(touch);
        endedPoint_ = touch.location;
    }

private:
    engine::Point beginPoint_;
    engine::Point endedPoint_;
};
