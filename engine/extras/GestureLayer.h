#pragma once

#include <optional>

#include "engine/scene/Layer.h"

namespace engine {

enum class SwipeDirection { Up, Down, Left, Right };

/// A layer that follows the first finger and tells its subclass what it does. Points are in world coordinates.
/// It takes the touches that nothing else swallows, once `setTouchEnabled` has switched it on.
class GestureLayer : public Layer {
public:
    void onTouchesBegan(const Touches& touches) override;
    void onTouchesMoved(const Touches& touches) override;
    void onTouchesEnded(const Touches& touches) override;
    void onTouchesCancelled(const Touches& touches) override;
    void onExit() override;

protected:
    virtual void onGestureBegan(Point) {}
    virtual void onGestureMoved(Point) {}
    /// Comes before the report of what the touch has been.
    virtual void onGestureEnded(Point) {}

    virtual void onTap(Point) {}
    /// In place of the second of two quick taps.
    virtual void onDoubleTap(Point) {}
    virtual void onLongTap(Point) {}
    virtual void onSwipe(SwipeDirection) {}

private:
    const Touch* followed(const Touches& touches) const;
    void recognize(const Touch& touch);

    std::optional<int> touchId_;
    double beganAt_ = 0;
    std::optional<double> tappedAt_;
};

}  // namespace engine
