#pragma once

#include <array>

#include "game/ui/screens/CCAndroidLayer.h"

class BattleResultModel;
class BattleResultTreasureSprite;

/// The screen over the home map after a won battle. It reveals, one panel after another, the experience, the mana and
/// the drops, gives the rank-up, friend-request and treasure dialogs their turn, writes the new figures into the
/// player state, and then calls back the home scene. A tap finishes the running step and begins the next.
class BattleResultLayer : public CCAndroidLayer {
public:
    using Closed = engine::Callback<void(BattleResultLayer*)>;
    static constexpr int kMaxIcons = 10;
    static constexpr int kBoastTag = 5000, kFriendTag = 5001, kTreasureTag = 1000;

    static BattleResultLayer* createBattleResult(Closed closed, BattleResultModel* model);
    using CCAndroidLayer::init;
    bool init(Closed closed, BattleResultModel* model);

    /// The next step of the screen.
    void advance();
    bool tapsEnabled() const { return tapsOn_; }
    const BattleResultModel* getModel() const { return model_; }

    bool onTouchBegan(const engine::Touch&) override { return true; }
    void onTouchEnded(const engine::Touch&) override;
    void keyBackClicked() override;
    void setPortraitLayout() override { layOut(); }
    void setLandscapeLayout() override { layOut(); }

private:
    struct Panel {
        engine::Sprite* frame = nullptr;
        engine::Node* title = nullptr;
        engine::Node* value = nullptr;
    };

    void setLayer();
    Panel addPanel(const char* picture, const char* titleKey, int value, float titleHeight, bool flat);
    void addDropIcons();
    void layOut();
    static void showEndState(Panel& panel);
    void revealPanel(Panel& panel, float wait, float next, float valueWait, const char* sound, bool reflectRank);
    void setMapEnabled(bool enabled);

    void startItemAnimation();
    void dropItemsAnimation();
    void rankReflection();
    void rankExpReflection();
    void manaReflection();
    void rankupDialogChecked();
    void openEventDialogChecked();
    void showBoastDialog();
    void boastDialogChecked();
    void chocoJudge();
    void nextStage();
    void releaseLayer();
    void soundSelect(const char* name);
    bool hasDrops() const { return iconCount_ > 0; }

    Closed closed_;
    engine::Ref<BattleResultModel> model_;
    engine::Layer* content_ = nullptr;
    Panel exp_, mana_, drops_;
    engine::Node* noDropLabel_ = nullptr;
    std::array<engine::Ref<BattleResultTreasureSprite>, kMaxIcons> icons_{};
    int iconCount_ = 0;

    bool expStarted_ = false;
    bool manaStarted_ = false;
    bool dropsStarted_ = false;
    bool iconsFinished_ = false;
    bool wrappedUp_ = false;
    bool manaAdded_ = false;
    bool closing_ = false;
    int nextIcon_ = 0;
    bool revealing_ = false;
    bool tapsOn_ = false;
};
