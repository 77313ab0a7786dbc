#pragma once

#include "game/shop/gacha/GachaCells.h"
#include "game/ui/dialogs/DialogLayer.h"

/// A friend-point gacha: its picture in a frame.
class FriendCell : public GachaBaseCell {
protected:
    bool init(const engine::Dictionary& entry, GachaSystemLogic* logic) override;
    void onSettingNodeLayout() override;

    engine::Node* picture_ = nullptr;
    engine::Node* frame_ = nullptr;
};

/// The friend-point gacha of the tab: the balance, and one button whose count the player chooses in a dialog.
class FriendOneButtonCell : public FriendCell {
public:
    static FriendOneButtonCell* create(const engine::Dictionary& entry, GachaSystemLogic* logic);
    ~FriendOneButtonCell() override;

    /// Shows the player's friend points.
    void refreshFriendPoint();

    bool init(const engine::Dictionary& entry, GachaSystemLogic* logic) override;

protected:
    void onSettingNodeLayout() override;
    void showConfirmDialog(GachaUseItem item, int cost, int count) override;
    void onGachaConfirmed(engine::Node*) override {}
    virtual void onYesDialog(int count);
    virtual void onCancelDialog();

    engine::Sprite* plate_ = nullptr;
    engine::LabelBMFont* balance_ = nullptr;
    engine::Node* buttonMenu_ = nullptr;
    engine::MenuItem* button_ = nullptr;
};

/// Two buttons that draw their own counts. Nothing offers it.
class FriendTwoButtonCell : public FriendCell {
public:
    static FriendTwoButtonCell* create(const engine::Dictionary& entry, GachaSystemLogic* logic);

    bool init(const engine::Dictionary& entry, GachaSystemLogic* logic) override;

protected:
    void onSettingNodeLayout() override;

    std::vector<engine::Node*> strips_;
};

/// Asks how many friend-point draws to make: one, or a batch of up to ten that the balance allows; with too few points
/// only OK. The back key cancels.
class FriendConfirmDialog : public DialogLayer {
public:
    static constexpr engine::Size kPanelSize{560, 430};
    static constexpr engine::Size kButtonSize{160, 60};
    static constexpr int kMostDraws = 10;

    static FriendConfirmDialog* create(int price, engine::Callback<void(int count)> yes, engine::Callback<> cancel) {
        return engine::make<FriendConfirmDialog>(price, std::move(yes), std::move(cancel));
    }
    using DialogLayer::init;
    bool init(int price, engine::Callback<void(int count)> yes, engine::Callback<> cancel);

    /// The count that a batch button offers for this balance: n from 2 to 10, 10 above; 0 with fewer than two draws.
    static int batchCount(int balance, int price);
    static engine::Node* createNumberButton(int count);

    void onBackKeyClicked() override { onNoTapped(nullptr); }
    void setPortraitLayout() override { layOut(); }
    void setLandscapeLayout() override { layOut(); }

protected:
    virtual void setNormalLayer();
    virtual void onCancelTapped(engine::Node* sender);
    virtual void onYesTapped(engine::Node* sender);
    virtual void onNoTapped(engine::Node* sender);

private:
    void layOut();

    int price_ = 0;
    engine::Callback<void(int)> yes_;
    engine::Callback<> cancel_;
    engine::Node* panel_ = nullptr;
    engine::Node* frame_ = nullptr;
};
