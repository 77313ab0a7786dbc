/*
 * Declares the screen that asks before raising the friend limit; replies and lost connections have
 * separate handlers that share one way out.
 */
#pragma once

#include "game/shop/spending/CrystalSpendingLayer.h"

class LabelFactory;

/// Raises the friend limit for crystals.
class FriendsExpansionDialogLayer : public CrystalSpendingLayer {
public:
    static FriendsExpansionDialogLayer* create() { return engine::make<FriendsExpansionDialogLayer>(); }
    FriendsExpansionDialogLayer();

    /// Replaces the question.
    void setMessage(const std::string& text);

private:
    void initialize() override;
    void onOK();
    void successExpand(TransferDataModel* reply);
    void failExpand();
    void leaveWith(const std::string& message);

    // Null until initialize has built the board.
    LabelFactory* messageLabel_ = nullptr;
};
