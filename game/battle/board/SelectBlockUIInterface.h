#pragma once

#include <string>
#include <vector>

#include "game/battle/board/BlockData.h"

/// What the battle asks of a block selector: the layer that shows the coming blocks and prepares each shot.
class SelectBlockUIInterface : public engine::Layer {
public:
    /// The cells that the next shot uses. They stay in the queue.
    virtual std::vector<BlockData*> CreateSelectBlock() = 0;
    virtual void SetUiPosition() {}
    /// The records of a shot from a shoot file; with `useQueue`, in the colours of the selected cells.
    virtual std::vector<BlockData> CreateEventBlocks(const std::string& /*shootFile*/, bool /*useQueue*/) { return {}; }
    /// Replaces the cells that a shot has used.
    virtual void SetSelectBlock() {}
    /// Whether new cells are still on their way in.
    virtual bool IsSetBlock() const { return false; }
    virtual void DestroySelectList() {}
    virtual void CreateSelectList() {}
    /// The banner of the critical shot.
    virtual void CreateStraightEffect() {}
    virtual void DestroyStraightEffect() {}
};
