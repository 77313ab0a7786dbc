#pragma once

#include "engine/Engine.h"
#include "game/ui/screens/CCAndroidLayer.h"

class BattleModel;
class LoadingManager;
class ScriptPlayer;
class TalkWindowLayer;
class TransferDataModel;

/// The first contact: the opening's third script, then the first lesson's, whose call fetches the player's state and
/// sends the sortie to the tutorial's floor. The reply becomes the tutorial battle, which replaces this scene once its
/// resources are loaded.
class TutorialContactScene : public CCAndroidLayer {
public:
    static engine::Scene* scene();
    static TutorialContactScene* create() { return engine::make<TutorialContactScene>(); }
    bool init() override;

    void keyBackClicked() override;
    void setPortraitLayout() override { layOut(); }
    void setLandscapeLayout() override { layOut(); }

    // Nothing in the game calls these two: the talk window that would has never been shown.
    /// 1 shows or hides the node of the node slot; 2 marks the talk window's message as read and fetches the player's
    /// state, which leads on to the sortie.
    void nextScene(int type);
    /// The failure dialog whose button asks for the player's state again.
    void failGetUserInfo();

    /// The tutorial's own floor, which the sortie names without a helper.
    static constexpr int kDungeonId = 0, kLayerId = 0;
    /// The party number that the sortie sends, whichever party the player has chosen.
    static constexpr int kPartySeq = 1;

private:
    /// Of the failure dialogs.
    static constexpr int kFailureZ = 99999;

    void setLayer();
    void layOut();
    ScriptPlayer* playScript(const char* path);

    void scriptCallback();
    /// Once: the player's state, then the sortie.
    void startSortie();
    void serverAccessForGetUserInfo();
    void successGetUserInfo(int code, TransferDataModel* reply);
    void sendOutbreak();
    void successOutbreak(TransferDataModel* reply);
    void failOutbreak();
    /// Null when the local tables hold no party to fight with or no row of the floor, or the reply no block order.
    BattleModel* createBattleModel(const TransferDataModel& reply);
    void beforeBattle();
    void didFinishLoadingImage();

    engine::Sprite* background_ = nullptr;
    engine::Sprite* header_ = nullptr;
    engine::Sprite* footer_ = nullptr;
    engine::Ref<BattleModel> battleModel_;
    engine::Ref<LoadingManager> loader_;
    bool sortieStarted_ = false;
    /// Slots of `nextScene`, which nothing fills.
    engine::Ref<TalkWindowLayer> talkWindow_;
    engine::Ref<engine::Node> slotNode_;
};
