#pragma once

#include <deque>
#include <memory>

#include "engine/Engine.h"
#include "game/battle/flow/BattleState.h"
#include "game/tutorial/battle/TutorialBattleLayerDelegator.h"
#include "game/ui/screens/CCAndroidLayer.h"

class BattleManager;
class BattleModel;
class InputManager;
class PhysicsManager;
class StoryHandler;
class TransferDataModel;

/// The screen of one battle. It owns the battle's services, runs the battle in several sub-steps to a frame, and turns
/// the battle manager's requests into overlays. A `LoadingManager` has to have run before it is created.
class BattleScene : public CCAndroidLayer, public TutorialBattleLayerDelegator {
public:
    static engine::Scene* scene(BattleModel* model);
    static BattleScene* create(BattleModel* model) { return engine::make<BattleScene>(model); }
    BattleScene();
    ~BattleScene() override;

    using CCAndroidLayer::init;
    virtual bool init(BattleModel* model);
    void update(float dt) override;

    void OnCloseTutorial() override;
    virtual void ShowOKMark(engine::Point point);
    /// Runs after the sub-steps of each frame, before the requests are handled.
    virtual void postGameUpdate() {}

    /// Puts the current story aside, to be reported with the next, and looks for that one.
    void ChangeHandler();
    /// Tells the server that the stories put aside and the current one are finished.
    void SendStoryFinish();

    void setPortraitLayout() override;
    void setLandscapeLayout() override;
    void keyBackClicked() override;
    void keyMenuClicked() override;
    void applicationDidBecomeActive() override;
    void onTouchesBegan(const engine::Touches& touches) override;
    void onTouchesMoved(const engine::Touches& touches) override;
    void onTouchesEnded(const engine::Touches& touches) override;
    void onTouchesCancelled(const engine::Touches& touches) override { onTouchesEnded(touches); }

protected:
    /// Whether the first frame pushes the stamina payment.
    virtual bool needsPayment() const;
    /// The scene to push for `PauseMenu`, `StageClear`, `Continue`, `GameOver`, `Story` or `Rainbow`.
    virtual engine::Scene* createOverlay(SystemFlag request);

private:
    void playMusic();
    void runSubSteps(float dt);
    void handleRequests();
    engine::Scene* createStoryOverlay();
    void leave();
    void playTransitionOut();
    void afterTransition();
    void checkOrientation();
    void Destroy();

    void findStory();
    void reportStory(StoryHandler* story);
    void RecvStoryFinish(StoryHandler* story, int result, TransferDataModel* reply);

    std::unique_ptr<InputManager> input_;
    std::unique_ptr<PhysicsManager> physics_;
    engine::Ref<BattleManager> battle_;
    bool started_ = false;
    engine::Size windowSize_;
    engine::Ref<StoryHandler> storyHandler_;
    std::deque<engine::Ref<StoryHandler>> finishedStories_;
};
