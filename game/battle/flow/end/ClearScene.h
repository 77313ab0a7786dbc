#pragma once

#include <string>

#include "game/battle/flow/overlays/BattleSubLayer.h"

class CCBILayer;
class BattleResultModel;
class TransferDataModel;

/// The stage clear over the won battle. After its animation and a tip it tells the server of the win, keeps what the
/// reply grants, and leaves for the home scene, which shows the result.
class ClearScene : public BattleSubLayer {
public:
    static engine::Scene* scene() { return engine::Scene::createWith(create()); }
    static ClearScene* create() { return engine::make<ClearScene>(); }
    bool init() override;

    virtual void completedAnimationSequenceNamed(const std::string& name);
    /// Sends the win. The tutorial sends its own.
    virtual void startSaveWin();

    bool onTouchBegan(const engine::Touch&) override { return true; }
    void keyBackClicked() override;
    /// The animation stays in the middle of a turned window.
    void setPortraitLayout() override;
    void setLandscapeLayout() override;

protected:
    virtual void createDialog();
    virtual void successSaveWin(TransferDataModel* reply);
    virtual void failSaveWin(TransferDataModel* reply);
    virtual void retrySaveWin();
    /// Replaces the battle by the home scene, which opens the result screen.
    virtual void moveToMap(BattleResultModel* result);

private:
    void onNoReply();

    CCBILayer* animation_ = nullptr;
    bool animationEnded_ = false;
};
