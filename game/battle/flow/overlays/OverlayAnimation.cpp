/*
 * Reads an animation layout and follows it to its end. readRoot registers the loaders, then makes
 * the root its animator's delegate; finish marks it done and hides it, but leaves removal to the
 * owner.
 */
#include "game/battle/flow/overlays/OverlayAnimation.h"

#include "game/ui/layout/CCBManager.h"
#include "game/ui/layout/EffectLoaders.h"

using namespace engine;

OverlayAnimation* OverlayAnimation::readRoot(const std::string& file, const std::string& className, NodeLoader* loader,
                                             LoaderLibrary loaders) {
    loaders.add("CCParticleSystemQuadForCCB", CCParticleSystemQuadForCCBLoader::loader());
    loaders.add(className, loader);
    // The cast also gives null for a root of another type, which is reported like an unreadable
    // file.
    auto* root = dynamic_cast<OverlayAnimation*>(LayoutReader(loaders).readFile(file));
    if (!root) {
        reportUnreadableLayout(className, file);
        return nullptr;
    }
    root->setAnimationManager();
    return root;
}

void OverlayAnimation::setAnimationManager() {
    LayoutAnimator* animator = LayoutAnimator::of(this);
    animator->setDelegate(this);
    // Without a timeline that plays by itself, no end would ever be reported.
    if (animator->getRunningSequenceName().empty()) finish();
}

void OverlayAnimation::finish() {
    finished_ = true;
    setVisible(false);
    // Once detached, the layer gets no further reports from the animator.
    LayoutAnimator::of(this)->setDelegate(nullptr);
}
