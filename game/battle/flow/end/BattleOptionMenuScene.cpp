/*
 * Runs the pause menu over a picture of the battle and carries out the player's choice. Back pops
 * the scene, the options are laid beside this layer while it is parked out of sight, and giving up
 * asks first and then tells the server behind the loading layer. A failed request brings up a
 * dialog whose button sends it again, until it succeeds or the back key leads out. Both the
 * question and the failure go up under `kDialogTag` with the three buttons switched off.
 */
#include "game/battle/flow/end/BattleOptionMenuScene.h"

#include "game/battle/board/BlockManager.h"
#include "game/battle/flow/BattleManager.h"
#include "game/battle/flow/end/BattleOptionLayer.h"
#include "game/battle/flow/model/BattleModel.h"
#include "game/data/network/ErrorDialogLayer.h"
#include "game/data/network/LoadingLayer.h"
#include "game/data/network/NetworkManager.h"
#include "game/data/player/UserModel.h"
#include "game/ui/buttons/CCMenuItemSpriteWithTapSE.h"
#include "game/ui/labels/LabelFactory.h"
#include "game/ui/labels/NodeUtil.h"
#include "game/ui/text/LocalizedString.h"
#include "game/ui/widgets/SpriteUtil.h"

using namespace engine;

namespace {

constexpr char kActiveNotice[] = "applicationDidBecomeActive";
constexpr char kButtonBackground[] = "stateless/Base/MenuBackground.png";
constexpr Color4 kShade{0, 0, 0, 128};
constexpr int kContainerZ = 1, kPauseContentZ = 20, kBackdropZ = -100, kDimmerZ = -50;
/// Where `replaceLayer` parks a covered layer.
constexpr float kCoveredX = 9999;
constexpr int kDialogTag = 100, kDialogZ = 99999, kErrorZ = 50;
/// Around the title's 400 x 50 box, tall enough to cover the turn counts of the enemies behind it, and as wide as the
/// window, since the enemies stand across all of it.
constexpr float kTitlePlateHeight = 92;

/// The picture of the words on the menu's background, larger while pressed.
Node* framedButton(const std::string& picture, float scaleX, float scaleY) {
    Sprite* background = Sprite::create(kButtonBackground);
    if (!background) return nullptr;
    background->setScaleX(scaleX);
    background->setScaleY(scaleY);
    Node* button = Node::create();
    // The box has the scale of the pressed picture in both states, so the button keeps its size
    // and centre when pressed. A background of 400 x 200 gives a box of 300 x 110.
    button->setContentSize({background->getContentSize().width * 0.75f, background->getContentSize().height * 0.55f});
    button->add(background, button->getContentSize().center());
    button->add(Sprite::create(getLocaleImagePath(picture)), button->getContentSize().center());
    return button;
}

}  // namespace

// The notice may arrive before `init` has run, which is why `applicationDidBecomeActive` checks
// for a title first.
BattleOptionMenuScene::BattleOptionMenuScene() {
    notifications().addObserver(kActiveNotice, bind(this, &BattleOptionMenuScene::applicationDidBecomeActive));
}

BattleOptionMenuScene::~BattleOptionMenuScene() {
    notifications().removeObserver(this, kActiveNotice);
}

bool BattleOptionMenuScene::init() {
    // A first copy of the battle's values. `sendGiveup` reads them again, so whatever the setters
    // change lasts only until then.
    fields_ = OutcomeFields::of(*battle().GetBattleModelPtr());
    initWithColor(kShade);
    // The battle's picture lies behind the layer's own colour, so the dimming is drawn above it once more.
    dimmer_ = add(LayerColor::create(kShade), {0, 0}, kDimmerZ);
    container_ = add(Layer::create(), {0, 0}, kContainerZ);
    enableTouch(kTouchPriority);

    addTitle();
    options_ = addButton("Button/SettingOption.png", bind(this, &BattleOptionMenuScene::optionsTapped));
    giveUp_ = addButton("Button/GiveupOption.png", bind(this, &BattleOptionMenuScene::giveUpTapped));
    back_ = addButton("Button/ButtonBack.png", bind(this, &BattleOptionMenuScene::backTapped));
    // Comes after the dimmer and the three buttons are made, because `layOut` uses them without a
    // null check.
    layOut();
    setKeypadEnabled(true);
    return true;
}

// Builds the whole title anew and removes the one before, since it runs in `init` and again when
// the application becomes active.
void BattleOptionMenuScene::addTitle() {
    if (title_) title_->removeFromParent();
    // Each number is padded to three places: wave 3 of 10 ends in "  3/ 10".
    const std::string text = format("%s %3d/%3d", CCLocalizedString("MESSAGE_BATTLE_TOTAL_BATTLE"),
                                    battle().getWavesStarted(), battle().GetTotalBattleCount());
    title_ = container_->add(Node::create(), {}, kPauseContentZ);
    // The count stands on a title strip of its own, which also hides the battle's words behind it.
    titlePlate_ = title_->add(SpriteUtil::createScalableSprite(FrameType::BBorder), {0, 0}, -1);
    LabelFactory* label =
        title_->add(LabelFactory::create(text, 40, {400, 50}, TextAlign::Center, VerticalAlign::Center), {0, 0}, 1);
    // With the strip at -1, the outline at 0 and the label at 1, the outline shows only around the
    // letters.
    if (RenderTexture* outline = NodeUtil::createStroke(label, 5, color::Black)) title_->addChild(outline, 0);
}

// The button stays at the container's origin until `layOut` places it.
Menu* BattleOptionMenuScene::addButton(const std::string& picture, Callback<> tapped) {
    auto* item = CCMenuItemSpriteWithTapSE::create(framedButton(picture, 0.7f, 0.5f),
                                                   framedButton(picture, 0.75f, 0.55f), std::move(tapped));
    Menu* menu = Menu::create(item);
    menu->setTouchPriority(kMenuPriority);
    return container_->add(menu, {}, kPauseContentZ);
}

void BattleOptionMenuScene::layOut() {
    // The battle turns before the screenshot below, so that the backdrop has the window's
    // orientation.
    battle().turnTo(isWindowLandscape() ? SystemFlag::Landscape : SystemFlag::Portrait);
    if (backdrop_) backdrop_->removeFromParent();
    backdrop_ = add(battle().CreateScreenShot(), winCenter(), kBackdropZ);
    dimmer_->setContentSize(winSize());
    // The title and the three buttons stand 100 apart, from 150 above the centre to 150 below it.
    const Point centre = winCenter();
    if (title_) title_->setPosition(centre + Point(0, 150));
    if (titlePlate_) titlePlate_->setContentSize({winSize().width, kTitlePlateHeight});
    options_->setPosition(centre + Point(0, 50));
    giveUp_->setPosition(centre + Point(0, -50));
    back_->setPosition(centre + Point(0, -150));
}

// Covers the three buttons only. The back key still arrives and is held back by the checks in
// `keyBackClicked`.
void BattleOptionMenuScene::setMenusEnabled(bool enabled) {
    for (Menu* menu : {options_, giveUp_, back_}) menu->setEnabled(enabled);
}

void BattleOptionMenuScene::applicationDidBecomeActive() {
    if (!title_) return;
    addTitle();
    // Places the new title, which `addTitle` leaves at the origin, and takes a new picture of the
    // battle.
    layOut();
}

// ---- The three choices

void BattleOptionMenuScene::backTapped() {
    // Keeps a second tap from popping another scene while this one is leaving.
    setMenusEnabled(false);
    director().popScene();
}

void BattleOptionMenuScene::keyBackClicked() {
    // Nothing leaves while the give-up is on its way. The options, which take no keys of their own, get it while they
    // cover the menu.
    if (LoadingLayer::isShowing()) return;
    if (getPositionX() >= kCoveredX) {
        for (Node* sibling : getParent()->getChildren()) {
            if (auto* options = dynamic_cast<BattleOptionLayer*>(sibling); options && options->isVisible()) {
                return options->keyBackClicked();
            }
        }
        // Options that are already closing are invisible and are passed over above, so the key
        // ends here without effect.
        return;
    }
    // The question is answered No; after a failed give-up the key still leads back to the battle.
    if (Node* dialog = getChildByTag(kDialogTag)) {
        dialog->removeFromParent();
        setMenusEnabled(true);
        // Reading the flag also clears it. While the question is open it is false, and the menu
        // stays; after a failure it is true, and the code runs on to `backTapped`.
        if (!std::exchange(failed_, false)) return;
    }
    backTapped();
}

void BattleOptionMenuScene::optionsTapped() {
    BattleOptionLayer* options = BattleOptionLayer::create();
    options->replaceLayer(this);
    // Added as a sibling, because `replaceLayer` has moved this layer aside and a child would have
    // gone with it.
    getParent()->addChild(options, kDialogZ);
}

void BattleOptionMenuScene::giveUpTapped() {
    setMenusEnabled(false);
    const auto answered = [this](MenuItem* button) {
        removeChildByTag(kDialogTag);
        setMenusEnabled(true);
        if (button->getTag() == DialogButton::Yes) sendGiveup();
    };
    addChild(DialogLayer::createYesNoDialog(kStandardSize, CCLocalizedString("MESSAGE_CONFIRM_GAMEOVER"),
                                            bind(this, answered)),
             kDialogZ, kDialogTag);
}

// Serves the first attempt and each retry, so it begins by clearing what a failure leaves: the
// flag, the disabled buttons and the dialog. The block pattern log goes out with each attempt and
// does not wait for the reply.
void BattleOptionMenuScene::sendGiveup() {
    failed_ = false;
    LoadingLayer::showLoadingLayer();
    setMenusEnabled(true);
    removeChildByTag(kDialogTag);
    fields_ = OutcomeFields::of(*battle().GetBattleModelPtr());
    Dictionary parameters = fields_.parameters();
    parameters.set("SEQ", std::to_string(UserModel::getInstance()->getSelectedParty()));
    // Failures come in by two ways: the second callback shows a general message, and `onGiveUp`
    // builds its dialog from the header of a refused reply. The button of either dialog calls
    // `sendGiveup` again.
    NetworkManager::send(
        "battle/save_giveup", std::move(parameters), bind(this, &BattleOptionMenuScene::onGiveUp), bind(this, [this] {
            showFailure(DialogLayer::createOneButtonDialog(kStandardSize, CCLocalizedString("MESSAGE_NET_SERVER_ERROR"),
                                                           bind(this, [this](MenuItem*) { sendGiveup(); })));
        }));
    ::board().SendBlockPatternLog(BlockManager::LogStatus::GiveUp);
}

void BattleOptionMenuScene::onGiveUp(TransferDataModel* reply) {
    if (!reply->succeeded()) {
        return showFailure(ErrorDialogLayer::createOneButtonDialog(reply->getHeader(),
                                                                   bind(this, [this](MenuItem*) { sendGiveup(); })));
    }
    UserModel::getInstance()->setCanTimeout(true);
    LoadingLayer::hideLoadingLayer();
    setMenusEnabled(true);
    setTouchEnabled(false);
    // Reached only with a reply that succeeded, after the loading layer is gone and touches are
    // off.
    leaveLostBattle(*reply);
}

// Hides the loading layer first, since `keyBackClicked` ignores the key while that shows.
// `failed_` then tells the key to leave for the battle instead of only closing the dialog.
void BattleOptionMenuScene::showFailure(DialogLayer* dialog) {
    LoadingLayer::hideLoadingLayer();
    failed_ = true;
    setMenusEnabled(false);
    addChild(dialog, kErrorZ, kDialogTag);
}
