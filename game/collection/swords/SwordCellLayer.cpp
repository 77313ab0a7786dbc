/*
 * Draws one sword as a row and handles its two kinds of touch: a tap on the row opens the detail,
 * and a tap on the lock asks the server to change the favourite flag. init builds the row from the
 * model once; after a successful change a notice goes to the list, which builds new rows. The hit
 * rectangle, set from outside, limits the drawing, the row's touches and the lock's touches alike,
 * and until it is set nothing is limited.
 */
#include "game/collection/swords/SwordCellLayer.h"

#include <cmath>

#include "game/collection/grids/Tiles.h"
#include "game/collection/swords/OwnedSwords.h"
#include "game/collection/swords/SwordInformationDialog.h"
#include "game/collection/swords/SwordListLayer.h"
#include "game/collection/swords/SwordUtil.h"
#include "game/data/network/SendRecvManager.h"
#include "game/ui/buttons/ButtonImageCreator.h"
#include "game/ui/buttons/CCMenuItemSpriteWithTapSE.h"
#include "game/ui/buttons/SelectToggle.h"
#include "game/ui/labels/NodeUtil.h"
#include "game/ui/scroll/OVScrollMenu.h"
#include "game/ui/widgets/SpriteUtil.h"

using namespace engine;

namespace {

enum Depth { kFrameZ = 0, kBorderZ = 1, kThumbZ = 10, kOutlineZ = 19, kNameZ = 20, kStatusZ = 20, kMarkZ = 30 };

constexpr int kTouchPriority = -127;
constexpr int kLockPriority = -128;
constexpr float kPressedScale = 1.05f;
/// A touch that ends farther than this from its start, on either axis, is no tap.
constexpr float kTapSlack = 25;

/// The rules that part the name from the bonuses and both from the lock.
constexpr Size kLongBorder{360, 34}, kShortBorder{140, 34};
constexpr Size kLockButtonSize{80, 90};
constexpr float kLockIconScale = 1.5f;
constexpr int kUnlockedOpacity = 125, kLockedOpacity = 255;
constexpr int kUnlocked = 0, kLocked = 1;
constexpr float kNameSize = 37, kNameWidth = 310, kNameOutline = 3;
constexpr int kShownBonuses = 2;

/// The lock's menu: a drag of the list does not toggle it, and it is deaf where the list is scrolled away.
class LockMenu : public OVScrollMenu {
public:
    LockMenu(MenuItem* item, const std::optional<Rect>& hitRect) : OVScrollMenu({item}), hitRect_(hitRect) {}

    bool onTouchBegan(const Touch& touch) override {
        return (!hitRect_ || hitRect_->contains(touch.location)) && OVScrollMenu::onTouchBegan(touch);
    }

private:
    // Refers to the row's own optional instead of copying it, because the menu is made in init,
    // before the row is given its rectangle. A later setTouchHitRect is therefore seen here too.
    // The row must outlive the menu's use of it.
    const std::optional<Rect>& hitRect_;
};

MenuItem* lockState(const char* picture, int opacity) {
    const auto icon = [&] {
        Sprite* sprite = Sprite::create(picture);
        if (sprite) {
            sprite->setScale(kLockIconScale);
            sprite->setOpacity(opacity);
        }
        return sprite;
    };
    const FrameButtonImageCreator* frames = FrameButtonImageCreator::create();
    // An empty item keeps the switch at two states, so that the indices kUnlocked and kLocked
    // still hold.
    if (!frames) return MenuItem::create();
    return CCMenuItemSpriteWithTapSE::create(frames->getNormalSprite(icon(), kLockButtonSize),
                                             frames->getSelectSprite(icon(), kLockButtonSize),
                                             frames->getDisableSprite(icon(), kLockButtonSize));
}

}  // namespace

bool SwordCellLayer::init(SwordModel* shown) {
    if (!CCAndroidLayer::init() || !shown) return false;
    sword = shown;
    setContentSize(kSize);
    // SwordContentsLayer places a row by its centre, so the anchor has to count.
    setIgnoreAnchorPointForPosition(false);
    setAnchorPoint(anchor::Center);

    frame = add(SpriteUtil::createScalableSprite(FrameType::ABlack, kSize), kSize.center(), kFrameZ);
    if (frame) {
        Node* border =
            frame->add(SpriteUtil::createScalableSprite(FrameType::ABorder, kLongBorder), {500, 75}, kBorderZ);
        // With its right end at 500 and a length of 360, the line starts at 140.
        if (border) border->setAnchorPoint({1, 0.5f});
        border = frame->add(SpriteUtil::createScalableSprite(FrameType::ABorder, kShortBorder), {485, 75}, kBorderZ);
        if (border) border->setRotation(90);
    }

    // The row has a lock of its own.
    add(tiles::create(static_cast<const ItemModel&>(*sword)), {40, 25}, kThumbZ)->setFavorite(false);

    // A long name is set smaller, so as to end before the border.
    LabelTTF* name = LabelTTF::create(sword->name, "Thonburi", kNameSize);
    // A name 400 wide is made again at 37 * 310 / 400 = 28.675, rounded down to 28; rounding up
    // could take it past the limit.
    if (const float width = name->getContentSize().width; width > kNameWidth) {
        name = LabelTTF::create(sword->name, "Thonburi", std::floor(kNameSize * kNameWidth / width));
    }
    add(name, {150, 110}, kNameZ);
    name->setAnchorPoint(anchor::Left);
    if (RenderTexture* outline = NodeUtil::createStroke(name, kNameOutline, color::Black)) {
        addChild(outline, kOutlineZ);
    }

    setStatesIcon();
    Sprite* equipped = add(Sprite::create("stateless/Base/IconEquipment.png"), {135, 116}, kMarkZ);
    if (equipped) equipped->setVisible(sword->isEquip != 0);
    setToggleButton();
    return true;
}

void SwordCellLayer::setStatesIcon() {
    float left = 150;
    for (Node* label : SwordUtil::createSwordStatusLabels(sword, kShownBonuses)) {
        label->setAnchorPoint(anchor::Left);
        add(label, {left, 45}, kStatusZ);
        // The labels run on from each other: if the first, at 150, is 120 wide, the second starts
        // at 270.
        left += label->getContentSize().width;
    }
}

void SwordCellLayer::setToggleButton() {
    lockSwitch = SelectToggle::createWithTarget(bind(this, &SwordCellLayer::onFavorite),
                                                {lockState("stateless/Grimoire/IconUnlocked.png", kUnlockedOpacity),
                                                 lockState("stateless/Grimoire/IconLocked.png", kLockedOpacity)});
    lockSwitch->setSelectedIndex(sword->isFavorite ? kLocked : kUnlocked);
    lockMenu = add(make<LockMenu>(lockSwitch, hitRect), {0, 0}, kMarkZ);
    lockMenu->setTouchPriority(kLockPriority);
    lockSwitch->setPosition(530, 75);
}

void SwordCellLayer::onFavorite(Node*) {
    sendFavorite();
}

void SwordCellLayer::sendFavorite() {
    Node* host = findAncestor<SwordListLayer>();
    // The value sent is the opposite of the model's flag, which itself stays as it is until
    // recvFavorite hears of success. The list is preferred as the request's host; a row outside a
    // list falls back on its parent.
    SendRecvManager::request(host ? host : getParent(), "arm/set_favorite/",
                             {{"SEQ", std::to_string(sword->seq)}, {"is_favorite", sword->isFavorite ? "0" : "1"}},
                             bind(this, &SwordCellLayer::recvFavorite));
}

void SwordCellLayer::recvFavorite(int code, TransferDataModel*) {
    if (code != ResultCode::Success) {
        // The switch turned at the tap; nothing has changed.
        lockSwitch->setSelectedIndex(sword->isFavorite ? kLocked : kUnlocked);
        return;
    }
    // The model and the table change before the notice goes out, because the list answers it by
    // reading the table again and building new rows in place of this one. Keep the post last,
    // after everything that still needs the row.
    sword->isFavorite = !sword->isFavorite;
    OwnedSwords::storeFavorite(sword->seq, sword->isFavorite);
    notifications().post(SwordListLayer::kRefreshNotice);
}

// ---- Touches

void SwordCellLayer::onEnter() {
    CCAndroidLayer::onEnter();
    enableTouch(kTouchPriority, false);
}

void SwordCellLayer::onExit() {
    setTouchEnabled(false);
    CCAndroidLayer::onExit();
}

void SwordCellLayer::visit(Renderer& renderer) {
    if (hitRect && !hitRect->intersects(getWorldBoundingBox())) return;
    CCAndroidLayer::visit(renderer);
}

// A null node is never hit, which lets onTouchBegan scale the frame without a check of its own.
bool SwordCellLayer::HitCheckLayer(const Node* node, Point point) const {
    return node && (!hitRect || hitRect->contains(point)) && node->getWorldBoundingBox().contains(point);
}

bool SwordCellLayer::onTouchBegan(const Touch& touch) {
    if (!isVisibleInTree() || !HitCheckLayer(frame, touch.location)) return false;
    // The lock has a menu of its own, which lets a drag through to the list but not a tap to the row.
    if (lockSwitch && lockSwitch->getWorldBoundingBox().contains(touch.location)) return false;
    isPressed = true;
    frame->setScale(kPressedScale);
    return true;
}

// Both distances must be below 25: a touch moved by (24, -24) is a tap, one moved by (25, 0) is
// not.
bool SwordCellLayer::isTap(const Touch& touch) const {
    const Point moved = touch.location - touch.startLocation;
    return std::abs(moved.x) < kTapSlack && std::abs(moved.y) < kTapSlack;
}

void SwordCellLayer::release() {
    isPressed = false;
    if (frame) frame->setScale(1);
}

void SwordCellLayer::onTouchEnded(const Touch& touch) {
    if (!isPressed) return;
    release();
    SwordListLayer* list = findAncestor<SwordListLayer>();
    // The tag shows whether a detail is already open over the list, so that a second tap does not
    // stack another. The row is let go before these checks, so a drag returns it to its normal
    // size as well.
    if (!isTap(touch) || !list || list->getChildByTag(kDetailTag)) return;
    list->addChild(SwordInformationDialog::create(sword), kDetailZ, kDetailTag);
}

void SwordCellLayer::onTouchCancelled(const Touch&) {
    if (isPressed) release();
}
