#pragma once

#include "game/shop/spending/CrystalSpendingLayer.h"

/// Refills the stamina for crystals.
class StaminaRecoveryDialogLayer : public CrystalSpendingLayer {
public:
    static StaminaRecoveryDialogLayer* create() { return engine::make<StaminaRecoveryDialogLayer>(); }
    StaminaRecoveryDialogLayer();

    /// Runs after a refill, when the screen has left. Its target lives as long as the screen.
    void setCallBack(const engine::Callback<>& refilled) { refilled_ = refilled.retained(); }

private:
    void initialize() override;
    void prepareShop(ShopLayer* shop) override;
    void btnDecisionCallback();
    void btnCancelCallback() { keyBackClicked(); }
    void successStaminaRecovery(int code);
    void showAlreadyFull();
    void successDialogClose();
    void leaveRefilled();

    engine::Callback<> refilled_;
};
