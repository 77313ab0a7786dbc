#include "game/tutorial/opening/GrimoiresPagerSelectorLayer.h"

#include <filesystem>

#include "game/app/ErrorReportWrapper.h"
#include "game/collection/party/CCCancelableMenu.h"
#include "game/data/files/ImageStore.h"
#include "game/tutorial/opening/OpeningLook.h"
#include "game/ui/labels/LabelFactory.h"
#include "game/ui/text/LocalizedString.h"
#include "game/ui/widgets/SpriteUtil.h"

using namespace engine;

namespace {

enum Depth { kBackgroundZ = -20, kDimmerZ = -10, kFrameZ = 300 };

constexpr uint8_t kDimmerOpacity = 128;
constexpr float kFadeSeconds = 0.2f;
constexpr float kShineInterval = 2;
constexpr int kPortraitAttempts = 3;
constexpr int kFadeTag = 71;

constexpr const char* kAttributeIcons[] = {"stateless/Base/attr_Red.png", "stateless/Base/attr_Blue.png",
                                           "stateless/Base/attr_Green.png", "stateless/Base/attr_Yellow.png",
                                           "stateless/Base/attr_Purple.png"};

/// The places of the frames and what they hold, which differ only in numbers between the orientations.
struct Layout {
    Size infoFrame;
    Point infoFrameAt;  ///< As fractions of the window.
    Size nameFrame;
    float nameFrameAbove;
    Point attributeAt;
    Point nameAt;
    Point descriptionAt;
    Size descriptionBox;
};

constexpr Layout kPortrait{{590, 230}, {0.5f, 0.2f}, {590, 35}, 37, {55, 180}, {85, 155}, {30, 30}, {530, 115}};
constexpr Layout kLandscape{{460, 263}, {0.25f, 0.5f}, {460, 35}, 54, {55, 213}, {85, 188}, {30, 30}, {400, 148}};

Color4F auraColor(ColorAttribute color) {
    switch (color) {
        case kColorBlue: return {0, 0, 1, 1};
        case kColorGreen: return {0, 1, 0, 0.1f};
        default: return {0.76f, 0.25f, 0.12f, 0.1f};
    }
}

Sprite* loadPortrait(const GrimoireModel& model) {
    for (int attempt = 0; attempt < kPortraitAttempts; ++attempt) {
        // Each attempt fetches again what is missing from the cache.
        const std::string path = ImageStore::getGirlImage(model.getTargetId());
        if (Sprite* portrait = Sprite::create(path)) return portrait;
        // Only a damaged copy in the cache goes; a packaged placeholder is never deleted.
        if (path != ImageStore::getGrimoireCachePath(model.getTargetId())) break;
        std::error_code ignored;
        std::filesystem::remove(path, ignored);
    }
    ErrorReportWrapper::create()->sendErrorToServer(
        "GrimoiresPagerSelectorLayer::getPagerItemLayer(unsigned int index, GrimoireModel *model)", "0",
        "fail load image, id : %d", model.getTargetId());
    return nullptr;
}

}  // namespace

bool GrimoiresPagerSelectorLayer::init() {
    if (!AbstPagerSelectorLayer::init()) return false;
    dimmer_ = LayerColor::create({0, 0, 0, kDimmerOpacity});
    addChild(dimmer_, kDimmerZ);

    infoFrame_ = SpriteUtil::createScalableSprite(FrameType::BBlack);
    addChild(infoFrame_, kFrameZ);
    attribute_ = infoFrame_->add(Sprite::create(kAttributeIcons[0]), {});
    name_ = infoFrame_->add(LabelFactory::create("", 37, {430, 45}, TextAlign::Left), {});
    name_->setAnchorPoint(anchor::BottomLeft);
    description_ = infoFrame_->add(LabelFactory::create("", 32, {530, 115}, TextAlign::Left), {});
    description_->setAnchorPoint(anchor::BottomLeft);
    nameFrame_ = SpriteUtil::createScalableSprite(FrameType::BBorder);
    addChild(nameFrame_, kFrameZ - 1);
    return true;
}

void GrimoiresPagerSelectorLayer::setPortraitLayout() {
    AbstPagerSelectorLayer::setPortraitLayout();
    layOut(false);
}

void GrimoiresPagerSelectorLayer::setLandscapeLayout() {
    AbstPagerSelectorLayer::setLandscapeLayout();
    layOut(true);
}

void GrimoiresPagerSelectorLayer::layOut(bool landscape) {
    const Size window = winSize();
    if (background_) background_->removeFromParent();
    background_ = opening::addStreet(this, kBackgroundZ);
    dimmer_->setContentSize(window);

    const Layout& layout = landscape ? kLandscape : kPortrait;
    infoFrame_->setContentSize(layout.infoFrame);
    const Point info = window.at(layout.infoFrameAt.x, layout.infoFrameAt.y);
    infoFrame_->setPosition(info);
    nameFrame_->setContentSize(layout.nameFrame);
    nameFrame_->setPosition(info + Point(0, layout.nameFrameAbove));
    attribute_->setPosition(layout.attributeAt);
    name_->setPosition(layout.nameAt);
    description_->setPosition(layout.descriptionAt);
    description_->setDimensions(layout.descriptionBox);

    if (landscape && arrowMenu && nextArrow && previousArrow) {
        // The starter stands in the right half, beside the frame, and the arrows flank it.
        const float offset = window.width / 4 - 25;
        arrowMenu->setContentSize({window.width * 0.75f, window.height});
        nextArrow->setPositionX(window.width / 4 + offset);
        previousArrow->setPositionX(window.width / 4 - offset);
    }
}

void GrimoiresPagerSelectorLayer::setPagerLandscapeLayout() {
    AbstPagerSelectorLayer::setPagerLandscapeLayout();
    if (pager) pager->setPagesIndicatorPosition({winSize().width * 0.75f, std::ceil(winSize().height / 8.8f)});
}

Node* GrimoiresPagerSelectorLayer::getPagerItemLayer(unsigned, GrimoireModel* model) {
    Node* page = Node::create();
    Sprite* portrait = loadPortrait(*model);
    if (!portrait) return page;

    if (ParticleSystem* aura = ParticleSystem::create("battle/particle/AttackRed.plist")) {
        aura->setDuration(-1);
        aura->setStartColor(auraColor(model->getColorAttr()));
        aura->setEndColor(auraColor(model->getColorAttr()));
        aura->settings().startColor.variance = {0, 0, 0, 0.54f};
        aura->setVisible(false);
        page->addChild(aura, 0, kAuraTag);
    }
    Sprite* shine = Sprite::createWithTexture(portrait->getTexture());
    shine->setOpacity(0);
    shine->setBlendFunc(BlendFunc::additive());
    page->addChild(shine, 2, kShineTag);
    page->addChild(portrait, 1, kPortraitTag);
    return page;
}

void GrimoiresPagerSelectorLayer::setPagerItemLayerPortraitLayout(unsigned, Node* page, Size pageSize) {
    // The portrait stands above the information frame, which takes the lower fifth and more.
    for (Node* child : page->getChildren()) child->setPosition({pageSize.width / 2, pageSize.height * 0.62f});
}

void GrimoiresPagerSelectorLayer::setPagerItemLayerLandscapeLayout(unsigned, Node* page, Size pageSize) {
    const float rightHalf = pageSize.width / 2 + winSize().width / 4;
    for (Node* child : page->getChildren()) child->setPosition({rightHalf, pageSize.height * 0.45f});
}

void GrimoiresPagerSelectorLayer::onSelectedIndexChange(unsigned, GrimoireModel* model) {
    updateAttr(model->getColorAttr());
    updateName(model->getName());
    updateDesc(model->getTargetId());
}

void GrimoiresPagerSelectorLayer::fadeThrough(Node* node, std::function<void()> change) {
    node->stopAllActions();
    Action* action = sequence(fadeTo(kFadeSeconds, 0), call(std::move(change)), fadeTo(kFadeSeconds, 255));
    action->setTag(kFadeTag);
    node->runAction(action);
}

void GrimoiresPagerSelectorLayer::updateAttr(ColorAttribute color) {
    const int index = static_cast<int>(color) - 1;
    if (index < 0 || index >= static_cast<int>(std::size(kAttributeIcons))) return;
    fadeThrough(attribute_, [icon = attribute_, path = kAttributeIcons[index]] {
        if (Texture* texture = textureCache().addImage(path)) icon->setTexture(texture);
    });
}

void GrimoiresPagerSelectorLayer::updateName(const std::string& name) {
    fadeThrough(name_, [label = name_, name] { label->setString(name); });
}

void GrimoiresPagerSelectorLayer::updateDesc(int grimoireId) {
    const char* key = grimoireId == 5   ? "TUTORIAL_GOSANKE_005_DESCRIPTION"
                      : grimoireId == 9 ? "TUTORIAL_GOSANKE_009_DESCRIPTION"
                                        : "TUTORIAL_GOSANKE_001_DESCRIPTION";
    fadeThrough(description_, [label = description_, text = CCLocalizedString(key)] { label->setString(text); });
}

// ---- The aura of the page at rest, and its shine

void GrimoiresPagerSelectorLayer::scrollLayerScrollingStarted() {
    AbstPagerSelectorLayer::scrollLayerScrollingStarted();
    stopParticle();
}

void GrimoiresPagerSelectorLayer::scrollLayerScrolledToPageNumber(unsigned page) {
    AbstPagerSelectorLayer::scrollLayerScrolledToPageNumber(page);
    startParticle();
}

void GrimoiresPagerSelectorLayer::onNextButtonClick() {
    stopParticle();
    AbstPagerSelectorLayer::onNextButtonClick();
}

void GrimoiresPagerSelectorLayer::onPreviousButtonClick() {
    stopParticle();
    AbstPagerSelectorLayer::onPreviousButtonClick();
}

Node* GrimoiresPagerSelectorLayer::pageAt(unsigned index) const {
    return pager && index < getPageCount() ? pager->getPages()[index].get() : nullptr;
}

void GrimoiresPagerSelectorLayer::startParticle() {
    changingPage_ = false;
    Node* page = pageAt(getSelectedIndex());
    if (auto* aura = page ? dynamic_cast<ParticleSystem*>(page->getChildByTag(kAuraTag)) : nullptr) {
        aura->resetSystem();
        aura->setVisible(true);
    }
    if (!std::exchange(shining_, true))
        schedule(bind(this, &GrimoiresPagerSelectorLayer::shineMonster), kShineInterval);
}

void GrimoiresPagerSelectorLayer::stopParticle() {
    changingPage_ = true;
    if (std::exchange(shining_, false)) unschedule(bind(this, &GrimoiresPagerSelectorLayer::shineMonster));
    for (unsigned index = 0; index < getPageCount(); ++index) {
        Node* page = pageAt(index);
        if (auto* aura = page ? dynamic_cast<ParticleSystem*>(page->getChildByTag(kAuraTag)) : nullptr) {
            aura->stopSystem();
            aura->setVisible(false);
        }
    }
}

void GrimoiresPagerSelectorLayer::shineMonster(float) {
    if (changingPage_) return;
    Node* page = pageAt(getSelectedIndex());
    Node* shine = page ? page->getChildByTag(kShineTag) : nullptr;
    if (!shine) return;
    shine->stopAllActions();
    shine->setScale(1.3f);
    shine->setOpacity(255);
    shine->runAction(spawn(scaleBy(1, 1.4f), fadeTo(1, 0)));
}
