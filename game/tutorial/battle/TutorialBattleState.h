#pragma once

#include <string>

#include "engine/core/Object.h"

class StoryHandler;

/// The switches that the board, the units and the battle's flow honour while a lesson runs. The battle manager has one.
class TutorialBattleState {
public:
    static constexpr size_t kMaxShotName = 130;

    virtual ~TutorialBattleState() = default;

    void SetStoryHandler(StoryHandler* handler);
    /// Makes the named pattern the shot of every turn, and protects the enemies meanwhile. An empty name ends the
    /// lesson.
    void SetTutorialShotName(const std::string& name);

    /// Null outside a battle with a story.
    engine::Ref<StoryHandler> storyHandler;
    bool hasShotName = false;
    /// Stays after the lesson has ended.
    std::string shotName;
    /// Above 0: how many blocks a scripted shot takes from the queue.
    int shotSelectCount = 0;

    /// The critical gauge ignores taps and events.
    bool criticalComboOff = false;
    /// Nothing is saved, and the board records the four lesson events below.
    bool storyRunning = false;
    /// The next Wait starts the story again.
    bool resumeAfterLoad = false;
    /// Wait starts the turn of a scripted shot by itself.
    bool stepOnWait = false;
    /// A shot counts as no turn and earns no skill points.
    bool scriptedShot = false;
    /// Swipes of the queue are counted, and no turn starts.
    bool swipeLesson = false;
    /// The queue holds hearts until one breaks.
    bool awaitAbilityBreak = false;
    /// The target stays, and the queue holds the leader's colour and hearts, until an enemy takes a strong hit.
    bool weakTargetLesson = false;
    /// Cleared when the party takes damage.
    bool awaitPartyHit = false;
    int swipeCount = 0;
    /// The direction in which swipes count: 1 forward, 0 backward.
    int swipeForward = 1;

    bool colorChainDone = false;
    bool straightDone = false;
    bool rainbowDone = false;
    bool timeBlockDone = false;

    /// The blade rests while the blocks fly, and every stroke gets the whole time.
    bool holdLesson = false;
    /// With `holdLesson`: the clock stands and the stroke does not end.
    bool holdPassed = false;
    /// A touch does not slow the blocks down.
    bool shootLocked = false;
    bool skillChargeLocked = false;
    bool enemySkillLocked = false;
    /// The story's overlay is due, so no turn starts.
    bool storyPending = false;
};
