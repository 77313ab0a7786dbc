#pragma once

#include <string>

#include "engine/core/Callback.h"
#include "engine/widgets/Control.h"

namespace engine {

class Sprite;

/// A thumb on a horizontal track, standing for a value within a range (0 to 1 at first).
class Slider : public Control {
public:
    /// From three picture files; null when one of them is missing.
    static Slider* create(const std::string& track, const std::string& progress, const std::string& thumb) {
        return make<Slider>(track, progress, thumb);
    }
    using Control::init;
    bool init(const std::string& track, const std::string& progress, const std::string& thumb);

    /// Called for every `setValue`, whether by the finger or by code.
    void setValueChangedCallback(Callback<void(Slider*)> callback) { valueChanged_ = std::move(callback); }
    /// The two ends may be equal. The value moves into the range without a call.
    void setRange(float minimum, float maximum);
    float getMinimumValue() const { return minimum_; }
    float getMaximumValue() const { return maximum_; }
    /// Held within the range.
    void setValue(float value);
    float getValue() const { return value_; }

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override { onTouchEnded(touch); }

private:
    void showValue();

    Sprite* progress_ = nullptr;
    Sprite* thumb_ = nullptr;
    Rect track_;
    Rect fullProgress_;
    Callback<void(Slider*)> valueChanged_;
    float minimum_ = 0;
    float maximum_ = 1;
    float value_ = 0;
};

}  // namespace engine
