#pragma once

#include "game/shop/spending/CrystalSpendingLayer.h"

class TransferDataModel;

/// Buys five more places in the grimoire box for ten crystals. A player who is short of crystals is led towards more.
class BookExpansionDialogLayer : public CrystalSpendingLayer {
public:
    static constexpr int kAddedSlots = 5;

    /// `node` is what the screen opens over.
    static BookExpansionDialogLayer* create(engine::Node* node);
    BookExpansionDialogLayer();

protected:
    void initialize() override;
    virtual void btnCancelCallback() { removeDialog(); }
    virtual void btnDecisionCallback();
    virtual void successBookExpansion(int code, TransferDataModel* reply);
    virtual void successDialogClose();
    virtual void removeDialog() { closeScreen(); }
    /// Leaving the shop by the back key asks for the expansion again, without a second question.
    void prepareShop(ShopLayer* shop) override;
    /// Declining to buy crystals gives up the expansion.
    void purchaseDeclined() override { keyBackClicked(); }
};
