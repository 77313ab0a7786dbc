/*
 * Wraps the shop's rows in a scroll view and takes one purchase from tap to credit. A buy button
 * in the contents calls payProduct with its row index; the billing wrapper then answers through
 * one of three callbacks, each of which calls endPurchase first and then does its own part.
 * pendingQuantity_ carries the crystal amount from the tap to the success callback, and isBusy_
 * turns away a second tap in between.
 */
#include "game/shop/store/ShopLabelList.h"

#include "engine/core/Saturating.h"
#include "game/app/billing/PurchaseWrapper.h"
#include "game/app/social/GAIWrapper.h"
#include "game/data/network/LoadingLayer.h"
#include "game/data/player/UserModel.h"
#include "game/shop/store/ShopScrollContents.h"
#include "game/ui/dialogs/DialogLayer.h"
#include "game/ui/screens/LayerUtill.h"
#include "game/ui/text/LocalizedString.h"

using namespace engine;
using OSPurchaseWrapper::PurchaseWrapper;

namespace {

constexpr int kScrollViewZ = 30;
constexpr int kDialogZ = 1000;
constexpr int kScrollTouchPriority = -128;

}  // namespace

ShopLabelList::ShopLabelList(std::vector<PurchaseItem> products, Size size, int contentWidth)
    : products_(std::move(products)) {
    Node::setContentSize({});
    contents_ = ShopScrollContents::create(this);
    contents_->initWithProducts(products_, static_cast<float>(contentWidth));
    scrollView_ = add(ScrollView::create(size, contents_), {0, 0}, kScrollViewZ);
    scrollView_->setDirection(ScrollDirection::Vertical);
    reloadContens();
}

// The offset counts from the bottom, so view height less content height puts the first row at the
// top: a view of 806 over contents of 1207 gives -401.
void ShopLabelList::reloadContens() {
    const Size view = scrollView_->getViewSize();
    const Size content = contents_->getContentSize();
    scrollView_->setViewSize(view);
    scrollView_->setContentOffset({winSize().width / 2 - content.width / 2, view.height - content.height});
}

void ShopLabelList::payProduct(int index) {
    // This test comes before pendingQuantity_ is written, so a second tap cannot change the amount
    // that the running purchase will credit.
    if (isBusy_) {
        showMessageBox("購入処理中です。", "購入確認");
        return;
    }
    if (UserModel::getInstance()->getUid() == 0 || index < 0 || index >= static_cast<int>(products_.size())) return;
    const PurchaseItem& product = products_[index];
    pendingQuantity_ = product.quantity;
    GAISupport::GAIWrapper::sendEvent("Crystal_Buy", "tap", std::to_string(product.quantity));
    modalScrollView(false);
    PurchaseWrapper::sharedInstance()->payProduct({.success = bind(this, &ShopLabelList::successPayProducts),
                                                   .maintenance = bind(this, &ShopLabelList::maintenancePayProducts),
                                                   .failure = bind(this, &ShopLabelList::failPayProducts)},
                                                  product.productId, product.priceValue);
    LoadingLayer::showLoadingLayer();
    isBusy_ = true;
}

// Undoes what payProduct set up, in one place for the three outcomes. maintenancePayProducts
// depends on it coming first, since failDialog locks the list again straight after.
void ShopLabelList::endPurchase() {
    LoadingLayer::hideLoadingLayer();
    modalScrollView(true);
    isBusy_ = false;
}

void ShopLabelList::successPayProducts() {
    endPurchase();
    UserModel* user = UserModel::getInstance();
    // Taking the amount out with exchange leaves 0 behind, so the same purchase cannot be credited
    // twice.
    user->setChoco(saturatingAdd(user->getChoco(), std::exchange(pendingQuantity_, 0)));
    // Runs last, since in the shop's Leave mode it closes the screen that holds this list.
    paid_();
}

/// A purchase that was paid but never credited is finished now, and the crystals that this brings are added.
void ShopLabelList::failPayProducts() {
    endPurchase();
    PurchaseWrapper::sharedInstance()->consumeRemainingProducts(bind(this, &ShopLabelList::consumeFinished));
}

void ShopLabelList::consumeFinished(int crystals) {
    if (crystals <= 0) return;
    UserModel* user = UserModel::getInstance();
    user->setChoco(saturatingAdd(user->getChoco(), crystals));
}

void ShopLabelList::maintenancePayProducts() {
    endPurchase();
    failDialog(CCLocalizedString("MESSAGE_TITLE_MAINTENANCE"));
}

void ShopLabelList::failDialog(const std::string& text) {
    modalScrollView(false);
    DialogLayer* dialog =
        DialogLayer::createOneButtonDialog(DialogLayer::kStandardSize, text, bind(this, &ShopLabelList::closeDialog));
    addChild(dialog, kDialogZ, kDialogTag);
    // The dialog covers the window, wherever the list stands.
    dialog->setPosition(convertToNodeSpace({0, 0}));
}

void ShopLabelList::closeDialog() {
    removeChildByTag(kDialogTag);
    modalScrollView(true);
}

// Direct Menu children are switched here; other children that have children of their own, such as
// the cells, are passed to LayerUtill.
void ShopLabelList::modalScrollView(bool enabled) {
    scrollView_->setTouchEnabled(enabled);
    for (const Ref<Node>& child : contents_->getChildren()) {
        if (auto* menu = dynamic_cast<Menu*>(child.get())) {
            menu->setEnabled(enabled);
        } else if (child->getChildrenCount() > 0) {
            LayerUtill::setEnableChildLayers(child.get(), enabled);
        }
    }
    if (enabled) scrollView_->setTouchPriority(kScrollTouchPriority);
}

void ShopLabelList::setEnabledBanner(bool enabled) {
    contents_->setEnabledBanner(enabled);
}
