#pragma once

#include <vector>

#include "engine/Engine.h"

/// A point that follows the window when it turns: a fraction of the window's size, plus an offset in points.
struct WindowPoint {
    engine::Point fraction;
    engine::Point offset;

    engine::Point resolve() const { return engine::winSize().at(fraction.x, fraction.y) + offset; }
};

// In all of these, x runs to the right and y upwards.
constexpr WindowPoint fromCenter(float x = 0, float y = 0) {
    return {engine::anchor::Center, {x, y}};
}
constexpr WindowPoint fromTop(float x, float y) {
    return {engine::anchor::Top, {x, y}};
}
constexpr WindowPoint fromBottom(float x, float y) {
    return {engine::anchor::Bottom, {x, y}};
}
constexpr WindowPoint fromLeft(float x, float y) {
    return {engine::anchor::Left, {x, y}};
}
constexpr WindowPoint fromRight(float x, float y) {
    return {engine::anchor::Right, {x, y}};
}
constexpr WindowPoint fromTopLeft(float x, float y) {
    return {engine::anchor::TopLeft, {x, y}};
}
constexpr WindowPoint fromTopRight(float x, float y) {
    return {engine::anchor::TopRight, {x, y}};
}
constexpr WindowPoint fromBottomLeft(float x, float y) {
    return {engine::anchor::BottomLeft, {x, y}};
}
constexpr WindowPoint fromBottomRight(float x, float y) {
    return {engine::anchor::BottomRight, {x, y}};
}

/// Whether the window is at least as wide as it is high.
bool isWindowLandscape();

/// The one of two values that suits the window as it is now.
template <class T>
T byOrientation(T portrait, T landscape) {
    return isWindowLandscape() ? landscape : portrait;
}

/// What screens and dialogs share: a layout for each orientation, which may run many times in their life.
class OrientedLayout {
public:
    virtual ~OrientedLayout() = default;

    /// The layout pass: moves the pinned nodes, then runs the portrait or the landscape layout.
    virtual void initPosition();
    /// For what pins cannot do: sizes, scales, scroll views.
    virtual void setPortraitLayout() {}
    virtual void setLandscapeLayout() {}
    /// Runs after the layout pass when the window has turned.
    virtual void orientationAnimation() {}

    /// Places the node now and in every layout pass, and answers it. Pinning it again replaces its places.
    template <class T>
    T* pin(T* node, WindowPoint portrait, WindowPoint landscape) {
        addPin({node, portrait, landscape});
        return node;
    }
    template <class T>
    T* pin(T* node, WindowPoint both) {
        return pin(node, both, both);
    }
    void unpin(const engine::Node* node);

protected:
    /// Follows a turn of the window, and takes the loading overlay along.
    void followOrientation();

    /// As of the latest layout pass.
    bool isLandscape = isWindowLandscape();
    /// From leaving the stage until entering it again.
    bool isOffStage = false;

private:
    struct Pin {
        engine::Weak<engine::Node> node;
        WindowPoint portrait;
        WindowPoint landscape;

        void apply() const;
    };

    void addPin(Pin pin);

    std::vector<Pin> pins_;
};
