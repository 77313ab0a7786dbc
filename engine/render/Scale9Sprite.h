#pragma once

#include <string>

#include "engine/render/Blend.h"
#include "engine/render/SpriteFrame.h"
#include "engine/scene/Node.h"

namespace engine {

/// A frame picture that fills any content size: its corners keep their size, its edges and its middle stretch. It
/// starts at the picture's size, with its anchor at its centre.
class Scale9Sprite : public Node, public Blendable {
public:
    /// `capInsets` is the part that stretches, in pixels from the picture's top left; the middle third when empty.
    /// These answer null for a picture or frame that is missing.
    static Scale9Sprite* create(const std::string& file, const Rect& capInsets = {});
    static Scale9Sprite* createWithSpriteFrame(SpriteFrame* frame, const Rect& capInsets = {});
    static Scale9Sprite* createWithSpriteFrameName(const std::string& name, const Rect& capInsets = {});

    Scale9Sprite();

    /// Also returns the content size to the picture's.
    void setSpriteFrame(SpriteFrame* frame);
    SpriteFrame* getSpriteFrame() const { return frame_; }
    Size getOriginalSize() const { return frame_ ? frame_->getRect().size : Size(); }
    void setCapInsets(const Rect& capInsets) { capInsets_ = capInsets; }

    void draw(Renderer& renderer) override;

private:
    Ref<SpriteFrame> frame_;
    Rect capInsets_;
};

}  // namespace engine
