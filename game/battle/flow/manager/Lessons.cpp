// The battle manager's side of the lessons that a floor's story gives.

#include "game/battle/board/BlockData.h"
#include "game/battle/board/selector/SelectBlockUI4.h"
#include "game/battle/flow/BattleManager.h"
#include "game/battle/flow/BattleMusic.h"
#include "game/battle/flow/BattleScene.h"
#include "game/battle/flow/manager/LessonStories.h"
#include "game/battle/units/party/PlayerManager.h"
#include "game/collection/records/ColorAttribute.h"
#include "game/data/player/UserModel.h"
#include "game/script/story/StoryHandler.h"
#include "game/ui/audio/AudioManager.h"

using namespace engine;

namespace {

constexpr float kStoryDelay = 1;
/// One short of the first critical level.
constexpr int kCriticalLessonGauge = 19;
/// How many cells of the queue a lesson colours.
constexpr int kLessonCells = 50;

/// The last scenarios on which these shapes are still unknown.
constexpr int kLastScenarioWithoutFree = 2;
constexpr int kLastScenarioWithoutCross = 10;

constexpr char kColorChainShot[] = "ColorChainEvent_1_3";

/// Whether the board has reported the event; asking forgets it.
template <bool TutorialBattleState::*event>
bool happened(BattleManager& battle) {
    return std::exchange(battle.tutorialState.*event, false);
}

/// A story that is followed by a shot to practise on, which repeats until it is passed.
struct ShotLesson {
    const char* storyId;
    const char* shotName;
    // For some lessons asking clears the reported event, so this must be asked only for the lesson
    // that is being practised.
    bool (*isPassed)(BattleManager&);
};

// A row is looked up by its story id when the shot begins and by its shot name when the result is
// checked. The functions capture nothing, which lets them be stored as plain pointers.
constexpr ShotLesson kShotLessons[] = {
    {"2030", "CrossBlockEvent_1_3", [](BattleManager& battle) { return battle.IsBreakBlockShape(kShapeCross); }},
    {"2035", kColorChainShot, happened<&TutorialBattleState::colorChainDone>},
    {"2052", "StraightEvent_1_3", happened<&TutorialBattleState::straightDone>},
    {"2058", "FreeBlockEvent_1_3", [](BattleManager& battle) { return battle.IsBreakBlockShape(kShapeFree); }},
    {"2062", "RainbowEvent_1_3", happened<&TutorialBattleState::rainbowDone>},
    {"2075", "OneWayBlockEvent_1_3", [](BattleManager& battle) { return battle.IsBreakBlockAbility(kAbilityOneWay); }},
    {"3010", "MultiSlashEvent_1_4", [](BattleManager& battle) { return battle.GetBreakBlockCount() > 0; }},
    {"3500", "TimeBlockEvent_1_4", happened<&TutorialBattleState::timeBlockDone>},
};

}  // namespace

// False when no story is loaded, so callers need no check of their own.
bool BattleManager::IsStoryIdCmp(const std::string& id) const {
    return tutorialState.storyHandler && tutorialState.storyHandler->getStoryId() == id;
}

void BattleManager::PlayTutorial() {
    const StoryHandler* story = tutorialState.storyHandler;
    // The lesson on critical shots waits for the gauge, not for a wave.
    if (!story || IsStoryIdCmp(lessonStory::CriticalShot)) return;
    // A story without the condition belongs to the first wave; with a value of 3 it starts when
    // the third wave has begun.
    if (story->getCondition().getInt("TargetBattleCount", 1) == wavesStarted_) storyDelay = kStoryDelay;
}

// A negative delay means that no story is waiting. Otherwise the time of the sub-steps is taken
// off, and the story is due as soon as the delay is 0 or less.
void BattleManager::updateStoryDelay() {
    if (storyDelay < 0) return;
    storyDelay -= static_cast<float>(subStepTime_);
    if (storyDelay > 0) return;

    storyDelay = kNoStoryDelay;
    tutorialState.storyRunning = tutorialState.storyPending = true;
    flags_.raise(SystemFlag::Story);
    AudioManager* audio = AudioManager::getInstance();
    // The track is started only if it is not playing already, so that it does not begin again from
    // the top.
    if (IsStoryIdCmp(lessonStory::TutorialBoss) && audio->getPlayingBGMName() != battleMusic::BossLoop) {
        audio->playBGM(battleMusic::BossLoop, true);
    }
}

void BattleManager::beginLessonShot() {
    for (const ShotLesson& lesson : kShotLessons) {
        if (!IsStoryIdCmp(lesson.storyId)) continue;
        tutorialState.SetTutorialShotName(lesson.shotName);
        // The queue's colours are kept here because `fillQueueForLesson` paints over them;
        // `CheckEndTutorialShot` puts them back once the lesson is passed.
        if (IsTutorialShotWithName(kColorChainShot)) queue_->SaveTmpBlockKindArray();
    }
}

// Runs the lesson steps that belong to the wait. The exchanges make their steps happen once, and
// since they stand last in their conditions, a latch is set only when the rest of the condition
// holds.
void BattleManager::runLessonsOnWait() {
    if (std::exchange(tutorialState.resumeAfterLoad, false)) PlayTutorial();
    fillQueueForLesson();

    if (IsStoryIdCmp(lessonStory::CriticalShot) && !std::exchange(criticalLesson_.gaugePreset, true)) {
        playerManager().SetCriticalComboCount(kCriticalLessonGauge);
    }
    if (tutorialState.storyHandler && tutorialState.hasShotName && tutorialState.stepOnWait) BattleStep();
    // The level was noted by `SetCriticalEvent` during the turn; its story starts from here, after
    // the usual delay.
    if (criticalLesson_.levelReached && !std::exchange(criticalLesson_.storyStarted, true)) storyDelay = kStoryDelay;
}

void BattleManager::fillQueueForLesson() {
    // Reads the first member, so the party must not be empty when a lesson asks for this colour.
    const auto leaderColor = [] { return playerManager().getMembers().front()->data.colorAttr; };
    if (tutorialState.hasShotName && IsTutorialShotWithName(kColorChainShot)) {
        queue_->ChangeBlockKindFirst(leaderColor(), kLessonCells);
    }
    // Comes after the colour chain, so it wins if both apply. Cells 0, 3, 6 and so on up to 48 get
    // the leader's colour, which is 17 of the 50.
    if (tutorialState.weakTargetLesson) {
        for (int cell = 0; cell < kLessonCells; ++cell) {
            queue_->ChangeBlockKindIndex(cell % 3 == 0 ? leaderColor() : kColorPink, cell);
        }
    } else if (tutorialState.awaitAbilityBreak) {
        queue_->ChangeBlockKindFirst(kColorPink, kLessonCells);
    }
}

void BattleManager::CheckEndTutorialShot() {
    for (const ShotLesson& lesson : kShotLessons) {
        // The name is compared before the lesson's own test, so that an event reported for another
        // lesson is not used up.
        if (!tutorialState.hasShotName || !IsTutorialShotWithName(lesson.shotName) || !lesson.isPassed(*this)) continue;
        // Has to come before `EndTutorial`, which replaces the shot name that this test reads.
        if (IsTutorialShotWithName(kColorChainShot)) queue_->LoadTmpBlockKindArray();
        EndTutorial();
        // A battle layer that is not a BattleScene gets no mark, and the lesson still ends.
        if (auto* scene = dynamic_cast<BattleScene*>(battleLayer_)) scene->ShowOKMark({});
    }
    if (tutorialState.awaitAbilityBreak && IsBreakBlockAbility(kAbilityHeart)) tutorialState.awaitAbilityBreak = false;
}

void BattleManager::EndTutorial() {
    tutorialState.SetTutorialShotName("");
    if (auto* scene = dynamic_cast<BattleScene*>(battleLayer_)) scene->SendStoryFinish();
}

// Only notes that the level was reached; `runLessonsOnWait` acts on it. Once the story has
// started, later levels no longer count for the lesson.
void BattleManager::SetCriticalEvent(int level) {
    criticalLevel_ = level;
    if (!criticalLesson_.storyStarted && IsStoryIdCmp(lessonStory::CriticalShot)) criticalLesson_.levelReached = true;
}

// True when none of the file's blocks has a shape that the player does not know yet. In scenario 2
// both free and cross shapes rule a file out, in scenario 5 only cross shapes do, and from 11 on
// neither does.
bool BattleManager::CheckNoTutorialPattern(const std::string& file) {
    const int scenario = UserModel::getInstance()->getCurrent_scenario();
    return std::ranges::none_of(queue_->CreateEventBlocks(file, false), [scenario](const BlockData& block) {
        if (block.command.shape == kShapeFree) return scenario <= kLastScenarioWithoutFree;
        return isCrossShape(block.command.shape) && scenario <= kLastScenarioWithoutCross;
    });
}

// Clears all the latches of the critical lesson together, so that it can run again from its start.
void BattleManager::ResetDebugScriptPrams() {
    storyHandlerChanged = false;
    criticalLesson_ = {};
}
