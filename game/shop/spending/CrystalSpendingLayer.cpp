/*
 * Gives the crystal-selling screens their board, their messages, the payment and the way to the
 * shop. After a refusal for lack of crystals, control runs from handleShortfall through
 * confirmPurchaseChoco to onPurchaseChoco, which opens the shop over the screen. The traits given
 * by the derived screen set the dialogs, the depths and the analytics label along the way.
 */
#include "game/shop/spending/CrystalSpendingLayer.h"

#include "engine/core/Saturating.h"
#include "game/app/social/GAIWrapper.h"
#include "game/data/player/UserModel.h"
#include "game/shop/spending/CrystalShortfall.h"
#include "game/shop/store/ShopLayer.h"
#include "game/ui/text/LocalizedString.h"
#include "game/ui/widgets/SpriteUtil.h"

using namespace engine;

namespace {

constexpr int kBoardZ = 10;

}  // namespace

Node* CrystalSpendingLayer::addBoard() {
    addMenuBackground();
    return addPinned(SpriteUtil::createScalableSprite(FrameType::BBlack, traits_.boardSize), kBoardZ, fromCenter(),
                     fromCenter(0, -50));
}

void CrystalSpendingLayer::showMessage(const std::string& text, Callback<> then) {
    showModalMessage(text, std::move(then), traits_.dialogs);
}

// Lowers only the count held on the device, so 25 becomes 15; no request is sent from here.
void CrystalSpendingLayer::payPrice() {
    userModel->setChoco(saturatingSubtract(userModel->getChoco(), kPrice));
}

// Only the outcome of a review is left to the derived screen. Connecting a network closes the
// screen, and the rest leads to the purchase question.
void CrystalSpendingLayer::handleShortfall(Callback<> reviewed) {
    meetCrystalShortfall(this, traits_.dialogs.zOrder,
                         {.reviewed = std::move(reviewed),
                          .connected = bind(this, &CrystalSpendingLayer::closeScreen),
                          .offerPurchase = bind(this, &CrystalSpendingLayer::confirmPurchaseChoco)});
}

void CrystalSpendingLayer::confirmPurchaseChoco() {
    showModalYesNo(CCLocalizedString("MESSAGE_GACHA_BUY_CHOCO"), bind(this, &CrystalSpendingLayer::onPurchaseChoco),
                   bind(this, &CrystalSpendingLayer::purchaseDeclined), traits_.dialogs);
}

void CrystalSpendingLayer::onPurchaseChoco() {
    GAISupport::GAIWrapper::sendEvent("Crystal_View", "tap", traits_.analyticsLabel);
    ShopLayer* shop = ShopLayer::create();
    // Before the shop opens, so that whatever the derived screen sets on it is in place from the
    // start.
    prepareShop(shop);
    openOver(shop, traits_.shopZOrder);
}

void CrystalSpendingLayer::keyBackClicked() {
    if (!ignoresBackKey()) closeScreen();
}
