#pragma once

#include "game/battle/board/blocks/BlockParts.h"

/// A part with an ability that acts on the board: it is one-way, needs several cuts, or gives cutting time back.
class SpecialBlockParts : public BlockParts {
public:
    static constexpr int kCountLabelTag = 0;
    static constexpr int kEntryArrowTag = 101;
    static constexpr int kExitArrowTag = 102;
    static constexpr int kTimerTag = 200;

    static bool isSpecial(unsigned ability) { return ability > (kAbilityAllAttack | kAbilityHeart); }

    using BlockParts::BlockParts;

    /// Also puts the abilities' marks on the icon.
    void SetAvility(unsigned ability) override;
    void Destroy() override;

private:
    void CheckBlockBreak() override { CheckSpecialPoint(); }
    void CheckSpecialPoint();
    void CheckFailCount();

    bool has(unsigned ability) const { return data_.command.ability & ability; }
    bool IsPlualcut() const { return has(kAbilityCutTwice | kAbilityCutThrice); }
    void SetCompleteCount(unsigned ability);
    /// `offset` is from the part's origin.
    void addMark(engine::Node* mark, engine::Point offset, int zOrder, int tag);
    void popMark(int tag, bool stays);
    void prepareNextCut();
    void giveTimeBack();

    int cutsLeft = 0;
    engine::Ref<engine::Node> timeEffect;
};
