/*
 * Splits the friends into pages and builds the rows of one page at a time. The button and the two
 * tile callbacks are kept, because turning a page throws the rows away and makes new ones from
 * them. Each turn runs through beginPage, pageRange and fitScrollView, and the friends must be set
 * before the first page is shown, since lastPage_ is worked out only then.
 */
#include "game/social/cells/FriendSNSContentsLayer.h"

#include <algorithm>

#include "game/data/player/UserModel.h"
#include "game/social/friends/FriendModel.h"

using namespace engine;

void FriendSNSContentsLayer::showFriendListWithSingleButtonName(FriendCellLayer::Button button,
                                                                ThumbImageLayer::TouchCallback thumbTapped,
                                                                ThumbImageLayer::TouchCallback thumbLongPressed) {
    button_ = std::move(button);
    thumbTapped_ = std::move(thumbTapped);
    thumbLongPressed_ = std::move(thumbLongPressed);
    if (UserModel::getInstance()->getSns() == Sns::Guest) return showGusetContent();
    currentPage_ = firstPage_ = 0;
    // With 30 to a page, 30 friends give 29 / 30 = 0, a single page, and 31 give 1, so two. The
    // empty list is handled apart because size() - 1 would wrap around.
    lastPage_ = friends_.empty() ? 0 : static_cast<int>(friends_.size() - 1) / pageSize_;
    showSnsContent(0);
}

void FriendSNSContentsLayer::showGusetContent() {
    currentPage_ = firstPage_ = lastPage_ = 0;
    removeAllChildren();
    cells_.clear();
    height_ = 0;
}

int FriendSNSContentsLayer::beginPage(int page) {
    removeAllChildren();
    cells_.clear();
    height_ = 0;
    // The paging buttons may ask for one page beyond either end, and the clamp absorbs it.
    // lastPage_ starts at -1, and std::clamp needs its upper bound not to be below the lower.
    currentPage_ = std::clamp(page, 0, std::max(lastPage_, 0));
    return currentPage_;
}

std::pair<int, int> FriendSNSContentsLayer::pageRange() const {
    const int count = static_cast<int>(friends_.size());
    // With 65 friends and 30 to a page, page 2 gives [60, 65).
    return {std::min(currentPage_ * pageSize_, count), std::min(pageSize_ * (currentPage_ + 1), count)};
}

void FriendSNSContentsLayer::showSnsContent(int page) {
    beginPage(page);
    const float h = getCellHeight();
    const auto [first, end] = pageRange();
    for (int i = first; i < end; ++i) {
        fillRow(FriendSNSCellLayer::create(button_), i, {winCenter().x, h * (i % pageSize_) + h / 2}, thumbTapped_,
                thumbLongPressed_);
        height_ += h;
    }
    // Puts the top row first, the order updateAisatsuCellAtIndex counts on.
    std::ranges::reverse(cells_);
    fitScrollView();
}

void FriendSNSContentsLayer::fitScrollView() {
    ScrollView* view = getParentScrollView();
    if (!view) return;
    setContentSize({getContentSize().width, height_});
    view->setContentSize({getContentSize().width, height_});
    // A list of 900 in a view of 600 gets -300, which shows its top end; one of 180 gets 420,
    // which holds it against the top.
    view->setContentOffset({0, view->getViewSize().height - height_});
}

int FriendSNSContentsLayer::pagingPageNumber(PagingButtonLayer::PageQuery item) const {
    switch (item) {
        case PagingButtonLayer::CurrentPage: return currentPage_ + 1;
        case PagingButtonLayer::PageCount: return lastPage_ + 1;
    }
    return -1;
}

PagingButtonLayer* FriendSNSContentsLayer::createPagingButtons() {
    return PagingButtonLayer::create({
        .first = bind(this, &FriendSNSContentsLayer::pagingFirstButton),
        .previous = bind(this, &FriendSNSContentsLayer::pagingPrevButton),
        .next = bind(this, &FriendSNSContentsLayer::pagingNextButton),
        .last = bind(this, &FriendSNSContentsLayer::pagingLastButton),
        .pageQuery = bind(this, &FriendSNSContentsLayer::pagingPageNumber),
    });
}

void FriendSNSContentsLayer::updateAisatsuCellAtIndex(int index) {
    const auto [first, end] = pageRange();
    if (index < first || index >= end) return;
    // The cells of a page run from its last entry down to its first.
    auto* row = static_cast<FriendSNSCellLayer*>(cells_[end - 1 - index].get());
    // On the page [30, 60), entry 59 is cell 0 and entry 30 is cell 29. The cast holds because
    // showSnsContent makes every row a FriendSNSCellLayer.
    row->setAisatsuFlg(1);
}
