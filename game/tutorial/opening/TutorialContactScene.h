#pragma once

#include "engine/Engine.h"
#include "game/ui/screens/CCAndroidLayer.h"

class BattleModel;
class LoadingManager;
class ScriptPlayer;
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

    /// The tutorial's own floor, which the sortie names without a helper.
    static constexpr int kDungeonId = 0, kLayerId = 0;

private:
    void setLayer();
    void layOut();
    ScriptPlayer* playScript(const char* path);

    void scriptCallback();
    void serverAccessForGetUserInfo();
    void successGetUserInfo(int code, TransferDataModel* reply);
    void sendOutbreak();
    void successOutbreak(TransferDataModel* reply);
    void failOutbreak();
    /// Null when the local tables hold no party to fight with.
    BattleModel* createBattleModel(const TransferDataModel& reply);
    void beforeBattle();
    void didFinishLoadingImage();

    engine::Sprite* background_ = nullptr;
    engine::Sprite* header_ = nullptr;
    engine::Sprite* footer_ = nullptr;
    engine::Ref<BattleModel> battleModel_;
    engine::Ref<LoadingManager> loader_;
    bool sortieStarted_ = false;
};
