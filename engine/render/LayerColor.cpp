/*
 * Draws a layer as one quad whose four corner colours come from the virtual colorAt(). The plain
 * layer gives every corner the same tint, while the gradient places each corner along its
 * direction and mixes the two end colours there. GL blends between the corners.
 */
#include "engine/render/LayerColor.h"

#include <cmath>

#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace engine {

LayerColor* LayerColor::create(Color4 color) {
    auto* layer = make<LayerColor>();
    layer->initWithColor(color);
    return layer;
}

LayerColor* LayerColor::create(Color4 color, Size size) {
    auto* layer = make<LayerColor>();
    layer->initWithColor(color, size);
    return layer;
}

LayerColor::LayerColor() {
    Node::setColor(color::Black);
    Node::setOpacity(0);
}

bool LayerColor::initWithColor(Color4 color) {
    Node::setColor(color.rgb());
    Node::setOpacity(color.a);
    return true;
}

bool LayerColor::initWithColor(Color4 color, Size size) {
    setContentSize(size);
    return initWithColor(color);
}

Color4 LayerColor::colorAt(Point) const {
    return displayedTint(*this);
}

void LayerColor::draw(Renderer& renderer) {
    // This holds for gradients too, as the displayed opacity multiplies both of their ends.
    if (getDisplayedOpacity() == 0) return;
    const Size size = getContentSize();
    const Vertex corners[] = {{size.at(0, 0), colorAt({-1, -1})},
                              {size.at(1, 0), colorAt({1, -1})},
                              {size.at(0, 1), colorAt({-1, 1})},
                              {size.at(1, 1), colorAt({1, 1})}};
    renderer.drawQuads({nullptr, getBlendFunc()}, corners);
}

LayerGradient* LayerGradient::create(Color4 start, Color4 end, Point direction) {
    LayerGradient* layer = create();
    layer->setColor(start.rgb());
    layer->startOpacity_ = start.a;
    layer->end_ = end;
    layer->direction_ = direction;
    return layer;
}

LayerGradient::LayerGradient() {
    // The base constructor leaves the opacity at 0, which would hide the gradient whatever the
    // opacities of its ends.
    Node::setOpacity(255);
}

Color4 LayerGradient::colorAt(Point corner) const {
    // The largest dot product that a corner can have with the direction, so `along` stays within 0
    // to 1. Direction (1, 1) has reach 2: corner (1, 1) gets 1, (1, -1) gets 0.5 and (-1, -1) gets
    // 0. A zero direction gives the start colour everywhere.
    const float reach = std::abs(direction_.x) + std::abs(direction_.y);
    const float along = reach > 0 ? (corner.dot(direction_) / reach + 1) / 2 : 0;
    const auto mix = [along](float from, float to) { return std::round(std::lerp(from, to, along)); };
    const Color3 start = getDisplayedColor();
    // A mixed opacity of 200 under a displayed opacity of 51 gives 40.
    return {mix(start.r, end_.r), mix(start.g, end_.g), mix(start.b, end_.b),
            mix(startOpacity_, end_.a) * getDisplayedOpacity() / 255};
}

}  // namespace engine
