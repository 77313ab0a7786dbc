#pragma once

#include <string>

#include "game/battle/flow/end/OutcomeFields.h"
#include "game/battle/flow/overlays/BattleSubLayer.h"

class CCAnimationSprite;
class ShopLayer;
class TransferDataModel;

/// The offer over a fallen party: ten crystals revive it where it stands, within a count-down of ten seconds. No, or
/// the end of the count-down, leads to the game over. A player who is short of crystals may buy some first.
class ContinueScene : public BattleSubLayer {
public:
    static constexpr int kPrice = 10;
    static constexpr char kRestartNotice[] = "CountDown_Restart";

    static engine::Scene* scene() { return engine::Scene::createWith(create()); }
    static ContinueScene* create() { return engine::make<ContinueScene>(); }
    ~ContinueScene() override;
    bool init() override;

    void setDungeonId(int value) { fields_.dungeonId = value; }
    void setdungeonLayerId(int value) { fields_.dungeonLayerId = value; }
    void setBattleCount(int value) { fields_.battleCount = value; }
    void setMonster(std::string value) { fields_.monster = std::move(value); }

    bool onTouchBegan(const engine::Touch&) override { return true; }
    void keyBackClicked() override;
    void setPortraitLayout() override;
    void setLandscapeLayout() override;

private:
    void buildContent();
    void layOut();
    void startCountDown();
    void pauseCountDown();
    void resumeCountDown();
    void twinkle();

    void yesTapped();
    void onHealed(TransferDataModel* reply);
    void onNoReply();
    void offerShop();
    void openShop();
    void closeDialog();
    void noTapped();
    void gameOver();
    void restoreMusic();
    void setMenusEnabled(bool enabled);

    OutcomeFields fields_;
    bool musicMuted_ = false;
    bool ended_ = false;
    engine::Sprite* frame_ = nullptr;
    CCAnimationSprite* countDown_ = nullptr;
    engine::LabelTTF* crystals_ = nullptr;
    engine::Sprite* light_ = nullptr;
    engine::Menu* noMenu_ = nullptr;
    engine::Menu* yesMenu_ = nullptr;
    engine::Weak<ShopLayer> shop_;
};
