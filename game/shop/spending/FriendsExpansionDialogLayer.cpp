/*
 * Asks whether to raise the friend limit, sends the request on Yes and shows the result. The reply
 * goes through successExpand, a lost connection through failExpand. Apart from a shortage of
 * crystals, which the base class handles, each outcome goes to leaveWith and closes the screen
 * once its message is dismissed.
 */
#include "game/shop/spending/FriendsExpansionDialogLayer.h"

#include "game/data/network/NetworkManager.h"
#include "game/data/player/UserModel.h"
#include "game/ui/buttons/ButtonMenu.h"
#include "game/ui/labels/LabelFactory.h"
#include "game/ui/text/LocalizedString.h"

using namespace engine;

namespace {

constexpr int kMessageZ = 20, kButtonZ = 99;
constexpr Size kButtonSize{200, 62};
// Used only in the text of the question. The new limit itself comes from the server's reply, so
// changing this number does not change what the player gets.
constexpr int kAddedSlots = 5;
constexpr Size kDialogSize{500, 400};

}  // namespace

FriendsExpansionDialogLayer::FriendsExpansionDialogLayer()
    : CrystalSpendingLayer(
          {.analyticsLabel = "FriendsExpansion", .dialogs = {.zOrder = 100, .size = kDialogSize}, .shopZOrder = 100}) {}

void FriendsExpansionDialogLayer::initialize() {
    setHeadline("HlExpandfriendlimit.png");
    Node* board = addBoard();
    const Size size = board->getContentSize();
    messageLabel_ = board->add(
        LabelFactory::create(localizedFormat("MESSAGE_START_EXPAND_FRIENDS", kAddedSlots, userModel->getMax_friend()),
                             37, {size.width * 0.9f, size.height * 0.6f}, TextAlign::Center, VerticalAlign::Center),
        size.at(0.5f, 0.65f), kMessageZ);
    board->add(ButtonMenu::create("Button/No.png", kButtonSize, bind(this, &FriendsExpansionDialogLayer::closeScreen)),
               size.at(0.3f, 0.25f), kButtonZ);
    board->add(ButtonMenu::create("Button/Yes.png", kButtonSize, bind(this, &FriendsExpansionDialogLayer::onOK)),
               size.at(0.7f, 0.25f), kButtonZ);
}

void FriendsExpansionDialogLayer::setMessage(const std::string& text) {
    // The label exists only once initialize has run; before that the text is dropped.
    if (messageLabel_) messageLabel_->setString(text);
}

// No parameters are sent. Nothing is paid or raised on the device until the reply reports success.
void FriendsExpansionDialogLayer::onOK() {
    NetworkManager::sendBehindOverlay("shop/ex_friend_size/", {},
                                      bind(this, &FriendsExpansionDialogLayer::successExpand),
                                      bind(this, &FriendsExpansionDialogLayer::failExpand));
}

// Gets each reply, refusals included, so the header has to be examined before any value is read.
void FriendsExpansionDialogLayer::successExpand(TransferDataModel* reply) {
    switch (reply->getHeader()) {
        case ResultCode::Success: {
            payPrice();
            // The reply's "size" is the whole new limit and not the increase: 55 is stored as 55.
            // It has to be stored before the closing message, which reads the limit back from
            // userModel.
            userModel->setMax_friend(reply->getValue("size").asInt());
            return leaveWith(localizedFormat("MESSAGE_END_EXPAND_FRIENDS", userModel->getMax_friend()));
        }
        // A review given at this point closes the screen, and the player has to open it again to
        // retry. Declining the purchase leaves the question standing.
        case ResultCode::ChocoShortage: return handleShortfall(bind(this, &FriendsExpansionDialogLayer::closeScreen));
        case ResultCode::OwnFriendLimit: return leaveWith(CCLocalizedString("MESSAGE_OVERLIMIT_FRIEND"));
        default: return leaveWith(CCLocalizedString("MESSAGE_NET_SERVER_ERROR"));
    }
}

void FriendsExpansionDialogLayer::failExpand() {
    leaveWith(CCLocalizedString("MESSAGE_NET_DISCONNECT"));
}

// The screen closes from the message's callback and not at once, so the message can be read first.
void FriendsExpansionDialogLayer::leaveWith(const std::string& message) {
    showMessage(message, bind(this, &FriendsExpansionDialogLayer::closeScreen));
}
