#pragma once

#include <memory>
#include <vector>

#include "game/battle/board/BlockManager.h"

class BlockParts;

/// One block as the player sees it: one part, or two welded ones for a cross. It turns what happens to its parts into
/// the board's results: the combo, the messages, a command for the party and a line of the shoot log.
class BlockGroup : public BlockBase {
public:
    static constexpr int kNoPart = -1;

    /// Puts a block on the board, which owns it. `position` is in points and `angle` in radians; the block hangs
    /// there for `sleepTime` seconds. Null for a shape that is no board shape.
    static BlockGroup* Create(engine::Layer* layer, int color, engine::Point position, float angle, int shape,
                              unsigned ability, float sleepTime);
    static BlockGroup* Create(engine::Layer* layer, int color, engine::Point position, int shape, unsigned ability) {
        return Create(layer, color, position, 0, shape, ability, 0);
    }
    static int GetCreateCount(int shape) { return isCrossShape(shape) ? 2 : 1; }

    ~BlockGroup() override;

    void Destroy() override;
    bool isDestroy() const override { return IsAllPartsDead(); }
    /// The first part's record, which carries the group's command.
    BlockData* GetBlockDataPtr() override;
    void SetAvility(unsigned ability) override;
    void ClearTouchFlags() override;
    void SuperUpdate() override;
    void Draw() override;
    void EffectDraw() override;

    // These read the first part's body, and write to every part's.
    b2Vec2 GetPosition() const override;
    float GetAngle() const override;
    b2Vec2 GetLinearVelocity() const override;
    float GetAngularVelocity() const override;
    float getGravityScale() const override;
    void SetLinearVelocity(const b2Vec2& velocity) override;
    void SetAngularVelocity(float spin) override;
    void SetGravityScale(float scale) override;
    void SetTransform(const b2Vec2& position, float angle) override;
    void SetMassData(const b2MassData* mass) override;
    void GetDefault() override { savedMotion_ = getMotion(); }
    void SetDefault() override { setMotion(savedMotion_); }

    const std::vector<std::unique_ptr<BlockParts>>& getParts() const { return parts; }
    /// Where the block's marks and effects sit, in points from its origin.
    engine::Point getEffectCenter() const { return effectCenter; }
    bool IsAllPartsDead() const;
    bool IsAllPartsPreparationBreak() const;

    // What the parts report

    /// While the blade works on one part, the other ignores it.
    bool isBusyWithOther(int partIndex) const { return activePart != kNoPart && activePart != partIndex; }
    /// False when the blade already works on a part.
    bool activate(int partIndex);
    /// The blade has left a part half-cut. The block can still break, but earns no combo.
    void markReentered() { reentered = true; }
    /// A part is cut through: from now on every cut part is held where that one is.
    void didCutThrough(const BlockParts& part);
    void holdAtBreakPose(BlockParts& part) const;
    void DidFailBlockParts();
    /// Logs a block that leaves the board untouched.
    void DidThroughBlock();

private:
    BlockGroup(engine::Layer* layer, int color, int shape);

    BlockParts& firstPart() const { return *parts.front(); }
    /// The blade that has touched the block, on whichever part.
    int bladeIndex() const;
    void JointParts();
    void CreateHitEffect();
    void CheckState();
    void SetBreakIndex();
    void didBreak();
    void playFinishingSound() const;
    void logFate(BlockManager::LogStatus status);
    void CreateMessageBlock();
    void SetSwordEffect();
    void DestroySwordEffect();

    engine::Layer* layer_;
    std::vector<std::unique_ptr<BlockParts>> parts;
    /// In the order in which they were cut through.
    std::vector<const BlockParts*> brokenParts;
    unsigned ability_ = 0;
    int activePart = kNoPart;
    size_t deadWaitCount = 0;
    bool reentered = false;
    bool fateLogged_ = false;
    b2Vec2 breakPosition{0, 0};
    float breakAngle = 0;
    Motion savedMotion_;
    engine::Point effectCenter;
    engine::Ref<engine::Node> swordEffect;
};
