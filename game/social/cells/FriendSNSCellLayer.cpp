/*
 * Builds a friend's row in one of two shapes, decided by the create overload: one with a greet
 * button, or one with a tap callback and a text at the right. What belongs to one shape stays null
 * in the other, so the setters and layOut test for it. A tap travels from onTouchBegan, which sets
 * pressed_, through onTouchMoved, which may clear it, to onTouchEnded, which calls tapped_ only if
 * it is still set.
 */
#include "game/social/cells/FriendSNSCellLayer.h"

#include <cmath>

#include "game/ui/buttons/CCMenuItemSpriteWithTapSE.h"
#include "game/ui/labels/LabelFactory.h"
#include "game/ui/photos/CCAsyncSprite.h"

using namespace engine;

namespace {

// From its place to the frame's right edge.
constexpr Size kBarSize{455, 34};
constexpr char kNoPhoto[] = "MessageFacebookImage.png";
constexpr float kThumbnailWidth = 140;
constexpr float kPhotoScale = 0.5f;
constexpr float kPressedScale = 1.05f;
constexpr int kTouchPriority = -1;
enum Depth { kGreetMenuZ = 15, kPhotoZ = 50, kSnsNameZ = 70, kOtherZ = 80 };

}  // namespace

FriendSNSCellLayer* FriendSNSCellLayer::create(Button greet) {
    auto* row = make<FriendSNSCellLayer>();
    row->addButtons(nullptr, greet);
    row->menu->setZOrder(kGreetMenuZ);
    row->setAisatsuFlg(row->aisatsuFlg_);
    return row;
}

FriendSNSCellLayer* FriendSNSCellLayer::create(Callback<void(FriendSNSCellLayer*)> tapped) {
    auto* row = make<FriendSNSCellLayer>();
    row->tapped_ = std::move(tapped);
    row->other_ = LabelFactory::create(" ", 24, {}, TextAlign::Right);
    row->other_->setAnchorPoint({1, 0.5f});
    row->addChild(row->other_, kOtherZ);
    row->setContentSize(kFrameSize);
    row->enableTouch(kTouchPriority, false);
    // The layOut call in init comes before other_ exists, so this second pass is what places the
    // text.
    row->layOut();
    return row;
}

bool FriendSNSCellLayer::init() {
    placement = {.thumbnail = {-275, -53},
                 .name = {-125, 16},
                 .rank = {127, 13},
                 .information1 = {-125, -42},
                 .information2 = {187, 13},
                 .bar = {-150, 0},
                 .menu = {218, -40},
                 .kind = {280, 45}};
    if (!FriendCellLayer::init()) return false;
    frame->setContentSize(kFrameSize);
    bar->setContentSize(kBarSize);
    snsName_ = LabelFactory::create(" ", 20);
    snsName_->setAnchorPoint({0, 0.5f});
    snsName_->setColor({160, 160, 160});
    addChild(snsName_, kSnsNameZ);
    layOut();
    return true;
}

void FriendSNSCellLayer::setSnsName(const std::string& text) {
    // An empty text is stored as one space, and getSnsName gives that space back.
    snsName_->setString(text.empty() ? " " : text);
}

std::string FriendSNSCellLayer::getSnsName() const {
    return snsName_->getString();
}

void FriendSNSCellLayer::setOther(const std::string& text) {
    if (other_) other_->setString(text.empty() ? " " : text);
}

std::string FriendSNSCellLayer::getOther() const {
    return other_ ? other_->getString() : std::string();
}

void FriendSNSCellLayer::setFriendImage(const std::string& url) {
    // The pointer is cleared together with the removal, so the early returns below leave photo_
    // null and not aimed at a removed node.
    if (photo_) std::exchange(photo_, nullptr)->removeFromParent();
    if (url.empty()) return;
    photo_ = CCAsyncSprite::createWithImagePath(url, kNoPhoto);
    if (!photo_) return;
    photo_->setScale(kPhotoScale);
    getThumbImageLayer()->add(photo_, {getThumbImageLayer()->getContentSize().width, 10}, kPhotoZ);
}

void FriendSNSCellLayer::setAisatsuFlg(int flag) {
    aisatsuFlg_ = flag;
    // Any value but 1 shows the button again. Where there is no button, the flag is only stored.
    if (CCMenuItemSpriteWithTapSE* greet = getButton(1)) greet->setVisible(flag != 1);
}

void FriendSNSCellLayer::layOut() {
    FriendCellLayer::layOut();
    if (snsName_) snsName_->setPosition(-125, 43);
    if (other_) other_->setPosition(276, -42);
}

bool FriendSNSCellLayer::onTouchBegan(const Touch& touch) {
    if (!tapped_ || !isVisible()) return false;
    Rect box = frame->getWorldBoundingBox();
    // The left strip belongs to the leader's tile. With a box 610 wide, only the right-hand 470
    // starts a tap.
    box.origin.x += kThumbnailWidth;
    box.size.width -= kThumbnailWidth;
    if (!box.contains(touch.location)) return false;
    pressed_ = true;
    setScale(kPressedScale);
    return true;
}

void FriendSNSCellLayer::onTouchMoved(const Touch& touch) {
    // Once cleared, pressed_ stays false even if the finger comes back. The row keeps its pressed
    // size until the touch ends or is cancelled.
    if (std::abs(touch.location.y - touch.startLocation.y) > kTapSlop) pressed_ = false;
}

void FriendSNSCellLayer::onTouchEnded(const Touch& touch) {
    setScale(1);
    // Touch heights count from the bottom. In a window 960 high, a touch at 700 is 260 from the
    // top: on the header in portrait (290), below it in landscape (215).
    const float fromTop = winSize().height - touch.location.y;
    const bool onHeader = fromTop < (isWindowLandscape() ? kHeaderHeightLandscape : kHeaderHeightPortrait);
    const bool moved = std::abs(touch.location.y - touch.startLocation.y) > kTapSlop;
    // The exchange stands first in the test, so pressed_ is reset whichever condition stops the
    // tap, and before the callback runs.
    if (!std::exchange(pressed_, false) || onHeader || moved) return;
    tapped_(this);
}

void FriendSNSCellLayer::onTouchCancelled(const Touch&) {
    setScale(1);
    pressed_ = false;
}
