/*
 * Shows a floor's friends in a row that scrolls sideways on a board, and sends a greeting to the
 * one tapped. A tap first goes out through the player's network; when that succeeds the server is
 * told, and its reply marks the friend as greeted and greys the menu. One greeting is under way at
 * a time, held in members between these callbacks, with the loading layer up until one of them
 * ends it. The board forwards the scroll view's touches to the row, so that a drag is not taken
 * for a tap, and registers with the tab menu while it is on the scene.
 */
#include "game/social/map/MapFriendDialog.h"

#include <algorithm>

#include "game/app/Settings.h"
#include "game/app/social/FBWrapper.h"
#include "game/app/social/GPlusWrapper.h"
#include "game/data/network/LoadingLayer.h"
#include "game/data/network/NetworkManager.h"
#include "game/data/network/ResultCode.h"
#include "game/data/network/TransferDataModel.h"
#include "game/data/player/UserModel.h"
#include "game/home/map/DungeonFloorModel.h"
#include "game/home/shell/MapScene.h"
#include "game/home/shell/TabMenuLayer.h"
#include "game/ui/dialogs/Modal.h"
#include "game/ui/photos/CCAsyncSprite.h"
#include "game/ui/text/LocalizedString.h"

using namespace engine;

namespace {

constexpr char kNoPhoto[] = "MessageFacebookImage.png";
constexpr float kPhotoSide = 43;
constexpr float kPhotoInset = 5;
constexpr float kButtonGap = 20;
constexpr float kFriendGap = 40;
constexpr int kMenuZ = 1200;
/// After the scroll view's, which so learns of every touch first: a drag that starts on a friend moves the row, and
/// the end of that drag greets nobody.
constexpr int kMenuPriority = 1000;
/// A friend greeted before the row was made has only these greyed.
constexpr size_t kFrameAndButton = 2;
constexpr int kBoardZ = 1000;
constexpr int kViewZ = 1001;
constexpr int kCloseZ = 1002;
constexpr int kDialogTag = 100;
constexpr int kDialogZ = 99999;

/// A network's id names the photo's file on the device, so it may hold nothing that a path could mean.
bool isSafeFileName(const std::string& id) {
    // Letters and digits alone pass, so an id such as "../a" is refused for its dots and slash,
    // and so is an empty one.
    return !id.empty() && id.size() <= 64 && std::ranges::all_of(id, [](unsigned char c) { return std::isalnum(c); });
}

CCAsyncSprite* photoOf(const FloorFriendModel& person) {
    if (isSafeFileName(person.snsId)) {
        return CCAsyncSprite::createWithImagePathCache(person.pictureUrl, kNoPhoto, person.snsId);
    }
    // An id that fails the test still gets its picture, through the call that is given no file
    // name.
    return CCAsyncSprite::createWithImagePath(person.pictureUrl, kNoPhoto);
}

/// Greys the pictures of the first items of a friend's menu: its frame, its greet button and its separator, in this
/// order. The photo in the frame keeps its colours.
void tintItems(Menu* menu, size_t count) {
    const auto& items = menu->getChildren();
    // The limit keeps the loop within the children when the menu has fewer than count.
    for (size_t index = 0; index < std::min(count, items.size()); ++index) {
        const auto* item = dynamic_cast<MenuItemSprite*>(items[index].get());
        if (auto* picture = item ? dynamic_cast<Sprite*>(item->getNormalImage()) : nullptr) {
            picture->setColor(FriendLayer::kGreetedTint);
        }
    }
}

}  // namespace

// ---- The row of friends

FriendLayer::FriendLayer(DungeonFloorModel* floor) : floor_(floor) {
    // Without a floor the list stays empty, so the loop in setFriendIcon never reaches floor_.
    if (floor) friendIds_ = floor->getFriendIdList();
}

FriendLayer::~FriendLayer() = default;

bool FriendLayer::init() {
    if (!CCAndroidLayer::init()) return false;
    setFriendIcon();
    return true;
}

void FriendLayer::setFriendIcon() {
    // With two or more friends every step holds a separator's width, the last friend's too, though it has none.
    float separatorWidth = 0;
    if (friendIds_.size() >= 2) {
        if (Sprite* separator = Sprite::create("stateless/Map/FriendSeparator.png")) {
            separatorWidth = separator->getContentSize().width;
        }
    }
    float height = 0;
    float step = 0;
    for (size_t index = 0; index < friendIds_.size(); ++index) {
        FloorFriendModel* person = floor_->getFloorFriendModel(friendIds_[index]);
        // A friend who is skipped leaves a gap, since places are worked out from the index and not
        // from the menus made so far.
        if (!person) continue;
        Sprite* frame = Sprite::create("stateless/Map/mif02.png");
        Sprite* greet = Sprite::create("stateless/Map/aisatu01.png");
        if (!frame || !greet) continue;
        if (CCAsyncSprite* photo = photoOf(*person)) {
            photo->setAnchorPoint({0, 1});
            const Size size = photo->getContentSize();
            // Each axis shrinks by itself and is never enlarged: a width of 86 gives 43 / 86 =
            // 0.5, a width of 20 stays at 1. The lower bound of 1 avoids a division by zero for a
            // picture without a size.
            photo->setScaleX(std::min(1.0f, kPhotoSide / std::max(size.width, 1.0f)));
            photo->setScaleY(std::min(1.0f, kPhotoSide / std::max(size.height, 1.0f)));
            // With the anchor at the top left and y pointing up, this puts the photo 5 points
            // below the frame's top edge.
            frame->add(photo, {kPhotoInset, frame->getContentSize().height - kPhotoInset});
        }
        const Size frameSize = frame->getContentSize(), greetSize = greet->getContentSize();
        auto* frameItem = MenuItemSprite::create(frame, nullptr, bind(this, &FriendLayer::onFriendIconTapped));
        auto* greetItem = MenuItemSprite::create(greet, nullptr, bind(this, &FriendLayer::onFriendIconTapped));
        for (MenuItem* item : {static_cast<MenuItem*>(frameItem), static_cast<MenuItem*>(greetItem)}) {
            item->setAnchorPoint({0, 0});
            // Both items carry the friend, so a tap on the frame greets just as the button does.
            item->setUserObject(person);
        }
        Menu* menu = Menu::create();
        // The frame has to be the first child: setMenusEnabled reads the friend from child 0, and
        // tintItems counts from there.
        menu->add(frameItem, {0, 0});
        menu->add(greetItem, {frameSize.width + kButtonGap, 0});
        if (index + 1 < friendIds_.size()) {
            if (Sprite* separator = Sprite::create("stateless/Map/FriendSeparator.png")) {
                auto* item = MenuItemSprite::create(separator, nullptr, MenuCallback());
                item->setAnchorPoint({0, 0});
                item->setEnabled(false);
                // The separator starts where the button ends. With a frame of 60 and a button of
                // 80, the button begins at 60 + 20 = 80 and the separator at 60 + 80 + 20 = 160.
                menu->add(item, {frameSize.width + greetSize.width + kButtonGap, 0});
            }
        }
        // This only changes the colours. The menu stays enabled, and onFriendIconTapped turns the
        // tap away because the friend is marked as greeted.
        if (person->greeted) tintItems(menu, kFrameAndButton);
        // With a frame of 60, a button of 80 and a separator of 4 the step is 60 + 80 + 40 + 4 =
        // 184, so the third friend, at index 2, stands at 368.
        step = frameSize.width + greetSize.width + kFriendGap + separatorWidth;
        menu->setAnchorPoint({0, 0});
        menu->setTouchPriority(kMenuPriority);
        add(menu, {static_cast<float>(index) * step, 0}, kMenuZ);
        // These are plain pointers to children of this layer. A menu that is removed from the row
        // must leave this list too, or setMenusEnabled would use a dead pointer.
        menus_.push_back(menu);
        height = frameSize.height;
        // The size is set again for each friend made, so the last one decides how far the row can
        // scroll.
        setContentSize({static_cast<float>(index + 1) * step, height});
    }
}

void FriendLayer::onFriendIconTapped(MenuItem* sender) {
    if (!tapEnabled_) return;
    auto* person = sender->getUserObject<FloorFriendModel>();
    if (!person || person->greeted) return;
    tappedMenu_ = dynamic_cast<Menu*>(sender->getParent());
    // From here on each way out has to hide the loading layer again: successAisatsu, failRequest,
    // failPostRequest, cancelRequest, or the branch below for neither network.
    LoadingLayer::showLoadingLayer();
    // Two ids are in play: the game's userId is kept for the server call in successRequest, while
    // the network itself is given snsId.
    friendId_ = std::to_string(person->userId);
    greeting_ = person;
    const std::string text = CCLocalizedString("MESSAGE_GREET_FRIEND");
    const int network = UserModel::getInstance()->getSns();
    if (network == Sns::Facebook) {
        FBSupport::FBWrapper::sharedInstance()->sendRequest(
            bind(this, &FriendLayer::successRequest), bind(this, &FriendLayer::failPostRequest),
            bind(this, &FriendLayer::cancelRequest), person->snsId, text);
    } else if (network == Sns::GooglePlus) {
        GPlusSupport::GPlusWrapper::sharedInstance()->gPlusInteractivePost(
            bind(this, &FriendLayer::successRequest), bind(this, &FriendLayer::failPostRequest),
            bind(this, &FriendLayer::cancelRequest), text,
            LocalizedString::getLocaleUrlString(settings::staticFileHost() + "googleplus/greeting.html"),
            person->snsId);
    } else {
        // Nothing was sent, so no callback will come to undo the two steps above.
        LoadingLayer::hideLoadingLayer();
        greeting_ = nullptr;
    }
}

// The second half of a greeting, run once the network has taken the post. The loading layer stays
// up and greeting_ stays set until the server answers or the connection fails.
void FriendLayer::successRequest() {
    const UserModel* user = UserModel::getInstance();
    const bool facebook = user->getSns() == Sns::Facebook;
    NetworkManager::send("friend/aisatsu/",
                         {{"user_id", user->getGameUserId()},
                          {"sns", std::to_string(user->getSns())},
                          {"access_token", facebook ? user->getFbAccessToken() : user->getGplusAccessToken()},
                          {"sns_id", facebook ? user->getFbUserId() : user->getGplusUserId()},
                          {"friend_id", friendId_}},
                         bind(this, &FriendLayer::successAisatsu), bind(this, &FriendLayer::failRequest));
}

void FriendLayer::successAisatsu(TransferDataModel* reply) {
    LoadingLayer::hideLoadingLayer();
    // Clears the member whichever way the reply goes, while the local reference keeps the friend
    // alive for the lines below.
    const Ref<FloorFriendModel> person = std::exchange(greeting_, nullptr);
    if (!reply->succeeded()) {
        if (person) person->greeted = false;
        return showFailDialog(reply->getHeader());
    }
    if (person) person->greeted = true;
    if (tappedMenu_) {
        tappedMenu_->setEnabled(false);
        // Here the separator is greyed as well, since the count takes in all of the menu's
        // children.
        tintItems(tappedMenu_, static_cast<size_t>(tappedMenu_->getChildrenCount()));
    }
}

void FriendLayer::failRequest() {
    LoadingLayer::hideLoadingLayer();
    greeting_ = nullptr;
    showFailDialog(ResultCode::Disconnected);
}

void FriendLayer::failPostRequest(const std::string& message) {
    LoadingLayer::hideLoadingLayer();
    greeting_ = nullptr;
    // Keeps the row from being tapped behind the message; failDialogTapCallBack switches it on
    // again.
    setMenusEnabled(false);
    modal::showMessage(this, message, bind(this, &FriendLayer::failDialogTapCallBack),
                       {.parent = dialogHost(), .zOrder = kDialogZ, .tag = kDialogTag});
}

void FriendLayer::cancelRequest() {
    LoadingLayer::hideLoadingLayer();
    greeting_ = nullptr;
}

void FriendLayer::showFailDialog(int resultCode) {
    setMenusEnabled(false);
    modal::showError(this, resultCode, bind(this, &FriendLayer::failDialogTapCallBack),
                     {.parent = dialogHost(), .zOrder = kDialogZ, .tag = kDialogTag});
}

void FriendLayer::failDialogTapCallBack() {
    setMenusEnabled(true);
}

void FriendLayer::setMenusEnabled(bool enabled) {
    for (Menu* menu : menus_) {
        const auto* first =
            menu->getChildren().empty() ? nullptr : dynamic_cast<MenuItem*>(menu->getChildren()[0].get());
        const auto* person = first ? first->getUserObject<FloorFriendModel>() : nullptr;
        // Switching the row on leaves out greeted friends, so a menu that successAisatsu disabled
        // does not come back to life after a later error message.
        menu->setEnabled(enabled && !(person && person->greeted));
    }
}

Node* FriendLayer::dialogHost() const {
    // The row lies in the scroll view, on the board, on the dialog, which shows the message and takes it along when
    // it closes.
    Node* host = getParent();
    // Two steps lead from the scroll view to the board and on to the dialog. The climb stops early
    // where a parent is missing, and the result is null only when the row has no parent itself.
    for (int level = 0; host && level < 2 && host->getParent(); ++level) host = host->getParent();
    return host;
}

// ---- The board

MapFriendDialog::MapFriendDialog(DungeonFloorModel* floor) : floor_(floor) {}

MapFriendDialog::~MapFriendDialog() = default;

bool MapFriendDialog::init() {
    if (!CCAndroidLayer::init()) return false;
    setContentSize(winSize());
    board_ = Sprite::create(getLocaleImagePath("Map/Board_SNSGreeting.png"));
    if (!board_) return false;
    addChild(board_, kBoardZ);
    const Size boardSize = board_->getContentSize();

    friends_ = FriendLayer::create(floor_);
    // Keeps the width that setFriendIcon worked out and replaces the height with one taken from
    // the board. The view's content size is copied from it below, so this has to come first.
    friends_->setContentSize({friends_->getContentSize().width, boardSize.height - 50});
    auto* view = OVScrollView::create({boardSize.width - 63, boardSize.height - 40}, friends_);
    view->setDirection(ScrollDirection::Horizontal);
    view->setContentSize(friends_->getContentSize());
    // Through the delegate calls the board learns of touches and passes them to the row as
    // setTapEnabled.
    view->delegate = this;
    view->setAnchorPoint({0, 0.5f});
    board_->add(view, {30, 50}, kViewZ);

    auto* close = MenuItemSprite::create(Sprite::create("stateless/Map/CloseNoticeButton.png"), nullptr,
                                         bind(this, &MapFriendDialog::btnDecisionCallback));
    Menu* menu = Menu::create();
    menu->add(close, {0, 0});
    board_->add(menu, {boardSize.width - 10, boardSize.height - 30}, kCloseZ);
    layOut();
    return true;
}

// Also runs on a change between portrait and landscape, so it holds only what depends on the
// window's size.
void MapFriendDialog::layOut() {
    setContentSize(winSize());
    if (board_) board_->setPosition(winCenter());
}

void MapFriendDialog::btnDecisionCallback() {
    // Closing may drop the last reference to the dialog; without this one, removeFromParent could
    // run on a deleted object.
    const Ref<MapFriendDialog> alive = this;
    if (MapScene* home = MapScene::SearchMapScene(this)) home->closeFriendDialog();
    removeFromParent();
}

// The scroll view hears of a touch before the menus do, so the flag is already set when
// onFriendIconTapped tests it.
void MapFriendDialog::scrollViewTouched(OVScrollView*, Node*) {
    if (friends_) friends_->setTapEnabled(true);
}

void MapFriendDialog::scrollViewTouchEnded(OVScrollView*, Node*) {
    if (friends_) friends_->setTapEnabled(false);
}

void MapFriendDialog::onEnter() {
    CCAndroidLayer::onEnter();
    // Paired with popFromMenu in onExit, so the dialog is on the tab menu's stack only while it is
    // on the scene. The menu can close it through onRemoved, which takes the same path as the
    // close button.
    if (TabMenuLayer* menu = TabMenuLayer::getInstance()) menu->pushToMenu(this);
}

void MapFriendDialog::onExit() {
    if (TabMenuLayer* menu = TabMenuLayer::getInstance()) menu->popFromMenu(this);
    CCAndroidLayer::onExit();
}
