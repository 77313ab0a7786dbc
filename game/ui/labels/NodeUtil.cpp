/*
 * Draws outlines by stamping a node many times around a circle into a render texture, and walks
 * node trees to stop actions or compare world rectangles. Both createStroke functions make a
 * texture with a margin on every side, let a Borrowed hold the node's own state, and call
 * drawAround between the texture's begin and end. For a label the text itself is then painted over
 * the ring; for a sprite only the ring is drawn.
 */
#include "game/ui/labels/NodeUtil.h"

#include <cmath>

using namespace engine;

namespace NodeUtil {
namespace {

constexpr int kLabelCopies = 12;
constexpr int kSpriteCopies = 24;

/// Draws the sprite additively in one colour on a circle, and leaves it as it was but for its position.
void drawAround(Sprite& sprite, Renderer& renderer, Point center, float radius, int copies, Color4 tint) {
    const Color4 ownTint(sprite.getColor(), sprite.getOpacity());
    const BlendFunc ownBlend = sprite.getBlendFunc();
    const auto paint = [&sprite](Color4 color, BlendFunc blend) {
        sprite.setColor(color.rgb());
        sprite.setOpacity(color.a);
        sprite.setBlendFunc(blend);
    };

    paint(tint, BlendFunc::additive());
    for (int copy = 0; copy < copies; ++copy) {
        // Twelve copies stand 30 degrees apart, 24 stand 15 apart. Copy 0 lies at (0, radius) from
        // the centre and copy 3 of 12 at (radius, 0).
        const float angle = 2 * kPi * copy / copies;
        sprite.setPosition(center + Point(std::sin(angle), std::cos(angle)) * radius);
        sprite.visit(renderer);
    }
    paint(ownTint, ownBlend);
}

/// Shows a node for as long as it lives, then gives it back its visibility and its place.
class Borrowed {
public:
    // The members below are initialised before this body runs, so visible_ holds the state from
    // before the node is shown. node_ has to stay the first of them, as the others read through
    // it.
    explicit Borrowed(Node& node) : node_(node) { node.setVisible(true); }
    ~Borrowed() {
        node_.setVisible(visible_);
        node_.setPosition(position_);
        node_.setAnchorPoint(anchor_);
    }

private:
    Node& node_;
    bool visible_ = node_.isVisible();
    Point position_ = node_.getPosition();
    Point anchor_ = node_.getAnchorPoint();
};

Size withMargin(Size size, float margin) {
    return size + Size(2 * margin, 2 * margin);
}

void stopActions(Node* node, bool offStageToo) {
    if (!node) return;
    for (Node* child : node->getChildren()) stopActions(child, offStageToo);
    if (offStageToo || node->isRunning()) node->stopAllActions();
}

Rect unscaledWorldRect(const Node& node, Size size) {
    const Point position =
        node.getParent() ? node.getParent()->convertToWorldSpace(node.getPosition()) : node.getPosition();
    return {node.isIgnoreAnchorPointForPosition() ? position : position - node.getAnchorPointInPoints(), size};
}

}  // namespace

RenderTexture* createStroke(LabelTTF* label, float width, Color3 color) {
    if (!label) return nullptr;
    const Size size = withMargin(label->getScaledSize(), width);
    RenderTexture* picture = RenderTexture::create(size);
    picture->setContentSize(size);
    picture->setPosition(label->getPosition());
    picture->setAnchorPoint(getStrokeAnchorPoint(label, width));
    picture->getSprite()->setPosition(size.center());

    const Borrowed borrowed(*label);
    // The picture has taken its position and anchor from the label above; this must come after, as
    // it overwrites the label's anchor.
    label->setAnchorPoint(anchor::Center);
    Renderer& renderer = picture->beginWithClear();
    drawAround(*label, renderer, size.center(), width, kLabelCopies, {color, label->getOpacity()});
    // drawAround leaves the label at the last copy's place on the ring.
    label->setPosition(size.center());
    label->visit(renderer);
    picture->end();
    return picture;
}

RenderTexture* createStroke(Sprite* sprite, float width, Color3 color, int opacity) {
    if (!sprite) return nullptr;
    const Size size = sprite->getContentSize();
    RenderTexture* picture = RenderTexture::create(withMargin(size, width));
    picture->setPosition(sprite->getPosition() + size.center());

    const Borrowed borrowed(*sprite);
    // The sprite is placed by its anchor, so the ring's centre is the anchor's offset plus the
    // margin.
    const Point base = sprite->getAnchorPointInPoints() + Point(width, width);
    drawAround(*sprite, picture->begin(), base, width, kSpriteCopies, {color, opacity});
    picture->end();
    return picture;
}

Point getStrokeAnchorPoint(const LabelTTF* label, float width) {
    const Size text = label->getScaledSize();
    const Size whole = withMargin(text, width);
    // An empty size would mean a division by zero below. Otherwise, text of 100 by 20 with anchor
    // (0, 0.5) and width 5 gives (5 / 110, 15 / 30).
    if (whole.empty()) return label->getAnchorPoint();
    const Point inText = text.at(label->getAnchorPoint().x, label->getAnchorPoint().y);
    return {(inText.x + width) / whole.width, (inText.y + width) / whole.height};
}

void AllChildStopAction(Node* node) {
    stopActions(node, false);
}

void AllChildCompelStopAction(Node* node) {
    stopActions(node, true);
}

bool hitcheckOfScrollViewAndCCNode(const ScrollView* view, const Node* node) {
    if (!view || !node) return false;
    return unscaledWorldRect(*view, view->getViewSize()).intersects(unscaledWorldRect(*node, node->getContentSize()));
}

}  // namespace NodeUtil
