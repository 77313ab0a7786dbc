#pragma once

#include <typeinfo>

#include "engine/Engine.h"

/// Outlines, and small jobs on trees of nodes.
namespace NodeUtil {

/// A picture of the label inside an outline, placed so that it covers the label exactly. It goes behind the label or
/// instead of it, and does not follow later changes. Null for no label.
engine::RenderTexture* createStroke(engine::LabelTTF* label, float width, engine::Color3 color);
/// A picture of the sprite's outline alone.
engine::RenderTexture* createStroke(engine::Sprite* sprite, float width, engine::Color3 color, int opacity);
/// The anchor that lines an outline of this width up with its label.
engine::Point getStrokeAnchorPoint(const engine::LabelTTF* label, float width);

/// Stops the actions of the node and of its descendants, as far as they are on stage.
void AllChildStopAction(engine::Node* node);
/// The same, on stage or not.
void AllChildCompelStopAction(engine::Node* node);

/// Whether the node, at its unscaled size, reaches into the visible part of the scroll view. False for null.
bool hitcheckOfScrollViewAndCCNode(const engine::ScrollView* view, const engine::Node* node);
inline bool hitcheckOfScrollViewAndCCMenuItem(const engine::ScrollView* view, const engine::MenuItem* item) {
    return hitcheckOfScrollViewAndCCNode(view, item);
}

/// The node itself or its nearest ancestor whose class is exactly `T`; `Node::findAncestor` also takes subclasses.
template <class T>
T* SearchParntNode(engine::Node* node) {
    while (node && typeid(*node) != typeid(T)) node = node->getParent();
    return static_cast<T*>(node);
}

}  // namespace NodeUtil
