/*
 * Stacks one row per gift from the bottom up and keeps cells_ and gifts_ in the same order, so
 * that one index serves both lists and the row's tag. The gifts and the delegate must be set
 * before the rows are shown, because the delegate is called for each row. Deletions change both
 * lists and the height together.
 */
#include "game/shop/gifts/PresentContentsLayer.h"

using namespace engine;

void PresentContentsLayer::showPresentListWithSingleButtonName(const MenuCallback& tapped, const std::string& picture,
                                                               Size buttonSize) {
    for (const Ref<PresentCellLayer>& cell : cells_) cell->removeFromParent();
    cells_.clear();
    float y = kCellHeight / 2;
    // Runs from the last gift to the first because y grows upwards. Three gifts give index 2 at y
    // 100, index 1 at 300 and index 0 at 500, with a height of 600.
    for (int index = static_cast<int>(gifts_.size()) - 1; index >= 0; --index) {
        PresentCellLayer* cell = PresentCellLayer::createWithSingleButtonName(tapped, picture, buttonSize);
        cell->setAnchorPoint({0, 0});
        cell->setPresentModel(gifts_[index].get());
        delegate_(cell, gifts_[index].get());
        cell->setTag(index);
        add(cell, {winCenter().x, y});
        cells_.push_back(cell);
        y += kCellHeight;
    }
    // The rows were pushed last gift first; turned round, cells_[i] shows gifts_[i].
    std::ranges::reverse(cells_);
    height_ = kCellHeight * static_cast<float>(gifts_.size());
    setContentSize({getContentSize().width, height_});
}

PresentCellLayer* PresentContentsLayer::cellAt(int index) const {
    return index >= 0 && index < static_cast<int>(cells_.size()) ? cells_[index].get() : nullptr;
}

void PresentContentsLayer::deleteCellAtIndex(int index) {
    PresentCellLayer* removed = cellAt(index);
    if (!removed) return;
    removed->removeFromParent();
    cells_.erase(cells_.begin() + index);
    gifts_.erase(gifts_.begin() + index);
    // Lower indices lie higher up. Deleting index 1 of three moves index 0 from 500 to 300, while
    // index 2 stays at 100 and becomes 1.
    for (int above = 0; above < index; ++above) {
        cells_[above]->setPositionY(cells_[above]->getPositionY() - kCellHeight);
    }
    for (int place = 0; place < static_cast<int>(cells_.size()); ++place) cells_[place]->setTag(place);
    height_ -= kCellHeight;
    setContentSize({getContentSize().width, height_});
}

void PresentContentsLayer::deleteAllCell() {
    for (const Ref<PresentCellLayer>& cell : cells_) cell->removeFromParent();
    // Needs the number of rows, so it comes before the clear.
    height_ -= kCellHeight * static_cast<float>(cells_.size());
    if (height_ < 0) height_ = 0;
    cells_.clear();
    gifts_.clear();
    setContentSize({getContentSize().width, height_});
}

void PresentContentsLayer::setEnabledCellChildAtIndex(int index, PresentCellLayer::PresentCellTypeChild child,
                                                      bool enabled) {
    if (PresentCellLayer* cell = cellAt(index)) cell->setEnabledChild(child, enabled);
}
