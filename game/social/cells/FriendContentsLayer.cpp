/*
 * Turns a reply's list into two parallel lists and stacks one row per entry inside a scroll view.
 * Rows are built from the bottom up, while cells_ is kept top first, so an index means the same
 * entry in friends_, grimoires_ and cells_, and is also the row's tag. The lists, the filler and
 * the scroll view should be set before the rows are shown, since building a row reads them.
 * Deleting takes two calls, first deleteCellAtIndex for the row and then removeEntry for its data.
 */
#include "game/social/cells/FriendContentsLayer.h"

#include <algorithm>

#include "game/app/Notifications.h"
#include "game/collection/records/BookComModel.h"
#include "game/social/friends/FriendModel.h"

using namespace engine;

FriendEntries FriendEntries::read(const Value& list) {
    FriendEntries entries;
    if (!list.isArray()) return entries;
    for (const Value& entry : list.asArray()) {
        // An entry that is not a dictionary is left out of both lists at once, so the same index
        // still names the same player in each.
        if (!entry.isDictionary()) continue;
        entries.friends.push_back(FriendModel::createWithDictionary(entry.asDictionary()));
        BookComModel* leader = BookComModel::createWidthData(entry.asDictionary());
        leader->setCanShowDetail(true);
        entries.grimoires.push_back(leader);
    }
    return entries;
}

bool FriendContentsLayer::init() {
    if (!Layer::init()) return false;
    setContentSize(winSize());
    return true;
}

void FriendContentsLayer::setParentScrollView(ScrollView* view) {
    // Kept for rows built later; the loop passes it on to those already there.
    scrollView_ = view;
    for (FriendCellLayer* cell : cells_) cell->setParentScrollView(view);
}

void FriendContentsLayer::showFriendListWithSingleButtonName(FriendCellLayer::Button button,
                                                             ThumbImageLayer::TouchCallback thumbTapped,
                                                             ThumbImageLayer::TouchCallback thumbLongPressed) {
    // The lambda borrows `button`, which is sound because showRows uses it only before returning.
    // Each row gets its own copy.
    showRows([&] { return FriendCellLayer::createWithSingleButtonName(button); }, std::move(thumbTapped),
             std::move(thumbLongPressed));
}

void FriendContentsLayer::showFriendListWithTwoButtonNames(FriendCellLayer::Button first,
                                                           FriendCellLayer::Button second,
                                                           ThumbImageLayer::TouchCallback thumbTapped,
                                                           ThumbImageLayer::TouchCallback thumbLongPressed) {
    showRows([&] { return FriendCellLayer::createWithTwoButtonNames(first, second); }, std::move(thumbTapped),
             std::move(thumbLongPressed));
}

// With three entries and a height of 150, entry 2 stands at y 75, entry 1 at 225 and entry 0 at
// 375, and height_ becomes 450. Expects cells_ to be empty, since it appends to the list and then
// reverses the whole of it.
void FriendContentsLayer::showRows(const std::function<FriendCellLayer*()>& makeRow,
                                   ThumbImageLayer::TouchCallback thumbTapped,
                                   ThumbImageLayer::TouchCallback thumbLongPressed) {
    const float h = getCellHeight();
    float y = h / 2;
    // Tests before it decrements, so the unsigned index runs down to 0 without wrapping and an
    // empty list builds nothing.
    for (size_t i = friends_.size(); i-- > 0;) {
        fillRow(makeRow(), i, {winCenter().x, y}, thumbTapped, thumbLongPressed);
        y += h;
    }
    std::ranges::reverse(cells_);
    height_ = static_cast<float>(friends_.size()) * h;
}

void FriendContentsLayer::fillRow(FriendCellLayer* row, size_t index, Point place,
                                  ThumbImageLayer::TouchCallback thumbTapped,
                                  ThumbImageLayer::TouchCallback thumbLongPressed) {
    row->setTarget(std::move(thumbTapped), std::move(thumbLongPressed));
    row->setAnchorPoint({0, 0});
    // The leaders' list may be shorter than the players'; such a row simply keeps an unset tile.
    if (index < grimoires_.size()) row->setGrimoireModel(grimoires_[index]);
    // The filler runs before the row has its place, tag or parent, so it must work from the player
    // it is given and not from the tag.
    if (filler_) filler_(row, friends_[index]);
    row->setPosition(place);
    row->setTag(static_cast<int>(index));
    row->setParentScrollView(scrollView_);
    cells_.push_back(row);
    addChild(row);
}

// An index out of range is ignored. Deleting row 1 of three at 375, 225 and 75 moves row 0 down to
// 225, leaves the last at 75 and lowers height_ from 450 to 300.
void FriendContentsLayer::deleteCellAtIndex(int index) {
    if (index < 0 || index >= static_cast<int>(cells_.size())) return;
    cells_[index]->removeFromParent();
    cells_.erase(cells_.begin() + index);
    const float h = getCellHeight();
    for (int i = 0; i < index; ++i) {
        cells_[i]->setPositionY(cells_[i]->getPositionY() - h);
        notifications().post(notice::kOrientationChanged);
    }
    // Rows after the gap have moved up one index, and their tags must match the entries again once
    // removeEntry has run.
    for (size_t i = 0; i < cells_.size(); ++i) cells_[i]->setTag(static_cast<int>(i));
    height_ -= h;
}

// Each list is checked by its own length, as they may differ. The row goes first because it holds
// a raw pointer to the grimoire dropped here.
void FriendContentsLayer::removeEntry(int index) {
    if (index >= 0 && index < static_cast<int>(friends_.size())) friends_.erase(friends_.begin() + index);
    if (index >= 0 && index < static_cast<int>(grimoires_.size())) grimoires_.erase(grimoires_.begin() + index);
}

// Walks from the last row, which belongs at the bottom, up to entry 0. Rows are anchored by their
// middle here, unlike in fillRow, and height_ is counted from the rows present, not from the
// entries.
void FriendContentsLayer::refreshCellPotision() {
    const float h = getCellHeight();
    float bottom = 0;
    for (auto cell = cells_.rbegin(); cell != cells_.rend(); ++cell) {
        (*cell)->setAnchorPoint({0.5f, 0.5f});
        (*cell)->setPosition(getContentSize().width / 2, bottom + h / 2);
        bottom += h;
    }
    height_ = static_cast<float>(cells_.size()) * h;
}
