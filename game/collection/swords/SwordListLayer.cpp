/*
 * Lists the player's swords from the local table, sorted and cut into pages, in a scroll view that
 * is built anew when the data, the order or the page changes. refreshSwordList is the way in, both
 * at the start and when the refresh notice arrives: it reads the table, works out the pages,
 * sorts, and builds the view of the current page. Turning a page or laying out again skips the
 * reading and the sorting. `swords` holds all the swords, while only those of the current page
 * have rows.
 */
#include "game/collection/swords/SwordListLayer.h"

#include <algorithm>

#include "game/app/social/GAIWrapper.h"
#include "game/collection/sorting/Comparers.h"
#include "game/collection/swords/SwordContentsLayer.h"
#include "game/data/player/UserModel.h"
#include "game/ui/buttons/CCMenuItemSpriteWithTapSE.h"
#include "game/ui/dialogs/SortBaseDialog.h"
#include "game/ui/scroll/OVScrollMenu.h"
#include "game/ui/text/LocalizedString.h"

using namespace engine;

namespace {

enum Depth { kBackgroundZ = -1, kMenuZ = 50, kScrollViewZ = 100, kPageMenuZ = 150, kSortDialogZ = 200 };

constexpr Size kPageMenuSize{400, 50};
constexpr float kArrowDistance = 100;
constexpr float kPageLabelSize = 30;
constexpr float kSortDialogScale = 1.25f;
/// The orders that the sort dialog offers, in its order.
const std::vector<SortOrders> kOffered{SortOrders::Registration, SortOrders::Level, SortOrders::Attribute,
                                       SortOrders::Rarity};

/// Above and below the list, in points. Upright, the page menu stands between the list and the tab menu, from 135 to
/// 185: while it shows, the list ends above it.
struct Margins {
    float top, bottom;
};
constexpr Margins kPortraitMargins{220, 150}, kLandscapeMargins{145, 50};
constexpr float kPortraitBottomOverPageMenu = 190;
constexpr float kPortraitPageMenuY = 160, kLandscapePageMenuY = 25;

constexpr char kNoSwordMessage[] = "剣を所持していません。";

}  // namespace

void SwordListLayer::initialize() {
    GAISupport::GAIWrapper::sendView("Grimoire/SwordLit");
    showCount = true;
    setHeadline("HlWeapons.png");
    ownedSwords = DaoHolderArms::create();

    spriteFrameCache().addSpriteFramesWithFile("texPack/ArrowImageTexture.plist");
    const auto addArrow = [this](const char* frame, const char* disabledFrame, float x, MenuCallback tapped) {
        MenuItem* arrow = CCMenuItemSpriteWithTapSE::create(Sprite::createWithSpriteFrameName(frame),
                                                            Sprite::createWithSpriteFrameName(frame),
                                                            Sprite::createWithSpriteFrameName(disabledFrame), tapped);
        arrow->setVisible(false);
        return pageMenu->add(arrow, {x, 0});
    };
    pageMenu = add(Menu::create(), {}, kPageMenuZ);
    pageMenu->setContentSize(kPageMenuSize);
    pageMenu->setVisible(false);
    previousArrow = addArrow("ArrowLeft.png", "ArrowLeftDisable.png", -kArrowDistance,
                             bind(this, &SwordListLayer::btnPrevCallback));
    nextArrow = addArrow("ArrowRight.png", "ArrowRightDisable.png", kArrowDistance,
                         bind(this, &SwordListLayer::btnNextCallback));
    pageLabel = pageMenu->add(LabelTTF::create("", "Thonburi", kPageLabelSize), {});

    // Made without pictures; refreshSortButton sets them to suit the order in force.
    sortButton =
        CCMenuItemSpriteWithTapSE::create(nullptr, nullptr, nullptr, bind(this, &SwordListLayer::showSortDialog));
    sortButton->setAnchorPoint(anchor::BottomLeft);
    sortMenu = add(Menu::create(sortButton), {0, 0}, kMenuZ);

    // The first fill needs the arrows, the page label and the sort button made above, as it sets
    // their state without checking that they exist.
    refreshSwordList();
    addMenuBackground(kBackgroundZ);
    notifications().addObserver(kRefreshNotice, bind(this, &SwordListLayer::refreshSwordList));
}

void SwordListLayer::refreshSwordList(const Value&) {
    readLocalData();
    showSwordList();
    setCountTitle(CCLocalizedString("MESSAGE_ALL_ITEMS"));
    setCount(static_cast<int>(swords.size()), userModel->getArm_size());
}

void SwordListLayer::readLocalData() {
    swords.clear();
    if (ownedSwords) {
        for (const DtoHolderArms* row : ownedSwords->getHolderArms()) swords.emplace_back(row->convSwordModel());
    }
    const int count = static_cast<int>(swords.size());
    // Rounded up, and at least 1 even without swords, as std::clamp below needs an upper bound
    // that is not less than the lower. If a page held 10, 21 swords would make (21 + 9) / 10 = 3
    // pages.
    pageCount = std::max(1, (count + kSwordsPerPage - 1) / kSwordsPerPage);
    // A sale may have taken the last sword of the last page.
    page = std::clamp(page, 1, pageCount);
    // Each refresh comes through here, so the check of noSwordDialog keeps a second message from
    // being laid over the first.
    if (count == 0 && !noSwordDialog) {
        noSwordDialog = showModalMessage(kNoSwordMessage, bind(this, &SwordListLayer::closeScreen));
    }
}

void SwordListLayer::showSwordList() {
    sortOrder(loadSortOrder(SwordComparer::kOrderKey));
    pageMenu->setVisible(pageCount >= 2);
}

// Serves both the saved order at each refresh and a choice in the sort dialog, and saves what it
// is given in either case. The page number stays, so the same page may show other swords after a
// new choice.
void SwordListLayer::sortOrder(SortOrders chosen) {
    order = chosen;
    saveSortOrder(SwordComparer::kOrderKey, order);
    ArrayUtil::sort(swords, SwordComparer::getComparer(order));
    setSwordListScroll();
    refreshSortButton();
}

void SwordListLayer::refreshSortButton() {
    const Size size = getSortButtonBestSize();
    sortButton->setNormalImage(SortBaseDialog::getSortButtonNormalSprite(order, size));
    sortButton->setSelectedImage(SortBaseDialog::getSortButtonSelectSprite(order, size));
    sortButton->setDisabledImage(SortBaseDialog::getSortButtonDisableSprite(order, size));
}

void SwordListLayer::showSortDialog() {
    if (sortDialog) return;
    SortBaseDialog* dialog = SortBaseDialog::create(kOffered);
    if (!dialog) return;
    dialog->setTarget(bind(this, &SwordListLayer::sortOrder));
    dialog->setScale(kSortDialogScale);
    addChild(dialog, kSortDialogZ);
    sortDialog = dialog;
}

void SwordListLayer::btnNextCallback(Node*) {
    if (page >= pageCount) return;
    ++page;
    setSwordListScroll();
}

void SwordListLayer::btnPrevCallback(Node*) {
    if (page <= 1) return;
    --page;
    setSwordListScroll();
}

void SwordListLayer::refreshPageMenu() {
    pageLabel->setString(format("%3d/%3d", page, pageCount));
    nextArrow->setVisible(page < pageCount);
    previousArrow->setVisible(page > 1);
}

// The new rows have no hit rectangle yet; setSwordListScroll gives it to them once the view's
// place is known.
void SwordListLayer::createSwordLayer(const RefVector<SwordModel>& pageSwords) {
    if (contents) contents->removeFromParent();
    contents = SwordContentsLayer::create();
    contents->setPosition(0, 0);
    contents->setSwordArray(pageSwords);
    refreshPageMenu();
}

void SwordListLayer::setSwordListScroll() {
    // Where the first `pages` pages of swords end.
    const auto after = [this](int pages) {
        // The smaller value ends a short last page: with 10 to a page, page 3 of 25 swords runs
        // from 20 to 25, not to 30. With no swords both ends are begin(), and the page is empty.
        return swords.begin() + std::min(static_cast<size_t>(std::max(pages, 0)) * kSwordsPerPage, swords.size());
    };
    createSwordLayer(RefVector<SwordModel>(after(page - 1), after(page)));

    const Size window = winSize();
    const bool upright = window.width < window.height;
    Margins margins = upright ? kPortraitMargins : kLandscapeMargins;
    // The page menu shows from two pages on.
    if (upright && pageCount >= 2) margins.bottom = kPortraitBottomOverPageMenu;
    // Upright and with the page menu, a window 960 high leaves 960 - 220 - 190 = 550. The view's
    // lower edge then lands at 960 - 550 - 220 = 190, which is the bottom margin again.
    const Size viewSize(window.width, window.height - margins.top - margins.bottom);
    if (scrollView) scrollView->removeFromParent();
    scrollView = OVScrollMenuView::create(viewSize, contents);
    scrollView->setDirection(ScrollDirection::Vertical);
    scrollView->setContentSize({window.width, contents->getHeight()});
    scrollView->setPosition(window.width / 2 - viewSize.width / 2, window.height - viewSize.height - margins.top);
    scrollView->setTag(kScrollViewTag);

    // The view's position is used as world coordinates, which holds as long as this layer stands
    // unscaled at the origin.
    contents->setTouchHitRect({scrollView->getPosition(), viewSize});
    // The first row at the top of the view.
    scrollView->setContentOffset({0, viewSize.height - contents->getHeight()});
    addChild(scrollView, kScrollViewZ);
}

void SwordListLayer::layOut() {
    const float centreX = winSize().width / 2;
    pageMenu->setPosition(centreX, byOrientation(kPortraitPageMenuY, kLandscapePageMenuY));
    sortButton->setPosition(sortMenu->convertToNodeSpace(getSortButtonBestPotisionToWorld()));
    // The margins depend on the window's orientation, so the view is built again, which also
    // brings the list back to its top. Before the first fill there is no view to replace.
    if (scrollView) setSwordListScroll();
}

void SwordListLayer::keyBackClicked() {
    if (!ignoresBackKey()) closeScreen();
}
