/*
 * Plays the fusion in which an evolution's base turns into its result, by filling in the hooks of
 * BaseGachaLayer. Creation loads the base's picture and hides the header and the tab menu;
 * setAnimation reads the layout for the window's orientation and puts both pictures on it, and
 * startAnimation runs it with its jingle. willOpenDetail shows again what creation hid, so the two
 * have to stay paired.
 */
#include "game/collection/evolution/GrimoireEvolutionAnimationLayer.h"

#include "game/data/files/ImageStore.h"
#include "game/home/shell/HeaderLayer.h"
#include "game/home/shell/TabMenuLayer.h"
#include "game/ui/audio/AudioManager.h"
#include "game/ui/layout/CCBManager.h"
#include "game/ui/text/LocalizedString.h"
#include "game/ui/widgets/SpriteUtil.h"

using namespace engine;

namespace {

constexpr float kReadySeconds = 1;

/// Hands the named sprite to the setter. A node of another class is logged and leaves the member empty.
bool bindSprite(const LayoutMember& member, const char* name, CCBIBaseEvolutionAnimation* owner,
                void (CCBIBaseEvolutionAnimation::*setter)(Sprite*)) {
    Sprite* sprite = nullptr;
    if (!member.assign(name, sprite)) return false;
    (owner->*setter)(sprite);
    return true;
}

void showShell(bool visible) {
    TabMenuLayer::getInstance()->setVisible(visible);
    HeaderLayer::getInstance()->setVisible(visible);
}

}  // namespace

bool CCBIBaseEvolutionAnimation::onAssignCCBMemberVariable(const LayoutMember& member) {
    using Self = CCBIBaseEvolutionAnimation;
    // The chain stops at the first name that matches, so one layout member reaches one setter.
    // False means that the member is none of these seven.
    return bindSprite(member, "before_grimoire", this, &Self::setBeforeSprite) ||
           bindSprite(member, "before_grimoire_flash", this, &Self::setBeforeFlashSprite) ||
           bindSprite(member, "after_grimoire", this, &Self::setAfterSprite) ||
           bindSprite(member, "after_grimoire_flash", this, &Self::setAfterFlashSprite) ||
           bindSprite(member, "RaretySuperRare", this, &Self::setRareStringSprite) ||
           bindSprite(member, "RaretySuperRare_Add", this, &Self::setRareStringAddSprite) ||
           bindSprite(member, "RaretySuperRare_Diffusion", this, &Self::setRareStringDiffusionSprite);
}

GrimoireEvolutionAnimationLayer* GrimoireEvolutionAnimationLayer::createWithGrimoireModel(GrimoireModel* base,
                                                                                          GrimoireModel* result,
                                                                                          Closed ended) {
    auto* layer = autoreleased(new GrimoireEvolutionAnimationLayer());
    return layer->initWithGrimoireModel(base, result, std::move(ended)) ? layer : nullptr;
}

bool GrimoireEvolutionAnimationLayer::initWithGrimoireModel(GrimoireModel* base, GrimoireModel* result, Closed ended) {
    if (!base || !BaseGachaLayer::initWithGrimoireModel(std::move(ended), result)) return false;
    base_ = base;
    basePicture_ = textureCache().addImage(ImageStore::getGirlImage(base->getTargetId()));
    // Comes last, so that a creation that fails leaves the header and the tab menu as they were:
    // no fusion would follow to show them again.
    showShell(false);
    return true;
}

void GrimoireEvolutionAnimationLayer::setAnimation(GrimoireModel* result) {
    // Takes down an earlier layout, so that a further call replaces the fusion instead of laying a
    // second one over it.
    removeAllChildren(true);
    CCBManager* layouts = CCBManager::getInstance();
    // The loader has to be known before the file is read, since it makes the root named "Fusion"
    // the class whose sprites are filled below.
    layouts->addLoader(CCBIBaseEvolutionAnimation::kClassName, CCBILayerLoader<CCBIBaseEvolutionAnimation>::loader());
    // Without its layout the fusion shows nothing, and a touch still ends it.
    fusion_ = layouts->readFile<CCBIBaseEvolutionAnimation>(isWindowLandscape() ? "view/Gacha/Fusion_LS.ccbi"
                                                                                : "view/Gacha/Fusion.ccbi");
    if (!fusion_) return;
    addChild(fusion_);
    // Without a plate for the rarity, the three sprites stay as the layout has them.
    if (Texture* plate = SpriteUtil::rarityPlate(result->getRare())) {
        for (Sprite* sprite : {fusion_->getRareStringSprite(), fusion_->getRareStringAddSprite(),
                               fusion_->getRareStringDiffusionSprite()}) {
            SpriteUtil::showTexture(sprite, plate);
        }
    }
    SpriteUtil::showTexture(fusion_->getBeforeSprite(), basePicture_);
    SpriteUtil::showTexture(fusion_->getBeforeFlashSprite(), basePicture_);
    SpriteUtil::showTexture(fusion_->getAfterSprite(), currentPicture());
    SpriteUtil::showTexture(fusion_->getAfterFlashSprite(), currentPicture());
}

void GrimoireEvolutionAnimationLayer::startAnimation(GrimoireModel*) {
    // Timed on this layer and not on the layout, so didShownGrimoire is called after the second
    // even when fusion_ is null.
    runAction(sequence(delay(kReadySeconds), call(bind(this, &GrimoireEvolutionAnimationLayer::didShownGrimoire))));
    if (fusion_) fusion_->getCCBAnimationManager()->runAnimationsForSequenceNamed("Start");
    // Has to come before the jingle, which it would otherwise cut off too.
    audio().stopAllEffects();
    AudioManager::getInstance()->playSE(kJingle);
}

void GrimoireEvolutionAnimationLayer::willOpenDetail() {
    CCAndroidLayer::setStopChocoFlag(false);
    showShell(true);
}
