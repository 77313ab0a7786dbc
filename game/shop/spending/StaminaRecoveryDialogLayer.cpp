/*
 * Asks whether to refill the stamina, requests the refill and updates the player's values on
 * success. btnDecisionCallback is the entry both for the Yes button and for a return from the shop
 * by the back key. A refill leaves through successDialogClose and leaveRefilled, which run the
 * caller's callback; No and a full stamina go through keyBackClicked without it.
 */
#include "game/shop/spending/StaminaRecoveryDialogLayer.h"

#include "game/data/network/SendRecvManager.h"
#include "game/data/player/UserModel.h"
#include "game/shop/store/ShopLayer.h"
#include "game/ui/buttons/ButtonMenu.h"
#include "game/ui/labels/LabelFactory.h"
#include "game/ui/screens/LayerUtill.h"
#include "game/ui/text/LocalizedString.h"

using namespace engine;

namespace {

constexpr int kMessageZ = 20, kButtonZ = 99;
constexpr Size kMessageBox{500, 250};
constexpr Size kButtonSize{200, 62};
// In seconds, between the end of the last dialog and the closing of the screen.
constexpr float kLeavingDelay = 0.5f;

}  // namespace

StaminaRecoveryDialogLayer::StaminaRecoveryDialogLayer()
    : CrystalSpendingLayer({.analyticsLabel = "StaminaRecovery", .dialogs = {}, .shopZOrder = 5000}) {}

void StaminaRecoveryDialogLayer::initialize() {
    setHeadline("HlShopRecoveryStamina.png");
    Node* board = addBoard();
    const Point middle = board->getContentSize().center();
    board->add(LabelFactory::create(localizedFormat("MESSAGE_START_RECOVERY_STAMINA", kPrice), 37, kMessageBox,
                                    TextAlign::Center, VerticalAlign::Center),
               middle + Point(0, 48), kMessageZ);
    board->add(
        ButtonMenu::create("Button/No.png", kButtonSize, bind(this, &StaminaRecoveryDialogLayer::btnCancelCallback)),
        middle + Point(-110, -96), kButtonZ);
    board->add(
        ButtonMenu::create("Button/Yes.png", kButtonSize, bind(this, &StaminaRecoveryDialogLayer::btnDecisionCallback)),
        middle + Point(110, -96), kButtonZ);
}

/// Leaving the shop by its back key asks for the refill again at once.
void StaminaRecoveryDialogLayer::prepareShop(ShopLayer* shop) {
    shop->setBackKeyShoplayerSelector(bind(this, &StaminaRecoveryDialogLayer::btnDecisionCallback));
}

void StaminaRecoveryDialogLayer::btnDecisionCallback() {
    // Spares a request that would be refused. The comparison is >= because a value above the
    // maximum counts as full too.
    if (userModel->getCurrent_stamina() >= userModel->getMax_stamina()) return showAlreadyFull();
    // The two listed codes have their own cases in successStaminaRecovery. The server can still
    // find the stamina full when the value on the device is behind.
    SendRecvManager::request(this, "shop/recovery/", {{"user_id", userModel->getGameUserId()}},
                             bind(this, &StaminaRecoveryDialogLayer::successStaminaRecovery),
                             {ResultCode::ChocoShortage, ResultCode::StaminaAlreadyFull});
}

void StaminaRecoveryDialogLayer::successStaminaRecovery(int code) {
    switch (code) {
        case ResultCode::ChocoShortage:
            // A review given here leaves by the same path as a refill, so refilled_ runs then as
            // well.
            return handleShortfall(bind(this, &StaminaRecoveryDialogLayer::successDialogClose));
        case ResultCode::StaminaAlreadyFull: return showAlreadyFull();
        case ResultCode::Success:
            // Both values are changed on the device only after the server's success: the stamina
            // goes to its maximum, whatever was left, and the price is taken off.
            userModel->setCurrent_stamina(userModel->getMax_stamina());
            payPrice();
            return showMessage(CCLocalizedString("MESSAGE_END_RECOVERY_STAMINA"),
                               bind(this, &StaminaRecoveryDialogLayer::successDialogClose));
        default: return;  // the player has seen the error dialog
    }
}

// Closing this message closes the screen without running refilled_.
void StaminaRecoveryDialogLayer::showAlreadyFull() {
    showMessage(CCLocalizedString("MESSAGE_MAX_STAMINA"), bind(this, &StaminaRecoveryDialogLayer::keyBackClicked));
}

void StaminaRecoveryDialogLayer::successDialogClose() {
    // Disabled for the length of the delay, so that a tap on Yes or No cannot start anything while
    // the screen is about to leave.
    LayerUtill::setEnableChildLayers(this, false);
    runAction(sequence(delay(kLeavingDelay), call(bind(this, &StaminaRecoveryDialogLayer::leaveRefilled))));
}

void StaminaRecoveryDialogLayer::leaveRefilled() {
    // Closing the screen may release its last reference, and refilled_ is a member that is called
    // afterwards; `alive` keeps the object until the callback has returned.
    const Ref<StaminaRecoveryDialogLayer> alive = this;
    keyBackClicked();
    refilled_();
}
