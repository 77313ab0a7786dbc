#pragma once

#include "game/social/cells/FriendContentsLayer.h"
#include "game/social/cells/FriendSNSCellLayer.h"
#include "game/ui/buttons/PagingButtonLayer.h"

/// The rows of the friends on the social network, one page at a time. Within a page the rows stack from the bottom, so
/// the page's first entry is the lowest row; the tags are the entries' places in the whole list.
class FriendSNSContentsLayer : public FriendContentsLayer {
public:
    static constexpr int kDefaultPageSize = 30;

    static FriendSNSContentsLayer* create(int pageSize = kDefaultPageSize) {
        return engine::make<FriendSNSContentsLayer>(pageSize);
    }
    explicit FriendSNSContentsLayer(int pageSize) : pageSize_(pageSize) {}

    float getCellHeight() const override { return 180; }
    /// Shows the first page; a player who is not linked to a network gets no rows and one empty page.
    void showFriendListWithSingleButtonName(FriendCellLayer::Button button, ThumbImageLayer::TouchCallback thumbTapped,
                                            ThumbImageLayer::TouchCallback thumbLongPressed) override;
    virtual void showGusetContent();
    /// Counts from 0; a page past the last shows the last.
    virtual void showSnsContent(int page);

    // For the paging strip.
    virtual void pagingFirstButton() { showSnsContent(firstPage_); }
    virtual void pagingPrevButton() { showSnsContent(currentPage_ - 1); }
    virtual void pagingNextButton() { showSnsContent(currentPage_ + 1); }
    virtual void pagingLastButton() { showSnsContent(lastPage_); }
    /// The current page and the number of pages, both from 1.
    virtual int pagingPageNumber(PagingButtonLayer::PageQuery item) const;
    /// A strip that turns this list's pages.
    PagingButtonLayer* createPagingButtons();

    /// Hides the greet button of the entry's row, when it is on the page shown.
    void updateAisatsuCellAtIndex(int index);

    int getCurrentPage() const { return currentPage_; }
    int getLastPage() const { return lastPage_; }
    int getPageSize() const { return pageSize_; }

protected:
    /// Removes the rows and notes the page, limited to the last one.
    int beginPage(int page);
    /// The entries of the page shown: [first, end).
    std::pair<int, int> pageRange() const;
    /// Sizes the list and its scroll view to the rows, and shows the top.
    void fitScrollView();

    int currentPage_ = -1;
    int firstPage_ = -1;
    int lastPage_ = -1;
    int pageSize_;
    FriendCellLayer::Button button_;
    ThumbImageLayer::TouchCallback thumbTapped_;
    ThumbImageLayer::TouchCallback thumbLongPressed_;
};
