/*
 * Loads the products in two steps and shows them in a ShopLabelList. The game server's reply fills
 * products_, whose ids then go to the store; the store's answer adds the prices and builds the
 * list. The loading overlay goes up before the first request and comes down where the chain ends,
 * in success or failure. A turn of the device builds the list anew from products_, without another
 * request.
 */
#include "game/shop/store/ShopLayer.h"

#include "game/app/billing/PurchaseWrapper.h"
#include "game/app/social/GAIWrapper.h"
#include "game/data/network/ErrorDialogLayer.h"
#include "game/data/network/LoadingLayer.h"
#include "game/data/network/NetworkManager.h"
#include "game/home/shell/MapScene.h"
#include "game/shop/store/ShopLabelList.h"
#include "game/social/invitations/InvitationListLayer.h"
#include "game/ui/text/LocalizedString.h"

using namespace engine;
using OSPurchaseWrapper::PurchaseWrapper;

namespace {

constexpr int kDialogTag = 100;
constexpr int kDialogZ = 1000;

/// The room that the header takes above the list and the tab menu below it.
struct Margins {
    float top;
    float bottom;
};
// In portrait a window 1136 high leaves 1136 - 220 - 110 = 806 for the list; in landscape one 640
// high leaves 640 - 145 - 15 = 480.
constexpr Margins kPortraitMargins{220, 110};
constexpr Margins kLandscapeMargins{145, 15};

}  // namespace

ShopLayer* ShopLayer::create() {
    GAISupport::GAIWrapper::sendView("Shop/Choco");
    return make<ShopLayer>();
}

void ShopLayer::initialize() {
    setHeadline("HlShopBuyChocolate.png");
    addMenuBackground();
}

void ShopLayer::onEnterTransitionDidFinish() {
    ZQCommonLayer::onEnterTransitionDidFinish();
    // Entering the stage again sends no second request once products have been read.
    if (!list_ && products_.empty()) readProducts();
}

void ShopLayer::readProducts() {
    LoadingLayer::showLoadingLayer();
    NetworkManager* request = NetworkManager::create();
    request->setTarget(bind(this, &ShopLayer::successReadProduct), bind(this, &ShopLayer::failProducts));
    request->asyncConnection("purchase/get_aproduct_id/");
}

void ShopLayer::successReadProduct(TransferDataModel* reply) {
    if (!reply->succeeded()) return failReadProduct(reply->getHeader());
    std::vector<std::string> ids;
    for (const Value& entry : reply->getValues()) {
        // Entries that are not dictionaries are dropped from both lists, so each id sent to the
        // store has its product.
        if (!entry.isDictionary()) continue;
        products_.push_back({.productId = entry["product_id"].asString(),
                             .itemName = entry["item_name"].asString(),
                             .quantity = entry["qty"].asInt(),
                             .priceText = entry["price"].asString()});
        ids.push_back(products_.back().productId);
    }
    PurchaseWrapper::sharedInstance()->requestProducts(bind(this, &ShopLayer::successProducts),
                                                       bind(this, &ShopLayer::failProducts), ids);
}

void ShopLayer::failReadProduct(int code) {
    LoadingLayer::hideLoadingLayer();
    showFailure(ErrorDialogLayer::createOneButtonDialog(code, bind(this, &ShopLayer::removeShopLayer)));
}

/// The store's prices go to the first product of each id; the price shown stays the game server's.
void ShopLayer::successProducts(const std::vector<PurchaseItem>& storeProducts) {
    for (const PurchaseItem& stored : storeProducts) {
        const auto product = std::ranges::find(products_, stored.productId, &PurchaseItem::productId);
        if (product != products_.end()) product->priceValue = stored.priceValue;
    }
    // The list takes a copy of products_, so the prices have to be in before it is built.
    reflashShopLabelList();
    LoadingLayer::hideLoadingLayer();
}

void ShopLayer::failProducts() {
    LoadingLayer::hideLoadingLayer();
    showFailure(DialogLayer::createOneButtonDialog(DialogLayer::kStandardSize,
                                                   CCLocalizedString("MESSAGE_NET_DISCONNECT"),
                                                   bind(this, &ShopLayer::removeShopLayer)));
}

void ShopLayer::showFailure(DialogLayer* dialog) {
    if (dialog) addChild(dialog, kDialogZ, kDialogTag);
}

void ShopLayer::reflashShopLabelList() {
    if (!list_ && products_.empty()) return;
    if (list_) list_->removeFromParent();
    const Margins margins = byOrientation(kPortraitMargins, kLandscapeMargins);
    const Size window = winSize();
    list_ = ShopLabelList::createWithSize(products_, {window.width, window.height - margins.top - margins.bottom},
                                          static_cast<int>(window.width));
    // setBanner leaves each new banner disabled, so the flag is handed on after each build;
    // enableBanner alone does not reach a list already standing.
    list_->setEnabledBanner(isBannerEnabled_);
    add(list_, {0, margins.bottom});
    list_->modalScrollView(true);
    if (buy_after_action == ENUM_BUY_AFTER_ACTION::Leave) {
        list_->setSuccessPaySelector(bind(this, &ShopLayer::keyBackClicked));
    }
}

void ShopLayer::goInvitationLayer() {
    // closeScreen may drop the last reference to the shop, and the parent is read before it
    // because the search for the map scene starts there.
    const Ref<ShopLayer> alive = this;
    Node* parent = getParent();
    closeScreen();
    if (MapScene* home = MapScene::SearchMapScene(parent)) home->openScreen(InvitationListLayer::create());
}

void ShopLayer::keyBackClicked() {
    if (ignoresBackKey()) return;
    // Emptying left_ before the call lets it run only once, even if it leads back here.
    const Callback<> left = std::exchange(left_, {});
    left();
    closeScreen();
}
