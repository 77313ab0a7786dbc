/*
 * Fits the design area into the frame and turns platform touches into design coordinates. Both
 * size setters end in `fit`, which derives the scale and viewport that `toDesign` and `toFrame`
 * apply in opposite directions. `handleTouches` remembers the fingers that are down between calls,
 * which gives later events their previous location.
 */
#include "engine/scene/View.h"

#include <algorithm>

#include "engine/core/Immortal.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"

namespace engine {

View& View::shared() {
    return immortal<View>();
}

void View::setFrameSize(Size pixels) {
    frameSize_ = pixels;
    if (!hasDesignSize_) designSize_ = pixels;
    fit();
}

void View::setDesignResolutionSize(Size points) {
    if (points.empty()) return;
    designSize_ = points;
    hasDesignSize_ = true;
    fit();
    if (director().isDrawing()) Renderer::shared().setViewport(viewport_, designSize_);
}

// The smaller ratio wins, so nothing is cut off. A 1000 by 600 frame with a 400 by 300 design gets
// scale 2 and a viewport of 800 by 600 at (100, 0).
void View::fit() {
    if (frameSize_.empty()) return;
    scale_ = std::min(frameSize_.width / designSize_.width, frameSize_.height / designSize_.height);
    const Size shown = designSize_ * scale_;
    viewport_ = {(frameSize_ - shown).center(), shown};
}

Point View::toDesign(float pixelX, float pixelY) const {
    return (Point(pixelX, frameSize_.height - pixelY) - viewport_.origin) / scale_;
}

Point View::toFrame(Point design) const {
    const Point pixel = viewport_.origin + design * scale_;
    return {pixel.x, frameSize_.height - pixel.y};
}

void View::handleTouches(TouchPhase phase, std::span<const Pointer> pointers) {
    Touches touches;
    for (const Pointer& pointer : pointers) {
        const Point location = toDesign(pointer.x, pointer.y);
        const auto known = std::find_if(down_.begin(), down_.end(), [&](const Touch& t) { return t.id == pointer.id; });
        if (known == down_.end()) {
            // An unknown finger enters only by `Began`; a second `Began` for one already down is
            // dropped.
            if (phase != TouchPhase::Began) continue;
            touches.push_back(down_.emplace_back(Touch{pointer.id, location, location, location}));
        } else if (phase != TouchPhase::Began) {
            known->previousLocation = std::exchange(known->location, location);
            touches.push_back(*known);
            // The touch was copied above, since erasing invalidates `known`.
            if (phase != TouchPhase::Moved) down_.erase(known);
        }
    }
    touchDispatcher().dispatch(phase, std::move(touches));
}

}  // namespace engine
