// The battle manager's states: what each does in a sub-step, and where it leads.

#include "engine/core/Saturating.h"
#include "game/battle/board/BlockBase.h"
#include "game/battle/board/BlockManager.h"
#include "game/battle/board/blade/BlockTouchSensor.h"
#include "game/battle/board/blade/InputManager.h"
#include "game/battle/board/physics/PhysicsManager.h"
#include "game/battle/board/selector/SelectBlockUI4.h"
#include "game/battle/flow/BattleManager.h"
#include "game/battle/flow/BattleMusic.h"
#include "game/battle/flow/effects/BattleEffectManager.h"
#include "game/battle/flow/hud/BattleHeader.h"
#include "game/battle/flow/hud/BattleTimeBar.h"
#include "game/battle/flow/manager/BattleChild.h"
#include "game/battle/flow/model/BattleModel.h"
#include "game/battle/flow/overlays/BossBattleAnimationScene.h"
#include "game/battle/flow/scene/ScreenInterferenceLayer.h"
#include "game/battle/units/enemies/EnemyManager.h"
#include "game/battle/units/party/PlayerManager.h"
#include "game/battle/units/statuses/StatusList.h"
#include "game/ui/audio/AudioManager.h"

using namespace engine;

namespace {

/// Both in sub-steps.
constexpr int kWalkLength = 60;
constexpr int kReplayTail = 15;

constexpr float kMusicWhileCutting = 0.4f;

/// Counts up to `length` and answers true, starting over, at the call after that.
bool countTo(int& counter, int length) {
    // Compares the value from before the increment: with a length of 15, fifteen calls answer
    // false and the sixteenth true. The reset matters because the walk and the replay share one
    // counter.
    if (counter++ < length) return false;
    counter = 0;
    return true;
}

}  // namespace

void BattleManager::BattleStateUpdate() {
    // The state is noted before its handler runs, so after a change the two members differ until
    // the next call. The new state's own handler first runs in that next call.
    switch (previousState_ = state_) {
        case BattleState::None: return;
        case BattleState::Wait: return Wait();
        case BattleState::Shoot: return Shoot();
        case BattleState::Puzzle: return Puzzle();
        case BattleState::PuzzleReplay: return PuzzleReplay();
        case BattleState::PuzzleEffect: return PuzzleEffect();
        case BattleState::BattlePlayer: return BattlePlayer();
        case BattleState::BattleEnemy: return BattleEnemy();
        case BattleState::Walk: return Walk();
        case BattleState::PlayerSkill: return PlayerSkill();
    }
}

// A skill goes before the end of a wave. If both are due, the wave is finished once the skill is
// over and the battle waits again.
void BattleManager::Wait() {
    clock_.startTurn();
    runLessonsOnWait();
    if (playerManager().is(PartyState::Skill)) {
        state_ = BattleState::PlayerSkill;
        slideFooterOutForSkill();
    } else if (areEnemiesDefeated()) {
        finishWave();
    }
}

void BattleManager::finishWave() {
    MovePosOfUI();
    EndBattle();
    if (waves_.empty()) {
        header_->SetSettingsButtonEnabled(false);
        // While drops are still about, the stage is not cleared yet. The battle walks, returns to
        // Wait with no waves left, and so comes through here again until the items are gone.
        if (!enemyManager().hasItems()) return flags_.raise(SystemFlag::StageClear);
    }
    // After the last wave the walk gives the drops time to land.
    state_ = BattleState::Walk;
}

void BattleManager::StartAction() {
    battle().BattleStep();
}

// All of it must hold at once: a living party at rest, enemies present and done with their opening
// moves, a settled queue and footer, and no lesson or story about to begin.
bool BattleManager::canStartTurn() const {
    const PlayerManager& party = playerManager();
    const EnemyManager& enemies = enemyManager();
    const bool partyReady = party.is(PartyState::End) && party.getHp() > 0;
    const bool enemiesReady =
        !enemies.IsAllDead() && !enemies.is(EnemyPhase::FirstEffect) && enemies.IsFinishUseFirstSkill();
    const bool hudReady = !queue_->IsSetBlock() && !footerLayer_->isRunningActions();
    const bool lessonWaits = storyDelay > kNoStoryDelay || tutorialState.storyPending || tutorialState.swipeLesson;
    return is(BattleState::Wait) && partyReady && enemiesReady && hudReady && !lessonWaits;
}

void BattleManager::BattleStep() {
    // While the queue is still filling, this call hurries it along. The turn itself starts only if
    // canStartTurn agrees.
    if (is(BattleState::Wait) && queue_->IsSetBlock()) queue_->SetSkipAddBlockEffect();
    if (!canStartTurn()) return;
    MovePosOfUI();
    slideHeaderOut();
    ShootBlocks();
    // Can be tested only after ShootBlocks, which sets it. A free shot counts neither as a turn
    // nor as a boss turn.
    if (freeShot_) return;
    saturatingIncrement(currentTurn_);
    if (IsNextBattleBoss()) saturatingIncrement(currentBossTurn_);
}

// Blocks are in flight. A press starts a stroke, and a board that has emptied ends the shot
// without a replay.
void BattleManager::Shoot() {
    if (!tutorialState.shootLocked && !slowMotion_ && InputManager::GetInstance()->justPressed()) {
        beginStroke();
    } else if (board_->getBlocks().empty()) {
        state_ = BattleState::PuzzleEffect;
    }
    // During these lessons the sensors stand still here, though the state may already have changed
    // above.
    if (tutorialState.shootLocked || tutorialState.holdLesson) return;
    for (int index = 0; const auto& sensor : sensors_) sensor->Update(index++);
}

// Slows the world for cutting. endSlowMotion is the way back, and every path out of a stroke has
// to reach it.
void BattleManager::beginStroke() {
    AudioManager::getInstance()->setBackgroundMusicVolume(kMusicWhileCutting);
    strokeSound_ = AudioManager::getInstance()->playSE("sounds/EDGE_SE04");

    PhysicsManager::GetInstance()->setGravity(kSlowGravityFactor * board_->getGravity());
    // Has to come before the blocks are slowed, as SetAllBlockDefault in endSlowMotion is its
    // counterpart.
    board_->GetAllBlockDefault();
    board_->SetAllBlockVelocity(kSlowVelocityFactor);
    board_->getBlockLayer()->runAction(scaleTo(0.2f, 1));
    slowMotion_ = true;
    state_ = BattleState::Puzzle;
}

void BattleManager::Puzzle() {
    // Read before the clock advances, so the whole sub-step works with one answer.
    const bool timeUp = slowMotion_ && clock_.isTimeUp();
    if (slowMotion_) {
        timeBar_->setPercentage(clock_.getPercentLeft());
        timeBar_->setVisible(true);
        timeBar_->setColor(clock_.getColor());
        clock_.advance();
    }

    bool bladeBusy = true;
    for (int index = 0; const auto& sensor : sensors_) {
        // Once time is up the sensors still move but no longer record.
        sensor->recording = !timeUp;
        sensor->Update(index++);
        // Stays true only if every sensor is cutting. One idle blade among two makes it false.
        bladeBusy = bladeBusy && sensor->isCutting();
    }
    // After time is up the stroke may go on only while grace is granted and the blades are busy.
    // useGrace is asked first, so it is called in each sub-step of overtime, even with an idle
    // blade, and not at all before that.
    const bool overrun = timeUp && (!clock_.useGrace() || !bladeBusy);

    // A passed hold lesson stops the clock and also keeps the stroke from ending, whatever the
    // finger does.
    if (tutorialState.holdLesson && tutorialState.holdPassed) {
        // Lifting the finger ends the stroke only when the blades are not all busy, so a cut under
        // way is carried through.
        clock_.hold();
    } else if (overrun || (!InputManager::GetInstance()->isPressed() && !bladeBusy)) {
        endStroke();
    }
}

// With the clock exhausted the battle goes on to the replay, and otherwise back to Shoot, where
// another stroke can follow.
void BattleManager::endStroke() {
    // The handle is cleared as it is used, so the same sound is not stopped twice.
    audio().stopEffect(std::exchange(strokeSound_, 0));
    AudioManager::getInstance()->setBackgroundMusicVolume(1);

    if (clock_.isExhausted()) {
        CheckEndTutorialShot();
        state_ = BattleState::PuzzleReplay;
        // This branch leaves gravity and blocks slow on purpose of the replay, and PuzzleReplay
        // ends the slow motion.
        board_->ClearBlockFlags();
    } else {
        endSlowMotion();
        clock_.countStroke();
        timeBar_->setVisible(false);
        state_ = BattleState::Shoot;
        if (tutorialState.holdLesson) clock_.rewind();
    }
    // Cleared on both paths: Shoot accepts a new press only without it.
    slowMotion_ = false;
    AudioManager::getInstance()->playSE("sounds/EDGE_SE10");
    SetCameraEffect();
}

void BattleManager::endSlowMotion() {
    PhysicsManager::GetInstance()->setGravity(board_->getGravity());
    board_->SetAllBlockDefault();
}

void BattleManager::PuzzleReplay() {
    timeBar_->setVisible(false);
    bool replaying = false;
    for (const auto& sensor : sensors_) {
        // Every sensor has to be updated, so the loop does not stop at the first one still
        // replaying.
        sensor->UpdateReplay();
        replaying = replaying || sensor->isReplaying();
    }

    // The tail starts counting only when all replays have ended, and the sixteenth sub-step after
    // that moves on.
    if (!replaying && countTo(stepCounter_, kReplayTail)) {
        endSlowMotion();
        state_ = BattleState::PuzzleEffect;
        BattleEffectManager::GetInstance()->HideBlockMessageEffects();
        ResetCameraEffect();
        // The strokes are needed up to the end of the replay and must not carry over into the next
        // shot.
        for (const auto& sensor : sensors_) sensor->forgetStroke();
    }
    // Does nothing in the sub-step that ends the replay, since ResetCameraEffect has just cleared
    // its flag.
    CameraEffectUpdate();
}

// Lasts a single sub-step and hands over to the party's attack.
void BattleManager::PuzzleEffect() {
    if (interference_) interference_->End();
    state_ = BattleState::BattlePlayer;
    slideHeaderIn();
}

void BattleManager::BattlePlayer() {
    if (playerManager().entered(PartyState::EnemyWait)) state_ = BattleState::BattleEnemy;
}

void BattleManager::BattleEnemy() {
    PlayerManager& party = playerManager();
    const EnemyManager& enemies = enemyManager();
    // Both sides must be finished. Dead enemies count as finished, but the party still has to
    // reach its end.
    if (!(enemies.is(EnemyPhase::All_Dead) || enemies.is(EnemyPhase::End)) || !party.is(PartyState::End)) return;

    state_ = BattleState::Wait;
    board_->ResetBlockCommand();
    ResetPosOfUI();
    board_->DestroyAllBlock();
    if (!freeShot_) party.GrantMpToPlayer();
    board_->CalcBlockSelectCount();
    queue_->SetPosOfUI();
    // Placed after the blocks are destroyed, so that textures only they used can go. Those still
    // in use stay in the cache.
    textureCache().removeUnusedTextures();
    // Statuses may have begun or run out during the turn, and the queue must show this before the
    // next choice.
    applyQueueStatuses();
}

void BattleManager::applyQueueStatuses() {
    const auto& statuses = playerManager().getStatuses();
    queue_->SetAllGray(IsSetNoColorUi(statuses));
    queue_->SetScrollLock(IsSetNoSelectUi(statuses));
}

void BattleManager::Walk() {
    if (!countTo(stepCounter_, kWalkLength)) return;
    state_ = BattleState::Wait;
    ResetPosOfUI();
    // Without waves this was the walk after the last one, and Wait goes on to finishWave.
    if (!waves_.empty()) arriveAtWave();
}

void BattleManager::arriveAtWave() {
    StartBattle();
    PlayTutorial();
    // The banner is taken out of the member whether it is shown or not, so only the first arrival
    // can show it, and only in a battle that was not resumed.
    if (const Ref<Scene> banner = std::move(stageStartScene_);
        banner && wavesStarted_ == 1 && !BattleModel::m_isRestoreData) {
        director().pushScene(banner);
        bannerShowing = true;
    }
    if (IsNextBattleBoss()) {
        // Pushed after the banner, so when both are due this scene lies on top and is seen first.
        director().pushScene(BossBattleAnimationScene::scene());
        AudioManager::getInstance()->playBGM(battleMusic::BossIntro, false);
    }
}

void BattleManager::PlayerSkill() {
    if (playerManager().is(PartyState::Skill)) return;
    state_ = BattleState::Wait;
    ResetPosOfUI();
}

Point BattleManager::GetSensorPos() const {
    return sensors_.front()->getBladePosition();
}

void BattleManager::UndoTouchPos() {
    for (const auto& sensor : sensors_) sensor->UndoPos();
}

// Counts the blocks that are cut and waiting to break, from a list built anew on each call.
int BattleManager::GetBreakBlockCount() const {
    return static_cast<int>(board_->CreateBreakWaitBlockList().size());
}

// The argument is a bit mask, and one shared bit is enough: a mask of 6 matches a block with 2. A
// mask of 0 matches nothing.
bool BattleManager::IsBreakBlockAbility(unsigned ability) const {
    const auto blocks = board_->CreateBreakWaitBlockList();
    return std::ranges::any_of(
        blocks, [=](BlockBase* block) { return (block->GetBlockDataPtr()->command.ability & ability) != 0; });
}

bool BattleManager::IsBreakBlockShape(int shape) const {
    const auto blocks = board_->CreateBreakWaitBlockList();
    return std::ranges::any_of(blocks,
                               [=](BlockBase* block) { return block->GetBlockDataPtr()->command.shape == shape; });
}
