/*
 * Assembles the home scene from its fixtures and decides what may be touched while something is
 * open over the map. `init` adds the background, map view, header, event layer and tab menu in
 * that order, and then shows a battle's result or the news. Screens, dialogs and boards come in as
 * further children; the overridden `addChild` and `removeChild` compare the children with the five
 * fixtures to hide or show the Menu tab. A refresh from the server fills the shared models first
 * and redraws the map from them afterwards. The cushion scene at the end creates the next home
 * scene.
 */
#include "game/home/shell/MapScene.h"

#include "game/app/Notifications.h"
#include "game/app/social/GAIWrapper.h"
#include "game/battle/flow/model/BattleModel.h"
#include "game/collection/expansion/BookExpansionDialogLayer.h"
#include "game/collection/powerup/GrimoirePowerupLayer.h"
#include "game/collection/sale/GrimoireReduceManaLayer.h"
#include "game/data/database/DaoMaterialsSpots.h"
#include "game/data/database/LocalDBUtil.h"
#include "game/data/download/BackGroundDownloader.h"
#include "game/data/network/LoadingLayer.h"
#include "game/data/network/NetworkManager.h"
#include "game/data/network/ResultCode.h"
#include "game/data/player/UserModel.h"
#include "game/home/map/MapLayer.h"
#include "game/home/shell/HeaderLayer.h"
#include "game/home/shell/TabMenuLayer.h"
#include "game/home/title/StartupReplies.h"
#include "game/home/village/MaterialsSpotsModel.h"
#include "game/script/story/StoryUtil.h"
#include "game/shop/bonus/TotalLoginDialogLayer.h"
#include "game/shop/events/EventLayer.h"
#include "game/social/map/MapFriendDialog.h"
#include "game/ui/screens/LayerUtill.h"
#include "game/ui/screens/MenuBackground.h"
#include "game/ui/screens/ZQCommonLayer.h"
#include "game/ui/text/LocalizedString.h"

using namespace engine;

namespace {

constexpr float kMaximumZoom = 1;

void loadSpriteSheets() {
    // The tab menu's sheets exist per language, so both the list and the picture are looked up by
    // locale. The two below are named by their list alone.
    for (const std::string sheet : {"Base/TabMenuTexture", "Base/TabMenuTextureOn", "Base/TabMenuIemTexture"}) {
        spriteFrameCache().addSpriteFramesWithFile(getLocaleImagePath(sheet + ".plist"),
                                                   getLocaleImagePath(sheet + ".png"));
    }
    spriteFrameCache().addSpriteFramesWithFile("texPack/ArrowImageTexture.plist");
    spriteFrameCache().addSpriteFramesWithFile("stateless/Grimoire/ThumbBig.plist");
}

}  // namespace

Scene* MapScene::scene(BattleResultModel* result) {
    GAISupport::GAIWrapper::sendView("Map/Area");
    return Scene::createWith(create(result));
}

MapScene* MapScene::SearchMapScene(Node* node) {
    // The node itself is tested before its ancestors. A null node fails the cast and gives null.
    if (auto* home = dynamic_cast<MapScene*>(node)) return home;
    return node ? node->findAncestor<MapScene>() : nullptr;
}

// Runs before `init`, so the sprite frames are in the cache by the time the menu and the map are
// built.
MapScene::MapScene() {
    BattleModel::clear();
    BattleModel::canLoad();  // Finding the save empty is what lowers the model's restore flag.
    loadSpriteSheets();
}

MapScene::~MapScene() {
    // The downloader is shared by all scenes. A home scene created before this one is destroyed
    // would have its download stopped here, which is what the cushion scene avoids.
    if (stopsDownloader) BackGroundDownloader::getInstance()->stop();
}

bool MapScene::init(BattleResultModel* result) {
    if (!CCAndroidLayer::init()) return false;
    // Stays up while the scene is being built; `onEnter` takes it down.
    LoadingLayer::showLoadingLayer();
    UserModel::getInstance()->setCanTimeout(true);
    BackGroundDownloader::getInstance()->start();
    background = MenuBackground::create();
    addChild(background, kBackgroundZ);

    const MapLayerModel* map = MapLayerModel::getInstance();
    DungeonFloorModel* fought = map->getFloorModelFromScenarioId(map->getBattleScenarioId(), map->getBattleBranchId());
    // Done before the map view is built, so that the map is built from a floor no longer marked as
    // new. The lookup may find no floor.
    if (result && fought) fought->setIsNew(false);
    buildMapView();

    header = HeaderLayer::getInstance();
    header->init();
    addChild(header, kHeaderZ);
    eventLayer = EventLayer::create();
    addChild(eventLayer, kEventLayerZ);
    // Last of the fixtures, because it switches the header and the event layer, which must exist
    // by then. Until this call `tabMenu` is null, and `addChild` leaves it alone.
    attachTabMenu();

    if (result) {
        // The news needs a negative scenario id, meaning that no battle is recorded. Coming back
        // from a battle without a result shows neither.
        showBattleResult(result);
    } else if (map->getBattleScenarioId() < 0) {
        showNews();
    }
    return true;
}

void MapScene::buildMapView() {
    mapLayer = MapLayer::create(MapLayerModel::getInstance());
    scrollView = add(OVScrollView::create(winSize(), mapLayer), {0, 0}, kMapZ);
    // Touches on the view come back to this scene, which passes them on to the map layer.
    scrollView->delegate = this;
    scrollView->setBounceable(false);
    focusOnMyIcon(true);
}

void MapScene::attachTabMenu() {
    tabMenu = TabMenuLayer::getInstance();
    tabMenu->init();
    tabMenu->setEnableAllTabMenu(true);
    tabMenu->setVisible(true);
    // Needs `tabMenu` to be set, since it writes the lock state straight into the menu.
    CheckMaterialsGroupOpen();
    addChild(tabMenu, kTabMenuZ);
    setEnableSideLayer(true);
}

void MapScene::CheckMaterialsGroupOpen() {
    bool anyOpen = false;
    // One spot that isn't closed is enough to unlock the menu. Without a table, or with an empty
    // one, it stays locked.
    if (DaoMaterialsSpots* table = DaoMaterialsSpots::create()) {
        for (const auto& spot : table->getMaterialsSpots())
            anyOpen |= spot->elapsed_time != MaterialsSpotsModel::kClosed;
    }
    tabMenu->setStoryMaterialMenuUnlock(anyOpen);
}

void MapScene::onEnter() {
    CCAndroidLayer::onEnter();
    LoadingLayer::hideLoadingLayer();
    // A scene can be entered more than once. Removing the observer first keeps it registered a
    // single time, so that closing the page is answered once.
    notifications().removeObserver(this, notice::kWebViewClose);
    notifications().addObserver(notice::kWebViewClose, bind(this, &MapScene::closeInfomation));
}

// ---- The map view

void MapScene::setPortraitLayout() {
    // The smallest zoom is the one at which the map just fills the screen's height: a screen of
    // 1136 over a map of 1420 gives 0.8. Landscape does the same with the widths.
    fitMapView(winSize().height / mapLayer->getContentSize().height);
}

void MapScene::setLandscapeLayout() {
    fitMapView(winSize().width / mapLayer->getContentSize().width);
}

void MapScene::fitMapView(float minimumZoom) {
    scrollView->setViewSize(winSize());
    scrollView->setScaleLimit(kMaximumZoom, minimumZoom);
    // Only a zoom that has become too small is changed. With a minimum of 0.8, a map at 0.5 goes
    // up to 0.8 while one at 0.9 keeps its zoom.
    if (scrollView->getZoomScale() < minimumZoom) scrollView->setZoomScale(minimumZoom);
    scrollView->relocateContainer(false);
}

void MapScene::scrollViewTouched(OVScrollView*, Node*) {
    // The flag is up from the touch until its end, which `scrollViewTouchEnded` reports.
    mapLayer->setIsFloorTapped(true);
}

void MapScene::scrollViewTouchEnded(OVScrollView*, Node*) {
    mapLayer->setIsFloorTapped(false);
}

void MapScene::focusOnMyIcon(bool animated) {
    mapLayer->focusOnMyIcon(animated);
}

void MapScene::stopFocusOnMyIcon() {
    mapLayer->stopFocusOnMyIcon();
}

// ---- Freezing and thawing

void MapScene::setScrollViewEnable(bool enable) {
    scrollView->setTouchEnabled(enable);
}

void MapScene::setEnableSideLayer(bool enable) {
    LayerUtill::setEnableChildLayers(header, enable);
    LayerUtill::setEnableChildLayers(eventLayer, enable);
    // The Menu tab is shown or hidden here without asking `hasOpenChild`, so a caller that passes
    // true shows it even with a screen still open.
    tabMenu->setVisibleSettingMenu(enable);
}

void MapScene::setEnableMapIcon(bool enable, bool withVisibility) {
    mapLayer->setEnableIcons(enable, withVisibility);
}

void MapScene::setEnableAnimation(bool enable) {
    mapLayer->setEnableAnimation(enable);
}

void MapScene::setEnableMap(bool enable, bool withVisibility) {
    setScrollViewEnable(enable);
    setEnableSideLayer(enable);
    setEnableMapIcon(enable, withVisibility);
}

void MapScene::setEnableAllMapObject(bool enable) {
    setScrollViewEnable(enable);
    LayerUtill::setEnableChildLayers(header, enable);
    LayerUtill::setEnableChildLayers(eventLayer, enable);
    setEnableMapIcon(enable, true);
}

// ---- What is open over the map

void MapScene::openScreen(Node* screen, int zOrder) {
    // The screen is added first, so it already belongs to this scene when it is told to freeze the
    // map.
    addChild(screen, zOrder);
    if (auto* menuScreen = dynamic_cast<ZQCommonLayer*>(screen)) menuScreen->setEnableMapScene(false);
}

// Each of the three buttons leads to one screen; any other value opens nothing.
void MapScene::openBookshelfRemedy(int button, Node* opener) {
    if (button == DialogButton::First) {
        openScreen(BookExpansionDialogLayer::create(opener));
    } else if (button == DialogButton::Second) {
        GrimoirePowerupLayer* screen = GrimoirePowerupLayer::create();
        // This screen is told to show its list before it is added.
        screen->showList();
        openScreen(screen);
    } else if (button == DialogButton::Third) {
        openScreen(GrimoireReduceManaLayer::create());
    }
}

bool MapScene::isEventLayerOpen() const {
    return eventLayer && eventLayer->isOpen();
}

void MapScene::showFriendDialog(DungeonFloorModel* floor) {
    friendBoard_ = MapFriendDialog::create(floor);
    // When no board can be made, the map must stay usable, so the freeze comes after this check.
    if (!friendBoard_) return;
    addChild(friendBoard_, kFriendBoardZ);
    // The second argument leaves the icons visible: they stop answering touches but still show
    // behind the board.
    setEnableMap(false, false);
    mapLayer->setIsFriendOpend(true);
}

void MapScene::closeFriendDialog() {
    setEnableMap(true, false);
    mapLayer->setIsFriendOpend(false);
}

bool MapScene::hasOpenChild() const {
    // The event layer is a child all the time, so its presence says nothing and its own state is
    // asked instead.
    if (isEventLayerOpen()) return true;
    // Anything that isn't one of these five counts as open, so a new permanent child has to be
    // listed here or the Menu tab would stay hidden.
    const std::array<const Node*, 5> fixtures{background, scrollView, header, eventLayer, tabMenu};
    for (const Node* child : getChildren()) {
        if (std::find(fixtures.begin(), fixtures.end(), child) == fixtures.end()) return true;
    }
    return false;
}

void MapScene::addChild(Node* child, int zOrder, int tag) {
    CCAndroidLayer::addChild(child, zOrder, tag);
    // The menu is a shared instance and may be null, not yet added or attached to another scene;
    // it is touched only while it is a child of this one.
    if (tabMenu && tabMenu->getParent() == this && hasOpenChild()) tabMenu->setVisibleSettingMenu(false);
}

void MapScene::removeChild(Node* child, bool cleanup) {
    // The child goes first, so that `hasOpenChild` below judges what is left. With two screens
    // open, closing one keeps the Menu tab hidden and closing the other brings it back.
    CCAndroidLayer::removeChild(child, cleanup);
    // The tab menu also closes the board, without its button.
    if (child == friendBoard_.get()) mapLayer->setIsFriendOpend(false);
    if (!tabMenu || tabMenu->getParent() != this || hasOpenChild()) return;
    tabMenu->setVisibleSettingMenu(true);
    // With nothing open any more, no tab is left selected.
    tabMenu->setCurrentMenu(kZQMenuIndex::None);
}

// ---- The back key

void MapScene::keyBackClicked() {
    // Evaluated from left to right, so at most one of the three handles a press. The key does
    // nothing while loading, then goes to the top dialog, then to the menu screens.
    if (LoadingLayer::isShowing() || DialogLayer::passBackKeyToTopDialog() || offerBackKeyToScreens()) return;

    // The three pointers are weak and may be null, and a node that is alive but no longer attached
    // here doesn't count as open either.
    const auto isOpen = [this](const Node* child) { return child && child->getParent() == this; };
    if (isOpen(loginBonusDialog_)) {
        loginBonusDialog_->btnOkCallback();
    } else if (isOpen(friendBoard_)) {
        friendBoard_->btnDecisionCallback();
    } else if (isOpen(resultLayer_)) {
        resultLayer_->keyBackClicked();
    } else {
        tabMenu->keyBackClicked();
    }
}

bool MapScene::offerBackKeyToScreens() {
    // A reference to the player model's field, so that a screen which sets it during
    // `keyBackClicked` is seen in the loop.
    bool& taken = UserModel::getInstance()->backKeyTaken;
    taken = false;
    bool offered = false;
    for (Node* child : getChildren()) {
        auto* screen = dynamic_cast<ZQCommonLayer*>(child);
        // The closed event layer is still among the children and must not use up the key.
        if (!screen || (screen == eventLayer && !isEventLayerOpen())) continue;
        screen->keyBackClicked();
        offered = true;
        if (taken || screen == eventLayer) break;
    }
    // True once any screen was offered the key, even if none marked it as taken, which keeps the
    // key from also reaching the tab menu.
    return offered;
}

// ---- The refresh

void MapScene::refleshMapLayer(Node* target, Callback<> success, Callback<> failure) {
    // The strong reference is captured by both callbacks, so the screen is still there to carry a
    // message when the answer comes.
    const Ref<Node> screen = target ? target : this;
    const auto answered = [=, this](TransferDataModel* reply) {
        // A reply can succeed and yet hold something other than user information. It is then not
        // applied, and the player sees the error for `ResultCode::Fatal`.
        if (reply->succeeded() && StartupReplies::isUserInformation(reply)) {
            // Applied before `success` runs, so the caller finds the new state in the models and
            // on the map.
            applyUserInformation(reply);
            success();
        } else {
            modal::showError(screen, reply->succeeded() ? ResultCode::Fatal : reply->getHeader(), failure);
        }
    };
    const auto lost = [=] { modal::showMessage(screen, CCLocalizedString("MESSAGE_NET_DISCONNECT"), failure); };
    const UserModel* user = UserModel::getInstance();
    NetworkManager::sendBehindOverlay("user/get_user_info/",
                                      {{"user_id", user->getGameUserId()},
                                       {"pw", user->getPw()},
                                       {"sns", std::to_string(user->getSns())},
                                       {"sns_id", user->getSnsId()},
                                       {"access_token", user->getSnsAccessToken()}},
                                      bind(this, answered), bind(this, lost));
}

void MapScene::applyUserInformation(TransferDataModel* reply) {
    UserModel::getInstance()->initWithData(reply->getDictionary());
    LocalDBUtil::updateUserInfo(reply);
    // Clearing comes before reading, so story entries that the reply no longer holds don't survive
    // from the old state.
    StoryUtil::clearStoryInfo(UserModel::getInstance());
    StoryUtil::retrieveStoryInfo(reply, UserModel::getInstance());

    MapLayerModel* map = MapLayerModel::getInstance();
    // A copy, taken before `init` refills the model and put back after it, so the recorded battle
    // outlasts the refresh.
    const MapLayerModel::Battle battle = map->getBattle();
    map->init(reply);
    map->setBattle(battle);

    // Every model is filled by now; the map layer redraws from them, and only then can the view
    // find the player's icon again.
    mapLayer->reflesh(map);
    CheckMaterialsGroupOpen();
    mapLayer->setPosition(0, 0);
    focusOnMyIcon(true);
}

// ---- The cushion

Scene* MapSceneCushionScene::scene(bool processBattleResult) {
    return Scene::createWith(make<MapSceneCushionScene>(processBattleResult));
}

void MapSceneCushionScene::onEnter() {
    Layer::onEnter();
    // The scene before this one is only released with the frame, and its end stops the background download.
    runAction(call(bind(this, [this] {
        // Creating the home scene starts the download in its `init`, so it has to wait until the
        // old scene's destructor has stopped it. The null result means that no result is shown.
        Scene* next = MapScene::scene(nullptr);
        for (Node* child : next->getChildren()) {
            auto* home = dynamic_cast<MapScene*>(child);
            // Runs on the new scene before it replaces this one, so the won floor is already dealt
            // with when the player first sees the map.
            if (home && processBattleResult_) home->battleResultProc();
        }
        director().replaceScene(next);
    })));
}
