/*
 * Draws the stencil into a mask and then the node's content through it. As the stencil is not a
 * child, entering, leaving and clean-up are passed on to it here.
 */
#include "engine/render/ClippingNode.h"

#include "engine/render/Renderer.h"

namespace engine {

void ClippingNode::setStencil(Node* stencil) {
    if (stencil_ && isRunning()) stencil_->onExit();
    stencil_ = stencil;
    if (stencil_ && isRunning()) stencil_->onEnter();
}

void ClippingNode::onEnter() {
    Node::onEnter();
    if (stencil_ && !stencil_->isRunning()) stencil_->onEnter();
}

void ClippingNode::onExit() {
    if (stencil_ && stencil_->isRunning()) stencil_->onExit();
    Node::onExit();
}

void ClippingNode::cleanup() {
    if (stencil_) stencil_->cleanup();
    Node::cleanup();
}

void ClippingNode::visit(Renderer& renderer) {
    if (!stencil_ || !isVisible()) return Node::visit(renderer);
    // Pushed before the mask, so that stencil and content share this node's coordinates.
    renderer.pushTransform(getTransformToParent());
    renderer.beginMask(alphaThreshold_);
    stencil_->visit(renderer);
    renderer.endMask();
    visitContent(renderer);
    renderer.popMask();
    renderer.popTransform();
}

}  // namespace engine
