/*
 * Builds the home's row of tabs once and keeps their look, badges and sheets in step with the
 * player's data and the open screen. Two kinds of tab share the arrays indexed by `Tab`: plain
 * buttons, and TabMenuItemLayer tabs that unfold a sheet. A sheet tab reports the start of its
 * move to tabMenu_Tapped, which closes screens and other sheets and dims the home, and its end to
 * tabMenu_AnimationFinished, which fills the sheet through showSheet. The tabs outlive a single
 * showing, so cleanup resets the passing state and init only refreshes the counts.
 */
#include "game/home/shell/TabMenuLayer.h"

#include "game/data/player/UserModel.h"
#include "game/home/shell/HeaderLayer.h"
#include "game/home/shell/MapScene.h"
#include "game/home/shell/TabMenuItemLayer.h"
#include "game/ui/buttons/CCMenuItemSpriteWithTapSE.h"
#include "game/ui/screens/IStackable.h"
#include "game/ui/screens/LayerUtill.h"
#include "game/ui/widgets/BadgeSprite.h"

using namespace engine;

namespace {

constexpr float kSide = TabMenuItemLayer::kButtonSide;
constexpr float kHalf = kSide / 2;
constexpr float kPressedScale = 1.05f;

// A tab is lit while `screen` equals currentMenu_. The map's is None, so the map tab is lit when
// no screen is current.
struct TabLook {
    const char* picture;
    kZQMenuIndex screen;
    WindowPoint portrait;
    WindowPoint landscape;
    /// Of the backdrop under the buttons of its sheet; 0 for a tab without one.
    int sheetTag = 0;
    int sheetZ = 0;
    int sheetMenuTag = 0;
};

// Places count from 0 at the left: place 2 has its middle at x = 53.335 + 2 * 106.67 = 266.675.
constexpr WindowPoint inRow(int place) {
    return fromBottomLeft(kHalf + kSide * place, kHalf);
}
constexpr WindowPoint onLeft(int place) {
    return fromBottomLeft(kHalf, kHalf + kSide * place);
}
constexpr WindowPoint onRight(int place) {
    return fromBottomRight(-kHalf, kHalf + kSide * place);
}
// `share` is the fraction of the window's height; the tab's middle lies half a button in from the
// left edge.
constexpr WindowPoint upLeftEdge(float share) {
    return {{0, share}, {kHalf, 0}};
}

/// By `Tab`.
constexpr TabLook kTabs[Tab::Count] = {
    {"TabMenuMap", kZQMenuIndex::None, inRow(0), onLeft(0)},
    {"TabMenuGrimoire", kZQMenuIndex::Grimoire, inRow(1), onLeft(1), -49999, 50001, -9999},
    {"TabMenuGacha", kZQMenuIndex::Gacha, inRow(4), onRight(1)},
    {"TabMenuShop", kZQMenuIndex::Shop, inRow(3), onRight(0), -49997, 50003, -9997},
    {"TabMenuFriend", kZQMenuIndex::Friend, inRow(5), onRight(2), -49996, 50003, -9996},
    {"TabMenuHome", kZQMenuIndex::Home, inRow(2), onLeft(2)},
    {"TabMenuMenu", kZQMenuIndex::Menu, upLeftEdge(0.18f), upLeftEdge(0.6f), -49995, 50004, -9994},
};

// Below the tabs, which are added at 0, so the dimming does not cover them.
constexpr int kDimZ = -1;
constexpr int kSheetBadgeZ = 10;
constexpr int kBadgeZ = 21;
constexpr float kBadgeRise = 32;
constexpr int kLargestBadge = 999;

constexpr Color4 kDimColor{0, 0, 0, 128};
constexpr Color4 kSheetColor{0, 0, 0, 126};
constexpr Size kSheetSize{600, 600};
/// The node of the shade's size that holds the buttons and their badges.
constexpr int kSheetContentTag = 1;
constexpr int kButtonsPerRow = 3;
constexpr float kPressedSheetButtonScale = 1.1f;

// The lit map tab gives "TabMenuMapOn.png"; its disabled picture is "TabMenuMap_DisableOn.png".
std::string normalPicture(int tab, bool lit = false) {
    return format("%s%s.png", kTabs[tab].picture, lit ? "On" : "");
}

std::string disabledPicture(int tab, bool lit = false) {
    return format("%s_Disable%s.png", kTabs[tab].picture, lit ? "On" : "");
}

// A count of 1200 shows as 999, and one of 0 or less hides the badge.
void showCount(BadgeSprite* badge, int count) {
    if (!badge) return;
    badge->setNumber(std::min(count, kLargestBadge));
    badge->setVisible(count > 0);
}

BadgeSprite* createBadge() {
    BadgeSprite* badge = BadgeSprite::create("stateless/Base/Icon_Badge.png");
    if (badge) badge->setScale(0.9f);
    return badge;
}

MenuItem* createSheetItem(const std::string& picture, const Callback<>& tapped, bool plain) {
    Sprite* selected = Sprite::createWithSpriteFrameName(picture);
    Sprite* disabled = Sprite::createWithSpriteFrameName(picture);
    auto* item =
        CCMenuItemSpriteWithTapSE::create(Sprite::createWithSpriteFrameName(picture), selected, disabled, tapped);
    // A plain item keeps its images as they are. Otherwise the pressed image grows about the
    // item's middle and the disabled one turns half transparent.
    if (!selected || !disabled || plain) return item;
    selected->setAnchorPoint(anchor::Center);
    selected->setPosition(item->getContentSize().center());
    selected->setScale(kPressedSheetButtonScale);
    disabled->setOpacity(128);
    return item;
}

}  // namespace

// ---- Building

TabMenuLayer* TabMenuLayer::getInstance() {
    // Built on the first call and never deleted, so the observers added in the constructor stay
    // for the whole run.
    static auto* const instance = new TabMenuLayer;
    return instance;
}

TabMenuLayer::TabMenuLayer() {
    setKeypadEnabled(false);
    notifications().addObserver(UserNotice::DrawCount, bind(this, &TabMenuLayer::refreshDrawCount));
    notifications().addObserver(UserNotice::PresentCount, bind(this, &TabMenuLayer::refreshPresentCount));
    notifications().addObserver(UserNotice::AccUnread, bind(this, &TabMenuLayer::refreshAccUnread));
    notifications().addObserver(kSetTappedCancel, bind(this, [this] { tappedCancel_ = true; }));
    notifications().addObserver(kUnsetTappedCancel, bind(this, [this] { tappedCancel_ = false; }));
}

bool TabMenuLayer::init() {
    if (!CCAndroidLayer::init()) return false;
    // init may run again on the same instance; the tabs are kept and only the counts below are
    // read anew.
    if (!isBuilt()) build();
    refreshDrawCount();
    refreshPresentCount();
    refreshAccUnread();
    return true;
}

void TabMenuLayer::build() {
    mapItem = addButtonTab(Tab::Map, bind(this, &TabMenuLayer::mapItem_Tapped));
    grimoireTab = addSheetTab(Tab::Grimoire);
    gachaItem = addButtonTab(Tab::Gacha, bind(this, &TabMenuLayer::gachaMenu_Tapped));
    shopTab = addSheetTab(Tab::Shop);
    friendTab = addSheetTab(Tab::Friend);
    homeItem = addButtonTab(Tab::Home, bind(this, &TabMenuLayer::villageMenu_Tapped));
    otherTab = addSheetTab(Tab::Menu);

    dimLayer_ = add(LayerColor::create(kDimColor), {0, 0}, kDimZ);
    dimLayer_->setVisible(false);

    for (const int tab : {Tab::Gacha, Tab::Shop, Tab::Friend}) {
        BadgeSprite* badge = badges_[tab] = createBadge();
        if (!badge) continue;
        // Puts the badge's right edge on the button's right edge, leaving its scale aside: a badge
        // 40 wide with a centred anchor lies 53.3 - 40 + 20 = 33.3 right of the button's middle.
        const Point corner(kHalf - badge->getContentSize().width + badge->getAnchorPointInPoints().x, kBadgeRise);
        const auto atCorner = [corner](WindowPoint place) {
            return WindowPoint{place.fraction, place.offset + corner};
        };
        addPinned(badge, kBadgeZ, atCorner(kTabs[tab].portrait), atCorner(kTabs[tab].landscape));
    }
    // Has to come last: the plain buttons were made without images and get their first ones here.
    relightTabs();
}

MenuItemSprite* TabMenuLayer::addButtonTab(int tab, Callback<> tapped) {
    MenuItemSprite* item = CCMenuItemSpriteWithTapSE::create(nullptr, nullptr, tapped);
    item->setTag(tab);
    Menu* menu = addPinned(Menu::create(item), 0, kTabs[tab].portrait, kTabs[tab].landscape);
    menu->setTouchPriority(TabMenuItemLayer::kButtonPriority);
    // `tabs_` holds the node that is placed and ordered, here the Menu, and `buttons_` the item
    // that is enabled and dressed. For a sheet tab these are the layer and its inner button.
    tabs_[tab] = menu;
    buttons_[tab] = item;
    return item;
}

TabMenuItemLayer* TabMenuLayer::createSheetTab(int, const std::string& normal, const std::string& disabled) {
    return TabMenuItemLayer::create(normal, disabled);
}

TabMenuItemLayer* TabMenuLayer::addSheetTab(int tab) {
    auto* item = createSheetTab(tab, normalPicture(tab), disabledPicture(tab));
    item->setTag(tab);
    item->setTarget(bind(this, &TabMenuLayer::tabMenu_Tapped), bind(this, &TabMenuLayer::tabMenu_AnimationFinished));
    tabs_[tab] = item;
    buttons_[tab] = item->getButton();
    return addPinned(item, 0, kTabs[tab].portrait, kTabs[tab].landscape);
}

void TabMenuLayer::initPosition() {
    // The dimming must cover the window, so its size follows the window's each time positions are
    // set.
    if (dimLayer_) dimLayer_->setContentSize(winSize());
    CCAndroidLayer::initPosition();
}

void TabMenuLayer::cleanup() {
    CCAndroidLayer::cleanup();
    if (!isBuilt()) return;
    // The instance is used again, so an open sheet, its count, the dimming and a pending return to
    // the title must not carry over.
    removeTabMenu();
    openSheetCount_ = 0;
    dimLayer_->setVisible(false);
    returnsToTitle_ = false;
    setCurrentMenu(kZQMenuIndex::None);
    LayerUtill::setEnableChildLayers(this, true);
}

// ---- The state of the tabs

void TabMenuLayer::setEnableAllTabMenu(bool enable) {
    // Kept even before the tabs exist, because keyBackClicked reads it.
    enabled_ = enable;
    if (enable) tappedCancel_ = false;
    if (!isBuilt()) return;
    for (int tab = 0; tab < Tab::Count; ++tab) {
        // Home needs the story unlocked as well, so enabling all tabs leaves it off until then.
        buttons_[tab]->setEnabled(enable && (tab != Tab::Home || storyUnlocked_));
        if (badges_[tab]) badges_[tab]->setEnabled(enable);
    }
}

void TabMenuLayer::setVisibleSettingMenu(bool visible) {
    if (otherTab) otherTab->setVisible(visible);
}

void TabMenuLayer::setStoryMaterialMenuUnlock(bool unlocked) {
    storyUnlocked_ = unlocked;
    if (homeItem) homeItem->setEnabled(unlocked);
}

void TabMenuLayer::setVisible(bool visible) {
    CCAndroidLayer::setVisible(visible);
    notifications().post(HeaderLayer::kRefreshPosition);
}

void TabMenuLayer::setCurrentMenu(kZQMenuIndex screen) {
    currentMenu_ = screen;
    // Before the tabs exist the screen is only remembered; build lights the right tab from it.
    if (isBuilt()) relightTabs();
}

void TabMenuLayer::relightTabs() {
    for (int tab = 0; tab < Tab::Count; ++tab) lightTab(tab, kTabs[tab].screen == currentMenu_);
}

// The node's type picks the way: a sheet tab dresses its own button, growing by a fixed amount
// when pressed, while a plain one grows by kPressedScale.
void TabMenuLayer::lightTab(int tab, bool lit) {
    if (auto* sheetTab = dynamic_cast<TabMenuItemLayer*>(tabs_[tab])) {
        sheetTab->setButton(normalPicture(tab, lit), disabledPicture(tab, lit));
    } else {
        TabMenuItemLayer::dressButton(buttons_[tab], normalPicture(tab, lit), disabledPicture(tab, lit),
                                      kSide * kPressedScale);
    }
}

void TabMenuLayer::changeZOrder(Node* item) {
    constexpr std::array kRaisable{Tab::Grimoire, Tab::Gacha, Tab::Shop, Tab::Friend, Tab::Menu};
    // The map and home tabs are not in the list, so passing either changes no order.
    if (std::none_of(kRaisable.begin(), kRaisable.end(), [&](int tab) { return tabs_[tab] == item; })) return;
    tabs_[Tab::Map]->setZOrder(0);
    for (const int tab : kRaisable) {
        const bool raised = tabs_[tab] == item;
        tabs_[tab]->setZOrder(raised ? 1 : 0);
        // Only the raised tab's badge stays at kBadgeZ; the others drop to 0 so that they do not
        // lie over the raised tab.
        if (badges_[tab]) badges_[tab]->setZOrder(raised ? kBadgeZ : 0);
    }
}

void TabMenuLayer::refreshDrawCount() {
    const UserModel* user = UserModel::getInstance();
    const int cost = user->getFriendGachaCost();
    // Whole draws only: 950 points at a cost of 200 give 4. The test on the cost also keeps a zero
    // from being divided by.
    showCount(badges_[Tab::Gacha], cost > 0 ? user->getFriend_point() / cost : 0);
}

void TabMenuLayer::refreshPresentCount() {
    showCount(badges_[Tab::Shop], UserModel::getInstance()->getPresent_count());
}

void TabMenuLayer::refreshAccUnread() {
    showCount(badges_[Tab::Friend], UserModel::getInstance()->getAcc_unread());
}

// ---- The open screens

MapScene* TabMenuLayer::getMapScene() const {
    return findAncestor<MapScene>();
}

void TabMenuLayer::setEnableMapScene(bool enable) {
    if (MapScene* home = getMapScene()) home->setEnableMap(enable);
}

void TabMenuLayer::popFromMenu(Node* screen) {
    // Only takes the screen off the list; the node itself stays where it is.
    std::erase_if(openScreens_, [screen](const Ref<Node>& listed) { return listed.get() == screen; });
}

void TabMenuLayer::removeAllMenus() {
    while (!openScreens_.empty()) {
        // The reference keeps the screen alive once it is off the list. It is taken off first, so
        // a popFromMenu call during its removal finds nothing and the loop still ends.
        const Ref<Node> screen = openScreens_.back();
        openScreens_.pop_back();
        if (auto* stackable = dynamic_cast<IStackable*>(screen.get())) {
            stackable->onRemoved();
        } else {
            screen->removeFromParent();
        }
    }
    setEnableMapScene(true);
}

void TabMenuLayer::openScreen(Node* screen, kZQMenuIndex index, int tag) {
    MapScene* home = getMapScene();
    if (!home || !screen) return;
    if (tag != kNoTag) screen->setTag(tag);
    home->openScreen(screen);
    // Comes after the screen is handed to the home, so a call that stopped above leaves the lit
    // tab as it was.
    setCurrentMenu(index);
}

// ---- The sheets

void TabMenuLayer::tabMenu_Tapped(bool unfold, int tab) {
    // Runs for a fold as well as an unfold: screens opened from the menu do not stay over a moving
    // sheet.
    removeAllMenus();
    relightTabs();
    if (!unfold) {
        // Held at 0, because an unfold under tappedCancel_ is not counted while its fold still
        // arrives here.
        openSheetCount_ = std::max(openSheetCount_ - 1, 0);
        dimLayer_->setVisible(openSheetCount_ > 0);
        removeTabMenu();
    } else if (!tappedCancel_) {
        // Must precede closeTabMenu, which folds the other sheet and re-enters this method. Going
        // from Grimoire to Shop the count runs 1, 2, 1, so the dimming stays on throughout.
        ++openSheetCount_;
        dimLayer_->setVisible(true);
        setEnableAllTabMenu(true);
        closeTabMenu(tab);
        // Must follow closeTabMenu, since the nested call for a folding tab relights all tabs by
        // the current screen and would undo this.
        lightTab(tab, true);
        changeZOrder(tabs_[tab]);
    }
}

void TabMenuLayer::tabMenu_AnimationFinished(bool unfold, int tab) {
    if (!unfold) {
        // The return to the title waits for a fold to end, and the flag is cleared as it is read,
        // so it happens once per request.
        if (std::exchange(returnsToTitle_, false)) returnTitle();
        return;
    }
    switch (tab) {
        case Tab::Grimoire: return showGrimoireMenu();
        case Tab::Shop: return showShopMenu();
        case Tab::Friend: return showFriendMenu();
        case Tab::Menu: return showOtherMenu();
    }
}

// Fills the sheet with rows of three and returns the items in the order of `buttons`, so a caller
// can match them by index. Any earlier sheet's backdrop is removed first.
std::vector<MenuItem*> TabMenuLayer::showSheet(int tab, const std::vector<SheetButton>& buttons, SheetLooks looks) {
    removeTabMenu();
    // The shade is the sheet's backdrop, centred on the window; the buttons lie on it.
    LayerColor* shade = LayerColor::create(kSheetColor, kSheetSize);
    // Layers ignore their anchor by default, and the shade would then hang from its corner instead
    // of its middle.
    shade->setIgnoreAnchorPointForPosition(false);
    shade->setAnchorPoint(anchor::Center);
    addPinned(shade, kTabs[tab].sheetZ, fromCenter())->setTag(kTabs[tab].sheetTag);
    Node* backdrop = shade->add(Node::create(), {0, 0}, 0, kSheetContentTag);
    backdrop->setContentSize(kSheetSize);
    Menu* menu = backdrop->add(Menu::create(), {0, 0}, 0, kTabs[tab].sheetMenuTag);
    menu->setTouchPriority(TabMenuItemLayer::kSheetButtonPriority);

    std::vector<MenuItem*> items;
    for (const SheetButton& button : buttons) {
        // The size before the push is this button's index. The fifth has index 4, so column 1, row
        // 1, at (0.5, 0.5) of the sheet, its middle. Three rows fit; a fourth would lie on the
        // bottom edge.
        const int column = items.size() % kButtonsPerRow;
        const int row = items.size() / kButtonsPerRow;
        const Point place = kSheetSize.at(0.25f + 0.25f * column, 0.75f - 0.25f * row);
        MenuItem* item =
            menu->add(createSheetItem(button.picture, button.tapped, looks == SheetLooks::Plain), place, 0, button.tag);
        item->setScale(button.scale);
        item->setEnabled(button.enabled);
        items.push_back(item);
        if (button.badge < 1) continue;
        // Added to the backdrop, not the menu, since it is no menu item, and at a higher z than
        // the menu so that it shows above the buttons.
        showCount(backdrop->add(createBadge(), place + item->getContentSize().at(0.4f, 0.4f), kSheetBadgeZ),
                  button.badge);
    }
    // Noted so that removeTabMenu can look up this tab's sheetTag and take the shade down.
    openSheets_.push(tab);
    return items;
}

void TabMenuLayer::removeTabMenu() {
    for (; !openSheets_.empty(); openSheets_.pop()) {
        // A backdrop that is already gone is skipped, and its entry is still dropped from the
        // queue.
        if (Node* backdrop = getChildByTag(kTabs[openSheets_.front()].sheetTag)) backdrop->removeFromParent();
    }
}

void TabMenuLayer::closeTabMenu(int tab) {
    for (TabMenuItemLayer* item : {grimoireTab, shopTab, friendTab, otherTab}) {
        if (item && item->getTag() != tab) item->foldSheet();
    }
}

void TabMenuLayer::closeAllTab() {
    removeTabMenu();
    // No sheet tab carries the map's tag, so none is spared and every open one folds.
    closeTabMenu(Tab::Map);
}

void TabMenuLayer::leaveSheet(TabMenuItemLayer* tab) {
    removeAllMenus();
    // Folding comes after the screens are closed, and does nothing if the tab is already folded.
    if (tab) tab->foldSheet();
}

void TabMenuLayer::keyBackClicked() {
    if (!enabled_ || !isBuilt()) return;
    for (const TabMenuItemLayer* item : {grimoireTab, shopTab, friendTab, otherTab}) {
        // With a sheet open, the key only closes it; it takes another press, with all sheets
        // folded, to reach returnTitle.
        if (item->getIsUnfold()) return closeAllTab();
    }
    returnTitle();
}
