#include "game/tutorial/swords/ArmsPagerSelectorLayer.h"

#include <filesystem>

#include "game/app/ErrorReportWrapper.h"
#include "game/collection/party/CCCancelableMenu.h"
#include "game/data/files/ImageStore.h"
#include "game/tutorial/opening/OpeningLook.h"
#include "game/ui/labels/LabelFactory.h"
#include "game/ui/widgets/SpriteUtil.h"

using namespace engine;

namespace {

enum Depth { kBackgroundZ = -20, kDimmerZ = -10, kFrameZ = 300, kBarZ = 0, kWordsZ = 1 };

constexpr uint8_t kDimmerOpacity = 128;
constexpr float kFadeSeconds = 0.2f;
constexpr float kShineInterval = 2;
constexpr int kPictureAttempts = 3;
constexpr int kAuraParticles = 175;
constexpr float kAuraDrop = 100;

constexpr const char* kAttributeIcons[] = {"stateless/Base/attr_Red.png", "stateless/Base/attr_Blue.png",
                                           "stateless/Base/attr_Green.png", "stateless/Base/attr_Yellow.png",
                                           "stateless/Base/attr_Purple.png"};

/// The places of the frames and of what the information board holds, by orientation.
struct Layout {
    Size infoFrame;
    Point infoFrameAt;  ///< As fractions of the window.
    Size titleFrame;
    float titleFrameAt;  ///< The height of its middle on the board.
    Point attributeAt;
    Point nameAt;
    Point levelAt;
    Point descriptionAt;
    Size descriptionBox;
    float pictureHeight;  ///< As a fraction of the page.
};

// The title bar runs behind the name, with the colour at its left end.
constexpr Layout kPortrait{{590, 269}, {0.5f, 0.2f}, {570, 45}, 216.5f,     {55, 219},
                           {85, 194},  {30, 155},    {30, 30},  {530, 115}, 0.63f};
constexpr Layout kLandscape{{460, 302}, {0.25f, 0.5f}, {440, 45}, 249.5f,     {55, 252},
                            {85, 227},  {30, 188},     {30, 30},  {400, 148}, 0.5f};

Color4F auraColor(ColorAttribute color) {
    switch (color) {
        case kColorBlue: return {0, 0, 1, 1};
        case kColorGreen: return {0, 1, 0, 0.1f};
        default: return {0.76f, 0.25f, 0.12f, 0.1f};
    }
}

Sprite* loadPicture(const SwordModel& sword) {
    const std::string path = ImageStore::getSwordImage(sword.itemId);
    for (int attempt = 0; attempt < kPictureAttempts; ++attempt) {
        if (Sprite* picture = Sprite::create(path)) return picture;
        // A damaged file in the cache is fetched again later.
        std::error_code ignored;
        std::filesystem::remove(path, ignored);
    }
    ErrorReportWrapper::create()->sendErrorToServer(
        "ArmsPagerSelectorLayer::getPagerItemLayer(unsigned int index, SwordModel *model)", "0",
        "fail load image, id : %d", sword.itemId);
    return nullptr;
}

LabelTTF* boardLabel(float size, Size box) {
    LabelFactory* label = LabelFactory::create("", size, box, TextAlign::Left);
    label->matchFontSizeForiOSFromAndroid();
    label->setAnchorPoint(anchor::BottomLeft);
    return label;
}

}  // namespace

bool ArmsPagerSelectorLayer::init() {
    if (!AbstPagerSelectorLayer::init()) return false;
    dimmer_ = LayerColor::create({0, 0, 0, kDimmerOpacity});
    addChild(dimmer_, kDimmerZ);

    infoFrame_ = SpriteUtil::createScalableSprite(FrameType::BBlack);
    addChild(infoFrame_, kFrameZ);
    // Behind the words of the board.
    titleFrame_ = infoFrame_->add(SpriteUtil::createScalableSprite(FrameType::BBorder), {}, kBarZ);
    attribute_ = infoFrame_->add(Sprite::create(kAttributeIcons[0]), {}, kWordsZ);
    name_ = infoFrame_->add(boardLabel(37, {430, 45}), {}, kWordsZ);
    level_ = infoFrame_->add(boardLabel(32, {430, 39}), {}, kWordsZ);
    description_ = infoFrame_->add(boardLabel(32, {530, 115}), {}, kWordsZ);
    return true;
}

void ArmsPagerSelectorLayer::setPortraitLayout() {
    AbstPagerSelectorLayer::setPortraitLayout();
    layOut(false);
}

void ArmsPagerSelectorLayer::setLandscapeLayout() {
    AbstPagerSelectorLayer::setLandscapeLayout();
    layOut(true);
}

void ArmsPagerSelectorLayer::layOut(bool landscape) {
    const Size window = winSize();
    if (background_) background_->removeFromParent();
    background_ = opening::addStreet(this, kBackgroundZ);
    dimmer_->setContentSize(window);

    const Layout& layout = landscape ? kLandscape : kPortrait;
    infoFrame_->setContentSize(layout.infoFrame);
    const Point info = window.at(layout.infoFrameAt.x, layout.infoFrameAt.y);
    infoFrame_->setPosition(info);
    titleFrame_->setContentSize(layout.titleFrame);
    titleFrame_->setPosition(layout.infoFrame.width / 2, layout.titleFrameAt);
    attribute_->setPosition(layout.attributeAt);
    name_->setPosition(layout.nameAt);
    level_->setPosition(layout.levelAt);
    description_->setPosition(layout.descriptionAt);
    description_->setDimensions(layout.descriptionBox);

    if (landscape && arrowMenu && nextArrow && previousArrow) {
        // The sword stands in the right half, beside the board, and the arrows flank it.
        const float offset = window.width / 4 - 25;
        arrowMenu->setContentSize({window.width * 0.75f, window.height});
        nextArrow->setPositionX(window.width / 4 + offset);
        previousArrow->setPositionX(window.width / 4 - offset);
    }
}

void ArmsPagerSelectorLayer::setPagerLandscapeLayout() {
    AbstPagerSelectorLayer::setPagerLandscapeLayout();
    if (pager) pager->setPagesIndicatorPosition({winSize().width * 0.75f, std::ceil(winSize().height / 8.8f)});
}

Node* ArmsPagerSelectorLayer::getPagerItemLayer(unsigned, SwordModel* sword) {
    Node* page = Node::create();
    Sprite* picture = loadPicture(*sword);
    if (!picture) return page;

    if (ParticleSystem* aura = ParticleSystem::create("battle/particle/AttackRed.plist")) {
        aura->setDuration(-1);
        aura->setTotalParticles(kAuraParticles);
        aura->setStartColor(auraColor(sword->colorAttr));
        aura->setEndColor(auraColor(sword->colorAttr));
        aura->settings().startColor.variance = {0, 0, 0, 0.54f};
        aura->setVisible(false);
        page->addChild(aura, 0, kAuraTag);
    }
    Sprite* shine = Sprite::createWithTexture(picture->getTexture());
    shine->setOpacity(0);
    shine->setBlendFunc(BlendFunc::additive());
    page->addChild(shine, 2, kShineTag);
    page->addChild(picture, 1, kPictureTag);
    return page;
}

void ArmsPagerSelectorLayer::setPagerItemLayerPortraitLayout(unsigned, Node* page, Size pageSize) {
    const Point place{pageSize.width / 2, pageSize.height * kPortrait.pictureHeight};
    for (Node* child : page->getChildren()) {
        child->setPosition(child->getTag() == kAuraTag ? place - Point(0, kAuraDrop) : place);
    }
}

void ArmsPagerSelectorLayer::setPagerItemLayerLandscapeLayout(unsigned, Node* page, Size pageSize) {
    const Point place{pageSize.width / 2 + winSize().width / 4, pageSize.height * kLandscape.pictureHeight};
    for (Node* child : page->getChildren()) {
        child->setPosition(child->getTag() == kAuraTag ? place - Point(0, kAuraDrop) : place);
    }
}

void ArmsPagerSelectorLayer::onSelectedIndexChange(unsigned, SwordModel* sword) {
    updateAttr(sword->colorAttr);
    updateName(sword->name);
    updateLevel(sword->maxLevel);
    updateDesc(sword->comment);
}

void ArmsPagerSelectorLayer::fadeThrough(Node* node, std::function<void()> change) {
    node->stopAllActions();
    node->runAction(sequence(fadeTo(kFadeSeconds, 0), call(std::move(change)), fadeTo(kFadeSeconds, 255)));
}

void ArmsPagerSelectorLayer::updateAttr(ColorAttribute color) {
    const int index = static_cast<int>(color) - 1;
    if (index < 0 || index >= static_cast<int>(std::size(kAttributeIcons))) return;
    fadeThrough(attribute_, [icon = attribute_, path = kAttributeIcons[index]] {
        if (Texture* texture = textureCache().addImage(path)) icon->setTexture(texture);
    });
}

void ArmsPagerSelectorLayer::updateName(const std::string& name) {
    fadeThrough(name_, [label = name_, name] { label->setString(name); });
}

void ArmsPagerSelectorLayer::updateLevel(int maxLevel) {
    fadeThrough(level_, [label = level_, text = format("Lv. %d / %d", 1, maxLevel)] { label->setString(text); });
}

void ArmsPagerSelectorLayer::updateDesc(const std::string& comment) {
    fadeThrough(description_, [label = description_, comment] { label->setString(comment); });
}

// ---- The aura of the page at rest, and its shine

void ArmsPagerSelectorLayer::scrollLayerScrollingStarted() {
    AbstPagerSelectorLayer::scrollLayerScrollingStarted();
    stopParticle();
}

void ArmsPagerSelectorLayer::scrollLayerScrolledToPageNumber(unsigned page) {
    AbstPagerSelectorLayer::scrollLayerScrolledToPageNumber(page);
    startParticle();
}

void ArmsPagerSelectorLayer::onNextButtonClick() {
    stopParticle();
    AbstPagerSelectorLayer::onNextButtonClick();
}

void ArmsPagerSelectorLayer::onPreviousButtonClick() {
    stopParticle();
    AbstPagerSelectorLayer::onPreviousButtonClick();
}

Node* ArmsPagerSelectorLayer::pageAt(unsigned index) const {
    return pager && index < getPageCount() ? pager->getPages()[index].get() : nullptr;
}

void ArmsPagerSelectorLayer::startParticle() {
    changingPage_ = false;
    Node* page = pageAt(getSelectedIndex());
    if (auto* aura = page ? dynamic_cast<ParticleSystem*>(page->getChildByTag(kAuraTag)) : nullptr) {
        aura->resetSystem();
        aura->setVisible(true);
    }
    if (!std::exchange(shining_, true)) schedule(bind(this, &ArmsPagerSelectorLayer::shineMonster), kShineInterval);
}

void ArmsPagerSelectorLayer::stopParticle() {
    changingPage_ = true;
    if (std::exchange(shining_, false)) unschedule(bind(this, &ArmsPagerSelectorLayer::shineMonster));
    for (unsigned index = 0; index < getPageCount(); ++index) {
        Node* page = pageAt(index);
        if (auto* aura = page ? dynamic_cast<ParticleSystem*>(page->getChildByTag(kAuraTag)) : nullptr) {
            aura->stopSystem();
            aura->setVisible(false);
        }
    }
}

void ArmsPagerSelectorLayer::shineMonster(float) {
    if (changingPage_) return;
    Node* page = pageAt(getSelectedIndex());
    Node* shine = page ? page->getChildByTag(kShineTag) : nullptr;
    if (!shine) return;
    shine->stopAllActions();
    shine->setScale(1.2f);
    shine->setOpacity(255);
    shine->runAction(spawn(scaleBy(1, 1.4f), fadeTo(1, 0)));
}
