#include "game/ui/layout/CCBISwapAnimationFrameIn.h"

using namespace engine;

void CCBISwapAnimationFrameIn::setSwapTimingCallback(Callback<> callback) {
    swapTarget_ = callback.target();
    swapTiming_ = std::move(callback);
}

Callback<> CCBISwapAnimationFrameIn::onResolveTimelineCallback(const std::string& name) {
    if (name == "SwapTiming") return bind(this, &CCBISwapAnimationFrameIn::onSwapTiming);
    return {};
}

void CCBISwapAnimationFrameIn::cleanup() {
    CCBILayer::cleanup();
    // The target is as a rule an ancestor, and the two would keep each other alive.
    swapTarget_.reset();
}
