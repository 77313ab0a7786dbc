#pragma once

#include <string>

#include "engine/actions/Action.h"
#include "engine/render/Blend.h"
#include "engine/render/ShaderProgram.h"
#include "engine/render/SpriteFrame.h"
#include "engine/scene/Node.h"

namespace engine {

/// Shows a rectangle of a texture, tinted by the node's colour. Its anchor is its centre. Without a texture it draws
/// nothing, and serves as a holder of other nodes.
class Sprite : public Node, public Blendable {
public:
    static Sprite* create() { return make<Sprite>(); }
    // These answer null for a picture or frame that is missing.
    static Sprite* create(const std::string& file);
    static Sprite* create(const std::string& file, const Rect& rect);
    static Sprite* createWithTexture(Texture* texture);
    static Sprite* createWithTexture(Texture* texture, const Rect& rect);
    static Sprite* createWithSpriteFrame(SpriteFrame* frame);
    static Sprite* createWithSpriteFrameName(const std::string& name);

    Sprite();
    // Each shows the whole of what it is given; false, changing nothing, when that is missing.
    bool initWithFile(const std::string& file);
    bool initWithTexture(Texture* texture);
    bool initWithSpriteFrame(SpriteFrame* frame);
    bool initWithSpriteFrameName(const std::string& name);

    NodeKind getKind() const override { return NodeKind::Sprite; }

    /// The rectangle stays as it is.
    virtual void setTexture(Texture* texture) { texture_ = texture; }
    Texture* getTexture() const { return texture_; }
    /// Pixels from the texture's top left; also sets the content size. It may exceed a texture that repeats.
    void setTextureRect(const Rect& rect);
    const Rect& getTextureRect() const { return rect_; }
    /// Takes the frame's texture and rectangle. Null is ignored.
    virtual void setDisplayFrame(SpriteFrame* frame);
    SpriteFrame* getDisplayFrame() const { return SpriteFrame::create(texture_, rect_); }

    /// Mirrors the picture, not the children.
    void setFlipX(bool flip) { flipX_ = flip; }
    bool isFlipX() const { return flipX_; }
    void setFlipY(bool flip) { flipY_ = flip; }
    bool isFlipY() const { return flipY_; }

    /// Null is the built-in shader.
    void setShaderProgram(ShaderProgram* program) { program_ = program; }
    ShaderProgram* getShaderProgram() const { return program_; }

    void draw(Renderer& renderer) override;
    /// Draws only `part` (in fractions of the picture, from its lower left), where it lies in the whole.
    void drawPart(Renderer& renderer, const Rect& part, Color4 color) const;

private:
    Ref<Texture> texture_;
    Ref<ShaderProgram> program_;
    Rect rect_;
    bool flipX_ = false;
    bool flipY_ = false;
};

/// The colour and opacity that a node is to be drawn with.
inline Color4 displayedTint(const Node& node) {
    return {node.getDisplayedColor(), node.getDisplayedOpacity()};
}

/// Shows the frames on a sprite one after another, and leaves the last.
Action* animate(RefVector<SpriteFrame> frames, float secondsPerFrame);

}  // namespace engine
