#pragma once

#include "engine/render/Blend.h"
#include "engine/scene/Layer.h"

namespace engine {

/// A layer filled with its own colour and opacity; clear black at first.
class LayerColor : public Layer, public Blendable {
public:
    /// Of the window's size.
    static LayerColor* create(Color4 color = {});
    static LayerColor* create(Color4 color, Size size);

    LayerColor();
    /// Always true.
    bool initWithColor(Color4 color);
    bool initWithColor(Color4 color, Size size);

    void draw(Renderer& renderer) override;

protected:
    /// The colour at a corner, given as -1 or 1 on each axis.
    virtual Color4 colorAt(Point corner) const;
};

/// A layer filled with a linear gradient that starts with the node's colour, from top to bottom unless turned.
class LayerGradient : public LayerColor {
public:
    static LayerGradient* create() { return make<LayerGradient>(); }
    static LayerGradient* create(Color4 start, Color4 end, Point direction = {0, -1});

    LayerGradient();

    /// The node's opacity multiplies those of both ends.
    void setStartOpacity(int opacity) { startOpacity_ = toChannel(opacity); }
    void setEndColor(Color3 color) { end_ = {color, end_.a}; }
    void setEndOpacity(int opacity) { end_.a = toChannel(opacity); }
    /// From the start towards the end.
    void setVector(Point direction) { direction_ = direction; }

protected:
    Color4 colorAt(Point corner) const override;

private:
    uint8_t startOpacity_ = 255;
    Color4 end_{0, 0, 0, 255};
    Point direction_{0, -1};
};

}  // namespace engine
