/*
 * Builds a row for each sword and stacks the rows upwards from the layer's lower edge, so that its
 * height is the sum of theirs.
 */
#include "game/collection/swords/SwordContentsLayer.h"

#include "game/collection/swords/SwordCellLayer.h"

using namespace engine;

void SwordContentsLayer::setSwordArray(RefVector<SwordModel> shown) {
    swords = std::move(shown);
    refreshSetContentsCells();
}

void SwordContentsLayer::setTouchHitRect(Rect rect) {
    hitRect = rect;
    // Rows already built get the rectangle here; later ones get it in refreshSetContentsCells.
    for (SwordCellLayer* cell : cells) cell->setTouchHitRect(rect);
}

void SwordContentsLayer::removeSwordCells() {
    for (SwordCellLayer* cell : cells) cell->removeFromParent();
    cells.clear();
}

void SwordContentsLayer::refreshSetContentsCells() {
    removeAllChildren();
    cells.clear();
    // From the bottom up, so that the first sword is the top row.
    float height = 0;
    for (auto sword = swords.rbegin(); sword != swords.rend(); ++sword) {
        SwordCellLayer* cell = SwordCellLayer::create(*sword);
        const float cellHeight = cell->getContentSize().height;
        cell->setPosition(winSize().width / 2, height + cellHeight / 2);
        // The tag is the row's place from the top, counted from 1. Of three rows, each 150 high,
        // the bottom one has tag 3 and its centre at 75, the top one tag 1 and 375.
        cell->setTag(static_cast<int>(swords.rend() - sword));
        if (hitRect) cell->setTouchHitRect(*hitRect);
        addChild(cell);
        cells.emplace_back(cell);
        height += cellHeight;
    }
    setContentSize({SwordCellLayer::kSize.width, height});
}
