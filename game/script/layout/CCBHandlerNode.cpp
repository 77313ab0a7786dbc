/*
 * Connects a layout's animator to its owner. setSceneNode makes the handler the delegate of the
 * animator, which then reports the end of a timeline to completedAnimationSequenceNamed; from
 * there the callback runs and the handler may remove itself.
 */
#include "game/script/layout/CCBHandlerNode.h"

using namespace engine;

namespace SPlayer {

void CCBHandlerNode::setSceneNode(Node* node) {
    if (animator_) animator_->setDelegate(nullptr);
    if (scene_) removeChild(scene_);
    scene_ = node;
    addChild(node);
    animator_ = LayoutAnimator::of(node);
    if (animator_) animator_->setDelegate(this);
}

void CCBHandlerNode::playTimeline(const std::string& name) {
    // hasTimeline is also the null check for animator_, which is null without a layout.
    if (hasTimeline(name)) animator_->runAnimationsForSequenceNamed(name);
}

std::string CCBHandlerNode::getRunningTimelineName() const {
    return active() ? animator_->getRunningSequenceName() : std::string();
}

void CCBHandlerNode::isAutoRemoveOnFinish(bool remove, const std::string& timelineName) {
    autoRemove_ = remove;
    autoRemoveTimeline_ = timelineName;
}

void CCBHandlerNode::setAnimationCompletedCallback(Callback<void(CCBHandlerNode*)> callback) {
    completionTarget_ = callback.target();
    completed_ = std::move(callback);
}

void CCBHandlerNode::completedAnimationSequenceNamed(const std::string& name) {
    // The callback comes first, while the handler is still in place. It can still change the
    // removal, because autoRemove_ is read after it.
    completed_(this);
    if (autoRemove_ && name == autoRemoveTimeline_) removeFromParent();
}

void CCBHandlerNode::cleanup() {
    Node::cleanup();
    // The target is often an ancestor, and the two would keep each other alive.
    completionTarget_.reset();
}

}  // namespace SPlayer
