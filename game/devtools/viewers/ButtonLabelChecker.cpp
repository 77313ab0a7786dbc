/*
 * Shows the game's button pictures a page at a time, each as a localized button of one common
 * size, so that their look can be checked. Tapping any of them leads to the next page, and the
 * last page leads back to the first. Every page turn and every change of orientation goes through
 * showPage, which discards the old menu and builds a new one from page_ and paths_.
 */
#include "game/devtools/viewers/ButtonLabelChecker.h"

#include "game/ui/buttons/CCMenuItemSpriteWithTapSE.h"

using namespace engine;

namespace {

constexpr Size kButtonSize{270, 70};
constexpr int kColumns = 2;

const char* const kButtonPictures[] = {
    "Button/Action.png",
    "Button/AddFAV.png",
    "Button/AMOUNT.png",
    "Button/Apply.png",
    "Button/Approve.png",
    "Button/ArmList.png",
    "Button/ATK.png",
    "Button/ATTR.png",
    "Button/Back.png",
    "Button/Button_Invite_disable.png",
    "Button/Button_Invite.png",
    "Button/ButtonBack.png",
    "Button/ButtonLater.png",
    "Button/ButtonNext.png",
    "Button/ButtonReviewWrite.png",
    "Button/Buy.png",
    "Button/Buy001.png",
    "Button/Cancel.png",
    "Button/Challenge_1.png",
    "Button/Challenge_10_disable.png",
    "Button/Challenge_10.png",
    "Button/Close.png",
    "Button/Cost.png",
    "Button/Decision_s.png",
    "Button/Delete.png",
    "Button/Equipment.png",
    "Button/Expand.png",
    "Button/FAV.png",
    "Button/Favorite.png",
    "Button/GiveupOption.png",
    "Button/Greet.png",
    "Button/HP.png",
    "Button/Level.png",
    "Button/logout.png",
    "Button/No.png",
    "Button/OK.png",
    "Button/OverTheLimit.png",
    "Button/Powerup.png",
    "Button/Rare.png",
    "Button/REC.png",
    "Button/Receive.png",
    "Button/ReceiveLump.png",
    "Button/Reduce.png",
    "Button/REG.png",
    "Button/RemoveFAV.png",
    "Button/Reset.png",
    "Button/ResetOff.png",
    "Button/Reward.png",
    "Button/Sell.png",
    "Button/Send.png",
    "Button/SettingOption.png",
    "Button/Yes.png",
    "stateless/Button/skip.png",
    "stateless/Button/OK.png",
    "stateless/Button/Button_StartDungeon.png",
};

}  // namespace

bool ButtonLabelChecker::init() {
    // Filled before the base class is initialized, so that a layout call made during that step
    // already finds the pictures.
    paths_.assign(std::begin(kButtonPictures), std::end(kButtonPictures));
    return DebugSceneBase::init();
}

void ButtonLabelChecker::setPortraitLayout() {
    DebugSceneBase::setPortraitLayout();
    // The spread of the columns depends on the window's width, so the menu is rebuilt after the
    // base has laid itself out; page_ is kept.
    showPage();
}

void ButtonLabelChecker::setLandscapeLayout() {
    DebugSceneBase::setLandscapeLayout();
    showPage();
}

void ButtonLabelChecker::showPage() {
    if (menu_) menu_->removeFromParent();
    menu_ = Menu::create();
    if (paths_.empty()) return;
    const std::size_t first = static_cast<std::size_t>(page_) * kPageSize;
    const std::size_t end = std::min(paths_.size(), first + kPageSize);
    for (std::size_t i = first; i < end; ++i) {
        menu_->addChild(CCMenuItemSpriteWithTapSE::createLocalized(
            paths_[i], kButtonSize, bind(this, &ButtonLabelChecker::closeTips), BUTTON_TYPE::Frame));
    }
    // One count per row, which together must equal the number of items: five buttons give 2, 2 and
    // 1.
    std::vector<int> rows((end - first) / kColumns, kColumns);
    if ((end - first) % kColumns != 0) rows.push_back(static_cast<int>((end - first) % kColumns));
    menu_->alignItemsInColumns(rows);
    // The columns at a third and two thirds of an upright window are closer than a button is wide: there they stand
    // at the quarters.
    if (winSize().width / 3 < kButtonSize.width) {
        // Positions count from the menu's centre. In a window 640 wide the columns stand about 107
        // to either side, and half as much again makes 160, so the centres are 320 apart for
        // buttons 270 wide. A lone button in the last row is at 0 and stays centred.
        for (Node* item : menu_->getChildren()) item->setPositionX(item->getPositionX() * 3 / 2);
    }
    menu_->setContentSize(winSize());
    menu_->setPosition(winCenter());
    addChild(menu_);
}

void ButtonLabelChecker::closeTips() {
    ++page_;
    // Wraps as soon as the next page would start at or past the end, so no empty page appears even
    // when the pictures fill the last page exactly.
    if (static_cast<std::size_t>(page_) * kPageSize >= paths_.size()) page_ = 0;
    showPage();
}
