#pragma once

#include "game/app/billing/PurchaseItem.h"
#include "game/ui/screens/ZQCommonLayer.h"

class ShopLabelList;

/// What the shop does after a successful purchase.
enum class ENUM_BUY_AFTER_ACTION { Stay, Leave };

/// The screen that sells crystals. Once on stage it asks the game server for the products and the store for their
/// prices. Another menu screen opens it with `openOver(ShopLayer::create(), z)`.
class ShopLayer : public ZQCommonLayer {
public:
    static ShopLayer* create();

    void setBuyAfterAction(ENUM_BUY_AFTER_ACTION action) { buy_after_action = action; }
    /// Runs when the shop is left by its own back handling, before what it covers comes back. The callback's target
    /// lives until then.
    void setBackKeyShoplayerSelector(const engine::Callback<>& left) { left_ = left.retained(); }
    /// Lets the invitation banner take taps.
    void enableBanner() { isBannerEnabled_ = true; }

    void removeShopLayer() { keyBackClicked(); }
    /// Puts the invitation list in the shop's place.
    void goInvitationLayer();

    void keyBackClicked() override;
    void onEnterTransitionDidFinish() override;
    void setPortraitLayout() override { reflashShopLabelList(); }
    void setLandscapeLayout() override { reflashShopLabelList(); }

    /// Null until the products have arrived.
    ShopLabelList* getList() const { return list_; }

private:
    void initialize() override;
    void readProducts();
    void successReadProduct(TransferDataModel* reply);
    void failReadProduct(int code);
    void successProducts(const std::vector<PurchaseItem>& storeProducts);
    void failProducts();
    /// Builds the list again from the products that were read, between the header and the tab menu.
    void reflashShopLabelList();
    void showFailure(DialogLayer* dialog);

    ShopLabelList* list_ = nullptr;
    std::vector<PurchaseItem> products_;
    engine::Callback<> left_;
    bool isBannerEnabled_ = false;
    ENUM_BUY_AFTER_ACTION buy_after_action = ENUM_BUY_AFTER_ACTION::Stay;
};
