/*
 * Shows one sword's data in a window over the sword list and starts the three things that can be
 * done with it. Powerup and limit break go through openOverList, which puts their screen into the
 * home scene, parks the list and closes the detail. A sale instead lays its own dialog beside the
 * detail, which is hidden meanwhile; when it succeeds, callbackSell updates the mana and the table
 * and notifies the list. The detail must be a direct child of the list, which it reaches through
 * getParent.
 */
#include "game/collection/swords/SwordInformationDialog.h"

#include "engine/core/Saturating.h"
#include "game/app/social/GAIWrapper.h"
#include "game/collection/grids/Tiles.h"
#include "game/collection/sale/UnstoredSale.h"
#include "game/collection/swords/OverTheLimitLayer.h"
#include "game/collection/swords/OwnedSwords.h"
#include "game/collection/swords/PowerupSwordLayer.h"
#include "game/collection/swords/SwordListLayer.h"
#include "game/collection/swords/SwordSellDialog.h"
#include "game/collection/swords/SwordUtil.h"
#include "game/data/player/UserModel.h"
#include "game/home/shell/MapScene.h"
#include "game/ui/buttons/CCMenuItemSpriteWithTapSE.h"
#include "game/ui/labels/LabelFactory.h"
#include "game/ui/widgets/SpriteUtil.h"

using namespace engine;

namespace {

enum Depth { kFrameZ = 0, kPartZ = 10, kMenuZ = 20 };

/// As far as the window leaves room for below the header.
constexpr float kLandscapeDrop = 40;
constexpr Size kActionButtonSize{360, 62};
/// The lower edges of the buttons, in the content's heights.
constexpr float kPowerupHeight = 0.43f, kOverTheLimitHeight = 0.28f, kSellHeight = 0.13f;
constexpr int kSellDialogZ = 1000;
/// Where a screen opened from the detail goes in the home scene. It covers the list, which is elsewhere then.
constexpr int kScreenZ = 101;

constexpr float kTextLeft = 260;
// A sword may have six bonuses. They stand in rows of three below the tile, so that the comment has the room right of
// the tile, under the level, and nothing reaches down to the buttons.
constexpr float kBonusLeft = 30, kBonusTop = 370;
constexpr int kBonusesPerRow = 3;

}  // namespace

bool SwordInformationDialog::init(SwordModel* shown) {
    if (!shown) return false;
    GAISupport::GAIWrapper::sendView("Grimoire/SwordMenu");
    sword = shown;
    initEmpty(kContentSize);

    content = contentLayer->add(Node::create(), {});
    content->setContentSize(kContentSize);
    content->setAnchorPoint(anchor::Center);
    pin(content, fromCenter(), fromCenter(0, -kLandscapeDrop));
    content->add(SpriteUtil::createScalableSprite(FrameType::BBlack, kContentSize), kContentSize.center(), kFrameZ);

    content->add(tiles::create(static_cast<const ItemModel&>(*sword)), {130, 400}, kPartZ)->setFavorite(false);
    content->add(
        Sprite::create(sword->isFavorite ? "stateless/Grimoire/IconLocked.png" : "stateless/Grimoire/IconUnlocked.png"),
        {430, 460}, kPartZ);
    if (Sprite* equipped = content->add(Sprite::create("stateless/Base/IconEquipment.png"), {470, 460}, kPartZ)) {
        equipped->setVisible(sword->isEquip != 0);
    }

    setMenuButton();
    Sprite* closeImage = Sprite::create("stateless/Map/CloseNoticeButton.png");
    const Size closeSize = closeImage ? closeImage->getContentSize() : Size();
    closeButton = CCMenuItemSpriteWithTapSE::create(closeImage, Sprite::create("stateless/Map/CloseNoticeButton.png"),
                                                    bind(this, &SwordInformationDialog::onClose));
    closeButton->setAnchorPoint(anchor::BottomLeft);
    // The lower left anchor and the picture's size put the button's upper right corner on the
    // window's. Without the picture the size is zero and only the position is left, in the corner
    // itself.
    closeButton->setPosition(kContentSize.width - closeSize.width, kContentSize.height - closeSize.height);
    content->add(Menu::create(closeButton), {0, 0}, kMenuZ)->setTouchPriority(kMenuPriority);

    const auto addText = [this](const std::string& text, float size, Size box, Point place, Point anchorPoint) {
        LabelFactory* label = LabelFactory::create(text, size, box, TextAlign::Left, VerticalAlign::Center);
        label->setAnchorPoint(anchorPoint);
        return content->add(label, place, kPartZ);
    };
    addText(sword->name, 37, {250, 40}, {kTextLeft, 490}, anchor::Left);
    addText(format("Lv.%2d / %2d", sword->level, sword->limitLevel), 30, {250, 27}, {kTextLeft, 460}, anchor::Left);
    LabelFactory* comment = LabelFactory::create(sword->comment, 30, {320, 60}, TextAlign::Left, VerticalAlign::Top);
    comment->setAnchorPoint(anchor::TopLeft);
    content->add(comment, {kTextLeft, 440}, kPartZ);

    setStatesIcon();
    return true;
}

void SwordInformationDialog::setMenuButton() {
    const auto addButton = [this](const char* picture, float height, bool enabled, MenuCallback tapped) {
        auto* button = CCMenuItemSpriteWithTapSE::createLocalized(picture, kActionButtonSize, std::move(tapped));
        button->setAnchorPoint({0.5f, 0});
        // The lower edges fall at 236.5, 154 and 71.5 of the 550, so buttons 62 high leave 20.5
        // between them.
        button->setPosition(kContentSize.width / 2, kContentSize.height * height);
        button->setEnabled(enabled);
        content->add(Menu::create(button), {0, 0}, kMenuZ)->setTouchPriority(kMenuPriority);
        return button;
    };
    const SwordModel& shown = *sword;
    // At level 40 with limitLevel 40 and maxLevelOver 50, powerup is off and the limit break on.
    // At 30 with the same limits both are on, and at 50 with both limits at 50 both are off.
    powerupButton = addButton("Button/Powerup.png", kPowerupHeight, shown.level < shown.limitLevel,
                              bind(this, &SwordInformationDialog::onPowerUp));
    overTheLimitButton = addButton("Button/OverTheLimit.png", kOverTheLimitHeight,
                                   shown.level < shown.maxLevelOver && shown.limitLevel < shown.maxLevelOver,
                                   bind(this, &SwordInformationDialog::onOverTheLimit));
    sellButton = addButton("Button/Sell.png", kSellHeight, true, bind(this, &SwordInformationDialog::onSell));
}

void SwordInformationDialog::setStatesIcon() {
    int index = 0;
    for (Node* label : SwordUtil::createSwordStatusLabels(sword, 6)) {
        const Size size = label->getContentSize();
        const int column = index % kBonusesPerRow, row = index / kBonusesPerRow;
        // The step between columns is the label's own width, so they line up only when the labels
        // are equally wide. The fifth label, index 4, goes to column 1 of row 1: if it is 100 by
        // 30, it is placed at x 30 + 150 = 180 and y 370 - 30 = 340.
        content->add(label, {kBonusLeft + size.width * (column + 0.5f), kBonusTop - size.height * row}, kPartZ);
        ++index;
    }
}

// Opens nothing, and leaves the detail as it is, when there is no screen, when the detail's parent
// is not a ZQCommonLayer, or when no node is found to hold the screen. Outside the home scene that
// node is the list's own parent.
void SwordInformationDialog::openOverList(SwordUpgradeLayer* screen) {
    auto* list = dynamic_cast<ZQCommonLayer*>(getParent());
    Node* home = MapScene::SearchMapScene(this);
    Node* parent = home ? home : list ? list->getParent() : nullptr;
    if (!screen || !list || !parent) return;
    parent->addChild(screen, kScreenZ);
    screen->parkScreen(list);
    // Closing comes last because it takes the detail off the list; `list` and `parent` had to be
    // found while it was still attached.
    onClose();
}

void SwordInformationDialog::onPowerUp(Node*) {
    openOverList(PowerupSwordLayer::CreateWithSwordsData(sword));
}

void SwordInformationDialog::onOverTheLimit(Node*) {
    openOverList(OverTheLimitLayer::CreateWithSwordsData(sword));
}

void SwordInformationDialog::onSell(Node*) {
    if (!getParent()) return;
    SwordSellDialog* sale = SwordSellDialog::create(sword);
    sale->setSellCallback(bind(this, &SwordInformationDialog::callbackSell));
    // Giving up the sale closes the detail as well; it is not shown again.
    sale->setCanceldCallback(bind(this, &SwordInformationDialog::onClose));
    getParent()->addChild(sale, kSellDialogZ);
    // Hiding a node hides its children too, so the sale dialog has to hang on the parent and not
    // on the detail.
    setVisible(false);
}

void SwordInformationDialog::callbackSell(Node*) {
    UserModel* user = UserModel::getInstance();
    user->setMana(saturatingAdd(user->getMana(), sword->price));
    // The row is deleted before the notice, which makes the list read the table again; the other
    // way round the sold sword could still be listed. The result is kept so that a failed deletion
    // can be reported afterwards, while the detail still has its parent.
    const bool stored = OwnedSwords::deleteSword(sword->seq);
    notifications().post(SwordListLayer::kRefreshNotice);
    if (!stored) showUnstoredSale(getParent(), "SwordInformationDialog::callbackSell", format("sword %d", sword->seq));
    onClose();
}

void SwordInformationDialog::onClose(Node*) {
    // Keeps itself alive through the callback, which may remove what holds it.
    const Ref<SwordInformationDialog> self = this;
    if (cancelled_) cancelled_(this);
    removeFromParent();
}
