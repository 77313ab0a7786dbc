/*
 * Lets the player search for others by name and send them friend requests. The first layer checks
 * the typed name and opens the second on top of itself; the second searches as soon as it opens,
 * lists the players found and drops a row once its request has gone through. `servedButton_` holds
 * the tapped button while a request is under way. When the last row is gone, `closesSearch_` is
 * set, and the result layer closes and posts a notification that closes the name layer too. A
 * search that finds nobody returns to the name layer instead.
 */
#include "game/social/friends/FriendSearchLayers.h"

#include "game/app/social/GAIWrapper.h"
#include "game/collection/detail/MonsterDetailLayer.h"
#include "game/collection/records/BookComModel.h"
#include "game/data/network/LoadingLayer.h"
#include "game/data/network/NetworkManager.h"
#include "game/data/network/ResultCode.h"
#include "game/data/network/TransferDataModel.h"
#include "game/data/player/UserModel.h"
#include "game/home/options/NameBox.h"
#include "game/home/options/PlayerNameLogic.h"
#include "game/shop/spending/FriendsExpansionDialogLayer.h"
#include "game/social/friends/FriendListBand.h"
#include "game/social/friends/FriendModel.h"
#include "game/ui/buttons/ButtonMenu.h"
#include "game/ui/labels/LabelFactory.h"
#include "game/ui/text/LocalizedString.h"
#include "game/ui/widgets/SpriteUtil.h"

using namespace engine;

namespace {

constexpr Size kFrameSize{559, 341};
constexpr Size kHintBox{500, 50};
constexpr Size kAnswerSize{200, 62};
constexpr float kNameBoxWidth = 360;
constexpr int kLongestName = 10;
enum Depth { kFrameZ = 10, kLabelZ = 20, kBoxZ = 30, kMenuZ = 99 };

constexpr int kResultZ = 1000;
constexpr int kDialogZ = 9999;
constexpr int kNameDialogZ = 99999;
constexpr int kExpansionZ = 100;
constexpr int kScrollViewZ = 100;
constexpr Size kApplySize{116, 45};
/// The friend limit grows by this much per purchase.
constexpr int kFriendsPerExpansion = 5;

}  // namespace

// ---- Typing the name

FriendSearchEnterLayer* FriendSearchEnterLayer::create(Node* /*parent*/) {
    return make<FriendSearchEnterLayer>();
}

// The result layer lies above this one and closes it through the notification, without holding a
// pointer to it. The destructor has to remove the observer again, or a later post would call into
// a destroyed layer.
FriendSearchEnterLayer::FriendSearchEnterLayer() {
    // Takes the same way as the back key, so whatever makes `ignoresBackKey()` true holds this off
    // as well.
    notifications().addObserver(kCloseNotification, bind(this, [this](const Value&) { keyBackClicked(); }));
}

FriendSearchEnterLayer::~FriendSearchEnterLayer() {
    notifications().removeObserver(this, kCloseNotification);
}

void FriendSearchEnterLayer::initialize() {
    setHeadline("HlFriendSearch.png");
    setLayers();
    addMenuBackground();
}

// The second position of each piece is 50 less in y than its first, 96 and 46 for the prompt for
// instance, so the group moves as one and its spacing stays the same. A new piece should follow
// the same offset.
void FriendSearchEnterLayer::setLayers() {
    addPinned(SpriteUtil::createScalableSprite(FrameType::BBlack, kFrameSize), kFrameZ, fromCenter(),
              fromCenter(0, -50));
    addPinned(LabelFactory::create(CCLocalizedString("MESSAGE_FRIEND_PLEASE_SEARCH"), 27), kLabelZ, fromCenter(0, 96),
              fromCenter(0, 46));
    addPinned(LabelFactory::create(CCLocalizedString("MESSAGE_PLAYER_NAME_LENGTH"), 27, kHintBox, TextAlign::Center,
                                   VerticalAlign::Center),
              kLabelZ, fromCenter(0, 50), fromCenter(0, 0));
    // Kept in a field because the OK button reads its text, and the error dialog hides and shows
    // it.
    nameBox_ = addPinned(createNameBox(kNameBoxWidth, kLongestName), kBoxZ, fromCenter(), fromCenter(0, -50));
    addPinned(
        ButtonMenu::create("Button/Cancel.png", kAnswerSize, bind(this, &FriendSearchEnterLayer::btnCancelCallback)),
        kMenuZ, fromCenter(-128, -96), fromCenter(-128, -146));
    addPinned(
        ButtonMenu::create("Button/OK.png", kAnswerSize, bind(this, &FriendSearchEnterLayer::btnDecisionCallback)),
        kMenuZ, fromCenter(128, -96), fromCenter(128, -146));
}

void FriendSearchEnterLayer::btnDecisionCallback() {
    const std::string name = nameBox_->getText();
    // An empty result means that the name will do; otherwise it is the message to show.
    const std::string error = logic::PlayerNameLogic::checkPlayerNameLength(name);
    if (!error.empty()) {
        // The box is out of sight while the message is up, and `showInputHN` brings it back when
        // the message closes, with the layer still open for another try.
        nameBox_->setVisible(false);
        showModalMessage(error, bind(this, &FriendSearchEnterLayer::showInputHN), {.zOrder = kNameDialogZ});
        return;
    }
    // This layer stays open underneath, so closing the results brings the player back to the typed
    // name.
    openOver(FriendSearchResultLayer::create(this, name), kResultZ);
}

void FriendSearchEnterLayer::showInputHN() {
    nameBox_->setVisible(true);
}

void FriendSearchEnterLayer::btnCancelCallback() {
    // Switched on before the removal, which may destroy this layer.
    setEnableMapScene(true);
    removeFromParent();
}

void FriendSearchEnterLayer::keyBackClicked() {
    if (ignoresBackKey()) return;
    ZQCommonLayer::keyBackClicked();
    // Ends in the same steps as the cancel button, so both ways out turn the map scene back on.
    btnCancelCallback();
}

// ---- The players found

FriendSearchResultLayer* FriendSearchResultLayer::create(Node* /*parent*/, const std::string& text) {
    GAISupport::GAIWrapper::sendView("Friend/Search");
    return make<FriendSearchResultLayer>(text);
}

void FriendSearchResultLayer::initialize() {
    setHeadline("HlFriendSearch.png");
    // The search starts at once with the name given on creation; there is no button for it on this
    // screen.
    listUpFriend();
    addMenuBackground();
}

void FriendSearchResultLayer::listUpFriend() {
    // Hidden again by each of the three callbacks below, so a new outcome would have to hide it
    // too.
    LoadingLayer::showLoadingLayer();
    NetworkManager* request = NetworkManager::create();
    // The request is built by hand to pass a third callback, for an access token that the server
    // refuses. That case leads to the title screen, while an ordinary failure just closes the
    // results.
    request->setTarget(bind(this, &FriendSearchResultLayer::successSearchFriend),
                       bind(this, &FriendSearchResultLayer::failSearchFriend),
                       bind(this, &FriendSearchResultLayer::invalidAccessToken));
    request->asyncConnection("friend/search/",
                             {{"user_id", UserModel::getInstance()->getGameUserId()}, {"search_str", friendKey_}});
}

void FriendSearchResultLayer::failSearchFriend() {
    LoadingLayer::hideLoadingLayer();
    showModalMessage(CCLocalizedString("MESSAGE_NET_DISCONNECT"),
                     bind(this, &FriendSearchResultLayer::errorDialogTapped), {.zOrder = kDialogZ});
}

void FriendSearchResultLayer::invalidAccessToken() {
    LoadingLayer::hideLoadingLayer();
    showModalMessage(CCLocalizedString("MESSAGE_INVALID_ACCESSTOKEN"),
                     bind(this, &FriendSearchResultLayer::returnTitle), {.zOrder = kDialogZ});
}

void FriendSearchResultLayer::successSearchFriend(TransferDataModel* reply) {
    LoadingLayer::hideLoadingLayer();
    // Must precede the general check to give this case its own words. `closesSearch_` is not set
    // on this path, so closing the message leads back to the name box for another search.
    if (reply->getHeader() == ResultCode::NothingFound) {
        showModalMessage(CCLocalizedString("MESSAGE_FRIEND_NOT_FOUND"),
                         bind(this, &FriendSearchResultLayer::errorDialogTapped), {.zOrder = kDialogZ});
        return;
    }
    if (!reply->succeeded()) {
        showModalError(reply->getHeader(), bind(this, &FriendSearchResultLayer::errorDialogTapped),
                       {.zOrder = kDialogZ});
        return;
    }
    setFriendScroll(FriendEntries::read(reply->getValue("friends")));
}

void FriendSearchResultLayer::setFriendScroll(FriendEntries entries) {
    contents_ = FriendContentsLayer::create();
    // Players and grimoires share one index per row, so both lists are taken from the same
    // entries.
    contents_->setFriendList(std::move(entries.friends));
    contents_->setGrimoireList(std::move(entries.grimoires));
    contents_->setDelegate(bind(this, &FriendSearchResultLayer::setCellContents));
    contents_->showFriendListWithSingleButtonName(
        {"Button/Apply.png", kApplySize, bind(this, &FriendSearchResultLayer::demandButton_Tapped)},
        bind(this, &FriendSearchResultLayer::thumb_Tapped), bind(this, &FriendSearchResultLayer::thumb_Tapped));

    scrollView_ = ScrollView::create(ScrollView::kDefaultViewSize, contents_);
    scrollView_->setDirection(ScrollDirection::Vertical);
    scrollView_->setTag(kScrollViewTag);
    contents_->setParentScrollView(scrollView_);
    addChild(scrollView_, kScrollViewZ);
    layOut();
    // Puts the first row at the top of the view. With a view 700 high, content of 1000 gives -300,
    // and a short list of 450 gives 250, which still lines up the upper edges.
    scrollView_->setContentOffset({0, scrollView_->getViewSize().height - contents_->getHeight()});
}

void FriendSearchResultLayer::setCellContents(FriendCellLayer* cell, FriendModel* person) {
    friendband::showLastPlay(cell, person);
}

void FriendSearchResultLayer::layOut() {
    // The orientation may change while the search is still running, when there is nothing to lay
    // out.
    if (!scrollView_) return;
    friendband::layOut(scrollView_, contents_);
}

bool FriendSearchResultLayer::isInVisibleBand(const MenuItem* button) const {
    return friendband::shows(this, button);
}

void FriendSearchResultLayer::demandButton_Tapped(MenuItem* sender) {
    // Drops taps on rows outside the visible band, and on a button whose request is still under
    // way.
    if (!isInVisibleBand(sender) || !sender->isEnabled()) return;
    const int index = sender->getTag();
    if (index < 0 || index >= static_cast<int>(contents_->getFriendList().size())) return;
    // Switched off only after the checks, because a reply or a failure is what switches it on
    // again; a return after this line would leave it dead.
    sender->setEnabled(false);
    servedButton_ = sender;
    NetworkManager::sendBehindOverlay("friend/send_app/",
                                      {{"user_id", UserModel::getInstance()->getGameUserId()},
                                       {"friend_id", std::to_string(contents_->getFriendList()[index]->getUserId())}},
                                      bind(this, &FriendSearchResultLayer::successDemandFriend),
                                      bind(this, &FriendSearchResultLayer::failDemandFriend));
}

void FriendSearchResultLayer::successDemandFriend(TransferDataModel* reply) {
    // Empties the field for the next request, while the local reference keeps the button alive
    // even when its row is deleted below.
    const Ref<MenuItem> button = std::exchange(servedButton_, nullptr);
    // Done for every reply, not just for refusals, because a row that stays must be able to send
    // its request again.
    if (button) button->setEnabled(true);
    switch (reply->getHeader()) {
        case ResultCode::Success: {
            // The button's tag tells which row to remove, read before that row is deleted.
            const int index = button ? button->getTag() : -1;
            contents_->deleteCellAtIndex(index);
            contents_->removeEntry(index);
            // The content has become shorter, so its size and offset are set anew, which takes the
            // list back to the top.
            scrollView_->setContentSize({winSize().width, contents_->getHeight()});
            scrollView_->setContentOffset({0, scrollView_->getViewSize().height - contents_->getHeight()});
            layOut();
            return showResult(CCLocalizedString("MESSAGE_END_APP_FRIEND"));
        }
        // In this case and the next the row stays in the list; only a successful request removes
        // one.
        case ResultCode::AlreadyRequested: return showResult(CCLocalizedString("MESSAGE_APP_ALREADY_APPLICATION"));
        case ResultCode::AlreadyFriends: return showResult(CCLocalizedString("MESSAGE_APP_ALREADY_FRIEND"));
        // A full friend list opens the dialog for raising the limit instead of a plain message.
        // The row stays, so the player can apply again afterwards.
        case ResultCode::OwnFriendLimit: {
            FriendsExpansionDialogLayer* expansion = FriendsExpansionDialogLayer::create();
            // States the problem, then after a blank line the offer, filled with the step and the
            // present limit: 5 and 30 for a player who may have 30 friends.
            expansion->setMessage(CCLocalizedString("MESSAGE_OVERLIMIT_FRIEND") + "\n\n" +
                                  localizedFormat("MESSAGE_START_EXPAND_FRIENDS", kFriendsPerExpansion,
                                                  UserModel::getInstance()->getMax_friend()));
            openOver(expansion, kExpansionZ);
            return;
        }
        case ResultCode::OtherFriendLimit: return showResult(CCLocalizedString("MESSAGE_OVERLIMIT_DETECTION"));
        default:
            showModalError(reply->getHeader(), bind(this, &FriendSearchResultLayer::demandDialogTapped),
                           {.zOrder = kDialogZ});
    }
}

void FriendSearchResultLayer::failDemandFriend() {
    // Without this the row could not be tried again after a lost connection.
    if (const Ref<MenuItem> button = std::exchange(servedButton_, nullptr)) button->setEnabled(true);
    showModalError(ResultCode::Disconnected, bind(this, &FriendSearchResultLayer::demandDialogTapped),
                   {.zOrder = kDialogZ});
}

void FriendSearchResultLayer::showResult(const std::string& text) {
    showModalMessage(text, bind(this, &FriendSearchResultLayer::demandDialogTapped), {.zOrder = kDialogZ});
}

// Follows the result and error dialogs, and does nothing while rows remain. Once the last player
// has been asked, it marks the whole search as finished before it shows the closing message, since
// `errorDialogTapped` reads that mark.
void FriendSearchResultLayer::demandDialogTapped() {
    if (!contents_ || !contents_->getFriendList().empty()) return;
    closesSearch_ = true;
    showModalMessage(CCLocalizedString("MESSAGE_FRIEND_NOT_FOUND"),
                     bind(this, &FriendSearchResultLayer::errorDialogTapped), {.zOrder = kDialogZ});
}

void FriendSearchResultLayer::errorDialogTapped() {
    // The flag is copied and a reference held because `backButton_Tapped()` may remove this layer
    // and release it while this method is still running.
    const bool closesSearch = closesSearch_;
    const Ref<FriendSearchResultLayer> alive = this;
    backButton_Tapped();
    // Posted after this layer has been told to close, so that the one beneath closes second.
    if (closesSearch) notifications().post(FriendSearchEnterLayer::kCloseNotification);
}

void FriendSearchResultLayer::thumb_Tapped(int index) {
    // Also covers a tap before any list exists; the index is checked against the grimoires, as
    // those are what is opened.
    if (!contents_ || index < 0 || index >= static_cast<int>(contents_->getGrimoireList().size())) return;
    if (MonsterDetailLayer* detail = MonsterDetailLayer::openOverScreen(this)) {
        detail->showBookDetail(contents_->getGrimoireList()[index].get(), true);
    }
}

void FriendSearchResultLayer::keyBackClicked() {
    if (ignoresBackKey()) return;
    ZQCommonLayer::keyBackClicked();
    // The map scene is not switched on here, because the name layer is still open beneath and does
    // so when it closes itself.
    removeFromParent();
}
