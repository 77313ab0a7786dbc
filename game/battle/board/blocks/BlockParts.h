#pragma once

#include <array>
#include <memory>
#include <vector>

#include "game/battle/board/blocks/CheckPoint.h"
#include "game/battle/board/effects/Flares.h"

class BlockGroup;
class BlockMesh;

/// One body of a block, with a check point at each end.
///
/// It is cut when the blade has touched it and both check points and has left it again, and the out-sensor has been
/// over every one of its fixtures. A stroke that touches it and does anything else fails its group. A cut part stands
/// still until the replayed stroke passes, and then breaks into debris.
class BlockParts : public BlockBase {
public:
    explicit BlockParts(BlockGroup& group);
    ~BlockParts() override;

    /// `position` is in points and `angle` in radians; `partIndex` counts from 1.
    void Create(engine::Layer* layer, int color, engine::Point position, float angle, int shape, int partIndex,
                float sleepTime);
    void Destroy() override;
    void SetAvility(unsigned ability) override { data_.command.ability |= ability; }
    void ClearTouchFlags() override;
    /// Starts to fade, and to fall through everything.
    void SetFail();

    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;
    void SuperUpdate() override;
    void Draw() override;
    void EffectDraw() override;

    engine::Point GetPos() const { return data_.GetPos(); }
    /// Whether it has been cut through.
    bool isPrepared() const { return prepared; }
    /// From the check point that the blade touched first to the other; zero until the part has been cut.
    engine::Point GetCheckPointVec() const { return cutDirection_; }
    /// The blade that has touched the part or, where a stroke has failed before reaching it, a check point.
    int bladeIndex();

protected:
    /// The cut test, in every sub-step while the player cuts.
    virtual void CheckBlockBreak();

    /// Notes which check points the blade has reached.
    void SetInSensorPoint();
    void ResetInSensorPoint() { enteredOrder.clear(); }
    bool areBothEndsTouched() const { return checkPoints[0].isTouched() && checkPoints[1].isTouched(); }
    bool isSweptWhole() const { return outTotal >= fixtureCount; }
    /// The blade has been in the part and is not any more.
    bool CheckBlockBreaks() const { return data_.isTouched() && data_.touchCount == 0; }
    bool isCutThrough() const { return areBothEndsTouched() && CheckBlockBreaks() && isSweptWhole(); }
    /// Tells the straight-cut detector.
    void reportCut();
    void awaitBreak();
    /// For a stroke that has not cut the part yet. It fails the group when it has strayed, when it came in by the
    /// side, or when the caller has found it `miscut`.
    void judgeStroke(bool miscut);

    BlockGroup& group_;
    std::array<CheckPoint, 2> checkPoints;

private:
    void Wait() override;
    void BreakWait() override;
    void Break() override;
    void DeadWait() override;
    void Fail() override;

    void CreateCheckPoint(int shape);
    void createMeshes();
    void follow();
    void countDownSleep();
    void spawnDebris();
    void CreateEmitter();
    void CreateBurst();
    std::vector<engine::Point> flareTargets() const;
    void draw(BlockMesh& mesh) const;

    engine::Layer* layer_ = nullptr;
    int partIndex_ = 0;
    int fixtureCount = 0;
    /// The out-sensor's contacts: those that are open now, and all since the part was made.
    int outCount = 0;
    int outTotal = 0;
    /// The check points in the order in which they were first touched.
    std::vector<const CheckPoint*> enteredOrder;
    bool anyCheckPointTouched = false;
    bool prepared = false;
    engine::Point cutDirection_;

    Flares flares;
    bool flaresRunning = false;
    bool burstPending = false;

    /// The whole block, drawn by its first part.
    std::unique_ptr<BlockMesh> mainDraw;
    /// The mark along the part while the blade works on it.
    std::unique_ptr<BlockMesh> inputDraw;
    /// The glow of a block that is cut through.
    std::unique_ptr<BlockMesh> effectDraw;
};
