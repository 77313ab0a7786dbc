#pragma once

#include <vector>

#include "engine/Engine.h"
#include "game/app/billing/PurchaseItem.h"

class ShopScrollContents;

/// The scrolling list of the shop, and the purchases made from it. Only one purchase is under way at a time; its
/// crystals are added to the balance when the store reports success.
class ShopLabelList : public engine::Node {
public:
    static constexpr int kDialogTag = 10000;

    /// `contentWidth` is the width of the rows' area, in points.
    static ShopLabelList* createWithSize(std::vector<PurchaseItem> products, engine::Size size, int contentWidth) {
        return engine::make<ShopLabelList>(std::move(products), size, contentWidth);
    }
    ShopLabelList(std::vector<PurchaseItem> products, engine::Size size, int contentWidth);

    /// Buys the product of that index.
    void payProduct(int index);
    /// Runs after each successful purchase. Its target lives as long as the list or until it is replaced.
    void setSuccessPaySelector(const engine::Callback<>& paid) { paid_ = paid.retained(); }
    /// Lets the rows, and the scrolling, take touches or not.
    void modalScrollView(bool enabled);
    void setEnabledBanner(bool enabled);
    void failDialog(const std::string& text);

    bool isBusy() const { return isBusy_; }
    float getContentScale() const { return contentScale_; }
    engine::ScrollView* getScrollView() const { return scrollView_; }

private:
    void reloadContens();
    void successPayProducts();
    void failPayProducts();
    void maintenancePayProducts();
    void consumeFinished(int crystals);
    void endPurchase();
    void closeDialog();

    std::vector<PurchaseItem> products_;
    float contentScale_ = 1.0f;
    engine::ScrollView* scrollView_ = nullptr;
    ShopScrollContents* contents_ = nullptr;
    bool isBusy_ = false;
    int pendingQuantity_ = 0;
    engine::Callback<> paid_;
};
