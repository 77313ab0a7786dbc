/*
 * Lets the player pick one sword from a paged grid and hands its `seq` to a callback. The
 * selection is kept as a `seq` and not as a tile or an index, so it survives sorting and page
 * turns, and `markSelection` works out the ticks again from it. `defaultSeq_` is the choice to
 * return to, and the two buttons are enabled only while the selection differs from it.
 */
#include "game/collection/party/ArmsSelectLayer.h"

#include "game/collection/party/ArmsPagingLayer.h"
#include "game/data/database/DaoHolderArms.h"
#include "game/data/player/UserModel.h"
#include "game/ui/buttons/CCMenuItemSpriteWithTapSE.h"
#include "game/ui/text/LocalizedString.h"

using namespace engine;

namespace {

constexpr int kTilesPerPage = 15;
constexpr float kLandscapeMenuOffset = 80;
constexpr Size kButtonSize{200, 62};
constexpr int kButtonPriority = -128;
constexpr int kButtonsZ = 10;
constexpr uint8_t kDisabledOpacity = 150;

}  // namespace

void ArmsSelectLayer::initialize() {
    showCount = true;
    setHeadline("HlWeapons.png");
    addMenuBackground();

    if (DaoHolderArms* table = DaoHolderArms::create()) {
        for (const DtoHolderArms* row : table->getHolderArms()) swords_.push_back(row->convSwordModel());
    }
    grid_ = add(ArmsPagingLayer::create(kTilesPerPage, true), {});
    grid_->setTarget(bind(this, &ArmsSelectLayer::onTapped), bind(this, &ArmsSelectLayer::onLongPressed));
    grid_->setPagingTarget(bind(this, &ArmsSelectLayer::onSwiped));
    grid_->setMenuOffsetYWhenLandscape(kLandscapeMenuOffset);
    // The grid gets a list of its own, so sorting it leaves the order of `swords_` alone.
    grid_->setBookModels(RefVector<ItemModel>(swords_.begin(), swords_.end()));
    grid_->showThumbnail(0);
    setCountTitle(CCLocalizedString("MESSAGE_ALL_ITEMS"));
    setCount(static_cast<int>(swords_.size()), userModel->getArm_size());

    resetButton_ = CCMenuItemSpriteWithTapSE::createLocalized("Button/Reset.png", kButtonSize,
                                                              bind(this, &ArmsSelectLayer::onReset));
    actionButton_ = CCMenuItemSpriteWithTapSE::createLocalized("Button/Action.png", kButtonSize,
                                                               bind(this, &ArmsSelectLayer::onAction));
    buttons_ = add(Menu::create(resetButton_, actionButton_), {}, kButtonsZ);
    buttons_->setTouchPriority(kButtonPriority);
    resetButton_->setPosition(-200, 0);
    actionButton_->setPosition(200, 0);
    setButtonsEnabled(false);
}

void ArmsSelectLayer::setButtonsEnabled(bool enabled) {
    for (MenuItem* button : {resetButton_, actionButton_}) {
        button->setEnabled(enabled);
        button->setOpacity(enabled ? 255 : kDisabledOpacity);
    }
}

// Resets the ticks, the buttons and the stored selection together.
void ArmsSelectLayer::clearSelected() {
    for (ThumbImageLayer* tile : grid_->getThumbnails()) tile->setCheck(false);
    setButtonsEnabled(false);
    selectedSeq_ = kNone;
}

void ArmsSelectLayer::setSelectedSeq(int seq) {
    // Must come first, because it also wipes `selectedSeq_` and disables the buttons.
    clearSelected();
    selectedSeq_ = seq;
    markSelection();
    // With a default of 7, tapping 9 enables the buttons and tapping 7 again disables them.
    setButtonsEnabled(seq != defaultSeq_);
}

void ArmsSelectLayer::setDefaultSelectedSeq(int seq) {
    // Stored before selecting, since `setSelectedSeq` compares with it; the buttons therefore end
    // up disabled.
    defaultSeq_ = seq;
    setSelectedSeq(seq);
}

void ArmsSelectLayer::markSelection() {
    const RefVector<ItemModel>& records = grid_->getBookModels();
    for (ThumbImageLayer* tile : grid_->getThumbnails()) {
        const int index = tile->getTag();
        // A tile's tag is its record's index. The range is checked here so that the next line does
        // not read `records` with a bad one.
        const bool shown = tile->isVisible() && index >= 0 && index < static_cast<int>(records.size());
        // Tiles that do not match are cleared as well, which removes ticks left from the page
        // shown before.
        tile->setCheck(shown && selectedSeq_ != kNone && records[index]->seq == selectedSeq_);
    }
}

void ArmsSelectLayer::onTapped(int index) {
    const RefVector<ItemModel>& records = grid_->getBookModels();
    if (index >= 0 && index < static_cast<int>(records.size())) setSelectedSeq(records[index]->seq);
}

void ArmsSelectLayer::onSwiped(PageChange) {
    // After a turn the tiles stand for other records, so the ticks have to be placed afresh.
    markSelection();
}

void ArmsSelectLayer::onReset() {
    setSelectedSeq(defaultSeq_);
}

void ArmsSelectLayer::onAction() {
    // Called before closing, while the screen that holds the callback and the selection is still
    // there.
    chosen_(selectedSeq_);
    closeScreen();
}

void ArmsSelectLayer::setPortraitLayout() {
    grid_->setSortMenuSize(getSortButtonBestSize());
    grid_->centreUnderTitle(getSortButtonBestPotisionToWorld());
    buttons_->setPosition(winSize().width / 2, 200);
}

void ArmsSelectLayer::setLandscapeLayout() {
    const Size window = winSize();
    grid_->setSortMenuSize(getSortButtonBestSize());
    grid_->centreUnderTurnedTitle(getSortButtonBestPotisionToWorld(), 40);
    buttons_->setPosition(window.width / 2, 65);
}

void ArmsSelectLayer::keyBackClicked() {
    // Leaves without calling `chosen_`, so a selection that was not confirmed is dropped.
    if (!ignoresBackKey()) closeScreen();
}
