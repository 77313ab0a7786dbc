/*
 * Leads the player through the chain of battle lessons as a state machine. `currentType_` is the
 * lesson whose story is loaded, `nextType_` one queued until the battle is in Wait, and
 * `previousType_` the one to return to after a wipe. Control moves on from three sides:
 * `postGameUpdate` watches the battle's flags and the lesson state, `OnCloseTutorial` acts when a
 * story's overlay has closed, and `OnSucceeded` and `OnFailed` take the verdict of the control
 * layer. The lesson state lives in the battle, shared with the code that runs it.
 */
#include "game/tutorial/battle/TutorialBattleScene.h"

#include "game/battle/board/BlockManager.h"
#include "game/battle/board/selector/SelectBlockUI4.h"
#include "game/battle/flow/BattleManager.h"
#include "game/battle/flow/hud/BattleHeader.h"
#include "game/battle/flow/overlays/PlayerSkillScene.h"
#include "game/battle/units/debug/DebugSettings.h"
#include "game/battle/units/enemies/EnemyManager.h"
#include "game/battle/units/party/PlayerManager.h"
#include "game/battle/units/party/PlayerObject.h"
#include "game/battle/units/party/TestComboLayer.h"
#include "game/script/layout/CCBManager.h"
#include "game/script/story/StoryHandler.h"
#include "game/tutorial/battle/TutorialBattleSlashLayer.h"
#include "game/tutorial/battle/TutorialClearScene.h"
#include "game/ui/text/StringUtil.h"

using namespace engine;

namespace {

enum Depth { kControlZ = 300, kSwipeHintZ = 9999 };

/// The story condition file of each lesson type, by its number.
constexpr int kStoryFileNumbers[] = {0, 5, 6, 8, 10, 11, 15, 16, 20, 25, 26, 27, 28, 30, 35, 36, 37, 40};

// Compared with a strict "more than", so the seventh swipe passes the lesson.
constexpr int kRequiredSwipes = 6;
constexpr int kSwipeTarget = 7;
constexpr int kKeptEnemyHp = 30;
constexpr int kSkillPoints = 50;
constexpr float kSwipeHintBelowArrow = 85;
constexpr float kStoryDelay = 1;
constexpr float kAfterHoldDelay = 1.5f;
constexpr float kWeakTargetDelay = 0.1f;

constexpr char kFirstShot[] = "TutorialEvent_1_1";
constexpr char kThreeCutShot[] = "TutorialEvent_1_3";

TutorialBattleState& lesson() {
    return battle().tutorialState;
}

}  // namespace

Scene* TutorialBattleScene::scene(BattleModel* model) {
    return Scene::createWith(create(model));
}

std::string TutorialBattleScene::storyFile(int type) {
    if (type < 0 || type >= static_cast<int>(std::size(kStoryFileNumbers))) return {};
    // The type is an index, not the file's number: type 3 gives 8 and so
    // "Story/condition00008.plist". The table must keep the order of the type constants.
    return format("Story/condition%05d.plist", kStoryFileNumbers[type]);
}

bool TutorialBattleScene::init(BattleModel* model) {
    if (!BattleScene::init(model)) return false;
    loadStory(kOpening);
    nextType_ = kNone;
    battle().getHeader()->SetSettingsButtonEnabled(false);
    lesson().criticalComboOff = true;
    if (TestComboLayer* counter = playerManager().getComboLayer()) counter->setVisible(false);
    return true;
}

void TutorialBattleScene::loadStory(int type) {
    // Both types change even if the file cannot be read, so the chain of lessons goes on with the
    // older story. After a wipe this leaves the interrupted lesson in `previousType_`, where
    // `OnCloseTutorial` finds it.
    previousType_ = std::exchange(currentType_, type);
    // A file that cannot be read leaves the story before it in place.
    if (StoryHandler* story = StoryHandler::createFromFile(storyFile(type))) {
        story_ = story;
        storyId_ = StringUtil::toInt(story->getStoryId());
    }
    lesson().SetStoryHandler(story_);
}

void TutorialBattleScene::startStoryIn(float seconds) {
    battle().storyDelay = seconds;
}

// ---- After each frame's sub-steps

void TutorialBattleScene::postGameUpdate() {
    SystemFlags& flags = battle().flags();
    // `clearShown_` lets the clear screen be pushed only once, even if the flag is raised again.
    if (flags.has(SystemFlag::StageClear) && !clearShown_) {
        // The base would push the clear screen of any battle.
        battle().ClearGameSystemFlag();
        director().pushScene(TutorialClearScene::scene());
        clearShown_ = true;
    } else if (flags.has(SystemFlag::Continue)) {
        // A wiped party hears why, rises again, and the lesson that was interrupted starts over.
        loadStory(kWiped);
        battle().ClearGameSystemFlag();
        playerManager().PlayerRevival();
        startStoryIn(0);
    } else if (battle().is(BattleState::Wait)) {
        runLessonSteps();
    }
    // The hint's place depends on the window and on the attack arrow, so a change of orientation
    // means placing it anew.
    if ((flags.has(SystemFlag::Portrait) || flags.has(SystemFlag::Landscape)) && swipeHint_) placeSwipeHint();
}

void TutorialBattleScene::runLessonSteps() {
    TutorialBattleState& state = lesson();
    // These four lessons end when a condition in the lesson state is met, not through the queue.
    // They return either way, so a queued type waits while one of them is current.
    switch (currentType_) {
        case kStrongHit:
            if (!state.weakTargetLesson) {
                loadStory(kAfterStrongHit);
                startStoryIn(0);
            }
            return;
        case kSwipe:
            if (state.swipeLesson && state.swipeCount > kRequiredSwipes) {
                loadStory(kPartyHit);
                startStoryIn(kStoryDelay);
                state.swipeLesson = false;
                state.swipeCount = 0;
                // Raised together with loading `kPartyHit`. If it were still false at the next
                // Wait, that lesson would count as done at once and skip to `kHeart`.
                // `awaitAbilityBreak` guards `kHeart` in the same way.
                state.awaitPartyHit = true;
                removeSwipeHint();
                ShowOKMark({});
            }
            return;
        case kPartyHit:
            if (!state.awaitPartyHit) {
                loadStory(kHeart);
                startStoryIn(0);
                // The block kinds saved here are loaded again when the `kMortal` story closes. The
                // weak target lesson makes a second such pair, loaded after `kAfterStrongHit`.
                battle().getSelectBlockUI()->SaveTmpBlockKindArray();
                state.awaitAbilityBreak = true;
            }
            return;
        case kHeart:
            if (!state.awaitAbilityBreak) {
                loadStory(kMortal);
                startStoryIn(0);
                // Ends the setting that was switched on, with 30 HP, when the `kPartyHit` story
                // closed.
                DebugSettings::ins().SetParam(DebugSettings::kEnemyUndeadState, false);
                DebugSettings::ins().SetParam(DebugSettings::kEnemyUndeadHp, 1);
            }
            return;
        default: break;
    }
    // While a delay is still running, a story is already on its way, and loading the queued one
    // now would replace it.
    if (battle().storyDelay > 0 || nextType_ == kNone) return;
    const int next = std::exchange(nextType_, kNone);
    if (next == kHold) {
        // Lifts the locks set at the end of the opening. A retry comes as `kHoldAgain` and skips
        // this block, as the lesson flags are still set from the first try.
        state.shootLocked = state.stepOnWait = false;
        state.holdLesson = true;
        state.holdPassed = false;
    }
    loadStory(next);
    // The swipe lesson waits for the battle's own trigger: the wave that its story names.
    if (next != kSwipe) startStoryIn(kStoryDelay);
}

// ---- The end of a story

void TutorialBattleScene::OnCloseTutorial() {
    TutorialBattleState& state = lesson();
    switch (currentType_) {
        case kOpening:
            nextType_ = kHold;
            // Holds the shot back until the hold lesson begins. The skill locks last much longer,
            // until the `kSkill` story closes.
            state.shootLocked = state.stepOnWait = state.scriptedShot = true;
            state.skillChargeLocked = state.enemySkillLocked = true;
            state.SetTutorialShotName(kFirstShot);
            state.shotSelectCount = 1;
            break;
        case kHoldPassed:
            state.holdLesson = state.holdPassed = false;
            nextType_ = kSlash;
            break;
        // Only the first try of a cut lesson creates its layer. The "Again" stories have no case
        // here, because a failure leaves the layer in place. The hold layer comes from the
        // script's own "Push AddLayer, Hold" call.
        case kSlash: SetControlLayer(TutorialBattleSlashLayer::create()); break;
        case kSlash3: SetControlLayer(TutorialBattleSlash3Layer::create()); break;
        case kSwipe:
            state.swipeLesson = true;
            battle().getSelectBlockUI()->SetSwipeDirection(kSwipeTarget);
            CreateSwipeCCBI();
            break;
        case kPartyHit:
            DebugSettings::ins().AddParam(DebugSettings::kEnemyUndeadState, true);
            DebugSettings::ins().AddParam(DebugSettings::kEnemyUndeadHp, kKeptEnemyHp);
            DebugSettings::ins().SetParam(DebugSettings::kEnemyUndeadState, true);
            DebugSettings::ins().SetParam(DebugSettings::kEnemyUndeadHp, kKeptEnemyHp);
            break;
        case kMortal:
            loadStory(kWeakTarget);
            battle().getSelectBlockUI()->LoadTmpBlockKindArray();
            break;
        case kWiped:
            if (previousType_ == kSkill) {
                // The skill lesson is not started over after a wipe; the battle goes on without a
                // story.
                state.SetStoryHandler(nullptr);
            } else {
                // Makes the interrupted lesson current again. The type is passed by value, so
                // `loadStory` can overwrite `previousType_` while using it.
                loadStory(previousType_);
            }
            break;
        case kWeakTarget:
            enemyManager().SetWeakTarget(playerManager().getMembers().front());
            battle().getSelectBlockUI()->SaveTmpBlockKindArray();
            // Must be true before `kStrongHit` becomes current, as that lesson counts as passed as
            // soon as it finds this flag false.
            state.weakTargetLesson = true;
            loadStory(kStrongHit);
            startStoryIn(kWeakTargetDelay);
            break;
        case kAfterStrongHit:
            loadStory(kSkill);
            battle().getSelectBlockUI()->LoadTmpBlockKindArray();
            break;
        case kSkill: {
            // The last lesson: from here the battle has no story, and skills work as usual. The
            // party's first member gets 50 skill points, and the skill scene opens if that member
            // is a `PlayerObject`.
            story_.reset();
            state.SetStoryHandler(nullptr);
            state.skillChargeLocked = state.enemySkillLocked = false;
            playerManager().AddSkillPoint(0, kSkillPoints);
            auto* leader = dynamic_cast<PlayerObject*>(playerManager().getMembers().front());
            if (leader) director().pushScene(PlayerSkillScene::scene(leader, true));
            break;
        }
        default: break;
    }
}

// ---- The control layers

void TutorialBattleScene::OnSucceeded() {
    TutorialBattleState& state = lesson();
    switch (currentType_) {
        case kHold:
        case kHoldAgain:
            // Loaded directly, not queued: the hold is passed during Puzzle, while the queue is
            // read only in Wait.
            loadStory(kHoldPassed);
            startStoryIn(kAfterHoldDelay);
            state.holdPassed = true;
            break;
        case kSlash:
        case kSlashAgain:
            nextType_ = kSlash3;
            state.SetTutorialShotName(kThreeCutShot);
            state.shotSelectCount = 3;
            break;
        case kSlash3:
        case kSlash3Again: nextType_ = kRepeatQuestion; break;
        default: return;
    }
    // The layer is still inside its own `update` when this removes it, so a layer must do nothing
    // more after reporting success. For other lessons the return above leaves it in place.
    RemoveControlLayer(controlLayer_);
}

void TutorialBattleScene::OnFailed() {
    switch (currentType_) {
        case kHold:
        // Only queues the retry, which starts at the next Wait. The hold layer reports a failure
        // on every update of the enemy's turn, and each report sets the same value.
        case kHoldAgain: nextType_ = kHoldAgain; break;
        case kSlash:
        case kSlashAgain: nextType_ = kSlashAgain; break;
        case kSlash3:
        case kSlash3Again: nextType_ = kSlash3Again; break;
        default: break;
    }
}

void TutorialBattleScene::SetControlLayer(TutorialBattleControlLayer* layer) {
    if (!layer) return;
    // One layer at a time: a second one would send its own verdicts for the same lesson.
    if (controlLayer_) RemoveControlLayer(controlLayer_);
    controlLayer_ = layer;
    layer->setDelegator(this);
    addChild(layer, kControlZ);
    layer->scheduleUpdate();
}

void TutorialBattleScene::RemoveControlLayer(TutorialBattleControlLayer* layer) {
    if (!layer) return;
    // Cut off first, so that no verdict can arrive from a layer that is being taken away.
    layer->setDelegator(nullptr);
    layer->unscheduleUpdate();
    layer->removeFromParent();
    if (layer == controlLayer_) controlLayer_ = nullptr;
}

// ---- The swipe hint

void TutorialBattleScene::CreateSwipeCCBI() {
    removeSwipeHint();
    swipeHint_ = SPlayer::CCBManager::sharedManager()->createNodeWithHandler("view/BattleTutorial/Tutorial_Swipe.ccbi");
    if (!swipeHint_) return;
    addChild(swipeHint_, kSwipeHintZ);
    placeSwipeHint();
}

void TutorialBattleScene::placeSwipeHint() {
    const Menu* arrow = battle().getAttackArrow();
    const float arrowY = arrow ? arrow->getPositionY() : 0;
    // Centred, 85 points under the attack arrow: an arrow at 300 puts the hint at 215. Without an
    // arrow it is measured from 0. The caller makes sure that `swipeHint_` is set.
    swipeHint_->setPosition({winSize().width / 2, arrowY - kSwipeHintBelowArrow});
    // One layout serves both directions, mirrored when `swipeForward` is 0.
    swipeHint_->setScaleX(lesson().swipeForward == 0 ? -1 : 1);
}

void TutorialBattleScene::removeSwipeHint() {
    if (swipeHint_) std::exchange(swipeHint_, nullptr)->removeFromParent();
}
