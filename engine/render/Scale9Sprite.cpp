/*
 * Cuts a frame's picture into a grid of three by three and draws each cell as its own quad,
 * stretched to the current content size. The factories gather in `createWithSpriteFrame`, which
 * sets the frame and the insets. Nothing is sliced until `draw`, which computes the grid anew each
 * time, so the size, frame and insets may change in any order between draws.
 */
#include "engine/render/Scale9Sprite.h"

#include <array>

#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace engine {
namespace {

/// The four edges of the three slices along one axis.
struct Slices {
    std::array<float, 4> source;
    std::array<float, 4> target;
};

/// Corners that do not fit shrink in proportion.
Slices slice(float pictureLength, float middleStart, float middleEnd, float length) {
    // `corners` is the length of both outer slices together. A picture of 30 with its middle from
    // 10 to 20 has corners of 20: at length 100 the target edges are 0, 10, 90, 100; at length 10
    // `shrink` is 0.5 and they are 0, 5, 5, 10, which leaves no middle.
    const float corners = middleStart + pictureLength - middleEnd;
    const float shrink = corners > length ? length / corners : 1;
    return {{0, middleStart, middleEnd, pictureLength},
            {0, middleStart * shrink, length - (pictureLength - middleEnd) * shrink, length}};
}

}  // namespace

Scale9Sprite* Scale9Sprite::create(const std::string& file, const Rect& capInsets) {
    return createWithSpriteFrame(SpriteFrame::create(file), capInsets);
}

Scale9Sprite* Scale9Sprite::createWithSpriteFrame(SpriteFrame* frame, const Rect& capInsets) {
    if (!frame) return nullptr;
    auto* sprite = make<Scale9Sprite>();
    sprite->setSpriteFrame(frame);
    sprite->setCapInsets(capInsets);
    return sprite;
}

Scale9Sprite* Scale9Sprite::createWithSpriteFrameName(const std::string& name, const Rect& capInsets) {
    return createWithSpriteFrame(spriteFrameCache().spriteFrameByName(name), capInsets);
}

Scale9Sprite::Scale9Sprite() {
    Node::setAnchorPoint(anchor::Center);
}

void Scale9Sprite::setSpriteFrame(SpriteFrame* frame) {
    frame_ = frame;
    setContentSize(getOriginalSize());
}

void Scale9Sprite::draw(Renderer& renderer) {
    const Size size = getContentSize();
    if (!frame_ || size.empty()) return;

    const Rect& picture = frame_->getRect();
    const Rect middle =
        capInsets_.size.empty() ? Rect(picture.size.at(1.f / 3, 1.f / 3), picture.size / 3) : capInsets_;
    const Slices x = slice(picture.size.width, middle.minX(), middle.maxX(), size.width);
    const Slices y = slice(picture.size.height, middle.minY(), middle.maxY(), size.height);
    Texture* texture = frame_->getTexture();
    const Color4 tint = displayedTint(*this);

    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            // Rows count from the picture's top but node coordinates rise from the bottom, so a
            // row's lower edge is the height less its end.
            const Rect area(x.target[column], size.height - y.target[row + 1], x.target[column + 1] - x.target[column],
                            y.target[row + 1] - y.target[row]);
            // The slices are relative to the picture, which may lie anywhere in its texture.
            const Rect pixels(picture.minX() + x.source[column], picture.minY() + y.source[row],
                              x.source[column + 1] - x.source[column], y.source[row + 1] - y.source[row]);
            if (area.size.empty()) continue;
            renderer.drawQuad({texture, getBlendFunc()}, area, texture->coordinatesOf(pixels), tint);
        }
    }
}

}  // namespace engine
