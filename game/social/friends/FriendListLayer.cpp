/*
 * Runs a screen with two tabs that share one scroll view: the game's friends, who can be deleted,
 * and the friends on a social network, who can be greeted. Two create methods build the lists, and
 * toggleButton_Tapped puts the chosen one into the view with its panel or paging strip, then has
 * layOut fit everything. Deleting and greeting hold the entry's place in actingIndex_ from the tap
 * until the server answers. Signing in on the network's tab leads through an account conversion
 * and a refresh of the map to a new friend list, from which both tabs are rebuilt.
 */
#include "game/social/friends/FriendListLayer.h"

#include "game/app/Settings.h"
#include "game/app/social/FBWrapper.h"
#include "game/app/social/GAIWrapper.h"
#include "game/app/social/GPlusWrapper.h"
#include "game/collection/detail/MonsterDetailLayer.h"
#include "game/collection/records/BookComModel.h"
#include "game/data/network/LoadingLayer.h"
#include "game/data/network/ResultCode.h"
#include "game/data/network/SendRecvManager.h"
#include "game/data/network/TransferDataModel.h"
#include "game/data/player/UserModel.h"
#include "game/home/shell/MapScene.h"
#include "game/social/accounts/AccountConversion.h"
#include "game/social/accounts/SnsConnectLayer.h"
#include "game/social/friends/FriendModel.h"
#include "game/ui/buttons/CCMenuItemSpriteWithTapSE.h"
#include "game/ui/buttons/SelectToggle.h"
#include "game/ui/labels/NodeUtil.h"
#include "game/ui/screens/LayerUtill.h"
#include "game/ui/scroll/OVScrollView.h"
#include "game/ui/text/LocalizedString.h"

using namespace engine;

namespace {

constexpr int kScrollViewZ = 100;
constexpr int kToggleZ = 110;
constexpr int kPanelZ = 120;
constexpr int kConfirmZ = 4999;
constexpr int kDialogZ = 9999;
constexpr int kLoginFailureTag = 1000;
constexpr int kMenuPriority = -131;
constexpr Size kDeleteSize{100, 45};
constexpr Size kGreetSize{145, 45};

struct Placement {
    float listTop;
    float viewHeightLoss;
    float pagingBottom;
    float panelBelowCenter;
    float panelScale;
};

// The second number is the first plus the third (280 + 110 = 390, 205 + 0 = 205). That makes the
// view end right above the paging strip, so change them together.
constexpr Placement kPortrait{280, 390, 110, 50, 1};
constexpr Placement kLandscape{205, 205, 0, 140, 0.9f};

}  // namespace

FriendListLayer* FriendListLayer::create(Node* /*parent*/) {
    GAISupport::GAIWrapper::sendView("Friend/List");
    return make<FriendListLayer>();
}

void FriendListLayer::initialize() {
    showCount = true;
    setHeadline("HlFriendList.png");
    addMenuBackground();
    // The toggle is made before the scroll view, because setSNSFriendScroll ends in layOut, which
    // then places both.
    setToggleButton();
    setSNSFriendScroll();
}

void FriendListLayer::setToggleButton() {
    auto tab = [](const char* picture) {
        const std::string path = getLocaleImagePath(picture);
        return CCMenuItemSpriteWithTapSE::create(Sprite::create(path), Sprite::create(path), MenuCallback());
    };
    // The order of the pictures matters: getSelectedTab takes the index of the selected item for
    // the tab.
    toggle_ =
        SelectToggle::createWithTarget(bind(this, &FriendListLayer::toggleButton_Tapped),
                                       {tab("Button/TabButtonFriendActive.png"), tab("Button/TabButtonSNSActive.png")});
    toggleMenu_ = Menu::create();
    toggleMenu_->add(toggle_, {0, 0});
    toggleMenu_->setPosition(0, 0);
    toggleMenu_->setTouchPriority(kMenuPriority);
    addChild(toggleMenu_, kToggleZ);
}

void FriendListLayer::setSNSFriendScroll() {
    // The view starts without a list; showList puts one in later. Until then layOut only sizes and
    // places the view.
    scrollView_ = OVScrollView::create(ScrollView::kDefaultViewSize, nullptr);
    scrollView_->setDirection(ScrollDirection::Vertical);
    scrollView_->setBounceable(true);
    scrollView_->setClippingToBounds(true);
    scrollView_->setTag(kScrollViewTag);
    addChild(scrollView_, kScrollViewZ);
    layOut();
}

int FriendListLayer::getSelectedTab() const {
    // Until the toggle exists, the game's friends count as the chosen tab.
    return toggle_ ? toggle_->getSelectedIndex() : kGameFriends;
}

void FriendListLayer::createVelquorFriendLayer(FriendEntries entries) {
    friendContents_ = FriendContentsLayer::create();
    friendContents_->setFriendList(std::move(entries.friends));
    friendContents_->setGrimoireList(std::move(entries.grimoires));
    friendContents_->setDelegate(bind(this, &FriendListLayer::setFriendCellContents));
    friendContents_->setParentScrollView(scrollView_);
    // A tap and a long press on a tile share one handler, so both open the same detail.
    friendContents_->showFriendListWithSingleButtonName(
        {"Button/Delete.png", kDeleteSize, bind(this, &FriendListLayer::deleteButton_Tapped)},
        bind(this, &FriendListLayer::thumb_Tapped), bind(this, &FriendListLayer::thumb_Tapped));
    toggleButton_Tapped();
    refreshCount();
}

void FriendListLayer::createSnsFriendLayer(FriendEntries entries) {
    snsContents_ = FriendSNSContentsLayer::create();
    snsContents_->setFriendList(std::move(entries.friends));
    snsContents_->setGrimoireList(std::move(entries.grimoires));
    snsContents_->setDelegate(bind(this, &FriendListLayer::setSNSFriendCellContents));
    snsContents_->setParentScrollView(scrollView_);
    // This call counts the pages, builds the first one and fits the scroll view, so the entries
    // and the view have to be set before it.
    snsContents_->showFriendListWithSingleButtonName(
        {"Button/Greet.png", kGreetSize, bind(this, &FriendListLayer::greetButton_Tapped)},
        bind(this, &FriendListLayer::snsThumb_Tapped), bind(this, &FriendListLayer::snsThumb_Tapped));
    // The call above has sized the shared view for this list even if the other tab is open.
    // Running the tab's handler gives the view back the list and the size of the chosen tab.
    toggleButton_Tapped();
}

void FriendListLayer::refreshCount() {
    setCountTitle(CCLocalizedString("MESSAGE_ALL_FRIENDS"));
    // Shows 0 friends until the list has been created.
    const int count = friendContents_ ? static_cast<int>(friendContents_->getFriendList().size()) : 0;
    setCount(count, UserModel::getInstance()->getMax_friend());
}

void FriendListLayer::setFriendCellContents(FriendCellLayer* cell, FriendModel* person) {
    cell->setPlayerName(person->getUserName());
    cell->setRank(static_cast<int>(person->getRank()));
    cell->setPlayerInfomation1(CCLocalizedString("MESSAGE_LAST_PLAY") + person->getLastPlay());
}

void FriendListLayer::setSNSFriendCellContents(FriendCellLayer* cell, FriendModel* person) {
    setFriendCellContents(cell, person);
    // Holds because this is the delegate of snsContents_ alone, whose rows are all of this class.
    auto* row = static_cast<FriendSNSCellLayer*>(cell);
    row->setFriendImage(person->getSnsImagePath());
    row->setFid(person->getSnsId());
    row->setSnsName(person->getSnsName());
    // Taken from the record each time a row is filled, so a greeted friend's button stays hidden
    // after the page is turned and turned back.
    row->setAisatsuFlg(person->getAisatsuFlg());
}

// ---- The tabs

void FriendListLayer::showList(Node* list, float height) {
    scrollView_->setContainer(list);
    scrollView_->setContentSize({winSize().width, height});
    // Shows the top of the list. A list shorter than the view gets a positive offset, which keeps
    // its rows at the top and not at the bottom.
    scrollView_->setContentOffset({0, scrollView_->getViewSize().height - height});
}

// Besides answering the toggle, this serves as the refresh after a list is created, so it must
// also work when the tab has not changed. The strip and the network's panel are therefore dropped
// and made anew, not reused.
void FriendListLayer::toggleButton_Tapped() {
    if (paging_) std::exchange(paging_, nullptr)->removeFromParent();
    if (getSelectedTab() == kSocialNetwork) {
        // The badge counts the game's friends only.
        setCountVisible(false);
        if (noFriendPanel_) noFriendPanel_->setVisible(false);
        // The panel is rebuilt on each visit, because its message depends on the account, which a
        // sign-in changes.
        if (snsPanel_) std::exchange(snsPanel_, nullptr)->removeFromParent();
        const bool hasFriends = snsContents_ && !snsContents_->getFriendList().empty();
        if (hasFriends) {
            paging_ = snsContents_->createPagingButtons();
            paging_->setTouchPriority(kMenuPriority);
            addChild(paging_, kToggleZ);
        } else {
            const UserModel* user = UserModel::getInstance();
            // A linked player without friends gets only a message. A guest's panel also gets the
            // login callbacks, and its text depends on hasSnsConnected.
            if (user->getSns() != Sns::Guest) {
                snsPanel_ = SnsConnectLayer::createWithLogin(CCLocalizedString("MESSAGE_INFO_NO_SNS_FRIEND"));
            } else {
                snsPanel_ = SnsConnectLayer::createWithLogin(
                    CCLocalizedString(user->hasSnsConnected() ? "MESSAGE_BRAG_NO_FACEBOOK_LOGIN"
                                                              : "MESSAGE_SNS_LOGIN_DETAIL"),
                    bind(this, &FriendListLayer::successLogin), bind(this, &FriendListLayer::failLogin),
                    bind(this, &FriendListLayer::cancelLogin));
            }
            addChild(snsPanel_, kPanelZ, kSnsPanelTag);
        }
        // Done for an empty list as well, so that the rows of the other tab leave the view.
        if (snsContents_) showList(snsContents_, snsContents_->getHeight());
    } else {
        setCountVisible(true);
        if (snsPanel_) snsPanel_->setVisible(false);
        if (friendContents_) {
            showList(friendContents_, friendContents_->getHeight());
            refreshCount();
        }
        checkAndShowNoFriendMessage();
    }
    // Comes last, since the strip made or removed above changes the view's height and a new panel
    // has no place yet.
    layOut();
}

void FriendListLayer::checkAndShowNoFriendMessage() {
    if (noFriendPanel_) std::exchange(noFriendPanel_, nullptr)->removeFromParent();
    // While the list has not been created nothing is shown, so the player is not told of having no
    // friends before that is known.
    if (getSelectedTab() != kGameFriends || !friendContents_ || !friendContents_->getFriendList().empty()) return;
    noFriendPanel_ = SnsConnectLayer::createWithLogin(CCLocalizedString("MESSAGE_INFO_NO_FRIEND"));
    addChild(noFriendPanel_, kPanelZ);
    layOut();
}

void FriendListLayer::layOut() {
    if (!scrollView_) return;
    const Placement& place = byOrientation(kPortrait, kLandscape);
    const Size window = winSize();
    const Point center = winCenter();
    const float itemHeight = toggle_ ? toggle_->getContentSize().height : 0;
    // The view's top edge lies listTop below the window's top. Half the toggle's height is added
    // so that the toggle stands on that edge.
    if (toggle_) toggle_->setPosition(center.x, window.height - place.listTop + itemHeight / 2);

    // The strip takes its height from the list, and without a strip the list gets that room back.
    const float strip = paging_ ? paging_->getPagingHeight() : 0;
    if (paging_) paging_->setPosition(center.x, strip / 2 + place.pagingBottom);
    for (SnsConnectLayer* panel : {noFriendPanel_, snsPanel_}) {
        if (!panel) continue;
        panel->setPosition(center.x, center.y - place.panelBelowCenter);
        panel->setScale(place.panelScale);
    }

    // Height and offset are read before the view is resized, since the shift at the end needs the
    // old values. This also completes showList, which computes its offset with the old height:
    // after the shift the list still shows its top.
    const float oldHeight = scrollView_->getViewSize().height;
    const float height = window.height - place.viewHeightLoss - strip;
    const Point offset = scrollView_->getContentOffset();
    scrollView_->setViewSize({window.width, height});
    // In a portrait window 960 high with a strip of 60, the view is 960 - 390 - 60 = 510 high and
    // starts at 960 - 280 - 510 = 170, which is 110 + 60, the strip's upper edge.
    scrollView_->setPosition(0, window.height - place.listTop - height);
    // The lists of both tabs derive from FriendContentsLayer, so one branch serves them; any other
    // container is left alone.
    if (auto* list = dynamic_cast<FriendContentsLayer*>(scrollView_->getContainer())) {
        list->setContentSize({window.width, list->getHeight()});
        list->refreshCellPotision();
        scrollView_->setContentOffset({0, offset.y + height - oldHeight});
    }
}

// ---- The leaders

void FriendListLayer::thumb_Tapped(int index) {
    showDetail(friendContents_, index);
}

void FriendListLayer::snsThumb_Tapped(int index) {
    showDetail(snsContents_, index);
}

void FriendListLayer::showDetail(const FriendContentsLayer* list, int index) {
    // The place is checked against the leaders' own list, and before the detail opens, so a bad
    // one does not leave an empty detail on the screen.
    if (!list || index < 0 || index >= static_cast<int>(list->getGrimoireList().size())) return;
    if (MonsterDetailLayer* detail = MonsterDetailLayer::openOverScreen(this)) {
        detail->showBookDetail(list->getGrimoireList()[index].get(), true);
    }
}

// ---- Removing a friend

void FriendListLayer::deleteButton_Tapped(MenuItem* sender) {
    // A tap is dropped when the button fails the check against the scroll view, and actingIndex_
    // then keeps its value.
    if (!NodeUtil::hitcheckOfScrollViewAndCCMenuItem(scrollView_, sender)) return;
    actingIndex_ = sender->getTag();
    const auto& friends = friendContents_->getFriendList();
    if (actingIndex_ < 0 || actingIndex_ >= static_cast<int>(friends.size())) return;
    // Nothing is sent yet: executeDelete runs only when the player agrees.
    showModalYesNo(localizedFormat("MESSAGE_DELETE_FRIEND", friends[actingIndex_]->getUserName()),
                   bind(this, &FriendListLayer::executeDelete), {}, {.zOrder = kConfirmZ, .tag = kDialogTag});
}

void FriendListLayer::executeDelete() {
    // Uses the place that deleteButton_Tapped checked before asking. The friend list must not
    // change while the question is open, or another entry would be meant.
    const FriendModel* person = friendContents_->getFriendList()[actingIndex_];
    SendRecvManager::request(
        this, "friend/delete/",
        {{"user_id", UserModel::getInstance()->getGameUserId()}, {"friend_id", std::to_string(person->getUserId())}},
        bind(this, &FriendListLayer::successDeleteDemand));
}

void FriendListLayer::successDeleteDemand(int code, TransferDataModel*) {
    // On any other code the row and the record both stay, so the screen still matches the list.
    if (code != ResultCode::Success) return;
    // Row and record go by the same place. Removing only one of them would shift the later rows
    // against their entries.
    friendContents_->deleteCellAtIndex(actingIndex_);
    friendContents_->removeEntry(actingIndex_);
    // The list is now shorter, so the view needs its new height. This also scrolls back to the
    // top.
    showList(friendContents_, friendContents_->getHeight());
    refreshCount();
    showModalMessage(CCLocalizedString("MESSAGE_END_DELETE_FRIEND"), bind(this, &FriendListLayer::deleteOnlyDialog),
                     {.zOrder = kDialogZ, .tag = kDialogTag});
}

void FriendListLayer::deleteOnlyDialog() {
    // The panel for an empty list waits until the message is closed, and appears only if the last
    // friend was the one deleted.
    checkAndShowNoFriendMessage();
}

// ---- Greeting a friend on the network

void FriendListLayer::greetButton_Tapped(MenuItem* sender) {
    if (!NodeUtil::hitcheckOfScrollViewAndCCMenuItem(scrollView_, sender)) return;
    // The tag is the entry's place in the whole list and not on the page, so it can index
    // getFriendList directly on any page.
    actingIndex_ = sender->getTag();
    const auto& friends = snsContents_->getFriendList();
    if (actingIndex_ < 0 || actingIndex_ >= static_cast<int>(friends.size())) return;
    const std::string to = friends[actingIndex_]->getSnsId();
    const std::string text = CCLocalizedString("MESSAGE_GREET_FRIEND");
    const int network = UserModel::getInstance()->getSns();
    // The request goes out through the network the player is linked to; for any other value
    // nothing is sent.
    if (network == Sns::Facebook) {
        FBSupport::FBWrapper::sharedInstance()->sendRequest(bind(this, &FriendListLayer::successRequest),
                                                            bind(this, &FriendListLayer::failRequest),
                                                            bind(this, &FriendListLayer::cancelRequest), to, text);
    } else if (network == Sns::GooglePlus) {
        GPlusSupport::GPlusWrapper::sharedInstance()->gPlusInteractivePost(
            bind(this, &FriendListLayer::successRequest), bind(this, &FriendListLayer::failRequest),
            bind(this, &FriendListLayer::cancelRequest), text,
            LocalizedString::getLocaleUrlString(settings::staticFileHost() + "googleplus/greeting.html"), to);
    }
}

void FriendListLayer::successRequest() {
    // The game's server hears of the greeting only after the network has reported success. The
    // network was given the friend's network id, while the server gets the game's user id.
    const FriendModel* person = snsContents_->getFriendList()[actingIndex_];
    // Disconnected is handed over with the request, and successGreet deals with that code itself.
    SendRecvManager::request(this, "friend/aisatsu/", {{"friend_id", std::to_string(person->getUserId())}},
                             bind(this, &FriendListLayer::successGreet), {ResultCode::Disconnected});
}

void FriendListLayer::failRequest(const std::string&) {
    // The network's own error text is not shown; the player sees the same message as for a lost
    // connection.
    showDisconnected();
}

void FriendListLayer::successGreet(int code, TransferDataModel*) {
    if (code == ResultCode::Disconnected) return showDisconnected();
    if (code != ResultCode::Success) return;
    // On the record too, so that the page shows it greeted when it is built again.
    snsContents_->getFriendList()[actingIndex_]->setAisatsuFlg(1);
    // Does nothing if the player has turned the page in the meantime. The flag on the record then
    // takes effect when the row is built again.
    snsContents_->updateAisatsuCellAtIndex(actingIndex_);
}

void FriendListLayer::showDisconnected() {
    showModalMessage(CCLocalizedString("MESSAGE_NET_DISCONNECT"), {}, {.zOrder = kDialogZ, .tag = kDialogTag});
}

// ---- Signing in from the network's tab

void FriendListLayer::successLogin(int, const std::string&) {
    if (snsPanel_) std::exchange(snsPanel_, nullptr)->removeFromParent();
    // The child layers stay disabled through the steps that follow, so the player cannot work on
    // lists that are about to be replaced.
    LayerUtill::setEnableChildLayers(this, false);
    conversion_ =
        AccountConversion::start(this, bind(this, &FriendListLayer::successConversion), {.logsInBeforeGears = true});
}

void FriendListLayer::successConversion() {
    MapScene* home = MapScene::SearchMapScene(this);
    // Without a map scene there is nothing to refresh, so the chain ends here. The layers are
    // enabled again and the old lists stay.
    if (!home) return LayerUtill::setEnableChildLayers(this, true);
    // The first callback goes on to fetch the friends; the second ends the chain and only enables
    // the layers again.
    home->refleshMapLayer(this, bind(this, &FriendListLayer::successRefleshMap),
                          bind(this, [this] { LayerUtill::setEnableChildLayers(this, true); }));
}

void FriendListLayer::successRefleshMap() {
    LayerUtill::setEnableChildLayers(this, false);
    SendRecvManager::request(this, "friend/get_friend_list/", {}, bind(this, &FriendListLayer::successGetFriendList));
}

void FriendListLayer::successGetFriendList(int code, TransferDataModel* reply) {
    // Comes before the code is looked at, so the layers are enabled again on success and on
    // failure alike.
    LayerUtill::setEnableChildLayers(this, true);
    if (code != ResultCode::Success) {
        // Without a list the whole screen closes, and the map is enabled first.
        setEnableMapScene(true);
        return closeScreen();
    }
    // Both calls end in toggleButton_Tapped. With the network's tab open, the first still works
    // with the old network list, and the second replaces whatever strip or panel it put up.
    createVelquorFriendLayer(FriendEntries::read(reply->getValue("friends")));
    createSnsFriendLayer(FriendEntries::read(reply->getValue("sns")));
}

void FriendListLayer::failLogin(int kind, const std::string&) {
    showModalMessage(
        CCLocalizedString(kind == Sns::Facebook ? "MESSAGE_FAIL_FACEBOOK_LOGIN" : "MESSAGE_FAIL_GOOGLEPLUS_LOGIN"), {},
        {.zOrder = kDialogZ, .tag = kLoginFailureTag});
}

// ---- Leaving

void FriendListLayer::setEnableMapScene(bool enable) {
    ZQCommonLayer::setEnableMapScene(enable);
    // Set after the base class has done its part, so that this priority is the one that stays.
    if (backMenu) backMenu->setTouchPriority(kMenuPriority);
}

void FriendListLayer::keyBackClicked() {
    if (ignoresBackKey()) return;
    ZQCommonLayer::keyBackClicked();
    setEnableMapScene(true);
    // Stays the last step, because leaving the parent may release this layer, and its members must
    // not be used afterwards.
    removeFromParent();
}
