// What follows a draw: the detail screen with its notices, and the ways out of a refused draw.

#include "game/app/Settings.h"
#include "game/app/social/GAIWrapper.h"
#include "game/collection/detail/MonsterDetailLayer.h"
#include "game/data/player/UserModel.h"
#include "game/home/shell/HeaderLayer.h"
#include "game/home/shell/MapScene.h"
#include "game/home/shell/TabMenuLayer.h"
#include "game/shop/gacha/GachaSystemLogic.h"
#include "game/shop/review/ReviewDialogLayer.h"
#include "game/shop/spending/CrystalBuyDialog.h"
#include "game/shop/store/ShopLayer.h"
#include "game/social/accounts/BoastDialog.h"
#include "game/ui/dialogs/DialogLayer.h"
#include "game/ui/screens/LayerUtill.h"
#include "game/ui/text/LocalizedString.h"

using namespace engine;
using GAISupport::GAIWrapper;

namespace {

// The order is that of DialogButton::First, Second and Third in onMonsterListOverButton; changing
// one means changing the other.
const std::array<ButtonPicture, 3> kBoxFullButtons{{{"Button/Expand.png", GachaSystemLogic::kBoxFullButtonSize},
                                                    {"Button/Powerup.png", GachaSystemLogic::kBoxFullButtonSize},
                                                    {"Button/Reduce.png", GachaSystemLogic::kBoxFullButtonSize}}};

}  // namespace

// ---- After the reveal

void GachaSystemLogic::showBookDetail(MonsterDetailLayer* detail) {
    detail_ = detail;
    // Without a detail screen nothing would ever call the end callback, so the draw is closed at
    // once.
    if (!detail) return onClose();
    detail->setEndCallback(bind(this, &GachaSystemLogic::onClose));
    detail->setTag(kDetailTag);
    // Done before the dialogs, which are added to the detail's parent.
    if (mainLayer_) detail->replaceLayer(mainLayer_);
    // Without a gift notice the review or boast follows directly; with one it waits until the
    // notice is closed, so the two do not lie over each other.
    if (!giftBoxFlag_) return showBookDetailOverlay();

    LayerUtill::setEnableChildLayers(detail, false);
    DialogLayer* notice = DialogLayer::createOneButtonDialog(DialogLayer::kStandardSize,
                                                             CCLocalizedString("MESSAGE_GACHA_REPATRIATE_MONSTER"),
                                                             bind(this, &GachaSystemLogic::onOkDialogClosed));
    // A sibling one step above the detail, not its child, so disabling the detail's menus leaves
    // the notice's button working. The tag is how onOkDialogClosed finds it.
    detail->getParent()->addChild(notice, detail->getZOrder() + 1, kGiftNoticeTag);
}

void GachaSystemLogic::onOkDialogClosed() {
    if (MonsterDetailLayer* detail = detail_) {
        if (Node* notice = detail->getParent()->getChildByTag(kGiftNoticeTag)) notice->removeFromParent();
        // Before the overlay, not after: the next dialog may disable these menus again, and
        // enabling them later would undo that.
        LayerUtill::setEnableChildLayers(detail, true);
    }
    showBookDetailOverlay();
}

void GachaSystemLogic::showBookDetailOverlay() {
    // Without a grimoire to show, neither dialog appears. When a review is possible it comes
    // first, and the boast is reached from it if the player puts the review off.
    if (!UserModel::getInstance()->getViewGachaGrimoire()) return;
    if (UserModel::canReview()) return showReviewDialog(false);
    showBoastDialog();
}

// Looks for the topmost screen: the detail, else the main layer if it has a parent, else the host.
// Over the detail, whose depth may be 5, the dialog gets 6. The detail's menus are disabled here,
// so each way out of such a dialog has to reach onCloseDialog.
void GachaSystemLogic::placeOverScreen(Node* dialog) {
    if (MonsterDetailLayer* detail = detail_) {
        LayerUtill::setEnableChildLayers(detail, false);
        detail->getParent()->addChild(dialog, detail->getZOrder() + 1, kDialogTag);
    } else if (ZQCommonLayer* main = mainLayer_; main && main->getParent()) {
        main->getParent()->addChild(dialog, main->getZOrder() + 1, kDialogTag);
    } else if (Node* node = host()) {
        node->addChild(dialog, kDialogZ, kDialogTag);
    }
}

void GachaSystemLogic::showReviewDialog(bool afterShortage) {
    ReviewDialogLayer* review = ReviewDialogLayer::create();
    // A dialog that cannot be made counts as put off, and the chain goes on with its next step.
    if (!review) return afterShortage ? showCrystalBuyDialog() : showBoastDialog();
    // After a shortage no detail screen waits: a written review ends the draw, as a purchase prompt would.
    review->setReviewedTarget(afterShortage
                                  ? ReviewDialogLayer::Answered(bind(this, &GachaSystemLogic::onReviewedAfterShortage))
                                  : ReviewDialogLayer::Answered(bind(this, &GachaSystemLogic::onCloseDialog)));
    // Being reminded later and cancelling lead to the same step: the purchase prompt after a
    // shortage, the boast after a reveal. A review that was written skips that step.
    const ReviewDialogLayer::Answered later =
        afterShortage ? ReviewDialogLayer::Answered(bind(this, &GachaSystemLogic::showCrystalBuyDialog))
                      : ReviewDialogLayer::Answered(bind(this, &GachaSystemLogic::showBoastDialog));
    review->setRemindedTarget(later);
    review->setCanceledTarget(later);
    placeOverScreen(review);
}

void GachaSystemLogic::showBoastDialog() {
    const GrimoireModel* grimoire = UserModel::getInstance()->getViewGachaGrimoire();
    // The review that came before may have left the detail's menus disabled, so the early exits of
    // this method go through onCloseDialog instead of just returning.
    if (!grimoire) return onCloseDialog();
    const UserModel* user = UserModel::getInstance();
    const int network = user->getSns();
    // The name of the account on the connected network, or the player's name in the game when it
    // is neither of the two.
    const std::string player = network == Sns::Facebook     ? user->getFbUserName()
                               : network == Sns::GooglePlus ? user->getGplusUserName()
                                                            : user->getUser_name();
    // Used twice below: inside the dialog's message and as the title of the post.
    const std::string postName =
        localizedFormat("MESSAGE_DROP_RARE_POSTNAME", grimoire->getRare(), grimoire->getName());
    // Facebook gets a picture file and Google+ a localized page; otherwise the string is empty.
    const std::string picture =
        network == Sns::Facebook ? settings::staticFileHost() + "facebook/icon/Rare.png"
        : network == Sns::GooglePlus
            ? LocalizedString::getLocaleUrlString(settings::staticFileHost() + "googleplus/rare.html")
            : std::string();
    BoastDialog* boast = BoastDialog::create(bind(this, &GachaSystemLogic::onCloseDialog),
                                             localizedFormat("MESSAGE_GACHA_GOOD_LUCK", postName), postName,
                                             localizedFormat("MESSAGE_DROP_RARE_POSTMSG", player), picture);
    if (!boast) return onCloseDialog();
    boast->setViewParent(host());
    placeOverScreen(boast);
}

// Counterpart of placeOverScreen, which disables menus only on the detail. Without a detail there
// is nothing to enable.
void GachaSystemLogic::onCloseDialog() {
    if (MonsterDetailLayer* detail = detail_) LayerUtill::setEnableChildLayers(detail, true);
}

// Here the review was the last step, so besides closing it has to end the draw.
void GachaSystemLogic::onReviewedAfterShortage() {
    onCloseDialog();
    onGachaDrawFinisid();
}

void GachaSystemLogic::onClose() {
    // The screen is gone: it is not to be remembered, nor given dialogs.
    detail_ = nullptr;
    // Taken before the finishing callback runs, since that is the owner's code. Without a pending
    // draw the grade counts as premium, which posts neither of the refreshes below.
    const GachaGrade grade = pending_ ? pending_->grade : GachaGrade::Premium;
    onGachaDrawFinisid();
    TabMenuLayer* tabs = TabMenuLayer::getInstance();
    tabs->setEnableAllTabMenu(true);
    tabs->setVisibleSettingMenu(false);
    // A daily draw changes what the gacha tab offers, a friend draw the points shown, so each
    // posts its own refresh.
    if (grade == GachaGrade::Daily) notifications().post(kRefreshGachaLayout);
    if (grade == GachaGrade::Friend) notifications().post(kRefreshFriendPoint);
    setMainWindowEnable(true);
}

void GachaSystemLogic::onGachaDrawFinisid() {
    // The callback is let go once it has run, so that an owner that it closes is not kept alive by this logic.
    const Callback<> finished = std::exchange(finished_, {});
    // The member was emptied before this call, not after it, so a callback that is set while this
    // one runs is kept.
    finished();
}

// ---- Too few crystals

void GachaSystemLogic::showCrystalShortage() {
    // Up to two prompts come before the purchase prompt: a possible review, or else an account
    // link for a player without one. A written review is the one answer that does not lead on to
    // the purchase.
    if (UserModel::canReview()) return showReviewDialog(true);
    if (UserModel::getInstance()->hasSnsConnected()) return showCrystalBuyDialog();
    // Whether the player links an account or only closes the dialog, the purchase prompt follows, once.
    Node* node = host();
    SnsConnectDialog* connect =
        node ? SnsConnectDialog::create({}, CCLocalizedString("MESSAGE_SNS_LOGIN_DETAIL")) : nullptr;
    // Also taken without a host; showCrystalBuyDialog then finds none either and ends the draw.
    if (!connect) return showCrystalBuyDialog();
    connect->setConnectedTarget(bind(this, &GachaSystemLogic::showCrystalBuyDialog));
    connect->setClosedTarget(bind(this, &GachaSystemLogic::showCrystalBuyDialog));
    connect->setViewParent(node);
    node->addChild(connect, kConnectDialogZ, kDialogTag);
}

void GachaSystemLogic::showCrystalBuyDialog() {
    Node* node = host();
    // No dialog can be shown, so the draw ends here; otherwise its owner would go on waiting for
    // the callback.
    if (!node) return onGachaDrawFinisid();
    // The prompt that led here may still be open, and the new dialog takes the same tag.
    removeDialog();
    node->addChild(CrystalBuyDialog::create(bind(this, &GachaSystemLogic::onCrystalBuyOk),
                                            bind(this, &GachaSystemLogic::onCrystalBuyCancel)),
                   kDialogZ, kDialogTag);
}

void GachaSystemLogic::onCrystalBuyOk() {
    // The callback may let go of the last reference to this logic, while the lines after it still
    // use its members.
    const Ref<GachaSystemLogic> self = this;
    onGachaDrawFinisid();
    GAIWrapper::sendEvent("Crystal_View", "tap", "Gacha", pending_ ? pending_->drawCount : 0);
    removeDialog();
    MapScene* home = MapScene::SearchMapScene(host());
    ShopLayer* shop = home ? ShopLayer::create() : nullptr;
    // Without a map scene no shop opens, but the draw has already ended and the dialog is gone.
    if (!shop) return;
    // One below the lower of the two bars, so both stay visible over the shop: with depths 100 and
    // 90 the shop gets 89.
    const int depth = std::min(HeaderLayer::getInstance()->getZOrder(), TabMenuLayer::getInstance()->getZOrder()) - 1;
    // The main layer opens the shop only while it is itself a child of this map scene; in other
    // cases the scene does it.
    if (ZQCommonLayer* main = mainLayer_; main && main->getParent() == home) {
        main->openOver(shop, depth);
    } else {
        home->openScreen(shop, depth);
    }
    shop->setTag(kShopTag);
}

void GachaSystemLogic::onCrystalBuyCancel() {
    onGachaDrawFinisid();
    removeDialog();
}

// ---- A full box, too few friend points

void GachaSystemLogic::showMonsterListOverDialog() {
    Node* node = host();
    if (!node) return onGachaDrawFinisid();
    const std::string text =
        CCLocalizedString("MESSAGE_GACHA_FULL_BOOKSHELF") + CCLocalizedString("MESSAGE_OVERLIMIT_BOOK_GACHA");
    // The table holds plain paths; the picture for the player's language is looked up whenever the
    // dialog is built.
    const auto localized = [](const ButtonPicture& button) {
        return ButtonPicture{getLocaleImagePath(button.path), button.size};
    };
    DialogLayer* dialog = DialogLayer::createThreeButtonsDialog(
        kBoxFullSize, text, bind(this, &GachaSystemLogic::onMonsterListOverButton), localized(kBoxFullButtons[0]),
        localized(kBoxFullButtons[1]), localized(kBoxFullButtons[2]));
    node->addChild(dialog, kDialogZ, kDialogTag);
}

void GachaSystemLogic::onMonsterListOverButton(Node* sender) {
    // Keeps this logic alive past the callback, as in onCrystalBuyOk.
    const Ref<GachaSystemLogic> self = this;
    removeDialog();
    // Every way out ends the draw, so that a daily prompt that waits for it closes before another screen opens.
    onGachaDrawFinisid();
    TabMenuLayer* tabs = TabMenuLayer::getInstance();
    const int button = sender->getTag();
    // Closing leaves the tab menu as it is. The three buttons enable it first, because each goes
    // on to one of its tabs.
    if (button == DialogButton::Close) return;
    tabs->setEnableAllTabMenu(true);
    switch (button) {
        case DialogButton::First: return tabs->expandMenu_Tapped();
        case DialogButton::Second: return tabs->powerMenu_Tapped();
        case DialogButton::Third: return tabs->manaMenu_Tapped();
    }
}

// The refusal offers no way on: its one button ends the draw. Without a host the draw ends at
// once.
void GachaSystemLogic::showFriendPointDialog() {
    Node* node = host();
    if (!node) return onGachaDrawFinisid();
    DialogLayer* dialog = DialogLayer::createOneButtonDialog(DialogLayer::kStandardSize,
                                                             CCLocalizedString("MESSAGE_ERROR_SHORTFALL_FRIEND_POINT"),
                                                             bind(this, &GachaSystemLogic::onOneDialogOk));
    node->addChild(dialog, kDialogZ, kDialogTag);
}

void GachaSystemLogic::onOneDialogOk() {
    onGachaDrawFinisid();
    removeDialog();
}
