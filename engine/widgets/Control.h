#pragma once

#include "engine/scene/Layer.h"

namespace engine {

/// The base of widgets that take their own touches. A control is placed by its centre, and swallows the touches that
/// begin on it while it is enabled and visible.
class Control : public Layer {
public:
    static constexpr int kTouchPriority = 1;

    virtual void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }

    bool onTouchBegan(const Touch& touch) override { return isHit(touch); }

protected:
    Control();
    /// Whether the touch is on the control, and the control is in a state to take it.
    bool isHit(const Touch& touch) const;

private:
    bool enabled_ = true;
};

}  // namespace engine
