#pragma once

#include <optional>

#include "engine/Engine.h"
#include "game/collection/records/SwordModel.h"

class SwordCellLayer;

/// The column of rows inside the sword list's scroll view, the first sword at the top.
class SwordContentsLayer : public engine::Layer {
public:
    static SwordContentsLayer* create() { return engine::make<SwordContentsLayer>(); }

    /// Shows these swords, one row each.
    virtual void setSwordArray(engine::RefVector<SwordModel> swords);
    /// Rebuilds the rows.
    virtual void refreshSetContentsCells();
    virtual float getCellHeight() const { return kCellHeight; }
    /// Of all the rows together.
    virtual float getHeight() const { return getContentSize().height; }
    /// Where the rows take touches, in world coordinates.
    virtual void setTouchHitRect(engine::Rect rect);
    void removeSwordCells();

    const engine::RefVector<SwordCellLayer>& getCells() const { return cells; }

protected:
    static constexpr float kCellHeight = 150;

    engine::RefVector<SwordModel> swords;
    engine::RefVector<SwordCellLayer> cells;
    std::optional<engine::Rect> hitRect;
};
