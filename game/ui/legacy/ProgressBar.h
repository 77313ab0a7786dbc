#pragma once

#include "engine/Engine.h"

/// A framed bar, centred on its origin, that fills from the left.
class ProgressBar : public engine::Layer {
public:
    static ProgressBar* create() { return engine::make<ProgressBar>(); }
    bool init() override;

    /// A maximum of 0 leaves the bar empty.
    void setData(float value, float max);
    using Layer::setColor;
    void setColor(engine::Color3 background, engine::Color3 fill);

private:
    engine::LayerColor* background_ = nullptr;
    engine::LayerGradient* fill_ = nullptr;
};
