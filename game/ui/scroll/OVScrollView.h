#pragma once

#include "engine/Engine.h"

class OVScrollView;

/// Learns on which child of the container a finger was lifted.
class OVScrollViewDelegate {
public:
    virtual ~OVScrollViewDelegate() = default;
    /// After a tap.
    virtual void scrollViewTouched(OVScrollView* view, engine::Node* child) = 0;
    /// After a drag.
    virtual void scrollViewTouchEnded(OVScrollView* view, engine::Node* child) = 0;
};

/// A scroll view that reports which child of its container was touched.
class OVScrollView : public engine::ScrollView {
public:
    static OVScrollView* create(engine::Size viewSize, engine::Node* container) {
        return engine::make<OVScrollView>(viewSize, container);
    }
    using ScrollView::ScrollView;

    void setScaleLimit(float maxScale, float minScale) { setZoomRange(minScale, maxScale); }

    void onTouchEnded(const engine::Touch& touch) override;

    /// Not owned; may be null.
    OVScrollViewDelegate* delegate = nullptr;

private:
    engine::Node* childUnder(const engine::Touch& touch) const;
};
