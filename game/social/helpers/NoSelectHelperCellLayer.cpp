/*
 * Shows one framed row that swells while pressed and calls back when the touch ends as a tap. The
 * press is remembered from the start of the touch and lost as soon as the finger strays too far up
 * or down, so a scroll that begins here chooses nothing.
 */
#include "game/social/helpers/NoSelectHelperCellLayer.h"

#include <cmath>

#include "game/social/cells/FriendSNSCellLayer.h"
#include "game/ui/text/LocalizedString.h"
#include "game/ui/widgets/SpriteUtil.h"

using namespace engine;

namespace {

constexpr float kPressedScale = 1.05f;
constexpr int kTouchPriority = -1;
constexpr int kLabelZ = 5;

}  // namespace

bool NoSelectHelperCellLayer::init() {
    if (!CCAndroidLayer::init()) return false;
    frame_ = SpriteUtil::createScalableSprite(FrameType::ABlack, kSize);
    addChild(frame_);
    if (Sprite* label = Sprite::create(getLocaleImagePath("Map/UnselectLabel.png"))) {
        label->setAnchorPoint({0, 0});
        frame_->add(label, {87, kSize.height / 2 - 40}, kLabelZ);
    }
    setContentSize(kSize);
    enableTouch(kTouchPriority, false);
    return true;
}

bool NoSelectHelperCellLayer::onTouchBegan(const Touch& touch) {
    if (!isVisible() || !frame_->getWorldBoundingBox().contains(touch.location)) return false;
    frame_->setScale(kPressedScale);
    pressed_ = true;
    return true;
}

void NoSelectHelperCellLayer::onTouchMoved(const Touch& touch) {
    if (std::abs(touch.location.y - touch.startLocation.y) > FriendSNSCellLayer::kTapSlop) pressed_ = false;
}

void NoSelectHelperCellLayer::onTouchEnded(const Touch& touch) {
    frame_->setScale(1);
    // Touches count from the bottom of the window, the header from its top, so the height is
    // turned round before the two are compared.
    const float fromTop = winSize().height - touch.location.y;
    const float header =
        isWindowLandscape() ? FriendSNSCellLayer::kHeaderHeightLandscape : FriendSNSCellLayer::kHeaderHeightPortrait;
    const bool moved = std::abs(touch.location.y - touch.startLocation.y) > FriendSNSCellLayer::kTapSlop;
    // The exchange comes first so that the press is cleared whichever test fails. A touch that
    // ends under the header is no tap, even if it began on the row.
    if (!std::exchange(pressed_, false) || fromTop < header || moved) return;
    if (tapped_) tapped_(this);
}

void NoSelectHelperCellLayer::onTouchCancelled(const Touch&) {
    frame_->setScale(1);
    pressed_ = false;
}
