#pragma once

#include "game/collection/records/SwordModel.h"
#include "game/ui/dialogs/DialogLayer.h"

class TransferDataModel;

/// Asks whether to sell a sword and sells it through the server. What follows a sale is its caller's: without a sell
/// callback, a sale only closes the dialog.
class SwordSellDialog : public DialogLayer {
public:
    using Handler = engine::Callback<void(SwordSellDialog*)>;

    static constexpr engine::Size kFrameSize{560, 430};

    static SwordSellDialog* create(SwordModel* sword) { return engine::make<SwordSellDialog>(sword); }
    using DialogLayer::init;
    virtual bool init(SwordModel* sword);

    void setSellCallback(Handler handler) { sold_ = std::move(handler); }
    void setCanceldCallback(Handler handler) { cancelled_ = std::move(handler); }

    SwordModel* getSword() const { return sword; }

    virtual void onClose(engine::Node* sender = nullptr);
    void onBackKeyClicked() override { onClose(); }

protected:
    virtual void onSell(engine::Node* sender);
    virtual void sendSell();
    virtual void recvSell(int code, TransferDataModel* reply);

    engine::Ref<SwordModel> sword;
    engine::Node* frame = nullptr;

private:
    Handler sold_;
    Handler cancelled_;
};
