#pragma once

#include <deque>
#include <vector>

#include "game/battle/board/BlockBase.h"
#include "game/battle/board/blade/BlockTouchOutSensor.h"

class TestSwordBase;

/// The blade. It chases the finger through the physics world instead of jumping to it, so that a fast stroke still
/// sweeps every block on its way. It records the stroke, and replays it afterwards to break the cut blocks in order.
/// `index` is the number of the blade's finger.
class BlockTouchSensor : public BlockBase {
public:
    void Create();
    void Destroy() override;
    /// The sword whose trail follows the blade; not owned, and may be null.
    void SetSword(TestSwordBase* sword) { sword_ = sword; }

    /// One sub-step while the player may cut.
    void Update(int index);
    /// Takes the blade and its trail off the board.
    void DestroySensor();
    /// Walks the blade back to the last sample that it reached, and forward again.
    void UndoPos();
    /// Whether the blade still has samples of the finger to catch up with.
    bool isCutting() const { return !pendingPoints.empty(); }
    /// In points. Without a blade, where it was last.
    engine::Point getBladePosition() const;

    void StartReplay(int index);
    /// One sub-step of the replay.
    void UpdateReplay();
    bool isReplaying() const { return replaying; }
    /// Drops the recorded stroke and ends its replay.
    void forgetStroke();

    /// Shifts the block layer a little, so that the point comes nearer to the window's centre.
    void MoveCamera(engine::Point point);

    /// Cleared when the cutting time is up: the blade then only catches up with the samples that it has.
    bool recording = true;

private:
    void CreateSensor(float diameter, int index);
    void CreateOtherSensor(int index);
    void createBlade(float diameter, int index, engine::Point position);
    void destroyBlade();
    void MoveSensor();
    void setVelocity(const b2Vec2& velocity);
    void ChangeScreenDir();
    void showSwordTrail();
    void extendSwordTrail(engine::Point point);
    void hideSwordTrail();

    BlockTouchOutSensor outSensor;
    TestSwordBase* sword_ = nullptr;
    engine::Ref<engine::Texture> streakTexture;
    engine::Ref<engine::MotionStreak> streak;
    /// Every sample of the stroke.
    std::vector<engine::Point> replayPoints;
    /// Those that the blade is still heading for.
    std::deque<engine::Point> pendingPoints;
    /// Where the blade was when it reached each of the others.
    std::vector<engine::Point> reachedPoints;
    engine::Point lastPosition_;
    bool replaying = false;
};
