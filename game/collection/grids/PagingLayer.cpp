/*
 * Surrounds a TileGrid with two arrows, a page counter and a sort button, and keeps them in step
 * with the page, the order and the window. Page turns from the arrows and from the grid meet in
 * onPageChanged, which refreshes the controls and then tells the owner. A chosen order is saved,
 * sorts the records through the subclass and redraws the page. initWithGrid has to run first,
 * since the other methods use the nodes it creates. The sort button's place is kept in window
 * coordinates, so that each layout can apply it again.
 */
#include "game/collection/grids/PagingLayer.h"

#include "game/app/Notifications.h"
#include "game/collection/sorting/Comparers.h"
#include "game/ui/buttons/CCMenuItemSpriteWithTapSE.h"
#include "game/ui/dialogs/SortBaseDialog.h"
#include "game/ui/labels/NumberLabelBMFont.h"
#include "game/ui/screens/ZQCommonLayer.h"

using namespace engine;

namespace {

constexpr float kArrowScale = 1.6f;
constexpr float kPageLabelWidth = 200;
constexpr float kPortraitButtonRow = 17.2f + 65.6f;
/// What a collection screen's title row and sort button take at the window's top.
constexpr float kPortraitTitleRow = 330, kPortraitButtons = 110, kLandscapeTitleRow = 145;
constexpr float kTileHeaderReach = 12;

/// In landscape: where the grid starts, how far the arrows are from the middle, and the room that they add.
struct SideBySide {
    float gridX, arrowX, addedWidth;
};

// The comparison is strict: a window exactly 960 wide still gets the narrower arrangement.
SideBySide sideBySide() {
    return winSize().width > 960 ? SideBySide{120, 440, 290} : SideBySide{75, 395, 200};
}

void place(Node* node, Point position, Point anchor) {
    node->setAnchorPoint(anchor);
    node->setPosition(position);
}

}  // namespace

void PagingLayer::initWithGrid(TileGrid* grid, bool sortable, const char* orderKey, Size sortButtonSize) {
    spriteFrameCache().addSpriteFramesWithFile("texPack/ArrowImageTexture.plist");
    // Set before the sort button is made, because setSortMenuVisible and setSortMenuEnable below
    // combine their argument with it.
    sortable_ = sortable;
    orderKey_ = orderKey;
    grid_ = add(grid, {});
    grid_->setPagingTarget(bind(this, &PagingLayer::onPageChanged));

    menu_ = add(Menu::create(), {});
    previousArrow_ = addArrow("ArrowLeft.png", "ArrowLeftDisable.png", PageChange::Previous);
    nextArrow_ = addArrow("ArrowRight.png", "ArrowRightDisable.png", PageChange::Next);
    // The button starts without images; setSortButtonSize below gives it those for the current
    // order and size.
    sortButton_ = menu_->add(
        CCMenuItemSpriteWithTapSE::create(nullptr, nullptr, nullptr, bind(this, &PagingLayer::sortMenu_Tapped)), {});
    sortButton_->setAnchorPoint(anchor::BottomLeft);
    setSortButtonSize(sortButtonSize);
    setSortMenuVisible(true);
    setSortMenuEnable(true);

    pageLabel_ = add(NumberLabelBMFont::create(), {});
    pageLabel_->initWithString("", "font/Fnt_NumberLabel.fnt", kPageLabelWidth);
    pageLabel_->setScale(0.8f);

    const auto turned = bind(this, [this] { runAction(call(bind(this, &PagingLayer::layOut))); });
    notifications().addObserver(notice::kOrientationChanged, turned);
}

MenuItem* PagingLayer::addArrow(const char* frame, const char* disabledFrame, PageChange change) {
    // The first two sprites use the same frame, so the arrow changes its look when disabled but
    // not when pressed.
    MenuItem* arrow = CCMenuItemSpriteWithTapSE::create(
        Sprite::createWithSpriteFrameName(frame), Sprite::createWithSpriteFrameName(frame),
        Sprite::createWithSpriteFrameName(disabledFrame), bind(this, [this, change] { turnPage(change); }));
    arrow->setScale(kArrowScale);
    return menu_->add(arrow, {});
}

void PagingLayer::onEnter() {
    Layer::onEnter();
    // Laid out after entering, when the parents are in place, since the sort button's window
    // position is converted through them.
    layOut();
}

void PagingLayer::showThumbnail(int page) {
    grid_->showThumbnail(page);
    refreshButtons();
}

void PagingLayer::turnPage(PageChange change) {
    change == PageChange::Next ? grid_->next() : grid_->prev();
    onPageChanged(change);
}

void PagingLayer::onPageChanged(PageChange change) {
    refreshButtons();
    pageChanged_(change);
}

void PagingLayer::refreshButtons() {
    // Including enabled_ keeps the arrows off when a page is drawn or sorted while the layer is
    // disabled.
    previousArrow_->setEnabled(enabled_ && !grid_->isFirstPage());
    nextArrow_->setEnabled(enabled_ && !grid_->isLastPage());
    // The grid counts from 1, so the first of three pages reads "1 / 3" while this class's
    // getCurrentPage returns 0.
    pageLabel_->setString(format("%d / %d", grid_->getCurrentPage(), grid_->getMaxPage()));
}

void PagingLayer::setEnabled(bool enabled) {
    // Stored before refreshButtons, which reads it to set the arrows.
    enabled_ = enabled;
    grid_->setEnabled(enabled);
    setSortMenuEnable(enabled);
    refreshButtons();
}

void PagingLayer::restoreSortOrder() {
    // An unsortable grid is not redrawn here, so its owner has to call showThumbnail after setting
    // the records.
    if (sortable_) setSortOrder(loadSortOrder(orderKey_));
}

Node* PagingLayer::createSortDialog(const std::vector<SortOrders>& orders) {
    SortBaseDialog* dialog = SortBaseDialog::create(orders);
    if (!dialog) return nullptr;
    dialog->setTarget(bind(this, &PagingLayer::setSortOrder));
    dialog->setScale(1.25f);
    return dialog;
}

void PagingLayer::setSortOrder(SortOrders order) {
    order_ = order;
    saveSortOrder(orderKey_, order);
    refreshSortButton();
    // Sorting comes before the redraw, or the tiles would still show the former order.
    sortRecords(order);
    grid_->showThumbnail();
    // No page was turned: the owner hears Previous although the page is the same, so it must not
    // count pages by this value.
    onPageChanged(PageChange::Previous);
}

void PagingLayer::setSortMenuEnable(bool enabled) {
    sortButton_->setEnabled(enabled && sortable_);
}

void PagingLayer::setSortMenuVisible(bool visible) {
    sortButton_->setVisible(visible && sortable_);
}

void PagingLayer::setSortButtonSize(Size size) {
    sortButtonSize_ = size;
    refreshSortButton();
}

void PagingLayer::refreshSortButton() {
    // The images depend on both the order and the size, so a change of either replaces all three.
    sortButton_->setNormalImage(SortBaseDialog::getSortButtonNormalSprite(order_, sortButtonSize_));
    sortButton_->setSelectedImage(SortBaseDialog::getSortButtonSelectSprite(order_, sortButtonSize_));
    sortButton_->setDisabledImage(SortBaseDialog::getSortButtonDisableSprite(order_, sortButtonSize_));
}

float PagingLayer::getPagingWidth() const {
    return getThumbListWidth() + byOrientation(0.f, sideBySide().addedWidth);
}

float PagingLayer::getPagingHeight() const {
    // The scale applies to the tiles but not to the button row: tiles 800 high at a scale of 0.9
    // give 720 + 82.8 = 802.8 in portrait.
    return getThumbListHeight() * getPagingScale() + byOrientation(kPortraitButtonRow, 0.f);
}

void PagingLayer::layOut() {
    isWindowLandscape() ? setLandscapeLayout() : setPortraitLayout();
}

void PagingLayer::setPortraitLayout() {
    const Point buttonRow(winSize().width / 2, 50);
    grid_->setPosition(0, 100);
    menu_->setPosition(buttonRow);
    place(previousArrow_, {-295, 0}, anchor::Left);
    place(nextArrow_, {295, 0}, anchor::Right);
    place(pageLabel_, buttonRow, anchor::Center);
    // The button is a child of menu_, which has just moved, so it has to be put back at its window
    // position.
    placeSortButton();
}

void PagingLayer::setLandscapeLayout() {
    const SideBySide layout = sideBySide();
    // The arrows stand arrowX to either side of this point. With 440 the point is at x 439, and
    // their outer edges are at -1 and 879.
    const Point middle(layout.arrowX - 1, getThumbListHeight() / 2 + landscapeMenuOffset_);
    grid_->setPosition(layout.gridX, 0);
    menu_->setPosition(middle);
    place(previousArrow_, {-layout.arrowX, 40}, anchor::Left);
    place(nextArrow_, {layout.arrowX, 40}, anchor::Right);
    // An owner that has put the counter elsewhere has anchored it at its corner.
    if (pageLabel_->getAnchorPoint() == anchor::Center)
        pageLabel_->setPosition(middle + Point(layout.arrowX - 30, 120));
    placeSortButton();
}

void PagingLayer::setPagingCenterPosition() {
    grid_->setPosition(getContentSize().center() - grid_->getViewSize().center());
}

void PagingLayer::setSortMenuItemPositionInWorldSpace(Point point) {
    sortButtonPlace_ = point;
    placeSortButton();
}

void PagingLayer::centreUnderTitle(Point sortButton, std::optional<float> tilesBelow) {
    // With a window 1136 high and a paging height of 700, this gives (806 - 700) / 2 + 110 = 163.
    setPosition(0, (std::trunc(winSize().height - kPortraitTitleRow) - getPagingHeight()) / 2 + kPortraitButtons);
    // The grid has to be in its portrait place before the first tile is measured below.
    setPortraitLayout();
    if (const ThumbImageLayer* first = grid_->getThumbnails(0); first && tilesBelow) {
        // The headers of the tiles stand a little above their tops.
        const float reach = first->getWorldBoundingBox().maxY() + kTileHeaderReach - *tilesBelow;
        // A first tile whose top is at 800 reaches 812 with its header; under a limit of 790 the
        // layer moves down by 22. Tiles already below the limit stay where they are.
        if (reach > 0) setPositionY(getPositionY() - reach);
    }
    // Placed last, because moving this layer carries the button along.
    setSortMenuItemPositionInWorldSpace(sortButton);
}

void PagingLayer::centreUnderTurnedTitle(Point sortButton, float lift) {
    const Size window = winSize();
    setPosition((window.width - getPagingWidth()) / 2,
                (window.height - kLandscapeTitleRow - getPagingHeight()) / 2 + lift);
    setLandscapeLayout();
    setSortMenuItemPositionInWorldSpace(sortButton);
}

void PagingLayer::putCounterAtTurnedTitle() {
    const Size window = winSize();
    // This is the right edge of tiles centred in the window: 1136 wide with tiles of 700 gives
    // 918.
    setPagingPositionInWorldSpace(
        {(window.width + getThumbListWidth() * getPagingScale()) / 2, window.height - kLandscapeTitleRow});
}

void PagingLayer::placeSortButton() {
    placeInWorld(sortButton_, sortButtonPlace_);
}

void PagingLayer::setPagingPositionInWorldSpace(Point point) {
    // The corner anchor also makes setLandscapeLayout leave the counter alone. setPortraitLayout
    // centres it again, so the place has to be set anew after a turn back to landscape.
    pageLabel_->setAnchorPoint(anchor::BottomRight);
    placeInWorld(pageLabel_, point);
}

void PagingLayer::placeInWorld(Node* node, Point point) {
    // The window may turn while the screen is covered, and so parked far away. The place is for when it is back.
    constexpr float kParked = -8000;
    // The node must already have a parent. If an ancestor is parked, both local coordinates come
    // out far below zero; each pass of the loop takes back one parking distance, so several on top
    // of each other are undone too.
    Point local = node->getParent()->convertToNodeSpace(point);
    while (local.x < kParked && local.y < kParked) {
        local = local + Point(ZQCommonLayer::kParkingDistance, ZQCommonLayer::kParkingDistance);
    }
    node->setPosition(local);
}
