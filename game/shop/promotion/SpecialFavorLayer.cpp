/*
 * Carries a typed code from the text box through the checks on the device to the server, and shows
 * the outcome in a dialog. A tap on the send button reads the box; a refused code ends in
 * showDialog, an accepted one in sendNameAndId, whose reply arrives in successSendSerialCode. The
 * box is hidden from the moment of sending or of showing a dialog, so each path has to end in
 * showInput, either directly or as the dialog's closing callback.
 */
#include "game/shop/promotion/SpecialFavorLayer.h"

#include "game/data/network/SendRecvManager.h"
#include "game/home/options/NameBox.h"
#include "game/ui/buttons/ButtonMenu.h"
#include "game/ui/labels/LabelFactory.h"
#include "game/ui/text/LocalizedString.h"
#include "game/ui/text/StringUtil.h"
#include "game/ui/widgets/SpriteUtil.h"

using namespace engine;

namespace {

enum Depth { kBoardZ = 10, kPromptZ = 20, kCodeBoxZ = 30, kSendZ = 40 };

constexpr Size kBoardSize{600, 300};
constexpr Size kPromptBox{540, 50};
constexpr Size kSendSize{200, 62};
constexpr float kHiddenBackScale = 0.5f;
// Compared with std::string::size, so it counts bytes and not characters: nine full-width letters
// of three UTF-8 bytes each make 27 and are already too long.
constexpr size_t kLongestCode = 24;
constexpr char kIdeographicSpace[] = "\u3000";

// Used only to find out whether a code is blank; the code itself is sent as typed.
std::string withoutSpaces(std::string text) {
    for (size_t found; (found = text.find(kIdeographicSpace)) != std::string::npos;) {
        // The array's size includes the terminating zero, hence the - 1: just the bytes of the one
        // space are erased. Each pass removes one occurrence, so the loop ends.
        text.erase(found, sizeof kIdeographicSpace - 1);
    }
    std::erase_if(text, [](char letter) { return letter == ' ' || letter == '\t'; });
    return text;
}

// True for any byte that is not an ASCII letter or digit. That covers full-width text, but also
// "AB-12" and "AB 12". An empty text gives false.
bool isZenkaku(const std::string& text) {
    return std::ranges::any_of(text, [](char letter) {
        // std::isdigit and std::isalpha are undefined for negative values, which the bytes of
        // multibyte characters have where char is signed.
        const auto byte = static_cast<unsigned char>(letter);
        return !(std::isdigit(byte) || (byte < 0x80 && std::isalpha(byte)));
    });
}

}  // namespace

void SpecialFavorLayer::initialize() {
    setHeadline("HlBonus.png");
    addMenuBackground();
    Node* board = addPinned(SpriteUtil::createScalableSprite(FrameType::BBlack, kBoardSize), kBoardZ, fromCenter(),
                            fromCenter(0, -50));
    LabelFactory* prompt = board->add(LabelFactory::create(CCLocalizedString("MESSAGE_INPUT_SERIAL_CODE"), 37,
                                                           kPromptBox, TextAlign::Left, VerticalAlign::Center),
                                      kBoardSize.at(0.05f, 0.7f), kPromptZ);
    prompt->setAnchorPoint({0, 0.5f});
    prompt->setColor(color::Yellow);

    const float width = targetPlatform() == Platform::Android ? 450 : 550;
    codeBox_ = board->add(createNameBox(width, kMaxLength), kBoardSize.center(), kCodeBoxZ);
    codeBox_->setPlaceHolder(CCLocalizedString("MESSAGE_INPUT_EN"));
    addPinned(ButtonMenu::create("Button/Send.png", kSendSize, bind(this, &SpecialFavorLayer::sendButtonCallback)),
              kSendZ, fromCenter(0, -80), fromCenter(0, -130));
    // A back button of its own that never shows: the headline's back button leaves the screen.
    auto* back = addPinned(ButtonMenu::create("Button/ButtonBack.png", kSendSize, {}), kSendZ, fromBottom(-170, 50));
    back->getButton()->setScale(kHiddenBackScale);
    back->setVisible(false);
}

// The first failing check decides the answer, so 25 blanks are too long rather than missing. The
// blank check has to come before isZenkaku, which would otherwise report a lone space as a wrong
// character.
std::string SpecialFavorLayer::inputCheck(const std::string& code) {
    if (code.size() > kLongestCode) return "MESSAGE_PROF_OVER_CHAR";
    if (code.empty() || withoutSpaces(code).empty()) return "MESSAGE_SERIAL_NO";
    if (isZenkaku(code)) return "MESSAGE_ONLY_EN";
    return "";
}

void SpecialFavorLayer::sendButtonCallback() {
    const std::string code = codeBox_->getText();
    std::string refusal = inputCheck(code);
    if (refusal.empty() && StringUtil::hasEmoji(code)) refusal = "MESSAGE_VSNAMESET_EMOJI_NOT_ALLOW";
    if (refusal.empty()) return sendNameAndId(code);
    // A code of nothing but blanks is wiped, since it would look like an empty box. After the
    // other refusals the text stays, so that the player can correct it.
    if (refusal == "MESSAGE_SERIAL_NO" && !code.empty()) codeBox_->setText("");
    showDialog(CCLocalizedString(refusal));
}

// InvalidInvitation is listed because successSendSerialCode has a message of its own for it.
void SpecialFavorLayer::sendNameAndId(const std::string& code) {
    codeBox_->setVisible(false);
    SendRecvManager::request(this, "promotion/accept/", {{"code", code}},
                             bind(this, &SpecialFavorLayer::successSendSerialCode), {ResultCode::InvalidInvitation});
}

void SpecialFavorLayer::successSendSerialCode(int code) {
    if (code == ResultCode::Success) return showDialog(CCLocalizedString("MESSAGE_SERIAL_PRESENTGET"));
    // The server tells an unknown code and one used before apart from nothing else.
    if (code == ResultCode::InvalidInvitation) return showDialog(CCLocalizedString("MESSAGE_SERIAL_INVALID"));
    showInput();  // the player has seen the error dialog
}

// The box may already be hidden by sendNameAndId; hiding it again changes nothing, and closing the
// message brings it back in either case.
void SpecialFavorLayer::showDialog(const std::string& message) {
    codeBox_->setVisible(false);
    showModalMessage(message, bind(this, &SpecialFavorLayer::showInput));
}

void SpecialFavorLayer::keyBackClicked() {
    if (!ignoresBackKey()) closeScreen();
}
