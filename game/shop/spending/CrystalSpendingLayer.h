#pragma once

#include "game/ui/screens/ZQCommonLayer.h"

class ShopLayer;

/// The base of the menu screens that sell one thing for crystals, and lead to the shop when those are short.
class CrystalSpendingLayer : public ZQCommonLayer {
public:
    static constexpr int kPrice = 10;

    void keyBackClicked() override;

protected:
    struct Traits {
        /// Tells the analytics which screen led to the shop.
        const char* analyticsLabel;
        /// The size and the depth of the screen's dialogs.
        modal::Options dialogs;
        int shopZOrder;
        engine::Size boardSize{559, 341};
    };

    explicit CrystalSpendingLayer(const Traits& traits) : traits_(traits) {}

    /// Adds the backdrop and the board, and answers the board.
    engine::Node* addBoard();
    void showMessage(const std::string& text, engine::Callback<> then);
    /// After the server has accepted.
    void payPrice();
    /// After the server has refused for lack of crystals.
    void handleShortfall(engine::Callback<> reviewed);
    /// The shop is about to cover this screen.
    virtual void prepareShop(ShopLayer*) {}
    /// No to the purchase question, once its dialog has gone and the menus work again. The screen stays.
    virtual void purchaseDeclined() {}

private:
    void confirmPurchaseChoco();
    void onPurchaseChoco();

    Traits traits_;
};
