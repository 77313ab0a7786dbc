/*
 * Draws one page of a record list on a set of reused tiles and lets a swipe turn it. showThumbnail
 * clamps the page, creates missing tiles, blanks each one and has the subclass's fill put a record
 * on it. Turns go through turnTo, which also notes the first record shown, so that setItemsPerPage
 * can find its page again. A touch runs from onTouchBegan, which picks the tracked finger, through
 * the drag to onTouchEnded, where flip decides on a turn before the container settles.
 */
#include "game/collection/grids/PagingView.h"

#include "game/collection/grids/Tiles.h"

using namespace engine;

namespace {

constexpr float kMargin = 24;
constexpr float kGap = 15;
constexpr float kPitch = ThumbImageLayer::kSide + kGap;
/// How far the page follows a finger, and how far the finger must go to turn it.
constexpr float kLongestDrag = 120;
constexpr float kFlipDistance = 100;

// Clears what an earlier record left on a reused tile. Picture and stars are only hidden, since
// fill replaces them if the new record has its own; the frame is not touched, as fill sets it.
void blank(ThumbImageLayer& tile) {
    tile.setVisible(false);
    tile.setEnabled(false);
    tile.setFooterLabelHidden(true);
    tile.setFooterLabelText("", color::White);
    tile.setHeaderLabelHidden(false);
    tile.setHeaderLabelText("");
    tile.setHeaderLabelColor(color::White);
    tile.setBonusLabelText("");
    tile.setGrayout(false);
    tile.setCheck(false);
    tile.setFavorite(false);
    tile.setVisibleRarity(false);
    tile.setForegroundVisible(false);
}

}  // namespace

// At least one full row keeps the divisions by itemsPerPage_ away from zero.
TileGrid::TileGrid(int itemsPerPage) : itemsPerPage_(std::max(itemsPerPage, kColumns)) {
    setDirection(ScrollDirection::Horizontal);
    resize();
}

float TileGrid::getLooksWidth() const {
    return kColumns * kPitch - kGap;
}

float TileGrid::getLooksHeight() const {
    const int rows = itemsPerPage_ / kColumns;
    return static_cast<float>(rows) * kPitch - kGap;
}

void TileGrid::resize() {
    const Size size(getLooksWidth() + kGap + kMargin, getLooksHeight() + kGap + kMargin);
    setViewSize(size);
    setContentSize(size);
}

// Rounds up: 41 records at 20 a page give 60 / 20 = 3 pages.
int TileGrid::getMaxPage() const {
    return std::max(1, (recordCount() + itemsPerPage_ - 1) / itemsPerPage_);
}

void TileGrid::addTiles() {
    for (int position = std::ssize(tiles_); position < itemsPerPage_; ++position) {
        const int column = position % kColumns, row = position / kColumns;
        // Heights count from the bottom, so row 0 gets the highest corner: 20 tiles make the
        // content 508 high, and the rows start at 363, 242, 121 and 0.
        const Point corner(kMargin + column * kPitch, getContentSize().height - kMargin - (row + 1) * kPitch);
        ThumbImageLayer* tile = tiles_.emplace_back(add(ThumbImageLayer::create(), corner));
        tile->setParentScrollView(this);
        tile->setVisible(false);
    }
}

void TileGrid::showThumbnail(int page) {
    page_ = std::clamp(page, 0, getMaxPage() - 1);
    addTiles();
    int index = page_ * itemsPerPage_;
    for (ThumbImageLayer* tile : tiles_) {
        blank(*tile);
        tile->setTag(index);
        if (index < recordCount()) {
            fill(*tile, index);
            tile->setTarget(tapped_, longPressed_);
            tile->setVisible(true);
        }
        ++index;
    }
}

void TileGrid::turnTo(int page) {
    showThumbnail(page);
    firstShown_ = page_ * itemsPerPage_;
}

void TileGrid::setItemsPerPage(int count) {
    count = std::max(count, kColumns);
    if (count == itemsPerPage_) return;
    // Going by firstShown_, which showThumbnail leaves alone, makes a change and its reversal end
    // on the same page. Record 20 at 20 a page is on page 1; at 15 a page it is on page 1 too, and
    // back at 20 it gives 20 / 20 = 1, where that page's own first record, 15, would give 0.
    const int page = firstShown_.value_or(itemsPerPage_ * page_) / count;
    itemsPerPage_ = count;
    resize();
    // These tiles were placed for the old height; showThumbnail builds new ones for the size that
    // resize has set.
    for (ThumbImageLayer* tile : std::exchange(tiles_, {})) tile->removeFromParent();
    showThumbnail(page);
    pageChanged_(PageChange::Redrawn);
}

ThumbImageLayer* TileGrid::getThumbnails(int position) const {
    return position >= 0 && position < std::ssize(tiles_) ? tiles_[position] : nullptr;
}

void TileGrid::setEnabled(bool enabled) {
    enabled_ = enabled;
    for (ThumbImageLayer* tile : tiles_) tile->setEnabled(enabled);
}

void TileGrid::setTarget(ThumbImageLayer::TouchCallback tapped, ThumbImageLayer::TouchCallback longPressed) {
    tapped_ = std::move(tapped);
    longPressed_ = std::move(longPressed);
}

bool TileGrid::onTouchBegan(const Touch& touch) {
    if (!enabled_) return false;
    // A second finger takes over, instead of zooming.
    forgetTouches();
    trackedTouch_ = touch.id;
    return ScrollView::onTouchBegan(touch);
}

void TileGrid::onTouchMoved(const Touch& touch) {
    if (trackedTouch_ != touch.id) return;
    ScrollView::onTouchMoved(touch);
    const float offset = touch.location.x - touch.startLocation.x;
    // Overrides the base class's position: the page moves only sideways, and not towards a page
    // that does not exist. On the first of several pages a drag of 200 to the right stays at 0,
    // and one to the left stops at -120.
    getContainer()->setPosition(std::clamp(offset, isLastPage() ? 0 : -kLongestDrag, isFirstPage() ? 0 : kLongestDrag),
                                0);
}

void TileGrid::onTouchEnded(const Touch& touch) {
    if (trackedTouch_ != touch.id) return;
    trackedTouch_.reset();
    if (enabled_) flip(touch.location - touch.startLocation);
    ScrollView::onTouchEnded(touch);
    relocateContainer(true);
}

void TileGrid::flip(Point swipe) {
    const struct {
        float travelled;
        PageChange change;
    } rules[] = {{swipe.x, PageChange::Previous},
                 {-swipe.x, PageChange::Next},
                 {swipe.y, PageChange::Next},
                 {-swipe.y, PageChange::Previous}};
    // Sideways rules come first, and a rule blocked by the first or last page leaves the choice to
    // the next. On the first of several pages a swipe of (150, 130) skips Previous and turns
    // forward by its height.
    for (const auto [travelled, change] : rules) {
        const bool forward = change == PageChange::Next;
        if (travelled <= kFlipDistance || (forward ? isLastPage() : isFirstPage())) continue;
        turnTo(page_ + (forward ? 1 : -1));
        // The new page glides in from the other side.
        getContainer()->setPosition(getContentOffset() * -1);
        pageChanged_(change);
        return;
    }
}

void TileGrid::onTouchCancelled(const Touch& touch) {
    ScrollView::onTouchCancelled(touch);
    if (std::exchange(trackedTouch_, std::nullopt) != touch.id) return;
    setContentOffset({0, 0});
    turnTo(page_);
    pageChanged_(PageChange::Redrawn);
}

void PagingView::fill(ThumbImageLayer& tile, int index) const {
    tiles::show(tile, *records_[index]);
    tile.setEnabled(records_[index]->getHasImage());
}

void MaterialPagingView::fill(ThumbImageLayer& tile, int index) const {
    tiles::show(tile, *records_[index]);
    tile.setEnabled(true);
}
