/*
 * Lists friends on the player's social network page by page and sends each tapped one an
 * invitation, first through the network and then to the game server. The screen asks for a page,
 * wraps the reply's entries in a contents layer and puts that layer in a scroll view, which is
 * rebuilt on each new page or layout. A guest gets a sign-in panel instead, and the list is read
 * once the account has been converted. A cell whose invitation the server accepts posts a
 * notification, and the contents layer marks the matching entry. The mark lives in the entries,
 * not in the cells, so it survives a rebuild.
 */
#include "game/social/invitations/InvitationListLayer.h"

#include "game/app/Settings.h"
#include "game/app/social/FBWrapper.h"
#include "game/app/social/GAIWrapper.h"
#include "game/app/social/GPlusWrapper.h"
#include "game/data/network/LoadingLayer.h"
#include "game/data/network/NetworkManager.h"
#include "game/data/network/ResultCode.h"
#include "game/data/network/TransferDataModel.h"
#include "game/data/player/UserModel.h"
#include "game/home/shell/MapScene.h"
#include "game/social/accounts/AccountConversion.h"
#include "game/social/accounts/SnsConnectLayer.h"
#include "game/ui/buttons/ButtonImageCreator.h"
#include "game/ui/buttons/CCMenuEx.h"
#include "game/ui/buttons/SelectToggle.h"
#include "game/ui/labels/LabelFactory.h"
#include "game/ui/photos/CCAsyncSprite.h"
#include "game/ui/text/LocalizedString.h"
#include "game/ui/widgets/SpriteUtil.h"

using namespace engine;

namespace {

constexpr char kNoPhoto[] = "MessageFacebookImage.png";
constexpr Size kInviteSize{160, 56};
constexpr int kDialogTag = 9999;
constexpr int kDialogZ = 99999;
constexpr int kBannerZ = 12;
constexpr int kScrollViewZ = 100;
constexpr int kPageMenuZ = 110;
constexpr float kArrowX = 100;
// The values serve twice: as the index of the toggle's image and as the number under "sent" in an
// entry. The order of the images given to the toggle must therefore match.
enum State { kNotSent = 0, kSent = 1 };

// Distances that depend on the orientation. `top` and `bottom` are the strips the list leaves
// free, `pageMenuY` is measured from the lower edge of the screen, and `panelDrop` is how far
// below the centre the sign-in panel sits.
struct Margins {
    float top;
    float bottom;
    float pageMenuY;
    float panelDrop;
};

// The page arrows lie within the bottom strip, 25 below the list's lower edge in both layouts: 160
// - 135 in portrait, 50 - 25 in landscape.
constexpr Margins kPortrait{220, 160, 135, 0};
constexpr Margins kLandscape{145, 50, 25, 20};

// The sent form uses the greyed image for the pressed state too, so a touch changes nothing on it.
// The item has an empty callback because the toggle that holds it reports the tap.
MenuItem* inviteImage(bool sent) {
    ButtonImageCreator* creator = ButtonImageCreator::create();
    const std::string icon = getLocaleImagePath("Button/Button_Invite.png");
    Sprite* normal = sent ? creator->getDisableSprite(icon, kInviteSize) : creator->getNormalSprite(icon, kInviteSize);
    Sprite* pressed = sent ? creator->getDisableSprite(icon, kInviteSize) : creator->getSelectSprite(icon, kInviteSize);
    return MenuItemSprite::create(normal, pressed, nullptr, MenuCallback());
}

}  // namespace

// ---- One friend

bool InvitationCellLayer::init() {
    // Children are placed from the cell's centre. With a width of 560 the left edge is at -280, so
    // the picture, anchored by its left side at -225, begins 55 inside it. The picture may be
    // missing, and later uses check for that.
    if (!CCAndroidLayer::init()) return false;
    add(SpriteUtil::createScalableSprite(FrameType::ABlack, kSize), {0, 0}, 1);
    picture_ = CCAsyncSprite::create(kNoPhoto);
    if (picture_) add(picture_, {-225, 0}, 2)->setAnchorPoint({0, 0.5f});
    name_ = add(LabelFactory::create(" ", 28), {-100, 40}, 3);
    name_->setAnchorPoint({0, 0.5f});
    toggle_ = SelectToggle::createWithTarget(bind(this, &InvitationCellLayer::toggleButton_Tapped),
                                             {inviteImage(false), inviteImage(true)});
    menu_ = CCMenuEx::create();
    menu_->add(toggle_, {0, 0});
    add(menu_, {155, -32}, 4);
    return true;
}

void InvitationCellLayer::setSnsFriendName(const std::string& name) {
    name_->setString(name.empty() ? " " : name);
}

void InvitationCellLayer::setSnsPicSquare(const std::string& url) {
    if (picture_ && !url.empty()) picture_->reloadImage(url, kNoPhoto);
}

// Sets the image and the menu together, so that an invited friend's button is grey and takes no
// taps. It serves both when a page is built from its entries and when the server has accepted an
// invitation.
void InvitationCellLayer::setSnsSent(int flag) {
    toggle_->setSelectedIndex(flag == kSent ? kSent : kNotSent);
    menu_->setEnabled(flag == kNotSent);
}

int InvitationCellLayer::getSnsSent() const {
    return toggle_->getSelectedIndex();
}

// Undoes a tap that did not lead to an invitation: the button takes touches again and shows its
// first image. The failure and cancel callbacks come through here, or the cell would stay locked.
void InvitationCellLayer::reopen() {
    menu_->setEnabled(true);
    toggle_->setSelectedIndex(kNotSent);
}

// The toggle has already moved on to its next image when this runs, so a tap on an open button
// arrives with index 1.
void InvitationCellLayer::toggleButton_Tapped() {
    // Locked before anything is sent, so a second tap cannot start another invitation while the
    // first is under way.
    menu_->setEnabled(false);
    if (toggle_->getSelectedIndex() != kSent) return;
    // A cell can be scrolled partly out of the list's visible part. What counts is where the touch
    // began, not where it ended; outside the rectangle, the image change is taken back.
    if (!hitRect_.contains(menu_->getTouchBeginPoint())) return reopen();
    if (uid_ == "0") return;

    const UserModel* user = UserModel::getInstance();
    if (user->getSns() == Sns::Facebook) {
        FBSupport::FBWrapper::sharedInstance()->sendRequest(bind(this, &InvitationCellLayer::successSendRequest),
                                                            bind(this, &InvitationCellLayer::failSendRequest),
                                                            bind(this, &InvitationCellLayer::cancelSendRequest), uid_,
                                                            CCLocalizedString("MESSAGE_SUCCESS_SENDREQUEST"));
    } else if (user->getSns() == Sns::GooglePlus) {
        GPlusSupport::GPlusWrapper::sharedInstance()->gPlusInteractivePost(
            bind(this, &InvitationCellLayer::didInvitated), bind(this, &InvitationCellLayer::failSendRequest),
            bind(this, &InvitationCellLayer::cancelSendRequest),
            localizedFormat("MESSAGE_POST_WALL_NAME", user->getGplusUserName()),
            LocalizedString::getLocaleUrlString(settings::staticFileHost() + "googleplus/Invitation.html"), uid_);
    } else {
        reopen();
    }
}

// Both networks end up here after their own step has succeeded: Facebook through
// successSendRequest, Google+ directly. The button remains locked until the server answers.
void InvitationCellLayer::didInvitated() {
    GAISupport::GAIWrapper::sendEvent("invitation", "tap", "btnSendInvitation");
    const UserModel* user = UserModel::getInstance();
    NetworkManager::send("friend/send_request/",
                         {{"user_id", user->getGameUserId()},
                          {"sns_id", user->getFbUserId()},
                          {"access_token", user->getFbAccessToken()},
                          {"target_id", uid_}},
                         bind(this, &InvitationCellLayer::successServerAction),
                         bind(this, &InvitationCellLayer::failServerAction));
}

void InvitationCellLayer::successServerAction(TransferDataModel* reply) {
    // Only an invitation that the server has noted counts as sent.
    if (!reply->succeeded()) return failServerAction();
    setSnsSent(kSent);
    // The cell has already updated itself, so this is for the page, which records the invitation
    // in its entries. Recording does not rebuild the cells, so this cell is not removed in the
    // middle of its own callback.
    notifications().post(InvitationContentsLayer::kSentNotification, Value(uid_));
}

// Reached both when the request is lost and when the server refuses it. The parent is held weakly,
// so the message is skipped if the screen has gone.
void InvitationCellLayer::failServerAction() {
    reopen();
    if (Node* parent = parentNode_.get()) {
        modal::showMessage(parent, CCLocalizedString("MESSAGE_FAIL_SENDREQUEST"), {},
                           {.zOrder = kDialogZ, .tag = kDialogTag});
    }
}

void InvitationCellLayer::failSendRequest(const std::string&) {
    reopen();
    if (Node* parent = parentNode_.get()) {
        modal::showError(parent, ResultCode::Disconnected, {}, {.zOrder = kDialogZ, .tag = kDialogTag});
    }
}

void InvitationCellLayer::cancelSendRequest() {
    reopen();
}

// ---- The page

InvitationContentsLayer::InvitationContentsLayer(Node* parent) : parent_(parent) {
    // The cells do not know their page; the user id carried by the notification is what links the
    // two. The destructor must remove the observer, as the callback is bound to this object.
    notifications().addObserver(kSentNotification,
                                bind(this, [this](const Value& uid) { setRequestSentOff(uid.asString()); }));
}

InvitationContentsLayer::~InvitationContentsLayer() {
    notifications().removeObserver(this, kSentNotification);
}

void InvitationContentsLayer::setSnsFriendArray(Array entries) {
    entries_ = std::move(entries);
    refreshSetContentsCells();
}

void InvitationContentsLayer::setTouchHitRect(Rect rect) {
    hitRect_ = rect;
    refreshSetContentsCells();
}

// Goes through the whole list, so an id that occurs twice is marked both times. The dictionary is
// copied, changed and put back as a new value. The text "1" is read as a number when the cells are
// next built.
void InvitationContentsLayer::setRequestSentOff(const std::string& uid) {
    for (Value& entry : entries_) {
        if (!entry.isDictionary() || entry.asDictionary().getString("uid") != uid) continue;
        Dictionary sent = entry.asDictionary();
        sent.set("sent", "1");
        entry = Value(std::move(sent));
    }
}

// Builds from the bottom up, because y grows upwards: the last entry is placed first and the
// banner last, on top. With three entries the cells are centred at 75, 225 and 375 with tags 3, 2
// and 1, and the banner starts at 450. Without a banner image the height is that of the cells
// alone.
void InvitationContentsLayer::refreshSetContentsCells() {
    removeAllChildren();
    const float center = winSize().width / 2;
    float height = 0;
    int tag = static_cast<int>(entries_.size());
    for (auto entry = entries_.rbegin(); entry != entries_.rend(); ++entry, --tag) {
        const Dictionary& person = entry->asDictionary();
        InvitationCellLayer* cell = InvitationCellLayer::create(parent_.get());
        cell->setSnsFriendName(person.getString("name"));
        cell->setSnsPicSquare(person.getString("pic_square"));
        cell->setSnsUid(person.getString("uid"));
        cell->setSnsSent(person.getInt("sent"));
        cell->setTouchHitRect(hitRect_);
        add(cell, {center, height + kCellHeight / 2}, 0, tag);
        height += kCellHeight;
    }
    if (Sprite* banner = Sprite::create(getLocaleImagePath("Friend/SNSFriendBanner.png"))) {
        add(banner, {center, height + banner->getContentSize().height / 2}, kBannerZ);
        height += banner->getContentSize().height;
    }
    height_ = height;
    setContentSize({InvitationCellLayer::kSize.width, height});
}

// ---- The screen

InvitationListLayer* InvitationListLayer::create() {
    GAISupport::GAIWrapper::sendView("Friend/Invitation");
    return make<InvitationListLayer>();
}

void InvitationListLayer::initialize() {
    setHeadline("HlFriendInvitation.png");
    pageMenu_ = Node::create();
    pageMenu_->setContentSize({400, 50});
    Menu* arrows = pageMenu_->add(Menu::create(), {0, 0});
    const auto arrow = [&](const char* frame, const char* disabled, float x, MenuCallback tapped) {
        return arrows->add(
            MenuItemSprite::create(Sprite::createWithSpriteFrameName(frame), Sprite::createWithSpriteFrameName(frame),
                                   Sprite::createWithSpriteFrameName(disabled), std::move(tapped)),
            {x, 0});
    };
    previous_ =
        arrow("ArrowLeft.png", "ArrowLeftDisable.png", -kArrowX, bind(this, &InvitationListLayer::btnPrevCallback));
    next_ =
        arrow("ArrowRight.png", "ArrowRightDisable.png", kArrowX, bind(this, &InvitationListLayer::btnNextCallback));
    pageLabel_ = pageMenu_->add(LabelFactory::create(" ", 30), {0, 0});
    pageMenu_->setVisible(false);
    addChild(pageMenu_, kPageMenuZ);
    addMenuBackground();
    readRequestList();
}

// Runs again after each page change and after sign-in. For a guest it sends nothing and shows the
// panel, removing an earlier one first so that two cannot pile up.
void InvitationListLayer::readRequestList() {
    const UserModel* user = UserModel::getInstance();
    if (user->getSns() == Sns::Guest) {
        LoadingLayer::hideLoadingLayer();
        removeConnectPanel();
        connectPanel_ = SnsConnectLayer::createWithLogin(
            CCLocalizedString(user->hasSnsConnected() ? "MESSAGE_BRAG_NO_FACEBOOK_LOGIN" : "MESSAGE_SNS_LOGIN_DETAIL"),
            bind(this, &InvitationListLayer::successLogin), bind(this, &InvitationListLayer::failLogin),
            bind(this, &InvitationListLayer::cancelLogin));
        addChild(connectPanel_, kDialogZ, kPanelTag);
        layOut();
        return;
    }
    LoadingLayer::showLoadingLayer();
    NetworkManager* request = NetworkManager::create();
    request->setTarget(bind(this, &InvitationListLayer::successReadRequestList),
                       bind(this, &InvitationListLayer::failReadRequestList),
                       bind(this, &InvitationListLayer::invalidAccessToken));
    request->asyncConnection("friend/get_picklist_request/", {{"page", std::to_string(currentPage_)}});
}

void InvitationListLayer::showClosingMessage(const std::string& text) {
    showModalMessage(text, bind(this, &InvitationListLayer::closeScreen), {.zOrder = kDialogZ, .tag = kDialogTag});
}

void InvitationListLayer::successReadRequestList(TransferDataModel* reply) {
    LoadingLayer::hideLoadingLayer();
    const int code = reply->getHeader();
    // Checked before the general error, since an empty list has its own message naming the
    // network. Both branches close the screen once the message is answered.
    if (code == ResultCode::NothingFound) {
        GAISupport::GAIWrapper::sendException(false, "NO_DATA_FROM_INVITATION");
        return showClosingMessage(localizedFormat("MESSAGE_REQUEST_NO_LIST", UserModel::getInstance()->getSnsName()));
    }
    if (code != ResultCode::Success) {
        showModalError(code, bind(this, &InvitationListLayer::closeScreen), {.zOrder = kDialogZ, .tag = kDialogTag});
        return;
    }
    // At least 1, so that the label and the arrows have a valid range even if the server reports 0
    // pages.
    lastPage_ = std::max(1, reply->getValue("max").asInt());
    createSnsFriendLayer(reply->getValue("users").isArray() ? reply->getValue("users").asArray() : Array());
    setSNSFriendScroll();
    pageMenu_->setVisible(true);
}

void InvitationListLayer::failReadRequestList() {
    LoadingLayer::hideLoadingLayer();
    showModalError(ResultCode::Disconnected, bind(this, &InvitationListLayer::closeScreen),
                   {.zOrder = kDialogZ, .tag = kDialogTag});
}

// Unlike the other failures, this one leads back to the title rather than just closing the screen.
void InvitationListLayer::invalidAccessToken() {
    LoadingLayer::hideLoadingLayer();
    showModalMessage(CCLocalizedString("MESSAGE_INVALID_ACCESSTOKEN"), bind(this, &InvitationListLayer::returnTitle),
                     {.zOrder = kDialogZ, .tag = kDialogTag});
}

// The page number changes before the reply arrives, so the label runs ahead of the list for a
// moment. If the request fails the screen closes, so the two are not left apart.
void InvitationListLayer::btnPrevCallback() {
    if (currentPage_ > 1) {
        --currentPage_;
        readRequestList();
    }
    refreshPageMenu();
}

void InvitationListLayer::btnNextCallback() {
    if (currentPage_ < lastPage_) {
        ++currentPage_;
        readRequestList();
    }
    refreshPageMenu();
}

// Arrows that lead nowhere are hidden: of three pages, the first shows just the right arrow, the
// second both and the third just the left. Numbers are padded to three places, as in "  1/ 12".
void InvitationListLayer::refreshPageMenu() {
    pageLabel_->setString(format("%3d/%3d", currentPage_, lastPage_));
    next_->setVisible(currentPage_ < lastPage_);
    previous_->setVisible(currentPage_ > 1);
}

// The cells are built here so that the height is known before the scroll view is made. The
// previous page stays on screen until setSNSFriendScroll replaces its view.
void InvitationListLayer::createSnsFriendLayer(const Array& entries) {
    contents_ = InvitationContentsLayer::create(this);
    contents_->setAnchorPoint({0, 0});
    contents_->setSnsFriendArray(entries);
    refreshPageMenu();
}

// Does nothing until a page has arrived, so layOut may call it at any time. The reference in
// `contents_` keeps the page alive while the old scroll view is removed.
void InvitationListLayer::setSNSFriendScroll() {
    if (!contents_) return;
    const Margins& margins = byOrientation(kPortrait, kLandscape);
    const Size window = winSize();
    if (scrollView_) std::exchange(scrollView_, nullptr)->removeFromParent();
    // In portrait, a window 960 high leaves 960 - 220 - 160 = 580 for the list, and its lower edge
    // lands at 960 - 580 - 220 = 160, the bottom margin.
    const Size view{window.width, window.height - margins.top - margins.bottom};
    scrollView_ = ScrollView::create(view, contents_);
    scrollView_->setDirection(ScrollDirection::Vertical);
    scrollView_->setContentSize({window.width, contents_->getHeight()});
    scrollView_->setPosition(window.width / 2 - view.width / 2, window.height - view.height - margins.top);
    scrollView_->setTag(kScrollViewTag);
    addChild(scrollView_, kScrollViewZ);
    contents_->setContentSize({window.width, contents_->getHeight()});
    // Comes after the view has been placed and added, as the rectangle is in world coordinates.
    // Setting it builds the cells anew, which is how each gets the rectangle.
    contents_->setTouchHitRect(scrollView_->getViewRect());
    // Lines up the top of the page with the top of the view: a page 1500 high in a view of 580
    // gets -920. A change of layout therefore also returns the list to its top.
    scrollView_->setContentOffset({0, view.height - contents_->getHeight()});
}

void InvitationListLayer::layOut() {
    const Margins& margins = byOrientation(kPortrait, kLandscape);
    const Point center = winCenter();
    if (pageMenu_) pageMenu_->setPosition(center.x, margins.pageMenuY);
    if (connectPanel_) connectPanel_->setPosition(center.x, center.y - margins.panelDrop);
    setSNSFriendScroll();
}

// ---- Signing in

void InvitationListLayer::removeConnectPanel() {
    if (connectPanel_) std::exchange(connectPanel_, nullptr)->removeFromParent();
}

// The loading layer stays up until successConversion hides it. Signing in alone is not enough for
// the list: the account is converted first.
void InvitationListLayer::successLogin(int, const std::string&) {
    LoadingLayer::showLoadingLayer();
    removeConnectPanel();
    conversion_ = AccountConversion::start(this, bind(this, &InvitationListLayer::successConversion),
                                           {.dialog = {.zOrder = kDialogZ}});
}

// With a map scene present, its data is refreshed before the list is read; otherwise the list is
// read at once. readRequestList checks the player's network again, so one who is still a guest
// gets the panel back.
void InvitationListLayer::successConversion() {
    LoadingLayer::hideLoadingLayer();
    MapScene* home = MapScene::SearchMapScene(this);
    if (!home) return readRequestList();
    // A lost refresh shows its own message; its answer closes the screen, as every failure of this screen does.
    home->refleshMapLayer(this, bind(this, &InvitationListLayer::readRequestList),
                          bind(this, &InvitationListLayer::closeScreen));
}

void InvitationListLayer::failLogin(int kind, const std::string&) {
    removeConnectPanel();
    showClosingMessage(
        CCLocalizedString(kind == Sns::Facebook ? "MESSAGE_FAIL_FACEBOOK_LOGIN" : "MESSAGE_FAIL_GOOGLEPLUS_LOGIN"));
}

void InvitationListLayer::cancelLogin(int kind, const std::string&) {
    removeConnectPanel();
    showClosingMessage(
        CCLocalizedString(kind == Sns::Facebook ? "MESSAGE_CANCEL_FACEBOOK_LOGIN" : "MESSAGE_CANCEL_GOOGLEPLUS_LOGIN"));
}

void InvitationListLayer::keyBackClicked() {
    if (ignoresBackKey()) return;
    closeScreen();
}
