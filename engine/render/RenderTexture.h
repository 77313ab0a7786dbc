#pragma once

#include <string>

#include "engine/render/Image.h"
#include "engine/render/Sprite.h"

namespace engine {

/// A picture that nodes are drawn into, with depth and stencil, one pixel to a point. It shows the picture through
/// its one child, a sprite centred on its position. It may be drawn into at any time, also during a frame's drawing
/// and with nodes that are off stage, and it keeps its picture through a lost context.
///
///     node->visit(picture->begin());
///     picture->end();
class RenderTexture : public Node {
public:
    /// Clear at first. The size is cut to whole pixels.
    static RenderTexture* create(Size size) { return make<RenderTexture>(size); }
    explicit RenderTexture(Size size);
    ~RenderTexture() override;

    /// Until `end`, the renderer draws over what the picture holds, whose lower left corner is the origin.
    Renderer& begin();
    Renderer& beginWithClear(Color4F color = {});
    void end();
    /// Replaces the picture with one of the node.
    void capture(Node& node);

    Sprite* getSprite() const { return sprite_; }
    /// The pixels, upright.
    Image newImage();
    /// Writes a PNG file; a relative name lies in the writable folder. False when that fails.
    bool saveToFile(const std::string& name);

    void visit(Renderer& renderer) override;

private:
    class Canvas;

    Ref<Canvas> canvas_;
    Ref<Sprite> sprite_;
    bool open_ = false;
};

}  // namespace engine
