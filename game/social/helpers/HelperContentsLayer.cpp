/*
 * Builds the rows of a helper list in two ways: every player at once above a row without a helper,
 * or one page of network friends at a time. Rows are placed from the foot upward, because y grows
 * upward, and the cell list is then reversed. The callbacks are stored before a row is made, since
 * each row is given them when it is created.
 */
#include "game/social/helpers/HelperContentsLayer.h"

#include <algorithm>

#include "game/app/social/GAIWrapper.h"
#include "game/data/player/UserModel.h"
#include "game/social/friends/FriendModel.h"
#include "game/social/helpers/NoSelectHelperCellLayer.h"

using namespace engine;

HelperContentsLayer* HelperContentsLayer::create() {
    GAISupport::GAIWrapper::sendView("Map/Dungeon");
    return make<HelperContentsLayer>();
}

void HelperContentsLayer::showFriendList(Callback<void(FriendSNSCellLayer*)> chosen,
                                         Callback<void(NoSelectHelperCellLayer*)> alone,
                                         ThumbImageLayer::TouchCallback thumbTapped) {
    chosen_ = std::move(chosen);
    alone_ = std::move(alone);
    thumbTapped_ = std::move(thumbTapped);
    const float h = getCellHeight();
    noHelper_ = NoSelectHelperCellLayer::create(alone_);
    add(noHelper_, {getContentSize().width / 2, h / 2}, 0, kNoHelperTag);

    float y = h + h / 2;
    // Counts down so that the first friend ends at the top. With three friends, friend 2 sits at
    // 1.5 h, friend 0 at 3.5 h, and the height is 4 h with the lone row.
    for (size_t i = friends_.size(); i-- > 0;) {
        fillRow(FriendSNSCellLayer::create(chosen_), i, {winCenter().x, y}, thumbTapped_, thumbTapped_);
        y += h;
    }
    std::ranges::reverse(cells_);
    height_ = static_cast<float>(friends_.size() + 1) * h;
}

void HelperContentsLayer::showSnsFriendList(Callback<void(FriendSNSCellLayer*)> chosen,
                                            ThumbImageLayer::TouchCallback thumbTapped) {
    chosen_ = std::move(chosen);
    thumbTapped_ = thumbLongPressed_ = std::move(thumbTapped);
    if (UserModel::getInstance()->getSns() == Sns::Guest) return showGusetContent();
    currentPage_ = firstPage_ = 0;
    // Pages count from 0: 20 friends at 10 a page give 19 / 10 = 1. The empty list is set apart
    // because its unsigned size minus one would wrap.
    lastPage_ = friends_.empty() ? 0 : static_cast<int>(friends_.size() - 1) / pageSize_;
    showSnsContent(0);
}

void HelperContentsLayer::showSnsContent(int page) {
    beginPage(page);
    const float h = getCellHeight();
    const auto [first, end] = pageRange();
    for (int i = first; i < end; ++i) {
        fillRow(FriendSNSCellLayer::create(chosen_), i, {getContentSize().width / 2, h * (i % pageSize_) + h / 2},
                thumbTapped_, thumbLongPressed_);
        height_ += h;
    }
    std::ranges::reverse(cells_);
    fitScrollView();
}

void HelperContentsLayer::refreshCellPotision() {
    const float x = getContentSize().width / 2;
    for (FriendCellLayer* cell : cells_) cell->setPositionX(x);
    if (noHelper_) noHelper_->setPositionX(x);
}

void HelperContentsLayer::unSelectHelper() {
    // Does something only after showFriendList, which alone sets this callback.
    if (alone_) alone_(noHelper_);
}
