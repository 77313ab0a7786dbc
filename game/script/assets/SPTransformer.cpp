/*
 * Picks the part of an entry that fits the orientation and sets the node's properties from its
 * number lists; properties that the entry does not name keep their values.
 */
#include "game/script/assets/SPTransformer.h"

using namespace engine;

namespace SPlayer {

void SPTransformer::applyTransform(Node* node, DEVICE_ORIENTATION orientation) const {
    transformNode(node, entry_.getDictionary(orientation == DEVICE_ORIENTATION::Portrait ? "Portrait" : "Landscape"));
}

void SPTransformer::transformNode(Node* node, const Dictionary& transform) {
    for (const auto& [key, value] : transform) {
        const Array& numbers = value.asArray();
        // Rotation and visibility need one number, the other keys two: a "scale" of one number is
        // skipped.
        if (numbers.size() < (key == "rotation" || key == "visible" ? 1u : 2u)) continue;
        const Point pair{numbers[0].asFloat(), numbers[1].asFloat()};

        if (key == "position") node->setPosition(pair);
        if (key == "scale") node->setScale(pair.x, pair.y);
        if (key == "skew") node->setSkew(pair.x, pair.y);
        if (key == "rotation") node->setRotation(numbers[0].asFloat());
        if (key == "visible") node->setVisible(numbers[0].asInt() != 0);
        if (key == "anchor") {
            // A node that ignores its anchor for positioning, as layers do by default, would
            // otherwise not shift with the new anchor.
            node->setIgnoreAnchorPointForPosition(false);
            node->setAnchorPoint(pair);
        }
    }
}

}  // namespace SPlayer
