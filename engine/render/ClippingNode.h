#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// Shows its children only where its stencil would draw. The stencil stands in this node's coordinates and is not a
/// child. Clipping nodes may be nested.
class ClippingNode : public Node {
public:
    static ClippingNode* create(Node* stencil = nullptr) { return make<ClippingNode>(stencil); }
    explicit ClippingNode(Node* stencil) : stencil_(stencil) {}

    /// Without one nothing is clipped.
    void setStencil(Node* stencil);
    Node* getStencil() const { return stencil_; }
    /// A pixel of the stencil's pictures counts when its alpha, from 0 to 1, reaches this.
    void setAlphaThreshold(float threshold) { alphaThreshold_ = threshold; }

    void onEnter() override;
    void onExit() override;
    void cleanup() override;
    void visit(Renderer& renderer) override;

private:
    Ref<Node> stencil_;
    float alphaThreshold_ = 0.5f;
};

}  // namespace engine
