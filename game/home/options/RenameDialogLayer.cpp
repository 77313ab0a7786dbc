/*
 * Shows the player's data and lets the name be changed. OK checks the name locally, sends it, and
 * stores it in the user model only after the server has accepted it; then the dialog closes. An
 * objection, whether from the local check, the server or the connection, hides the name box, shows
 * a message and hands over to `showInputHN`. `sentName_` carries the name from the request to its
 * reply.
 */
#include "game/home/options/RenameDialogLayer.h"

#include "game/app/platform/ClipboardWrapper.h"
#include "game/data/network/NetworkManager.h"
#include "game/data/player/UserModel.h"
#include "game/home/options/NameBox.h"
#include "game/home/options/PlayerNameLogic.h"
#include "game/ui/buttons/ButtonMenu.h"
#include "game/ui/screens/LayerUtill.h"
#include "game/ui/text/LocalizedString.h"
#include "game/ui/text/StringUtil.h"
#include "game/ui/widgets/SpriteUtil.h"

using namespace engine;
using logic::PlayerNameLogic;

namespace {

enum Depth { kBoardZ = 10, kLabelZ = 20, kNameBoxZ = 30, kButtonZ = 99 };

constexpr Size kBoardSize{560, 470};
// Heights count from the board's lower edge, and `addRow` subtracts from this one: the row at 130
// lies at 300.
constexpr float kFirstRowY = 430;
constexpr float kMargin = 35;
constexpr float kClosingDelay = 0.5f;

LabelBMFont* statusLabel(const std::string& text, Color3 color, Point anchor) {
    LabelBMFont* label = LabelBMFont::create(text, "font/Fnt_StatusLabel.fnt");
    label->setColor(color);
    label->setAnchorPoint(anchor);
    return label;
}

LabelBMFont* valueLabel(const std::string& text) {
    return statusLabel(text, color::Yellow, anchor::TopRight);
}

/// A value that a tap copies to the clipboard.
Menu* copyableValue(const std::string& text) {
    // The action captures its own copy of the text, so a tap still works when the caller's string
    // is gone.
    MenuItem* item =
        MenuItemLabel::create(valueLabel(text), [text] { NativeKit::ClipboardWrapper::copyInquiryID(text); });
    // The same anchor as the plain values have, so that the right edges line up in the column.
    item->setAnchorPoint(anchor::TopRight);
    return Menu::create(item);
}

}  // namespace

void RenameDialogLayer::initialize() {
    setHeadline("HlInputName.png");
    addMenuBackground();
    setLayers();
}

void RenameDialogLayer::setLayers() {
    // In landscape the board sits 70 lower; its rows are its children and move with it.
    board_ = addPinned(SpriteUtil::createScalableSprite(FrameType::BBlack, kBoardSize), kBoardZ, fromCenter(),
                       fromCenter(0, -70));
    addRow(0, CCLocalizedString("MESSAGE_PROF_TITLE_PLAYERNAME"));
    addNameBox();
    addRow(130, "ID:", copyableValue(userModel->getInviteCode()));
    addRow(180, CCLocalizedString("MESSAGE_PROF_TITLE_EXP"),
           valueLabel(format("%d / %d", userModel->getExperience(), userModel->getNeed_exp())));
    addRow(230, CCLocalizedString("MESSAGE_PROF_TITLE_FRIENDPT"),
           valueLabel(std::to_string(userModel->getFriend_point())));
    addRow(280, CCLocalizedString("MESSAGE_PROF_TITLE_GROUP"), valueLabel(userModel->getGuerillaGroup()));
    board_->add(ButtonMenu::create("Button/OK.png", {160, 60}, bind(this, &RenameDialogLayer::btnDecisionCallback)),
                {kBoardSize.width / 2, 68}, kButtonZ);
}

// The title starts at the left margin and the value ends at the right one, x = 560 - 35 = 525.
// This relies on the value being anchored at its top right corner.
void RenameDialogLayer::addRow(float below, const std::string& title, Node* value) {
    board_->add(statusLabel(title, color::White, anchor::TopLeft), {kMargin, kFirstRowY - below}, kLabelZ);
    board_->add(value, {kBoardSize.width - kMargin, kFirstRowY - below}, kLabelZ);
}

void RenameDialogLayer::addNameBox() {
    // The box hangs by its top edge at 430 - 50 = 380, below its title at 430 and above the ID row
    // at 300.
    nameBox_ = board_->add(createNameBox(500, PlayerNameLogic::kMaxLength), {kBoardSize.width / 2, kFirstRowY - 50},
                           kNameBoxZ);
    nameBox_->setAnchorPoint(anchor::Top);
    nameBox_->setFont("Thonburi", 38);
    nameBox_->setPlaceHolder(CCLocalizedString("WORD_HN_MAX_LENGTH"));
    // A stored name longer than 10 characters is cut, so the box never starts with more than the
    // check allows.
    nameBox_->setText(StringUtil::subString(userModel->getUser_name(), PlayerNameLogic::kMaxLength));
}

void RenameDialogLayer::btnDecisionCallback() {
    // A name that fails here causes no request at all.
    const std::string objection = PlayerNameLogic::checkPlayerNameLength(nameBox_->getText());
    if (!objection.empty()) return refuse(objection);
    // Noted at sending, so that `successUpdateProfile` stores exactly the name that the server was
    // asked for, whatever the box holds by then.
    sentName_ = nameBox_->getText();
    NetworkManager::sendBehindOverlay(
        "user/change_username/", {{"user_id", userModel->getGameUserId()}, {"user_name", sentName_}},
        bind(this, &RenameDialogLayer::successUpdateProfile), bind(this, &RenameDialogLayer::failUpdateProfile));
}

void RenameDialogLayer::successUpdateProfile(TransferDataModel* reply) {
    // The server may find the name too long although the local check let it pass; the player then
    // reads the same message as from that check.
    if (reply->getHeader() == ResultCode::NameTooLong) return refuse(CCLocalizedString("MESSAGE_PROF_OVER_CHAR"));
    // Hidden for the success message as well as for an error; only the error path calls
    // `showInputHN` afterwards.
    nameBox_->setVisible(false);
    if (reply->succeeded()) {
        userModel->setUser_name(sentName_);
        showModalMessage(CCLocalizedString("MESSAGE_PROF_FIN"), bind(this, &RenameDialogLayer::closeShortly));
    } else {
        showModalError(reply->getHeader(), bind(this, &RenameDialogLayer::showInputHN));
    }
}

void RenameDialogLayer::failUpdateProfile() {
    refuse(CCLocalizedString("MESSAGE_NET_DISCONNECT"));
}

// The common way back for the local check, a name too long for the server and a lost connection.
// The user model is untouched, so the old name stays in force.
void RenameDialogLayer::refuse(const std::string& message) {
    nameBox_->setVisible(false);
    showModalMessage(message, bind(this, &RenameDialogLayer::showInputHN));
}

void RenameDialogLayer::closeShortly() {
    // Switched off first, so that OK cannot send another request during the half second before the
    // screen closes.
    LayerUtill::setEnableChildLayers(this, false);
    runAction(sequence(delay(kClosingDelay), call(bind(this, &RenameDialogLayer::closeScreen))));
}

void RenameDialogLayer::keyBackClicked() {
    // Leaves without sending; whatever was typed is dropped.
    if (!ignoresBackKey()) closeScreen();
}
