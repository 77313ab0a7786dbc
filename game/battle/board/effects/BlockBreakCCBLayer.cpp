/*
 * Builds the flash from its layout and hides it when its timeline has run out. The reader creates
 * the layer through the registered loader and hands over the named members, after which the flare
 * can be given its picture.
 */
#include "game/battle/board/effects/BlockBreakCCBLayer.h"

#include "game/ui/layout/EffectLoaders.h"

using namespace engine;

BlockBreakCCBLayer* BlockBreakCCBLayer::load() {
    LoaderLibrary library;
    library.add("CCParticleSystemQuadForCCB", CCParticleSystemQuadForCCBLoader::loader());
    library.add("BlockBreakLayer", BlockBreakCCBLayerLoader::loader());
    return dynamic_cast<BlockBreakCCBLayer*>(LayoutReader(library).readFile("view/BlockBreak.ccbi"));
}

void BlockBreakCCBLayer::SetFlareTextuer(const std::string& file) {
    if (!flareSprite_) return;
    flareSprite_->setTexture(textureCache().addImage(file));
    flareSprite_->setBlendFunc(BlendFunc::additive());
}

void BlockBreakCCBLayer::setAnimationManager() {
    // Without this call the end of the timeline is not reported here and the layer stays visible.
    if (LayoutAnimator* animator = LayoutAnimator::of(this)) animator->setDelegate(this);
}

bool BlockBreakCCBLayer::onAssignCCBMemberVariable(const LayoutMember& member) {
    return member.assign("m_pFlareSprite", flareSprite_) || member.assign("m_pColorLayer", colorLayer_);
}

void BlockBreakCCBLayer::completedAnimationSequenceNamed(const std::string&) {
    // The layer is hidden but not removed, and it stops listening.
    setVisible(false);
    if (LayoutAnimator* animator = LayoutAnimator::of(this)) animator->setDelegate(nullptr);
}
