#pragma once

#include <span>

#include "engine/core/Geometry.h"
#include "engine/input/TouchDispatcher.h"

namespace engine {

/// A finger as the platform reports it: in pixels from the top left corner of the frame.
struct Pointer {
    int id = 0;
    float x = 0;
    float y = 0;
};

/// The surface. It shows the whole design area at one scale, centred, with a border where the shapes differ.
class View {
public:
    static View& shared();

    /// In pixels. The design size is the frame size until one is set.
    void setFrameSize(Size pixels);
    Size getFrameSize() const { return frameSize_; }
    /// Cheap, and takes effect at once, also in the middle of drawing.
    void setDesignResolutionSize(Size points);
    Size getDesignResolutionSize() const { return designSize_; }
    /// Pixels to the point.
    float getScale() const { return scale_; }
    /// Where the design area lies in the frame, in pixels.
    Rect getViewport() const { return viewport_; }

    Point toDesign(float pixelX, float pixelY) const;
    /// Pixels from the top left corner of the frame.
    Point toFrame(Point design) const;

    /// Dispatches at once. Pointers that are not down are ignored in all phases but `Began`.
    void handleTouches(TouchPhase phase, std::span<const Pointer> pointers);

private:
    void fit();

    Size frameSize_;
    Size designSize_;
    bool hasDesignSize_ = false;
    float scale_ = 1;
    Rect viewport_;
    Touches down_;
};

}  // namespace engine
