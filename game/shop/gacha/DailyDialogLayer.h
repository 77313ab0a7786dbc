#pragma once

#include <string>

#include "game/shop/gacha/GachaTypes.h"
#include "game/ui/dialogs/DialogLayer.h"

class GachaSystemLogic;
class TransferDataModel;

/// Invites the player, once a login day, to the free daily gacha. It finds that gacha in the offer itself, and closes
/// unseen when there is none. Yes hides it while the draw runs; whichever way the draw ends, the close callback
/// follows.
class DailyDialogLayer : public DialogLayer {
public:
    using Closed = engine::Callback<void(DailyDialogLayer*)>;

    static constexpr engine::Size kPanelSize{560, 430};
    static constexpr engine::Size kButtonSize{200, 62};

    /// `closed` removes the prompt; its target lives as long as the prompt.
    static DailyDialogLayer* create(Closed closed) { return engine::make<DailyDialogLayer>(std::move(closed)); }
    DailyDialogLayer();
    ~DailyDialogLayer() override;
    using DialogLayer::init;
    bool init(Closed closed);

    /// Finds the daily entry of the offer and keeps its draw; false when there is none.
    bool isCheckDaily(const TransferDataModel* reply);
    void makeLayer();
    void setAnimationImage();

    GachaSystemLogic* getLogic() const { return logic_; }
    GachaType getTab() const { return tab_; }
    const std::string& getConfigId() const { return configId_; }
    int getDrawCount() const { return drawCount_; }

    void onBackKeyClicked() override;
    void setPortraitLayout() override { layOut(); }
    void setLandscapeLayout() override { layOut(); }

protected:
    virtual void onYesTapped(engine::Node* sender);
    virtual void onNoTapped(engine::Node* sender);
    virtual void sendGachaLayout();
    virtual void recvGachaLayout(int code, TransferDataModel* reply);

private:
    void layOut();
    /// The draw's finish callback.
    void drawFinished() { onNoTapped(nullptr); }

    Closed closed_;
    bool isClosed_ = false;
    engine::Ref<GachaSystemLogic> logic_;
    GachaType tab_ = GachaType::None;
    std::string configId_;
    int configSubId_ = 0;
    int drawCost_ = 0;
    int drawCount_ = 0;

    engine::Node* panel_ = nullptr;
    engine::Node* frame_ = nullptr;
    engine::Sprite* picture_ = nullptr;
};
