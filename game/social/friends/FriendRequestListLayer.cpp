/*
 * Loads a list of friend requests, shows them as scrolling rows and sends the player's answer to
 * each. The two constructors supply the words, paths and buttons, and the rest is shared. A tap on
 * a row's button asks for confirmation, a yes sends the request, and a successful reply takes the
 * row away. `actingIndex_` carries the row from the tap to the reply, while the number of the
 * answer travels inside the bound callbacks. The list and its scroll view don't exist until a
 * successful list reply arrives, so code that may run earlier checks for them.
 */
#include "game/social/friends/FriendRequestListLayer.h"

#include "game/app/social/GAIWrapper.h"
#include "game/collection/detail/MonsterDetailLayer.h"
#include "game/collection/records/BookComModel.h"
#include "game/data/network/LoadingLayer.h"
#include "game/data/network/NetworkManager.h"
#include "game/data/network/ResultCode.h"
#include "game/data/network/TransferDataModel.h"
#include "game/data/player/UserModel.h"
#include "game/social/friends/FriendListBand.h"
#include "game/social/friends/FriendModel.h"
#include "game/ui/text/LocalizedString.h"

using namespace engine;

namespace {

constexpr int kScrollViewZ = 100;
constexpr int kDialogZ = 9999;
constexpr Size kAnswerSize{100, 45};

}  // namespace

FriendApprovalLayer* FriendApprovalLayer::create(Node* /*parent*/) {
    GAISupport::GAIWrapper::sendView("Friend/Approval");
    return make<FriendApprovalLayer>();
}

// The order of the answers matters: 0 is approval and 1 is refusal, and the buttons are handed on
// in that order. Both answers reduce the requests waiting and approval also adds a friend, hence
// `keepsCounts`.
FriendApprovalLayer::FriendApprovalLayer()
    : FriendRequestListLayer(
          {.headline = "HlFriendApprove.png",
           .listPath = "friend/get_accept_list/",
           .emptyText = "MESSAGE_INFO_NO_ACC",
           .keepsCounts = true,
           .confirmZ = 4999,
           .answers = {{"Button/Approve.png", "MESSAGE_ACC_FRIEND", "friend/send_accept/", "MESSAGE_END_ACC_FRIEND"},
                       {"Button/Delete.png", "MESSAGE_DENY_FRIEND", "friend/rejection/", "MESSAGE_END_DENY_FRIEND"}}}) {
}

// Withdrawing a request changes neither the number of friends nor the requests waiting for the
// player, so the stored counts are left alone. A single answer selects the one-button rows.
FriendDemandListLayer::FriendDemandListLayer()
    : FriendRequestListLayer({.headline = "HlFriendApply.png",
                              .listPath = "friend/get_app_list/",
                              .emptyText = "MESSAGE_INFO_NO_APP",
                              .keepsCounts = false,
                              .confirmZ = 49999,
                              .answers = {{"Button/Delete.png", "MESSAGE_APP_CANCEL_FRIEND", "friend/cancel/",
                                           "MESSAGE_END_APP_CANCEL_FRIEND"}}}) {}

void FriendRequestListLayer::initialize() {
    showCount = true;
    setHeadline(traits_.headline);
    addMenuBackground();
    // The count the player has until the reply brings the server's, so that the badge is never empty.
    showFriendCount(UserModel::getInstance()->getFriend_qty());
    listUpFriend();
}

// ---- The list

void FriendRequestListLayer::listUpFriend() {
    // The overlay stays until a reply or a failure; both callbacks hide it before they show
    // anything else.
    LoadingLayer::showLoadingLayer();
    NetworkManager::send(traits_.listPath, {{"user_id", UserModel::getInstance()->getGameUserId()}},
                         bind(this, &FriendRequestListLayer::successListUp),
                         bind(this, &FriendRequestListLayer::failListUp));
}

// With no list to show there is nothing to do here, so closing the message leaves the screen.
void FriendRequestListLayer::failListUp() {
    LoadingLayer::hideLoadingLayer();
    showModalMessage(CCLocalizedString("MESSAGE_NET_DISCONNECT"),
                     bind(this, &FriendRequestListLayer::errorDialogTapped), {.zOrder = kDialogZ, .tag = kDialogTag});
}

void FriendRequestListLayer::successListUp(TransferDataModel* reply) {
    LoadingLayer::hideLoadingLayer();
    const Callback<> close = bind(this, &FriendRequestListLayer::errorDialogTapped);
    // Tested ahead of the general failure check, so that an empty list gets its own words instead
    // of an error code. Either way the screen closes with the dialog.
    if (reply->getHeader() == ResultCode::NothingFound) {
        showModalMessage(CCLocalizedString(traits_.emptyText), close, {.zOrder = kDialogZ, .tag = kDialogTag});
        return;
    }
    if (!reply->succeeded()) {
        showModalError(reply->getHeader(), close, {.zOrder = kDialogZ, .tag = kDialogTag});
        return;
    }
    UserModel* user = UserModel::getInstance();
    const int friendCount = reply->getValue("friend_qty").asInt();
    // The badge takes the reply's count in both kinds of list, but the player's record is updated
    // only for the requests received.
    if (traits_.keepsCounts) user->setFriend_qty(friendCount);
    showFriendCount(friendCount);
    setFriendScroll(reply);
    // Has to follow `setFriendScroll`, which creates `contents_`. The number waiting becomes the
    // number of rows: three requests listed give 3.
    if (traits_.keepsCounts) user->setAcc_unread(static_cast<int>(contents_->getFriendList().size()));
}

// The first number comes from the caller, the limit from the player's record, as the reply's limit
// is not read.
void FriendRequestListLayer::showFriendCount(int friends) {
    setCountTitle(CCLocalizedString("MESSAGE_ALL_FRIENDS"));
    setCount(friends, UserModel::getInstance()->getMax_friend());
}

void FriendRequestListLayer::setFriendScroll(TransferDataModel* reply) {
    FriendEntries entries = FriendEntries::read(reply->getValue("friends"));
    contents_ = FriendContentsLayer::create();
    // The two lists run in parallel: one row index finds both the player and that player's leader
    // grimoire, so they must come from the same reply.
    contents_->setFriendList(std::move(entries.friends));
    contents_->setGrimoireList(std::move(entries.grimoires));
    contents_->setDelegate(bind(this, &FriendRequestListLayer::setCellContents));

    std::vector<FriendCellLayer::Button> buttons;
    for (size_t i = 0; i < traits_.answers.size(); ++i) {
        // `i` is captured by value, so each button keeps its own answer after the loop has ended.
        // The row is not known here; it comes from the tag of the tapped button.
        buttons.push_back({traits_.answers[i].picture, kAnswerSize,
                           bind(this, [this, i](MenuItem* sender) { answerTapped(i, sender); })});
    }
    const auto thumbTapped = bind(this, &FriendRequestListLayer::thumb_Tapped);
    // Needs at least one answer in the traits, because the other branch reads `buttons[0]` without
    // asking.
    if (buttons.size() == 2) {
        contents_->showFriendListWithTwoButtonNames(buttons[0], buttons[1], thumbTapped, thumbTapped);
    } else {
        contents_->showFriendListWithSingleButtonName(buttons[0], thumbTapped, thumbTapped);
    }

    scrollView_ = ScrollView::create(ScrollView::kDefaultViewSize, contents_);
    scrollView_->setDirection(ScrollDirection::Vertical);
    scrollView_->setBounceable(true);
    scrollView_->setClippingToBounds(true);
    scrollView_->setTag(kScrollViewTag);
    contents_->setParentScrollView(scrollView_);
    addChild(scrollView_, kScrollViewZ);
    layOut();
    // Starts the list at its first row by lining up the top of the content with the top of the
    // view. For example, a view 600 high with content 1000 high gives an offset of -400.
    scrollView_->setContentOffset({0, scrollView_->getViewSize().height - contents_->getHeight()});
}

void FriendRequestListLayer::setCellContents(FriendCellLayer* cell, FriendModel* person) {
    friendband::showLastPlay(cell, person);
}

void FriendRequestListLayer::layOut() {
    // A change of orientation can call this before the list has arrived, or after it failed to.
    if (!scrollView_) return;
    friendband::layOut(scrollView_, contents_);
}

bool FriendRequestListLayer::isInVisibleBand(const MenuItem* button) const {
    return friendband::shows(this, button);
}

// ---- Answers

void FriendRequestListLayer::answerTapped(size_t answer, MenuItem* sender) {
    // A row scrolled out of the visible band still has its buttons, so a tap on one there is
    // dropped.
    if (!isInVisibleBand(sender)) return;
    // The tag is the row's index. It is kept in the field because the question and the request
    // that follow outlast this call.
    actingIndex_ = sender->getTag();
    const auto& friends = contents_->getFriendList();
    if (actingIndex_ < 0 || actingIndex_ >= static_cast<int>(friends.size())) return;
    // Nothing is sent until the player says yes; the empty second callback makes a no leave the
    // list as it is.
    showModalYesNo(localizedFormat(traits_.answers[answer].question, friends[actingIndex_]->getUserName()),
                   bind(this, [this, answer] { execute(answer); }), {},
                   {.zOrder = traits_.confirmZ, .tag = kDialogTag});
}

void FriendRequestListLayer::execute(size_t answer) {
    // Indexes without a check of its own and relies on the one made in `answerTapped` before the
    // question appeared.
    const FriendModel* person = contents_->getFriendList()[actingIndex_];
    NetworkManager::sendBehindOverlay(
        traits_.answers[answer].path,
        {{"user_id", UserModel::getInstance()->getGameUserId()}, {"friend_id", std::to_string(person->getUserId())}},
        bind(this, [this, answer](TransferDataModel* reply) { successAnswer(answer, reply); }),
        bind(this, &FriendRequestListLayer::failAnswer));
}

void FriendRequestListLayer::successAnswer(size_t answer, TransferDataModel* reply) {
    // Approval is recognised by its path, so a change to that path in the traits must be made here
    // too. The `std::string` makes this a comparison of text, not of pointers.
    const bool accepts = std::string(traits_.answers[answer].path) == "friend/send_accept/";
    switch (reply->getHeader()) {
        case ResultCode::Success: {
            // Comes before the result dialog, whose closing looks at whether the list is now
            // empty.
            removeEntry();
            UserModel* user = UserModel::getInstance();
            if (traits_.keepsCounts) {
                // Held at zero, in case the stored number was already 0. With 4 waiting and 12
                // friends, an approval gives 3 and 13, a refusal 3 and 12.
                user->setAcc_unread(std::max(0, user->getAcc_unread() - 1));
                if (accepts) user->setFriend_qty(user->getFriend_qty() + 1);
                setCount(user->getFriend_qty(), user->getMax_friend());
            }
            return showResult(CCLocalizedString(traits_.answers[answer].done));
        }
        // Only an approval can meet a friend limit; a refusal or a withdrawal shows such a code as any other.
        case ResultCode::OwnFriendLimit:
            if (accepts) return showResult(CCLocalizedString("MESSAGE_OVERLIMIT_FRIEND"));
            break;
        case ResultCode::OtherFriendLimit:
            if (accepts) return showResult(CCLocalizedString("MESSAGE_OVERLIMIT_DETECTION"));
            break;
        // The row stays here, as it does for every code except success.
        case ResultCode::NothingFound: return showResult(CCLocalizedString("MESSAGE_NET_DISCONNECT"));
        default: break;
    }
    showModalError(reply->getHeader(), bind(this, &FriendRequestListLayer::demandDialogTapped),
                   {.zOrder = kDialogZ, .tag = kDialogTag});
}

void FriendRequestListLayer::failAnswer() {
    // A failed connection brings no reply and so no code to show; the code for a lost connection
    // stands in.
    showModalError(ResultCode::Disconnected, bind(this, &FriendRequestListLayer::demandDialogTapped),
                   {.zOrder = kDialogZ, .tag = kDialogTag});
}

// Takes away the drawn row and then its entry in the lists, so that both still match by index. The
// content is shorter afterwards, so its size and offset are worked out again, which also returns
// the list to its top.
void FriendRequestListLayer::removeEntry() {
    contents_->deleteCellAtIndex(actingIndex_);
    contents_->removeEntry(actingIndex_);
    scrollView_->setContentSize({winSize().width, contents_->getHeight()});
    scrollView_->setContentOffset({0, scrollView_->getViewSize().height - contents_->getHeight()});
    layOut();
}

void FriendRequestListLayer::showResult(const std::string& text) {
    showModalMessage(text, bind(this, &FriendRequestListLayer::demandDialogTapped),
                     {.zOrder = kDialogZ, .tag = kDialogTag});
}

// Runs after each result or error dialog and does nothing while requests remain. After the last
// one is answered, the player sees the empty-list message, and closing that leaves the screen.
void FriendRequestListLayer::demandDialogTapped() {
    if (!contents_ || !contents_->getFriendList().empty()) return;
    showModalMessage(CCLocalizedString(traits_.emptyText), bind(this, &FriendRequestListLayer::errorDialogTapped),
                     {.zOrder = kDialogZ, .tag = kDialogTag});
}

void FriendRequestListLayer::thumb_Tapped(int index) {
    if (!contents_ || index < 0 || index >= static_cast<int>(contents_->getGrimoireList().size())) return;
    // The detail screen may not open, in which case the tap has no effect.
    if (MonsterDetailLayer* detail = MonsterDetailLayer::openOverScreen(this)) {
        detail->showBookDetail(contents_->getGrimoireList()[index].get(), true);
    }
}

// ---- Leaving

void FriendRequestListLayer::keyBackClicked() {
    if (ignoresBackKey()) return;
    ZQCommonLayer::keyBackClicked();
    // The map scene is switched back on first, since removal may destroy this layer and must
    // therefore come last.
    setEnableMapScene(true);
    removeFromParent();
}
