#pragma once

#include <vector>

#include "game/battle/board/SelectBlockUIInterface.h"

/// A whole shot, as one mark of `SelectBlockUI3` stands for it.
struct SelectBlockData {
    int blockCount = 0;
    int color = kColorNone;
    /// 0 to 2. The higher it is, the more the colours are mixed.
    int shapeKind = 0;
    unsigned ability = 0;
    /// How many of the blocks get the ability.
    int abilityCount = 0;
};

/// An abandoned selector: a row of marks, each a whole shot. A tap takes the mark and starts the turn a frame later.
class SelectBlockUI3 : public SelectBlockUIInterface {
public:
    static constexpr int kMarkCount = 5;

    static SelectBlockUI3* create(engine::Callback<> start) { return engine::make<SelectBlockUI3>(std::move(start)); }
    bool init(engine::Callback<> start);

    /// The blocks of the mark that was taken last.
    std::vector<BlockData*> CreateSelectBlock() override;
    /// Fills the row up.
    void SetSelectBlock() override;
    void CreateSelectList() override;
    void DestroySelectList() override;
    void SetUiPosition() override;

    static std::vector<BlockData> CreateBlockDatas(const SelectBlockData& mark);
    /// The same in the shapes of the floor's pattern.
    static std::vector<BlockData> CreateBlockDatasFromPattern(const SelectBlockData& mark);
    static unsigned CreateRandomAbility();

private:
    struct Mark {
        engine::MenuItem* item;
        SelectBlockData shot;
    };

    static SelectBlockData drawMark();
    void take(engine::MenuItem* item);
    void startTurn() { start_(); }

    engine::Callback<> start_;
    engine::Sprite* background_ = nullptr;
    engine::Menu* menu_ = nullptr;
    std::vector<Mark> marks_;
    std::vector<BlockData> taken_;
};
