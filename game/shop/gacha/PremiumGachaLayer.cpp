/*
 * Plays the reveal of a premium draw by filling the hooks of BaseGachaLayer: which layout is read,
 * which timeline runs and what is done before the detail screen opens. Both factories go through
 * an init that reports a screen view, one name for a single grimoire and another for a list, and
 * then leaves the work to the base class. The grimoire's rarity alone chooses between the plain
 * timelines and those ending in R5.
 */
#include "game/shop/gacha/PremiumGachaLayer.h"

#include "game/app/social/GAIWrapper.h"
#include "game/shop/gacha/GachaAnimations.h"
#include "game/ui/layout/CCBManager.h"
#include "game/ui/text/LocalizedString.h"

using namespace engine;
using GAISupport::GAIWrapper;

// The layer is autoreleased before its init, so when that fails null can be returned without
// deleting anything here.
PremiumGachaLayer* PremiumGachaLayer::createWithGrimoireModel(Closed closed, GrimoireModel* grimoire) {
    auto* layer = autoreleased(new PremiumGachaLayer());
    return layer->initWithGrimoireModel(std::move(closed), grimoire) ? layer : nullptr;
}

PremiumGachaLayer* PremiumGachaLayer::createWithGrimoireList(Closed closed, const RefVector<GrimoireModel>& grimoires) {
    auto* layer = autoreleased(new PremiumGachaLayer());
    return layer->initWithGrimoireList(std::move(closed), grimoires) ? layer : nullptr;
}

bool PremiumGachaLayer::initWithGrimoireModel(Closed closed, GrimoireModel* grimoire) {
    GAIWrapper::sendView("Gacha/Premium");
    return BaseGachaLayer::initWithGrimoireModel(std::move(closed), grimoire);
}

bool PremiumGachaLayer::initWithGrimoireList(Closed closed, const RefVector<GrimoireModel>& grimoires) {
    GAIWrapper::sendView("Gacha/Eleven");
    return BaseGachaLayer::initWithGrimoireList(std::move(closed), grimoires);
}

const BaseGachaLayer::Style& PremiumGachaLayer::style() const {
    static constexpr Style kStyle{CCBIPremiumGachaAnimation::kClassName, "view/Gacha/PremiumGacha.ccbi",
                                  "view/Gacha/PremiumGacha_LS.ccbi", 1};
    return kStyle;
}

CCBIBaseGachaAnimation* PremiumGachaLayer::readRevealNode(bool landscape) {
    CCBManager* layouts = CCBManager::getInstance();
    // The loader has to be registered under the layout's class name before the file is read.
    layouts->addLoader(style().className, CCBILayerLoader<CCBIPremiumGachaAnimation>::loader());
    return layouts->readFile<CCBIPremiumGachaAnimation>(landscape ? style().landscapeFile : style().portraitFile);
}

void PremiumGachaLayer::setAnimation(GrimoireModel* grimoire) {
    BaseGachaLayer::setAnimation(grimoire);
    auto* reveal = dynamic_cast<CCBIPremiumGachaAnimation*>(getRevealNode());
    Sprite* diffusion = reveal ? reveal->getRareStringDiffusionSprite() : nullptr;
    Sprite* plate = reveal ? reveal->getRareStringSprite() : nullptr;
    // The diffusion borrows the texture that the plate holds after the base class's step, so that
    // step must come first. The rectangle is set as well, so that the whole of the new texture
    // shows.
    if (diffusion && plate && plate->getTexture()) {
        diffusion->setTexture(plate->getTexture());
        diffusion->setTextureRect(plate->getTexture()->getBounds());
    }
}

// A rarity of 5 gives "StartR5", while 4 gives "Start".
std::string PremiumGachaLayer::firstTimeline(const GrimoireModel* grimoire) const {
    return grimoire->getRare() == kTopRarity ? "StartR5" : "Start";
}

std::string PremiumGachaLayer::nextTimeline(const GrimoireModel* grimoire) const {
    return grimoire->getRare() == kTopRarity ? "GetEntryR5" : "GetEntry";
}

void PremiumGachaLayer::willOpenDetail() {
    CCAndroidLayer::setStopChocoFlag(false);
}
