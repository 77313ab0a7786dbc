#pragma once

#include "game/ui/dialogs/DialogLayer.h"

class BattleResultModel;
class TransferDataModel;

/// Offers to send a friend request to the helper who fought in the battle. The caller's callback runs when the player
/// declines, or after a request was sent; it removes the dialog.
class BattleResultFriendDialogLayer : public DialogLayer {
public:
    static constexpr int kInnerTag = 3000, kNoMenuTag = 3001, kNoItemTag = 3002;
    static constexpr int kAnswerTag = 100, kErrorTag = 2501;

    static BattleResultFriendDialogLayer* createBattleResultFriendDialog(engine::Size size,
                                                                         engine::Callback<void(engine::Node*)> done,
                                                                         BattleResultModel* model) {
        return engine::make<BattleResultFriendDialogLayer>(size, std::move(done), model);
    }
    using DialogLayer::init;
    bool init(engine::Size size, engine::Callback<void(engine::Node*)> done, BattleResultModel* model);

    void onBackKeyClicked() override;
    void setPortraitLayout() override { layOut(); }
    void setLandscapeLayout() override { layOut(); }

private:
    void setLayer();
    void yesButtonTapped();
    void noButtonTapped();
    void successDemandFriend(TransferDataModel* reply);
    void failDemandFriend();
    void friendApplicated();
    void errorDialogTapped();
    void showAnswer(DialogLayer* answer, int tag);
    void layOut();

    engine::Callback<void(engine::Node*)> done_;
    engine::Ref<BattleResultModel> model_;
    engine::Layer* inner_ = nullptr;
    engine::Node* title_ = nullptr;
    engine::Node* helperFrame_ = nullptr;
    engine::Node* explanation_ = nullptr;
    engine::Menu* yesMenu_ = nullptr;
    engine::Menu* noMenu_ = nullptr;
};
