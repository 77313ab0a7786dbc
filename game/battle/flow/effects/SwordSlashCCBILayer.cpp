/*
 * Ends a sword trail with its first finished timeline; the removal comes last, since it may free
 * the layer.
 */
#include "game/battle/flow/effects/SwordSlashCCBILayer.h"

using namespace engine;

void SwordSlashCCBILayer::setAnimationManager() {
    if (LayoutAnimator* animator = LayoutAnimator::of(this)) animator->setDelegate(this);
}

void SwordSlashCCBILayer::completedAnimationSequenceNamed(const std::string&) {
    setVisible(false);
    LayoutAnimator::of(this)->setDelegate(nullptr);
    removeFromParent();
}
