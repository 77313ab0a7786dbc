#pragma once

#include "game/ui/screens/ZQCommonLayer.h"

class TransferDataModel;

/// Buys five more places in the grimoire box for ten crystals. A player who is short of crystals is led towards more.
class BookExpansionDialogLayer : public ZQCommonLayer {
public:
    static constexpr int kPrice = 10;
    static constexpr int kAddedSlots = 5;

    /// `node` is what the screen opens over.
    static BookExpansionDialogLayer* create(engine::Node* node);

    void keyBackClicked() override;

protected:
    void initialize() override;
    virtual void btnCancelCallback() { removeDialog(); }
    virtual void btnDecisionCallback();
    virtual void successBookExpansion(int code, TransferDataModel* reply);
    virtual void confirmPurchaseChoco();
    virtual void chocoByeYesOrNoJudgement(int button);
    virtual void successDialogClose();
    virtual void removeDialog() { closeScreen(); }

private:
    void meetShortage();
};
