/*
 * Keeps one transition node for the whole process and plays a named timeline on it. play starts
 * from a fresh node, because CreateCCBITransition releases the previous one first. The node then
 * stays until Release, which UpdateAutoRelease also calls once no sequence is running.
 */
#include "game/battle/flow/scene/SingletonCCBITransition.h"

#include "game/ui/layout/CCBManager.h"

using namespace engine;

SingletonCCBITransition* SingletonCCBITransition::GetInstance() {
    static auto* instance = new SingletonCCBITransition;
    return instance;
}

CCBILayer* SingletonCCBITransition::CreateCCBITransition() {
    Release();
    return node_ = CCBManager::getInstance()->readFile("view/Transition/Transition.ccbi");
}

void SingletonCCBITransition::play(Node* parent, const std::string& timeline, Callback<> finished) {
    CCBILayer* node = CreateCCBITransition();
    LayoutAnimator* animator = node ? node->getCCBAnimationManager() : nullptr;
    if (!animator || !animator->hasTimeline(timeline)) {
        Release();
        return finished();
    }
    parent->addChild(node, kZOrder);
    node->setTimelineEndCallback(finished);
    animator->runAnimationsForSequenceNamed(timeline);
}

void SingletonCCBITransition::Release() {
    elapsed_ = 0;
    // The member is emptied before the node is removed, so a nested Release finds null and
    // returns. The local reference keeps the node alive through both calls below.
    const Ref<CCBILayer> node = std::move(node_);
    if (!node) return;
    node->stopAllActions();
    node->removeFromParent();
}

void SingletonCCBITransition::UpdateAutoRelease(float dt) {
    if (!node_) return;
    const LayoutAnimator* animator = node_->getCCBAnimationManager();
    if (animator && !animator->getRunningSequenceName().empty()) {
        elapsed_ += dt;
    } else {
        Release();
    }
}
