/*
 * Links a layer to its layout's animator: it keeps the timelines' ids by name, passes their ends
 * to the callback, and withdraws as delegate on leaving the stage.
 */
#include "game/ui/layout/CCBILayer.h"

#include "game/ui/labels/NodeUtil.h"

using namespace engine;

void CCBILayer::setCCBAnimationManager(LayoutAnimator* manager) {
    sequenceIds_.clear();
    manager_ = manager;
    if (!manager) return;
    manager->setDelegate(this);
    for (const Timeline& timeline : manager->getTimelines()) sequenceIds_.emplace(timeline.name, timeline.id);
}

void CCBILayer::completedAnimationSequenceNamed(const std::string& name) {
    // Holds the animator through the loop, since the callback or the removal may release its other
    // owners.
    const Ref<LayoutAnimator> manager = manager_.get();
    if (!manager) return;
    for (const Timeline& timeline : manager->getTimelines()) {
        if (timeline.name != name) continue;
        timelineEnded_(name);
        if (removeByComplete && timeline.chainedId == Timeline::kNone) removeFromParent();
    }
}

void CCBILayer::onExit() {
    NodeUtil::AllChildStopAction(this);
    if (manager_) manager_->setDelegate(nullptr);
    Layer::onExit();
}
