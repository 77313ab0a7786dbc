#pragma once

#include "game/shop/gifts/PresentCellLayer.h"

/// The rows of the gift box, the first gift at the top. A row's index, and its tag, is its gift's index.
class PresentContentsLayer : public engine::Layer {
public:
    using CellDelegate = engine::Callback<void(PresentCellLayer*, PresentModel*)>;

    static constexpr float kCellHeight = 200;

    static PresentContentsLayer* create() { return engine::make<PresentContentsLayer>(); }

    void setPresentList(engine::RefVector<PresentModel> gifts) { gifts_ = std::move(gifts); }
    const engine::RefVector<PresentModel>& getPresentList() const { return gifts_; }
    /// Fills each row as it is made.
    void setDelegate(CellDelegate fill) { delegate_ = std::move(fill); }
    void showPresentListWithSingleButtonName(const engine::MenuCallback& tapped, const std::string& picture,
                                             engine::Size buttonSize);

    /// The rows above it move down into its place.
    void deleteCellAtIndex(int index);
    void deleteAllCell();
    void setEnabledCellChildAtIndex(int index, PresentCellLayer::PresentCellTypeChild child, bool enabled);
    PresentCellLayer* cellAt(int index) const;

    float getHeight() const { return height_; }
    float getCellHeight() const { return kCellHeight; }

private:
    engine::RefVector<PresentModel> gifts_;
    engine::RefVector<PresentCellLayer> cells_;
    float height_ = 0;
    CellDelegate delegate_;
};
