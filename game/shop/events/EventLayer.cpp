/*
 * Asks the server for the current events and shows them over the map in a scrolling list, or a
 * plain board when there is nothing to list. openEvent sends the request, successGetEvent builds
 * the list from the reply, and closeList takes everything down again. isOpen_ is set from the
 * request until the list closes or the attempt fails, so no second request starts meanwhile. The
 * reply is kept while the list is open, because layOut builds the list anew from it when the
 * window turns.
 */
#include "game/shop/events/EventLayer.h"

#include "game/data/network/ErrorDialogLayer.h"
#include "game/data/network/LoadingLayer.h"
#include "game/data/network/NetworkManager.h"
#include "game/data/player/UserModel.h"
#include "game/home/map/MapLayer.h"
#include "game/home/shell/MapScene.h"
#include "game/home/shell/TabMenuLayer.h"
#include "game/shop/events/EventDetailLayer.h"
#include "game/ui/effects/CCFlashSprite.h"
#include "game/ui/labels/LabelFactory.h"
#include "game/ui/screens/MenuBackground.h"
#include "game/ui/text/LocalizedString.h"
#include "game/ui/widgets/SpriteUtil.h"

using namespace engine;

namespace {

constexpr char kTabSheet[] = "Base/EventTab.plist";
constexpr float kTabSide = 106.666664f;
constexpr int kScrollViewZ = 100, kBoardZ = 100, kBackdropZ = -1;
constexpr Size kBoardSize{560, 430};
constexpr Size kNoEventBox{600, 400};

// heightLeft is the part of the window height that the list does not cover, counting the bottom
// margin: in portrait 330 with 110 below leaves 220 above, in landscape 170 with 25 below leaves
// 145 above.
struct ListPlace {
    float heightLeft;
    float bottom;
};
constexpr ListPlace kPortraitList{330, 110};
constexpr ListPlace kLandscapeList{170, 25};

}  // namespace

void EventLayer::initialize() {
    setHeadline("HlEvent.png");
    setGrayout(false);
    spriteFrameCache().addSpriteFramesWithFile(getLocaleImagePath(kTabSheet));
    Sprite* normal = CCFlashSprite::createWithSpriteFrameName("TabMenuEventOn.png");
    Sprite* disabled = Sprite::createWithSpriteFrameName("TabMenuEvent_DisableOn.png");
    Sprite* selected = Sprite::createWithSpriteFrameName("TabMenuEventOn.png");
    for (Sprite* picture : {normal, disabled, selected}) {
        if (picture) picture->setScale(kTabSide / picture->getContentSize().width);
    }
    MenuItem* button = MenuItemSprite::create(normal, selected, disabled, bind(this, &EventLayer::openEvent));
    button->setContentSize({kTabSide, kTabSide});
    button->setAnchorPoint(anchor::TopRight);
    sideMenu_ = addPinned(Menu::create(button), 1, fromTopRight(-5, -kTabSide), fromTopRight(-5, -100));
    sideMenu_->setAnchorPoint(anchor::TopRight);
}

void EventLayer::setMenuEnabled(bool enabled) {
    if (sideMenu_) sideMenu_->setEnabled(enabled);
}

void EventLayer::openAchieveEvent(const Event::DungeonInfo& info) {
    // Stored before the request goes out, since the reply comes later and successGetEvent reads
    // both to choose which list to build.
    isAchievementMode_ = true;
    info_ = info;
    openEvent();
}

void EventLayer::openEvent() {
    setMenuEnabled(false);
    const MapScene* home = MapScene::SearchMapScene(this);
    if (isOpen_ || (home && home->getMapLayer()->isOpenHelper())) return;
    // Set before the request, so that a second tap or a web link during the wait returns above.
    isOpen_ = true;
    LoadingLayer::showLoadingLayer();
    NetworkManager* request = NetworkManager::create();
    request->setTarget(bind(this, &EventLayer::successGetEvent), bind(this, &EventLayer::failGetEvent));
    request->asyncConnection("map/events", {{"user_id", userModel->getGameUserId()}});
}

void EventLayer::successGetEvent(TransferDataModel* reply) {
    LoadingLayer::hideLoadingLayer();
    const int code = reply->getHeader();
    if (code == ResultCode::NoSuchEvent) {
        isOpen_ = false;
        return showFailureDialog(CCLocalizedString("MESSAGE_MAP_EVENT_NOT_EXISTS"));
    }
    if (code != ResultCode::Success) {
        isOpen_ = false;
        modal::showError(this, code, bind(this, &EventLayer::failDialogTapCallBack), {.parent = getParent()});
        return;
    }
    if (MapScene* home = MapScene::SearchMapScene(this)) {
        home->setScrollViewEnable(false);
        home->setEnableSideLayer(false);
    }
    reply_ = reply;
    EventDetailLayer* detail =
        isAchievementMode_ ? EventDetailLayer::createFromInfo(reply, info_) : EventDetailLayer::create(reply);
    // Both have been used by now; clearing them makes the next tap on the tab open the ordinary
    // list.
    isAchievementMode_ = false;
    info_ = {};
    greyOut = true;
    showBackGround();
    if (detail) {
        showList(detail);
    } else {
        showNoEvent();
    }
    backdrop_ = add(MenuBackground::create(), {0, 0}, kBackdropZ);
    TabMenuLayer::getInstance()->pushToMenu(this);
}

// isOpen_ stays set until the dialog is answered; failDialogTapCallBack then clears it if neither
// list nor board is up.
void EventLayer::failGetEvent() {
    LoadingLayer::hideLoadingLayer();
    modal::showError(this, ResultCode::Disconnected, bind(this, &EventLayer::failDialogTapCallBack),
                     {.parent = getParent()});
}

void EventLayer::showList(EventDetailLayer* detail) {
    if (scrollView_) scrollView_->removeFromParent();
    detail_ = detail;
    scrollView_ = add(OVScrollView::create(detail->getContentSize(), detail), {0, 0}, kScrollViewZ);
    scrollView_->setDirection(ScrollDirection::Vertical);
    scrollView_->delegate = this;
    // Recorded before layOut, which would otherwise take a difference for a turn and swap an
    // achievement dungeon's floors for the plain list.
    listLandscape_ = isWindowLandscape();
    layOut();
}

void EventLayer::showNoEvent() {
    noEventBoard_ = addPinned(SpriteUtil::createScalableSprite(FrameType::BBlack, kBoardSize), kBoardZ, fromCenter(),
                              fromCenter(0, -20));
    noEventBoard_->add(LabelFactory::create(CCLocalizedString("MESSAGE_NO_EVENT"), 27, kNoEventBox, TextAlign::Center,
                                            VerticalAlign::Center),
                       kBoardSize.center());
}

void EventLayer::layOut() {
    if (!scrollView_ || !detail_) return;
    const ListPlace place = byOrientation(kPortraitList, kLandscapeList);
    const Size window = winSize();
    if (listLandscape_ != isWindowLandscape()) {
        // Turning the window goes back to the list of dungeons.
        if (EventDetailLayer* list = reply_ ? EventDetailLayer::create(reply_.get()) : nullptr) {
            scrollView_->removeFromParent();
            detail_ = list;
            scrollView_ = add(OVScrollView::create(list->getContentSize(), list), {0, 0}, kScrollViewZ);
            scrollView_->setDirection(ScrollDirection::Vertical);
            scrollView_->delegate = this;
        }
    }
    // Updated even when no new list could be built; the old one is then just placed for the new
    // orientation.
    listLandscape_ = isWindowLandscape();
    const float width = detail_->getContentSize().width;
    scrollView_->setViewSize({width, window.height - place.heightLeft});
    scrollView_->setPosition(window.width / 2 - width / 2, place.bottom);
    setScrollTop();
}

void EventLayer::setScrollTop() {
    if (!scrollView_ || !detail_) return;
    // Lining up the tops of content and view takes the difference of their heights: a view of 630
    // with 1000 of content gives -370, and with 400 of content 230, which keeps a short list at
    // the top too.
    scrollView_->setContentOffset({0, scrollView_->getViewSize().height - detail_->getContentSize().height});
}

void EventLayer::scrollViewTouched(OVScrollView*, Node*) {
    if (detail_) detail_->setTapFlag(true);
}

void EventLayer::scrollViewTouchEnded(OVScrollView*, Node*) {
    if (detail_) detail_->setTapFlag(false);
}

void EventLayer::showFailureDialog(const std::string& message) {
    modal::showMessage(this, message, bind(this, &EventLayer::failDialogTapCallBack), {.parent = getParent()});
}

// A message over an open list or the empty board only gives the button back; with nothing shown,
// it also allows the next request and enables the map.
void EventLayer::failDialogTapCallBack() {
    setMenuEnabled(true);
    if (scrollView_ || noEventBoard_) return;
    isOpen_ = false;
    endAchievementMode();
}

/// A list that was opened on an achievement dungeon had the map frozen by the home scene.
void EventLayer::endAchievementMode() {
    if (MapScene* home = MapScene::SearchMapScene(this)) {
        home->setEnableMap(true);
        TabMenuLayer::getInstance()->setVisible(true);
    }
    isAchievementMode_ = false;
    info_ = {};
}

void EventLayer::keyBackClicked() {
    if (!isOpen_ || ignoresBackKey()) return;
    closeList();
}

void EventLayer::onClose() {
    if (detail_) detail_->onClose();
}

// Does nothing when already closed, which also stops a second pass if popFromMenu calls onRemoved,
// since isOpen_ is cleared before it.
void EventLayer::closeList() {
    if (!isOpen_) return;
    // Named by its base class, because this class's own override would call closeList again
    // without end.
    ZQCommonLayer::keyBackClicked();
    greyOut = false;
    if (scrollView_) std::exchange(scrollView_, nullptr)->removeFromParent();
    if (noEventBoard_) std::exchange(noEventBoard_, nullptr)->removeFromParent();
    if (backdrop_) std::exchange(backdrop_, nullptr)->removeFromParent();
    detail_ = nullptr;
    reply_ = nullptr;
    isOpen_ = false;
    isAchievementMode_ = false;
    TabMenuLayer::getInstance()->popFromMenu(this);
    if (MapScene* home = MapScene::SearchMapScene(this)) home->setEnableMap(true);
}

// The search starts from the tab menu because this object is not a node itself. openEvent applies
// its own checks, so a link sends no second request while a list is open.
void EventLayerStrategy::show() {
    MapScene* home = MapScene::SearchMapScene(TabMenuLayer::getInstance());
    if (EventLayer* events = home ? home->getEventLayer() : nullptr) events->openEvent();
}
