#include "game/shop/gacha/BaseGachaLayer.h"

#include "game/collection/detail/MonsterDetailLayer.h"
#include "game/data/files/ImageStore.h"
#include "game/data/network/LoadingLayer.h"
#include "game/data/player/UserModel.h"
#include "game/shop/gacha/GachaAnimations.h"
#include "game/ui/audio/AudioManager.h"
#include "game/ui/layout/CCBManager.h"
#include "game/ui/text/LocalizedString.h"
#include "game/ui/widgets/SpriteUtil.h"

using namespace engine;

namespace {

constexpr int kReadyActionTag = 4510;

}  // namespace

BaseGachaLayer* BaseGachaLayer::createWithGrimoireModel(Closed closed, GrimoireModel* grimoire) {
    auto* layer = autoreleased(new BaseGachaLayer());
    return layer->initWithGrimoireModel(std::move(closed), grimoire) ? layer : nullptr;
}

BaseGachaLayer* BaseGachaLayer::createWithGrimoireList(Closed closed, const RefVector<GrimoireModel>& grimoires) {
    auto* layer = autoreleased(new BaseGachaLayer());
    return layer->initWithGrimoireList(std::move(closed), grimoires) ? layer : nullptr;
}

BaseGachaLayer::~BaseGachaLayer() = default;

const BaseGachaLayer::Style& BaseGachaLayer::style() const {
    static constexpr Style kStyle{CCBIBaseGachaAnimation::kClassName, "view/Gacha/FriendGacha.ccbi",
                                  "view/Gacha/FriendGacha_LS.ccbi", 10};
    return kStyle;
}

bool BaseGachaLayer::initWithGrimoireModel(Closed closed, GrimoireModel* grimoire) {
    if (!grimoire || !begin(std::move(closed))) return false;
    listMode_ = false;
    single_ = grimoire;
    preload();
    return true;
}

bool BaseGachaLayer::initWithGrimoireList(Closed closed, const RefVector<GrimoireModel>& grimoires) {
    if (grimoires.empty() || !begin(std::move(closed))) return false;
    listMode_ = true;
    list_ = grimoires;
    preload();
    return true;
}

bool BaseGachaLayer::begin(Closed closed) {
    if (!Layer::init()) return false;
    // A reveal is never cut short by the return to the title at a change of day.
    UserModel::getInstance()->setCanTimeout(false);
    closed_ = std::move(closed);
    index_ = 0;
    ready_ = false;
    // Single touches, which the layer claims without swallowing.
    enableTouch(kTouchPriority, false);
    return true;
}

/// Every picture of the draw is read before the first timeline starts, so that no touch waits for storage.
void BaseGachaLayer::preload() {
    const auto load = [this](const GrimoireModel* grimoire) {
        pictures_.push_back(textureCache().addImage(ImageStore::getGirlImage(grimoire->getTargetId())));
        preloadShown(pictures_.back());
        preloadShown(SpriteUtil::rarityPlate(grimoire->getRare()));
    };
    if (listMode_) {
        for (const GrimoireModel* grimoire : list_) load(grimoire);
    } else {
        load(single_);
    }
}

/// What the timelines show is handed to GL at the end of the frame in which the reveal is made and laid out, while
/// the draw's answer is taken in, so that no frame of the reveal waits for a picture to be decoded.
void BaseGachaLayer::preloadShown(Texture* texture) {
    if (!texture || std::ranges::find(shown_, texture, &Ref<Texture>::get) != shown_.end()) return;
    shown_.push_back(texture);
    Renderer::shared().preload(*texture);
}

GrimoireModel* BaseGachaLayer::currentGrimoire() const {
    if (!listMode_) return single_;
    return index_ < std::ssize(list_) ? list_[index_].get() : nullptr;
}

Texture* BaseGachaLayer::currentPicture() const {
    const int at = listMode_ ? index_ : 0;
    return at < std::ssize(pictures_) ? pictures_[at].get() : nullptr;
}

void BaseGachaLayer::setFooter(Node* footer) {
    footer_ = footer;
    if (footer) footer->setVisible(false);
}

// ---- Layout

void BaseGachaLayer::layOut() {
    // The layout pass runs at the entry as well as at a turn; only a turn starts the grimoire again.
    const bool landscape = isWindowLandscape();
    if (shownLandscape_ == landscape) return;
    shownLandscape_ = landscape;
    GrimoireModel* grimoire = currentGrimoire();
    if (!grimoire) return;
    setAnimation(grimoire);
    for (const Ref<Texture>& texture : texturesOf(*this)) preloadShown(texture);
    // The other orientation's pictures are decoded beside the frames too, so that a turn of the window finds them.
    if (!std::exchange(turnPreloaded_, true)) {
        if (CCBIBaseGachaAnimation* turned = readRevealNode(!landscape)) {
            for (const Ref<Texture>& texture : texturesOf(*turned)) preloadShown(texture);
        }
    }
    if (index_ == 0) {
        startAnimation(grimoire);
    } else {
        startContinueAnimation(grimoire);
    }
}

CCBIBaseGachaAnimation* BaseGachaLayer::readRevealNode(bool landscape) {
    CCBManager* layouts = CCBManager::getInstance();
    layouts->addLoader(style().className, CCBILayerLoader<CCBIBaseGachaAnimation>::loader());
    return layouts->readFile<CCBIBaseGachaAnimation>(landscape ? style().landscapeFile : style().portraitFile);
}

void BaseGachaLayer::setAnimation(GrimoireModel* grimoire) {
    removeAllChildren(true);
    reveal_ = readRevealNode(isWindowLandscape());
    if (!reveal_) return;
    addChild(reveal_);
    setParticle();

    if (Texture* plate = SpriteUtil::rarityPlate(grimoire->getRare())) {
        SpriteUtil::showTexture(reveal_->getRareStringSprite(), plate);
        SpriteUtil::showTexture(reveal_->getRareStringAddSprite(), plate);
    }
    if (Texture* picture = currentPicture()) {
        SpriteUtil::showTexture(reveal_->getGrimoireSprite(), picture);
        SpriteUtil::showTexture(reveal_->getGrimoireFlashSprite(), picture);
    }
}

void BaseGachaLayer::startAnimation(GrimoireModel* grimoire) {
    runTimeline(firstTimeline(grimoire), kFirstReadySeconds);
    playJingle(true);
}

void BaseGachaLayer::startContinueAnimation(GrimoireModel* grimoire) {
    runTimeline(nextTimeline(grimoire), kNextReadySeconds);
    playJingle(!std::exchange(continuedOnce_, true));
}

void BaseGachaLayer::runTimeline(const std::string& name, float readySeconds) {
    if (reveal_) reveal_->getCCBAnimationManager()->runAnimationsForSequenceNamed(name);
    // An action of the layer: a reveal removed early never becomes ready, and a new timeline replaces the wait.
    ready_ = false;
    stopActionByTag(kReadyActionTag);
    runAction(
        sequence(delay(readySeconds), call(bind(this, &BaseGachaLayer::didShownGrimoire)))->setTag(kReadyActionTag));
}

void BaseGachaLayer::playJingle(bool stopAll) {
    if (stopAll) {
        audio().stopAllEffects();
    } else {
        audio().stopEffect(jingle_);
    }
    jingle_ = AudioManager::getInstance()->playSE(kJingle);
}

// ---- Touches

bool BaseGachaLayer::onTouchBegan(const Touch&) {
    if (!ready_) return true;
    ready_ = false;
    if (listMode_ && ++index_ < std::ssize(list_)) {
        GrimoireModel* next = list_[index_];
        setAnimation(next);
        startContinueAnimation(next);
        return true;
    }
    openDetail();
    return true;
}

void BaseGachaLayer::openDetail() {
    const Ref<BaseGachaLayer> self = this;
    willOpenDetail();
    Node* parent = getParent();
    MonsterDetailLayer* detail = MonsterDetailLayer::create();
    if (detail && parent) {
        detail->setEndCallback(detailEnded_);
        if (listMode_) {
            detail->showBookDetail(list_);
        } else {
            detail->showBookDetail(static_cast<BookComModel*>(single_.get()), true);
        }
        parent->addChild(detail, LoadingLayer::kZOrder - style().detailDepthBelowOverlay);
    }
    closed_(detail);
    removeFromParent();
    setVisible(false);
    UserModel::getInstance()->setCanTimeout(true);
}
