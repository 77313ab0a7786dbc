#pragma once

#include <map>
#include <string>

#include "game/battle/flow/BattleScene.h"
#include "game/tutorial/battle/TutorialBattleControlLayer.h"

class StoryHandler;

/// The first battle of a new player: a battle that, after every frame's sub-steps, decides which lesson story comes
/// next. Each story plays in the tutorial overlay over the frozen battle; some attach a control layer that watches
/// how the player holds and cuts. The chain runs 0 → 1 (hold) → 3 → 4 (one cut) → 6 (three cuts) → 8 (repeat?) → 9
/// (swipe the queue) → 10 → 11 (a heart) → 12 → 14 (the weak target) → 15 → 16 → 17 (a skill), with 2, 5 and 7 after
/// a failure and 13 whenever the party is wiped.
class TutorialBattleScene : public BattleScene, public TutorialBattleControlLayerDelegator {
public:
    enum TutorialType {
        kNone = -1,
        kOpening = 0,
        kHold = 1,
        kHoldAgain = 2,
        kHoldPassed = 3,
        kSlash = 4,
        kSlashAgain = 5,
        kSlash3 = 6,
        kSlash3Again = 7,
        kRepeatQuestion = 8,
        kSwipe = 9,
        kPartyHit = 10,
        kHeart = 11,
        kMortal = 12,
        kWiped = 13,
        kWeakTarget = 14,
        kStrongHit = 15,
        kAfterStrongHit = 16,
        kSkill = 17,
    };

    static engine::Scene* scene(BattleModel* model);
    static TutorialBattleScene* create(BattleModel* model) { return engine::make<TutorialBattleScene>(model); }
    bool init(BattleModel* model) override;

    virtual void loadStory(int type);
    void SetNextTutorialType(int type) { nextType_ = type; }
    int getCurrentTutorialType() const { return currentType_; }

    void postGameUpdate() override;
    void OnCloseTutorial() override;
    void OnSucceeded() override;
    void OnFailed() override;

    void SetControlLayer(TutorialBattleControlLayer* layer);
    void RemoveControlLayer(TutorialBattleControlLayer* layer);
    TutorialBattleControlLayer* getControlLayer() const { return controlLayer_; }

    /// The hint that shows which way to swipe the queue.
    virtual void CreateSwipeCCBI();

    /// The type's story condition file.
    static std::string storyFile(int type);

private:
    void runLessonSteps();
    /// Stories come one after the other: this one's overlay opens that many seconds from now.
    void startStoryIn(float seconds);
    void placeSwipeHint();
    void removeSwipeHint();

    int currentType_ = kNone;
    int previousType_ = kNone;
    int nextType_ = kNone;
    int storyId_ = 0;
    bool clearShown_ = false;
    engine::Node* swipeHint_ = nullptr;
    TutorialBattleControlLayer* controlLayer_ = nullptr;
    engine::Ref<StoryHandler> story_;
};
