/*
 * Runs one battle on screen: it builds the services, steps them every frame and turns the flags
 * the battle raises into pushed or replaced scenes. Within `update` the sub-steps come first and
 * the requests after them, while orientation travels the other way, from the scene into the
 * battle's flags. Alongside this runs the story: `findStory` chooses the current one,
 * `ChangeHandler` puts it in a queue of finished ones, and `SendStoryFinish` reports them. The
 * replies empty the queue and set off the next search. Teardown in `Destroy` expects a completed
 * set-up, so it depends on `init` having made the battle.
 */
#include "game/battle/flow/BattleScene.h"

#include "game/app/platform/DeviceScreenUtil.h"
#include "game/battle/board/blade/InputManager.h"
#include "game/battle/board/physics/PhysicsManager.h"
#include "game/battle/board/shooter/RainbowScene.h"
#include "game/battle/flow/BattleManager.h"
#include "game/battle/flow/BattleMusic.h"
#include "game/battle/flow/end/BattleOptionMenuScene.h"
#include "game/battle/flow/end/ClearScene.h"
#include "game/battle/flow/end/ContinueScene.h"
#include "game/battle/flow/end/GameOverScene.h"
#include "game/battle/flow/manager/BattleLayers.h"
#include "game/battle/flow/manager/LessonStories.h"
#include "game/battle/flow/model/BattleModel.h"
#include "game/battle/flow/scene/ConsumeStamina.h"
#include "game/battle/flow/scene/SingletonCCBITransition.h"
#include "game/battle/units/debug/BattleLog.h"
#include "game/battle/units/party/PlayerManager.h"
#include "game/data/player/UserModel.h"
#include "game/home/shell/MapScene.h"
#include "game/home/shell/TabMenuLayer.h"
#include "game/script/layout/CCBManager.h"
#include "game/script/story/StoryHandler.h"
#include "game/script/story/StorySelector.h"
#include "game/script/story/StoryUtil.h"
#include "game/tutorial/battle/TutorialBattleLayer.h"
#include "game/tutorial/battle/TutorialBattleSendRecvManager.h"
#include "game/ui/audio/AudioManager.h"
#include "game/ui/graphics/GraphicManager.h"
#include "game/ui/layout/CCBManager.h"
#include "game/ui/text/StringUtil.h"

using namespace engine;

namespace {

constexpr int kParticlesPerSystem = 200;
constexpr int kAchievementDungeonType = 92;

/// Later ones stack over earlier ones.
constexpr SystemFlag kOverlayRequests[] = {SystemFlag::PauseMenu, SystemFlag::StageClear, SystemFlag::Continue,
                                           SystemFlag::GameOver,  SystemFlag::Story,      SystemFlag::Rainbow};

/// A finger is sampled finely enough to cut, however fast it moves.
int subStepsIn(BattleState state) {
    // A frame of 0.042 s becomes 7 steps of 0.006 s in `Puzzle`, 3 of 0.014 s in `PuzzleReplay`
    // and 2 of 0.021 s in any other state.
    if (state == BattleState::Puzzle) return 7;
    return state == BattleState::PuzzleReplay ? 3 : 2;
}

void startParticleBudget() {
    CCParticleManager* budget = CCParticleManager::GetInstance();
    budget->StartManageParticle();
    budget->systemLimit = kParticlesPerSystem;
    budget->SetLimitParticles();
}

void announceAchievement(const Scene& next, BattleManager::Achievement achievement) {
    const RefVector<Node> children = next.getChildren();
    auto* home = children.empty() ? nullptr : dynamic_cast<MapScene*>(children.front().get());
    // Only a scene whose first child is a `MapScene` can show the achievement; for any other the
    // call does nothing.
    if (!home) return;
    TabMenuLayer::getInstance()->setEnableAllTabMenu(true);
    home->stopFocusOnMyIcon();
    home->focusOnMyIcon(false);
    home->SetAchieveData(achievement.dungeonId, achievement.typeId);
}

void removePendingStory(const StoryHandler* story) {
    UserModel::getInstance()->removePendingStory(StringUtil::toInt(story->getStoryId()));
}

}  // namespace

Scene* BattleScene::scene(BattleModel* model) {
    return Scene::createWith(create(model));
}

bool BattleScene::init(BattleModel* model) {
    // A null model is refused before anything is built, which leaves `battle_` null for the
    // destructor to notice.
    if (!model) return false;
    setTouchEnabled(true);
    GraphicManager::GetInstance()->Initialize(this);
    // Input, physics and battle are built in this order, and `Destroy` takes them down in reverse.
    input_ = std::make_unique<InputManager>();
    input_->Initialize();
    physics_ = std::make_unique<PhysicsManager>();
    physics_->Initialize();
    battle_ = make<BattleManager>();
    battle_->Initialize(this);
    battle_->CreateStage(model);

    windowSize_ = winSize();
    srand48(Clock::seed());
    scheduleUpdate();
    playMusic();
    SingletonCCBITransition::GetInstance()->play(this, "out", bind(this, &BattleScene::afterTransition));
    // Has to follow `CreateStage`, because the search reads the dungeon from the battle's model.
    findStory();

    // Only a battle that begins in `Wait` leaves the orientation free. `leave` frees it again for
    // the next scene.
    DeviceScreenUtil::setScreenOrientationFixed(!battle_->is(BattleState::Wait));
    startParticleBudget();
    textureCache().removeUnusedTextures();
    return true;
}

void BattleScene::playMusic() {
    // With 3 waves left the wave track starts. With 1 left, only a restored battle starts a track
    // here.
    if (battle_->getWavesLeft() > 1) {
        AudioManager::getInstance()->playBGM(battleMusic::Waves, true);
    } else if (BattleModel::m_isRestoreData) {
        // In a new battle the boss's entrance brings the music.
        AudioManager::getInstance()->playBGM(battleMusic::BossLoop, true);
    }
}

BattleScene::BattleScene() = default;

BattleScene::~BattleScene() {
    if (battle_) Destroy();
}

void BattleScene::Destroy() {
    // The battle is finalized while physics and input still exist. None of the three pointers is
    // checked here, so the caller must know that `init` got past its model check.
    battle_->Finalize();
    battle_.reset();
    physics_->Finalize();
    physics_.reset();
    input_->Finalize();
    input_.reset();
    GraphicManager::GetInstance()->Finalize();
    CCParticleManager::GetInstance()->EndManegeParticle();
    CCParticleManager::GetInstance()->Clear();
}

bool BattleScene::needsPayment() const {
    // A battle restored from saved data does not push the stamina scene.
    return !BattleModel::m_isRestoreData;
}

void BattleScene::update(float dt) {
    // `started_` is set on the first call whether or not payment is needed. When it is, this frame
    // ends before any sub-step, and the battle first moves on a later `update`.
    if (!std::exchange(started_, true) && needsPayment()) return director().pushScene(ConsumeStamina::scene());
    // The battle can change the story by itself. The mark is cleared as it is read, so each change
    // is copied once; one made during the sub-steps below arrives here on the next frame.
    if (std::exchange(battle_->storyHandlerChanged, false)) storyHandler_ = battle_->tutorialState.storyHandler;
    BattleLog::Perf::ins().Begin(BattleLog::Perf::kBattleFrame);
    runSubSteps(dt);
    BattleLog::Perf::ins().End(BattleLog::Perf::kBattleFrame);
    postGameUpdate();
    handleRequests();
    checkOrientation();
}

void BattleScene::runSubSteps(float dt) {
    // The count is fixed before the loop. A state change inside a sub-step therefore alters the
    // slicing from the next frame on, and the steps of this frame still add up to `dt`.
    const int count = subStepsIn(battle_->getState());
    const float subStep = dt / static_cast<float>(count);
    for (int i = 0; i < count; ++i) {
        input_->Begin();
        physics_->Update();
        battle_->Update(subStep);
        input_->End();
    }
}

void BattleScene::handleRequests() {
    SystemFlags& flags = battle_->flags();
    // A won battle goes on asking for its clear screen, so nothing is handled once it is being left.
    if (flags.has(SystemFlag::Leave)) return leave();
    if (flags.take(SystemFlag::TransitionOut)) playTransitionOut();
    for (const SystemFlag request : kOverlayRequests) {
        // `take` lowers the flag before the scene is pushed, so one request gives one overlay. If
        // `PauseMenu` and `Story` are both up, both are pushed in this frame and the story ends on
        // top.
        if (!flags.take(request)) continue;
        if (Scene* overlay = createOverlay(request)) director().pushScene(overlay);
    }
}

Scene* BattleScene::createOverlay(SystemFlag request) {
    switch (request) {
        case SystemFlag::PauseMenu: return BattleOptionMenuScene::scene();
        case SystemFlag::StageClear: return ClearScene::scene();
        case SystemFlag::Continue: return ContinueScene::scene();
        case SystemFlag::GameOver: return GameOverScene::scene();
        case SystemFlag::Rainbow: return RainbowScene::scene();
        case SystemFlag::Story: return createStoryOverlay();
        // A null result pushes nothing, yet the request is already used up by then.
        default: return nullptr;
    }
}

Scene* BattleScene::createStoryOverlay() {
    battle_->tutorialState.storyPending = false;
    // This scene goes along as the delegator, and `OnCloseTutorial` decides how the lesson
    // continues.
    return TutorialBattleLayer::scene(battle_->tutorialState.storyHandler, this);
}

void BattleScene::leave() {
    const Ref<Scene> next = battle_->takePendingScene();
    // `Leave` is tested with `has` and stays raised, so without a pending scene the attempt is
    // repeated on the next frame. Until it succeeds no overlay is opened.
    if (!next) return;
    DeviceScreenUtil::setScreenOrientationFixed(false);
    director().replaceScene(next);
    if (battle_->achievement.typeId == kAchievementDungeonType) announceAchievement(*next, battle_->achievement);
}

void BattleScene::playTransitionOut() {
    SingletonCCBITransition::GetInstance()->play(this, "out", SingletonCCBITransition::FinishCCBITransition);
    // The cover goes at once, without waiting for the transition's callback.
    removeChildByTag(BattleManager::kBlackCoverTag);
}

void BattleScene::afterTransition() {
    SingletonCCBITransition::GetInstance()->Release();
}

void BattleScene::checkOrientation() {
    const Size window = winSize();
    // Acts only when both sides have changed and the window is now taller than wide: 960x640 to
    // 640x960 passes, while a change of height alone does not. In the cases that return,
    // `windowSize_` keeps its old value.
    if (window.width == windowSize_.width || window.height == windowSize_.height || window.width >= window.height)
        return;
    windowSize_ = window;
    setPortraitLayout();
}

void BattleScene::setPortraitLayout() {
    // Replaces both orientation bits and keeps the requests: 0x042, landscape with a story,
    // becomes 0x041. The battle sees it after its next snapshot.
    battle_->flags().setOrientation(SystemFlag::Portrait);
}

void BattleScene::setLandscapeLayout() {
    battle_->flags().setOrientation(SystemFlag::Landscape);
}

void BattleScene::keyBackClicked() {
    battle_->SetMenu();
}

void BattleScene::keyMenuClicked() {
    battle_->SetMenu();
}

void BattleScene::applicationDidBecomeActive() {
    // Unlike the key handlers, this one tolerates a scene without a battle.
    if (battle_) battle_->SetMenu();
}

void BattleScene::onTouchesBegan(const Touches& touches) {
    input_->OnTouchesBegan(touches);
}

void BattleScene::onTouchesMoved(const Touches& touches) {
    input_->OnTouchesMoved(touches);
}

void BattleScene::onTouchesEnded(const Touches& touches) {
    input_->OnTouchesEnded(touches);
}

// Stories

void BattleScene::findStory() {
    const BattleModel* model = battle_->GetBattleModelPtr();
    // The result may be null, so users of `storyHandler_` check it. The battle's tutorial state is
    // given the same handler to keep the two in step.
    storyHandler_ =
        StorySelector::create()->StoryCheckAndRead("BattleScene", model->getDungeonId(), model->getDungeonLayerId());
    battle_->tutorialState.SetStoryHandler(storyHandler_);
}

void BattleScene::OnCloseTutorial() {
    if (battle_->IsStoryIdCmp(lessonStory::CriticalGauge)) {
        // Enemy damage stays off across the change of story, until the `CriticalShot` branch below
        // turns it on again. Nothing is reported yet; the finished story waits in the queue.
        battle_->enemyDamageOff = true;
        ChangeHandler();
    } else if (battle_->IsStoryIdCmp(lessonStory::CriticalShot)) {
        playerManager().RunCriticalShoot();
        battle_->enemyDamageOff = battle_->tutorialState.storyRunning = false;
        // Reports this story together with those queued by earlier calls of `ChangeHandler`.
        SendStoryFinish();
    } else {
        battle_->beginLessonShot();
    }
}

void BattleScene::ShowOKMark(Point point) {
    auto* mark =
        SPlayer::CCBManager::sharedManager()->createNodeWithHandler("view/BattleTutorial/Tutorial_OKMark.ccbi");
    // An unreadable mark, which the reader has reported, would never end its timeline and so never leave.
    if (!mark->getNode()) return;
    mark->isAutoRemoveOnFinish(true, SPlayer::CCBHandlerNode::kDefaultTimeline);
    add(mark, point, battleZ::OKMark);
}

void BattleScene::ChangeHandler() {
    if (storyHandler_) {
        // The story leaves the user's pending list before `findStory` searches again.
        removePendingStory(storyHandler_);
        finishedStories_.push_back(storyHandler_);
    }
    findStory();
}

void BattleScene::SendStoryFinish() {
    for (StoryHandler* story : finishedStories_) reportStory(story);
    // The current story is sent without being queued, and `RecvStoryFinish` tells the two kinds
    // apart by that.
    if (storyHandler_) reportStory(storyHandler_);
}

void BattleScene::reportStory(StoryHandler* story) {
    // The captured `Ref` keeps the story alive until the reply, even if `storyHandler_` has moved
    // on or the queue has dropped it.
    const auto onResult = [this, story = Ref(story)](int result, TransferDataModel* reply) {
        RecvStoryFinish(story, result, reply);
    };
    TutorialBattleSendRecvManager::create(this, StoryUtil::kUpdateStatusPath,
                                          StoryUtil::updateStatusParameters(StringUtil::toInt(story->getStoryId())),
                                          bind(this, onResult))
        ->send();
}

void BattleScene::RecvStoryFinish(StoryHandler* story, int result, TransferDataModel* reply) {
    if (result == ResultCode::Success) {
        removePendingStory(story);
        StoryUtil::retrieveStoryInfo(reply, UserModel::getInstance());
        // With A queued and B current, A's success erases one entry and stops here, while B's
        // erases none and goes on to search for the next story. A failure also leads to a search,
        // and a queued story that failed stays queued for the next `SendStoryFinish`.
        if (std::erase(finishedStories_, story) > 0) return;
    }
    findStory();
}
