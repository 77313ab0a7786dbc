/*
 * Collects the player's name and an optional invitation code, checks both on the device and sends
 * them to the server. setLayer builds the form once inside a frame, and layOut places its parts
 * anew for the current orientation. The Next button runs inputCheck, which ends either in a dialog
 * that gives the form back or in the request. A successful reply opens the next scene, chosen by
 * whether the account is already linked to a network.
 */
#include "game/tutorial/opening/TutorialScene.h"

#include <regex>

#include "game/data/network/SendRecvManager.h"
#include "game/data/player/UserModel.h"
#include "game/home/options/NameBox.h"
#include "game/home/options/PlayerNameLogic.h"
#include "game/script/player/ScriptPlayer.h"
#include "game/tutorial/opening/OpeningLook.h"
#include "game/tutorial/opening/TutorialGrimoiresSelectionScene.h"
#include "game/tutorial/opening/TutorialSnsLoginScene.h"
#include "game/ui/buttons/ButtonMenu.h"
#include "game/ui/dialogs/DialogLayer.h"
#include "game/ui/effects/AnimationManager.h"
#include "game/ui/labels/LabelFactory.h"
#include "game/ui/screens/LayerUtill.h"
#include "game/ui/text/LocalizedString.h"
#include "game/ui/widgets/SpriteUtil.h"

using namespace engine;
using logic::PlayerNameLogic;

namespace {

enum Depth { kBackgroundZ = 0, kFrameZ = 10, kLabelZ = 20, kBoxZ = 30, kButtonZ = 40, kScriptZ = 9999 };

constexpr float kFrameWidth = 627;
constexpr float kPortraitFrameHeight = 550, kLandscapeFrameHeight = 630;
constexpr uint8_t kFrameOpacity = 210;
constexpr float kRowIndent = 0.08f;
constexpr float kBoxWidth = 525;
constexpr Size kNextSize{200, 62};
constexpr float kBackScale = 0.5f;
/// Of each button from the frame's middle.
constexpr float kButtonsApart = 170;
constexpr float kSlideSeconds = 0.3f;

}  // namespace

Scene* TutorialScene::scene() {
    return Scene::createWith(create());
}

bool TutorialScene::init() {
    if (!CCAndroidLayer::init()) return false;
    setLayer();
    return true;
}

// The parts are added to frame_ at the origin and get their places in layOut, which therefore
// needs this method to have run first. The background is left to layOut.
void TutorialScene::setLayer() {
    frame_ = SpriteUtil::createScalableSprite(FrameType::BBlack);
    frame_->setOpacity(kFrameOpacity);
    addPinned(frame_, kFrameZ, fromCenter());

    nameTitle_ = addRowLabel("MESSAGE_TUTORIAL_INPUT_NAME", 27, {525, 50});
    nameLengthNote_ = addRowLabel("MESSAGE_PLAYER_NAME_LENGTH", 27, {525, 50});
    nameInfo_ = addRowLabel("MESSAGE_TUTORIAL_INPUT_NAME_INFO", 25, {500, 100});
    invitationTitle_ = addRowLabel("MESSAGE_TUTORIAL_INPUT_INVITATION", 27, {550, 50});
    invitationInfo_ =
        addRowLabel(targetPlatform() == Platform::Android ? "MESSAGE_TUTORIAL_INPUT_INVITATION_INFO_GOOGLE"
                                                          : "MESSAGE_TUTORIAL_INPUT_INVITATION_INFO_APPLE",
                    25, {500, 100});

    nameBox_ = frame_->add(createNameBox(kBoxWidth, PlayerNameLogic::kMaxLength), {}, kBoxZ);
    nameBox_->setFont("Thonburi", 38);
    nameBox_->setPlaceHolder(CCLocalizedString("WORD_HN_MAX_LENGTH"));
    nameBox_->setDelegate(this);
    invitationBox_ = frame_->add(createNameBox(kBoxWidth, 0), {}, kBoxZ);
    invitationBox_->setPlaceHolder(CCLocalizedString("WORD_HN_MAX_LENGTH_INVITATION_ID"));
    invitationBox_->setDelegate(this);
    // The boxes are placed by the middle of their left edge, the labels of addRowLabel by their
    // top left corner, which is why layOut lowers the boxes by a further 27.
    for (Node* node : {static_cast<Node*>(nameBox_), static_cast<Node*>(invitationBox_)}) {
        node->setAnchorPoint(anchor::Left);
    }

    nextMenu_ = frame_->add(
        ButtonMenu::create("Button/ButtonNext.png", kNextSize, bind(this, &TutorialScene::nextButtonCallback)), {},
        kButtonZ);
    // The way back from the name has always been closed; its button stays, hidden.
    backMenu_ = frame_->add(ButtonMenu::create("Button/ButtonBack.png", kNextSize, {}), {}, kButtonZ);
    backMenu_->setScale(kBackScale);
    backMenu_->setVisible(false);

    // The invitation parts are hidden, not left out: layOut and inputCheck use them without a null
    // test. The untouched box then sends an empty code.
    if (!UserModel::getCanInvitation()) {
        for (Node* node : {static_cast<Node*>(invitationBox_), static_cast<Node*>(invitationTitle_),
                           static_cast<Node*>(invitationInfo_)}) {
            node->setVisible(false);
        }
    }

    ScriptPlayer* opening = ScriptPlayer::createWithSharedScene();
    opening->playScript("Scenario/script/Demo_Opening1.plist");
    addChild(opening, kScriptZ);
}

LabelTTF* TutorialScene::addRowLabel(const std::string& key, float size, Size box) {
    LabelFactory* label = LabelFactory::create(CCLocalizedString(key), size, box, TextAlign::Left);
    label->setAnchorPoint(anchor::TopLeft);
    return frame_->add(label, {}, kLabelZ);
}

void TutorialScene::layOut() {
    // addStreet supplies a new background at each layout, so the previous one has to go first. On
    // the first run there is none.
    if (background_) background_->removeFromParent();
    background_ = opening::addStreet(this, kBackgroundZ);

    const Size frame{kFrameWidth, byOrientation(kPortraitFrameHeight, kLandscapeFrameHeight)};
    frame_->setContentSize(frame);
    const float left = frame.width * kRowIndent;
    // Each row hangs a fixed distance below the one before it.
    float y = frame.height * 0.9f;
    // In portrait the frame is 550 high, so the title hangs at 495, the note at 465, the box at
    // 415 - 27 = 388 and the info at 415 - 89 = 326. The 27 is not carried over in y. The
    // invitation rows start afresh at 550 * 0.4 = 220.
    nameTitle_->setPosition({left, y});
    nameLengthNote_->setPosition({left, y -= 30});
    nameBox_->setPosition({left, (y -= 50) - 27});
    nameInfo_->setPosition({left, y -= 35 + 54});
    y = frame.height * byOrientation(0.4f, 0.45f);
    invitationTitle_->setPosition({left, y});
    invitationBox_->setPosition({left, (y -= 50) - 27});
    invitationInfo_->setPosition({left, y -= 35 + 54});
    // Next stands at the frame's foot, under it in portrait: above the middle it would cover the name's note.
    const Point middle{frame.width / 2, frame.height / 2};
    nextMenu_->setPosition({middle.x + kButtonsApart, byOrientation(-45.f, 60.f)});
    backMenu_->setPosition(middle + Point(-kButtonsApart, 50));
}

void TutorialScene::initAnimation() {
    for (Node* box : {static_cast<Node*>(nameBox_), static_cast<Node*>(invitationBox_)}) {
        AnimationManager::setSlideInAnimation(box, kSlideSeconds, {-winSize().width, 0});
    }
}

void TutorialScene::nextButtonCallback() {
    inputCheck();
}

// The name is checked first, so one objection is shown at a time. An empty invitation is allowed;
// otherwise it must be all ASCII letters and digits: "Ab12" passes, "Ab-12" is refused.
void TutorialScene::inputCheck() {
    const std::string objection = PlayerNameLogic::checkPlayerNameLength(nameBox_->getText());
    if (!objection.empty()) return refuse(objection);
    static const std::regex code("^[a-zA-Z0-9]+$");
    const std::string& invitation = invitationBox_->getText();
    if (!invitation.empty() && !std::regex_match(invitation, code)) {
        return refuse(CCLocalizedString("MESSAGE_TUTORIAL_INPUT_INVITATION_FAIL"));
    }
    sendNameAndId();
}

void TutorialScene::refuse(const std::string& message) {
    nameBox_->setVisible(false);
    showModalMessage(message, bind(this, &TutorialScene::showDialog));
}

// The counterpart of refuse: brings the name box back and enables the child layers again.
void TutorialScene::showDialog() {
    nameBox_->setVisible(true);
    LayerUtill::setEnableChildLayers(this, true);
}

void TutorialScene::sendNameAndId() {
    // The local name is set before the server has agreed. After a refusal it stays until the next
    // attempt overwrites it.
    UserModel::getInstance()->setUser_name(nameBox_->getText());
    SendRecvManager::request(this, "tutorial/create_name/",
                             {{"user_name", nameBox_->getText()}, {"introducer_id", invitationBox_->getText()}},
                             bind(this, &TutorialScene::successCreateName));
}

void TutorialScene::successCreateName(int code, TransferDataModel*) {
    if (code == ResultCode::Success) {
        // A guest is offered the network login first; a linked account goes straight to the
        // starter choice.
        goToNextScene(UserModel::getInstance()->getSns() != Sns::Guest ? TutorialGrimoiresSelectionScene::scene()
                                                                       : TutorialSnsLoginScene::scene());
    }
    // After a refusal, whose dialog the player has seen, the form takes the name again.
    showDialog();
}

// The result is ignored on purpose of the flow: with no dialog open the key does nothing, and the
// form stays.
void TutorialScene::keyBackClicked() {
    DialogLayer::passBackKeyToTopDialog();
}

// Sums the digits left of the check digit, weighting odd distances from it by 3 and even ones by
// 1; the check digit must bring the total to a multiple of 10. For "1236" the odd sum is 3 + 1 = 4
// and the even sum 2, giving 14, so 6 is right. Empty text and anything but ASCII digits fail.
bool TutorialScene::isCorrectModulus10Weight3(const std::string& text) {
    if (text.empty() || !std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; })) return false;
    int odd = 0, even = 0;
    // Leftwards from the digit before the check digit, the first is at distance 1.
    for (size_t distance = 1; distance < text.size(); ++distance) {
        const int digit = text[text.size() - 1 - distance] - '0';
        (distance % 2 == 1 ? odd : even) += digit;
    }
    // A remainder of 0 needs its own case, as 10 - 0 would not be a single digit.
    const int rest = (3 * odd + even) % 10;
    return text.back() - '0' == (rest == 0 ? 0 : 10 - rest);
}
