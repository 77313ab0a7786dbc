/*
 * Gives a node a rectangle of a texture to show and turns it into one quad for the renderer. The
 * factories, the `init` methods and `setDisplayFrame` all end in `setTexture` and
 * `setTextureRect`, and the latter keeps the content size equal to the rectangle's. `draw` is
 * `drawPart` for the whole picture. The action at the top plays a series by calling
 * `setDisplayFrame` as its progress advances.
 */
#include "engine/render/Sprite.h"

#include <algorithm>

#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"

namespace engine {
namespace {

// Lasts `secondsPerFrame` for each frame, the last included. Each start makes a `Run` with its own
// list of references, so one action can serve several runs.
class Animate : public Action {
public:
    Animate(RefVector<SpriteFrame> frames, float secondsPerFrame)
        : Action(secondsPerFrame * static_cast<float>(frames.size())), frames_(std::move(frames)) {}

    std::unique_ptr<ActionRun> start(Node& node) const override {
        // On a node that is not a sprite the cast gives null, and the run passes without doing
        // anything.
        return std::make_unique<Run>(dynamic_cast<Sprite*>(&node), frames_);
    }

private:
    struct Run : ActionRun {
        Run(Sprite* target, RefVector<SpriteFrame> series) : sprite(target), frames(std::move(series)) {}

        void update(float progress) override {
            const int count = static_cast<int>(frames.size());
            if (!sprite || count == 0) return;
            // Of four frames, progress 0.5 picks index 2. Progress 1 would give 4, so the clamp
            // holds it at 3, the last frame.
            sprite->setDisplayFrame(frames[std::clamp(static_cast<int>(progress * count), 0, count - 1)]);
        }

        Sprite* sprite;
        RefVector<SpriteFrame> frames;
    };

    RefVector<SpriteFrame> frames_;
};

}  // namespace

Sprite* Sprite::create(const std::string& file) {
    return createWithTexture(textureCache().addImage(file));
}

Sprite* Sprite::create(const std::string& file, const Rect& rect) {
    return createWithTexture(textureCache().addImage(file), rect);
}

Sprite* Sprite::createWithTexture(Texture* texture) {
    return texture ? createWithTexture(texture, texture->getBounds()) : nullptr;
}

Sprite* Sprite::createWithTexture(Texture* texture, const Rect& rect) {
    if (!texture) return nullptr;
    Sprite* sprite = create();
    sprite->setTexture(texture);
    sprite->setTextureRect(rect);
    return sprite;
}

Sprite* Sprite::createWithSpriteFrame(SpriteFrame* frame) {
    return frame ? createWithTexture(frame->getTexture(), frame->getRect()) : nullptr;
}

Sprite* Sprite::createWithSpriteFrameName(const std::string& name) {
    return createWithSpriteFrame(spriteFrameCache().spriteFrameByName(name));
}

Sprite::Sprite() {
    Node::setAnchorPoint(anchor::Center);
}

bool Sprite::initWithFile(const std::string& file) {
    return initWithTexture(textureCache().addImage(file));
}

bool Sprite::initWithTexture(Texture* texture) {
    if (!texture) return false;
    setTexture(texture);
    setTextureRect(texture->getBounds());
    return true;
}

bool Sprite::initWithSpriteFrame(SpriteFrame* frame) {
    // Goes through the virtual `setDisplayFrame`, so a subclass that overrides it also takes part
    // here.
    if (frame) setDisplayFrame(frame);
    return frame != nullptr;
}

bool Sprite::initWithSpriteFrameName(const std::string& name) {
    return initWithSpriteFrame(spriteFrameCache().spriteFrameByName(name));
}

void Sprite::setTextureRect(const Rect& rect) {
    rect_ = rect;
    Node::setContentSize(rect.size);
}

void Sprite::setDisplayFrame(SpriteFrame* frame) {
    if (!frame) return;
    setTexture(frame->getTexture());
    setTextureRect(frame->getRect());
}

void Sprite::draw(Renderer& renderer) {
    drawPart(renderer, {0, 0, 1, 1}, displayedTint(*this));
}

// `area` is in the node's coordinates, which rise from the bottom, while `rect_` counts down from
// the texture's top.
void Sprite::drawPart(Renderer& renderer, const Rect& part, Color4 color) const {
    const Rect area(rect_.size.at(part.minX(), part.minY()),
                    {rect_.size.width * part.size.width, rect_.size.height * part.size.height});
    if (!texture_ || area.size.empty()) return;

    // With a `rect_` at 10, 20 of 40 by 80 pixels, the part {0, 0, 1, 0.25} is an area 20 high at
    // the bottom, read from y 80 to 100. Flipped vertically it starts at y 40 with height -20,
    // which reads the picture's top quarter upside down. A flip must move the origin as well as
    // negate the extent, or a part would show the wrong piece.
    const Rect pixels(flipX_ ? rect_.maxX() - area.minX() : rect_.minX() + area.minX(),
                      flipY_ ? rect_.minY() + area.maxY() : rect_.maxY() - area.maxY(),
                      flipX_ ? -area.size.width : area.size.width, flipY_ ? -area.size.height : area.size.height);
    renderer.drawQuad({texture_, getBlendFunc(), program_}, area, texture_->coordinatesOf(pixels), color);
}

Action* animate(RefVector<SpriteFrame> frames, float secondsPerFrame) {
    return make<Animate>(std::move(frames), secondsPerFrame);
}

}  // namespace engine
