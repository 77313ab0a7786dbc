#pragma once

#include "engine/Engine.h"

namespace SPlayer {

/// Takes every touch before the menus of the screens below, and hands it to its scene as a tap.
class SPTouchReceiver : public engine::Layer {
public:
    static constexpr int kTouchPriority = -130;

    static SPTouchReceiver* create() { return engine::make<SPTouchReceiver>(); }
    bool init() override;

    void enableTouch() { Layer::enableTouch(kTouchPriority); }
    void disableTouch() { setTouchEnabled(false); }
    bool onTouchBegan(const engine::Touch& touch) override;
};

}  // namespace SPlayer
