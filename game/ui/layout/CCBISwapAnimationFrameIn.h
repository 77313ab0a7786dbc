#pragma once

#include "game/ui/layout/CCBILayer.h"

/// A transition whose timeline says, with its "SwapTiming" callback, when to swap the picture beneath it.
class CCBISwapAnimationFrameIn : public CCBILayer {
public:
    static CCBISwapAnimationFrameIn* create() { return engine::make<CCBISwapAnimationFrameIn>(); }

    /// Keeps the target alive until the layer is cleaned up.
    void setSwapTimingCallback(engine::Callback<> callback);

    engine::Callback<> onResolveTimelineCallback(const std::string& name) override;
    void cleanup() override;

private:
    void onSwapTiming() { swapTiming_(); }

    engine::Callback<> swapTiming_;
    engine::Ref<engine::Object> swapTarget_;
};
