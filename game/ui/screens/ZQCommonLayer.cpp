/*
 * Builds the parts that menu screens share, and puts the header and covered screens back when one
 * closes. Setup runs once in `init`: the header is aligned, the subclass sets its flags in
 * `initialize`, and the common parts are then built from those flags. The covering screen keeps
 * the stack of what it covers; the covered one knows its state only from its shifted position.
 * Closing passes through `keyBackClicked`, which deals with the veil before it uncovers the latest
 * entry.
 */
#include "game/ui/screens/ZQCommonLayer.h"

#include <cmath>

#include "game/data/network/LoadingLayer.h"
#include "game/data/player/UserModel.h"
#include "game/home/map/MapLayer.h"
#include "game/home/shell/HeaderLayer.h"
#include "game/home/shell/MapScene.h"
#include "game/home/shell/TabMenuLayer.h"
#include "game/ui/buttons/CCMenuItemSpriteWithTapSE.h"
#include "game/ui/labels/NumberLabelBMFont.h"
#include "game/ui/text/LocalizedString.h"
#include "game/ui/widgets/SpriteUtil.h"

using namespace engine;

namespace {

constexpr int kVeilZ = -1000;
constexpr int kTitleFrameZ = 100;
constexpr int kBlockerZ = 105;
constexpr int kTitleZ = 110;

constexpr int kBlockerPriority = 255;
constexpr int kBackButtonPriority = -129;

constexpr Color4 kVeilColor{0, 0, 0, 175};
constexpr Size kBackButtonSize{80, 80};
constexpr Size kBackButtonTouchSize{240, 135};
constexpr Size kCountFrameSize{100, 80};

/// The title parts stand this much higher in landscape, where the header is lower.
constexpr float kLandscapeRise = 74;

void pinToTitleRow(OrientedLayout& screen, Node* part, WindowPoint portrait) {
    screen.pin(part, portrait, {portrait.fraction, portrait.offset + Point(0, kLandscapeRise)});
}

// With `deep`, a child that has children moves by the distance within the node as well, on top of
// the node's own move. The negated distance with the same `deep` undoes this, provided the same
// children still have children then.
void shift(Node* node, float distance, bool deep) {
    node->setPosition(node->getPosition() + Point(distance, distance));
    if (!deep) return;
    for (Node* child : node->getChildren()) {
        if (child->getChildrenCount() > 0) shift(child, distance, false);
    }
}

}  // namespace

ZQCommonLayer::~ZQCommonLayer() {
    restoreHeader();
}

bool ZQCommonLayer::init() {
    if (!CCAndroidLayer::init()) return false;
    userModel = UserModel::getInstance();
    // Read before the next line aligns the header, or it would be true each time.
    headerWasDefault = HeaderLayer::getInstance()->isDefaultAlign();
    HeaderLayer::getInstance()->setDefaultAlign();
    // Must come before the common parts, which read the flags and the headline path it sets.
    initialize();
    buildCommonLayers();
    setKeypadEnabled(false);
    return true;
}

void ZQCommonLayer::initialize() {
    setHeadline("HlFriendApprove.png");
}

void ZQCommonLayer::setHeadline(const std::string& name) {
    headlinePath_ = "Text/Headline/" + name;
}

void ZQCommonLayer::buildCommonLayers() {
    Menu* blocker = Menu::create(MenuItem::create());
    blocker->setTouchPriority(kBlockerPriority);
    addPinned(blocker, kBlockerZ, fromCenter());

    if (showBackButton) buildBackButton();

    const auto addTitlePart = [this](const std::string& picture, int zOrder, WindowPoint place) {
        Sprite* part = add(Sprite::create(picture), {}, zOrder);
        if (part) part->setAnchorPoint(anchor::Left);
        pinToTitleRow(*this, part, place);
        return part;
    };
    titleFrame = addTitlePart("stateless/Grimoire/TitleFrameLarge.png", kTitleFrameZ, fromTopLeft(0, -170));
    if (!headlinePath_.empty()) {
        headline = addTitlePart(getLocaleImagePath(headlinePath_), kTitleZ, fromTopLeft(85, -167.5f));
    }

    buildCountBadge();
    // Without the veil the title frame, headline and back menu start hidden, as `showBackGround`
    // returns before it could show them.
    setTitleVisible(greyOut);
    showBackGround();
}

void ZQCommonLayer::buildBackButton() {
    backButton = CCMenuItemSpriteWithTapSE::createLocalized(
        "Button/Back.png", kBackButtonSize, bind(this, &ZQCommonLayer::backButton_Tapped), BUTTON_TYPE::Base);
    // The touch area is larger than the 80 by 80 picture. Centred 120 from the left, its width of
    // 240 reaches exactly to the screen's edge.
    backButton->setContentSize(kBackButtonTouchSize);
    backButton->setAnchorPoint(anchor::Center);
    pinToTitleRow(*this, backButton, fromTopLeft(120, -140));
    backMenu = add(Menu::create(backButton), {0, 0}, kTitleZ);
}

// Runs from the common build and from both setters, so a subclass can already set a title or count
// in `initialize`. The title label marks the badge as built and keeps a later call from adding a
// second one.
void ZQCommonLayer::buildCountBadge() {
    if (!showCount || countTitleLabel) return;

    countFrame = add(SpriteUtil::createScalableSprite(FrameType::DPurple, kCountFrameSize), {});
    if (countFrame) countFrame->setAnchorPoint(anchor::Right);
    pinToTitleRow(*this, countFrame, fromTopRight(0, -170));

    countLabels = add(Node::create(), {});
    // The frame's lower left corner: 100 to the left for its width, and 40, half its height, below
    // its middle at -170.
    pinToTitleRow(*this, countLabels, fromTopRight(-100, -210));
    countTitleLabel = countLabels->add(LabelBMFont::create(), kCountFrameSize.at(0.5f, 0.6f));
    countTitleLabel->setFntFile("font/Fnt_CountLabel.fnt");
    countTitleLabel->setAlignment(TextAlign::Center);
    countTitleLabel->setScale(0.85f);
    countNumberLabel =
        countLabels->add(NumberLabelBMFont::createSmallLabel("        "), kCountFrameSize.at(0.5f, 0.35f));
}

void ZQCommonLayer::setCountTitle(const std::string& title) {
    buildCountBadge();
    if (showCount) countTitleLabel->setString(title);
}

void ZQCommonLayer::setCount(int current, int limit) {
    buildCountBadge();
    if (!showCount || !countNumberLabel) return;
    countNumberLabel->setString(format("%d/%d", current, limit));
    countNumberLabel->setColor(current < limit ? color::White : current == limit ? color::Yellow : color::Red);
    if (current > 99 && limit > 99) countNumberLabel->setScale(0.54f);
}

void ZQCommonLayer::setCountVisible(bool visible) {
    for (Node* part : {countFrame, countLabels}) {
        if (part) part->setVisible(visible);
    }
}

Point ZQCommonLayer::getSortButtonBestPotisionToWorld() const {
    const Rect frame = titleFrame ? titleFrame->getBoundingBox() : Rect();
    // Centres the button on the title frame and rounds up: a middle at 500 less half of 93.7 is
    // 453.15, which gives 454.
    const Point place(frame.maxX(), std::ceil(frame.midY() - getSortButtonBestSize().height / 2));
    return getParent() ? getParent()->convertToWorldSpace(place) : place;
}

void ZQCommonLayer::setTitleVisible(bool visible) {
    for (Node* part : std::initializer_list<Node*>{headline, titleFrame, backMenu}) {
        if (part) part->setVisible(visible);
    }
}

void ZQCommonLayer::showBackGround() {
    if (!greyOut) return;
    setTitleVisible(true);
    if (!veil) veil = add(LayerColor::create(kVeilColor, winSize()), {0, 0}, kVeilZ);
    setEnableMapScene(false);
}

void ZQCommonLayer::notShowBackGround() {
    if (!covered_.empty()) return;
    setTitleVisible(false);
    setEnableMapScene(true);
    // The member is cleared along with the removal, so `initPosition` never meets a removed veil
    // and `showBackGround` can build a new one.
    if (veil) std::exchange(veil, nullptr)->removeFromParent();
}

void ZQCommonLayer::setEnableMapScene(bool enable) {
    if (backMenu) {
        backMenu->setEnabled(!enable);
        backMenu->setTouchPriority(kBackButtonPriority);
    }
    if (auto* home = findAncestor<MapScene>()) {
        home->setEnableMap(enable);
        home->setEnableAnimation(enable);
    }
}

void ZQCommonLayer::stopMapTileLoading() {
    if (auto* map = findAncestor<MapScene>()) map->getMapLayer()->stopMapTileLoading();
}

void ZQCommonLayer::setLeftAlignToHeader() {
    HeaderLayer::getInstance()->setLeftAlign();
}

void ZQCommonLayer::restoreHeader() const {
    if (headerWasDefault) HeaderLayer::getInstance()->setDefaultAlign();
}

void ZQCommonLayer::replaceLayer(Node* covered, bool deep) {
    if (!covered) return;
    covered_.push_back({covered, deep});
    // The shift is also the mark of being covered: `isCovered` only tests whether x has reached
    // 10000. An open screen must stay left of that.
    shift(covered, kParkingDistance, deep);
    covered->setVisible(false);
}

void ZQCommonLayer::repositReplacedLayer() {
    if (covered_.empty()) return;
    // Copied and popped before `onActivated` can run, so that a screen told there finds this entry
    // already gone.
    const CoveredLayer covered = covered_.back();
    covered_.pop_back();
    if (!covered.node) return;

    shift(covered.node, -kParkingDistance, covered.deep);
    covered.node->setVisible(true);
    auto* screen = dynamic_cast<ZQCommonLayer*>(covered.node.get());
    // A screen covered twice stands near 20000 and, after one step back, near 10000. It still
    // counts as covered and is told only after the second step.
    if (screen && !screen->isCovered()) screen->onActivated();
}

void ZQCommonLayer::openOver(ZQCommonLayer* screen, int zOrder) {
    if (!screen || !getParent()) return;
    screen->replaceLayer(this);
    getParent()->addChild(screen, zOrder);
}

void ZQCommonLayer::keyBackClicked() {
    // Must come before the uncovering. While an entry is on the stack this does nothing, so the
    // map stays frozen for the screen that comes back; after the last entry was popped it would
    // thaw the map under that screen.
    notShowBackGround();
    repositReplacedLayer();
    userModel->backKeyTaken = true;
    restoreHeader();
}

bool ZQCommonLayer::ignoresBackKey() const {
    return LoadingLayer::isShowing() || isCovered();
}

void ZQCommonLayer::closeScreen() {
    // Named with its class to bypass overrides, so an override of `keyBackClicked` may call
    // `closeScreen` without calling itself again.
    ZQCommonLayer::keyBackClicked();
    removeFromParent();
}

void ZQCommonLayer::onEnter() {
    CCAndroidLayer::onEnter();
    // `onExit` asks the same question, so the answer must not change while the screen is open, or
    // pushes and pops no longer pair up.
    if (!isListedInTabMenu()) return;
    TabMenuLayer::getInstance()->pushToMenu(this);
}

void ZQCommonLayer::onExit() {
    CCAndroidLayer::onExit();
    if (!isListedInTabMenu()) return;
    TabMenuLayer::getInstance()->popFromMenu(this);
}

void ZQCommonLayer::initPosition() {
    // The veil takes the window's size only once, when created, so it needs the new size here.
    if (veil) veil->setContentSize(winSize());
    CCAndroidLayer::initPosition();
}
