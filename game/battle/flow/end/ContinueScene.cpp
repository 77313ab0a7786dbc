/*
 * Offers a revival for crystals while a count-down runs, and returns to the battle either revived
 * or with the game over raised. Yes asks the server to heal; a shortage leads to the shop, and
 * closing the shop asks again. No asks for confirmation, and both a confirmed No and the end of
 * the count-down go to gameOver. The count-down is paused while a request, a dialog or the shop is
 * open. ended_ is set by both outcomes and keeps the count-down from resuming or a game over from
 * following a revival.
 */
#include "game/battle/flow/end/ContinueScene.h"

#include "engine/core/Saturating.h"
#include "game/app/social/GAIWrapper.h"
#include "game/battle/flow/BattleManager.h"
#include "game/battle/flow/model/BattleModel.h"
#include "game/battle/units/party/PlayerManager.h"
#include "game/data/network/LoadingLayer.h"
#include "game/data/network/NetworkManager.h"
#include "game/data/player/UserModel.h"
#include "game/shop/store/ShopLayer.h"
#include "game/ui/audio/AudioManager.h"
#include "game/ui/buttons/ButtonMenu.h"
#include "game/ui/effects/CCAnimationSprite.h"
#include "game/ui/text/LocalizedString.h"
#include "game/ui/widgets/SpriteUtil.h"

using namespace engine;

namespace {

constexpr char kFont[] = "font/Fnt_ContinueLabel.fnt";
constexpr char kCrystal[] = "stateless/Shop/ThumbnailChocolate.png";
constexpr int kTouchPriority = -127;
// The layers from back to front: frame, balance, buttons with the count-down, shop, then the
// dialogs. kIconZ orders the icons inside the box, so it does not compete with these.
constexpr int kFrameZ = 10, kCountZ = 20, kIconZ = 40, kButtonZ = 99, kShopZ = 1000;
constexpr int kDialogTag = 100, kShopDialogZ = 4999, kDialogZ = 9999;
constexpr Size kBoxSize{380, 135}, kBarSize{283, 32}, kAnswerSize{200, 62};
constexpr Size kBuyDialogSize{607, 360}, kGiveUpDialogSize{607, 408};
constexpr int kTicks = 10;

// Offsets from the window's centre, and the scale of the frame they have to match.
struct Places {
    float frameScale;
    Point countDown, crystals, no, yes;
};
constexpr Places kPortrait{1, {0, -134}, {0, 40}, {-128, -259}, {128, -259}};
// The offsets follow the smaller frame: the count-down's -134 times 0.9 gives about -121.
constexpr Places kLandscape{0.9f, {0, -121}, {0, 40}, {-128, -228}, {128, -228}};

// Gives null when the label cannot be made, so callers test the result before adding it.
LabelBMFont* continueLabel(const std::string& text, float scale, Point anchorPoint = anchor::Center) {
    LabelBMFont* label = LabelBMFont::create(text, kFont);
    if (!label) return nullptr;
    label->setScale(scale);
    label->setAnchorPoint(anchorPoint);
    return label;
}

}  // namespace

ContinueScene::~ContinueScene() {
    // Ends the observer registered in init, so the restart notice no longer reaches this scene.
    notifications().removeAllObservers(this);
}

bool ContinueScene::init() {
    if (!BattleSubLayer::init()) return false;
    notifications().addObserver(kRestartNotice, bind(this, &ContinueScene::resumeCountDown));
    enableTouch(kTouchPriority, true);
    setKeypadEnabled(true);
    if (AudioManager::getInstance()->getCanPlayBGM()) {
        // Remembers that this scene did the muting. restoreMusic leaves the volume alone
        // otherwise.
        musicMuted_ = true;
        AudioManager::getInstance()->setBackgroundMusicVolume(0);
    }
    // The content comes first, because layOut does nothing until crystals_ exists and
    // startCountDown relies on it to place the count-down.
    buildContent();
    startCountDown();
    return true;
}

void ContinueScene::buildContent() {
    // Without the frame's picture the offer still works: the balance and both buttons are children
    // of the scene, not of the frame.
    frame_ = add(Sprite::create("stateless/Battle/BattleLoseFrame.png"), winCenter(), kFrameZ);
    if (frame_) {
        const Size size = frame_->getContentSize();
        frame_->add(Sprite::create(getLocaleImagePath("Battle/BattleLose.png")), size.at(0.5f, 0.9f));
        if (auto* ask = continueLabel(localizedFormat("MESSAGE_CONTINUE_ASK1", kPrice), 0.81f)) {
            frame_->add(ask, size.at(0.5f, 0.77f));
        }
        if (auto* ask = continueLabel(CCLocalizedString("MESSAGE_CONTINUE_ASK2"), 0.81f)) {
            frame_->add(ask, size.at(0.5f, 0.71f));
        }
        Node* box = frame_->add(SpriteUtil::createScalableSprite(FrameType::ABlack, kBoxSize), size.at(0.5f, 0.59f));
        if (auto* caption = continueLabel(CCLocalizedString("MESSAGE_CONTINUE_TIMECAPTION"), 0.75f, anchor::Left)) {
            frame_->add(caption, size.at(0.3f, 0.46f));
        }
        Node* bar = box->add(SpriteUtil::createScalableSprite(FrameType::ABorder, kBarSize), kBoxSize.at(0.25f, 0.6f));
        // Anchored at its left end, the bar starts at 0.25 of the box's 380, which is 95, and its
        // 283 reach to 378, just inside the right edge.
        bar->setAnchorPoint(anchor::Left);
        if (Sprite* icon = box->add(Sprite::create(kCrystal), kBoxSize.at(0.2f, 0.5f), kIconZ)) icon->setScale(0.5f);
        // A second copy of the icon, slightly larger and blended additively, lies over the first.
        // It starts invisible, and twinkle flashes it.
        light_ = box->add(Sprite::create(kCrystal), kBoxSize.at(0.2f, 0.5f), kIconZ);
        if (light_) {
            light_->setScale(0.51f);
            light_->setBlendFunc(BlendFunc::additive());
            light_->setOpacity(0);
            twinkle();
        }
        if (auto* onHand = continueLabel(CCLocalizedString("MESSAGE_CONTINUE_ON_HAND"), 0.5f, anchor::Left)) {
            box->add(onHand, kBoxSize.at(0.33f, 0.7f));
        }
        if (auto* quantity = continueLabel(CCLocalizedString("MESSAGE_CONTINUE_QUANTITY"), 0.5f, anchor::Left)) {
            box->add(quantity, kBoxSize.at(0.7f, 0.3f));
        }
    }
    crystals_ = add(LabelTTF::create(format("%d", UserModel::getInstance()->getChoco()), "ArialRoundedMTBold", 32), {},
                    kCountZ);
    noMenu_ = add(ButtonMenu::create("Button/No.png", kAnswerSize, bind(this, &ContinueScene::noTapped)), {}, kButtonZ);
    yesMenu_ =
        add(ButtonMenu::create("Button/Yes.png", kAnswerSize, bind(this, &ContinueScene::yesTapped)), {}, kButtonZ);
    layOut();
}

void ContinueScene::setPortraitLayout() {
    BattleSubLayer::setPortraitLayout();
    layOut();
}

void ContinueScene::setLandscapeLayout() {
    BattleSubLayer::setLandscapeLayout();
    layOut();
}

// Places everything from the current window centre, so it can run again after each turn. crystals_
// marks whether the content has been built; countDown_ may be null, as it is made later and
// dropped at the end.
void ContinueScene::layOut() {
    if (!crystals_) return;
    const Places& places = byOrientation(kPortrait, kLandscape);
    const Point centre = winCenter();
    if (frame_) {
        frame_->setPosition(centre);
        frame_->setScale(places.frameScale);
    }
    if (countDown_) countDown_->setPosition(centre + places.countDown);
    crystals_->setPosition(centre + places.crystals);
    noMenu_->setPosition(centre + places.no);
    yesMenu_->setPosition(centre + places.yes);
}

// Flashes the light once, waits and calls itself again, with a new random rest each time. The rest
// lies between 1.06 and 2.96 seconds: a remainder of 7 gives 1 + 0.7 + 0.06 = 1.76. light_ must
// exist, which buildContent checks before the first call.
void ContinueScene::twinkle() {
    const float rest = 1 + static_cast<float>(lrand48() % 20) / 10 + 0.06f;
    light_->runAction(sequence(fadeIn(0.06f), fadeOut(0.06f), delay(rest), call(bind(this, &ContinueScene::twinkle))));
}

// ---- The count-down

void ContinueScene::startCountDown() {
    spriteFrameCache().addSpriteFramesWithFile("texPack/GameOver.plist", "texPack/GameOver.png");
    countDown_ = CCAnimationSprite::create("GameOver_%02d.png", 1, kTicks, 1);
    countDown_->setScale(0.5f);
    // Both callbacks are set before start: one plays a sound as a frame is entered, the other ends
    // the battle when the frames run out.
    countDown_->setCallBackEnterframe(
        this, call(bind(this, [] { AudioManager::getInstance()->playSE("sounds/DropGrimoireSE"); })));
    countDown_->setCallBack(this, call(bind(this, &ContinueScene::gameOver)));
    addChild(countDown_, kButtonZ);
    // A second layout, because the one in buildContent ran before there was a count-down to place.
    layOut();
    countDown_->start();
}

void ContinueScene::pauseCountDown() {
    if (countDown_) countDown_->pause();
}

// Also runs on the restart notice, which may come at any time; the checks make it harmless once
// the offer has ended.
void ContinueScene::resumeCountDown() {
    if (countDown_ && !ended_) countDown_->play();
}

void ContinueScene::setMenusEnabled(bool enabled) {
    for (Menu* menu : {noMenu_, yesMenu_}) menu->setEnabled(enabled);
}

// Undoes what noTapped did before its dialog: the buttons answer again and the count-down goes on.
void ContinueScene::closeDialog() {
    removeChildByTag(kDialogTag);
    setMenusEnabled(true);
    resumeCountDown();
}

// ---- Yes

void ContinueScene::yesTapped() {
    setKeypadEnabled(true);
    LoadingLayer::showLoadingLayer();
    pauseCountDown();
    fields_ = OutcomeFields::of(*battle().GetBattleModelPtr());
    Dictionary parameters = fields_.parameters();
    parameters.set("user_id", UserModel::getInstance()->getGameUserId());
    NetworkManager::send("shop/healing/", std::move(parameters), bind(this, &ContinueScene::onHealed),
                         bind(this, &ContinueScene::onNoReply));
}

void ContinueScene::onHealed(TransferDataModel* reply) {
    LoadingLayer::hideLoadingLayer();
    const int code = reply->getHeader();
    if (code == ResultCode::Success) {
        // Set before anything else, so a late end of the count-down finds the offer closed and
        // raises no game over.
        ended_ = true;
        UserModel* user = UserModel::getInstance();
        // The local balance follows the server's charge: 12 crystals become 2.
        user->setChoco(saturatingSubtract(user->getChoco(), kPrice));
        restoreMusic();
        playerManager().PlayerRevival();
        countDown_->stop();
        countDown_->removeFromParent();
        countDown_ = nullptr;
        setTouchEnabled(false);
        director().popScene();
        return;
    }
    setMenusEnabled(false);
    if (code == ResultCode::ChocoShortage) return offerShop();
    modal::showError(this, code, bind(this, &ContinueScene::resumeCountDown),
                     {.zOrder = kShopDialogZ, .tag = kDialogTag});
}

void ContinueScene::onNoReply() {
    LoadingLayer::hideLoadingLayer();
    setMenusEnabled(false);
    modal::showMessage(this, CCLocalizedString("MESSAGE_NET_DISCONNECT"), bind(this, &ContinueScene::resumeCountDown),
                       {.zOrder = kDialogZ, .tag = kDialogTag});
}

void ContinueScene::offerShop() {
    const auto answered = [this](MenuItem* button) {
        // The answer is read first, because closeDialog removes the dialog the button belongs to.
        const bool buy = button->getTag() == DialogButton::Yes;
        closeDialog();
        if (buy) openShop();
    };
    addChild(DialogLayer::createYesNoDialog(kBuyDialogSize, CCLocalizedString("MESSAGE_CONTINUE_BUY_CHOCO"),
                                            bind(this, answered)),
             kShopDialogZ, kDialogTag);
}

void ContinueScene::openShop() {
    // Needed although a dialog came before: closeDialog has just set the count-down going again.
    pauseCountDown();
    GAISupport::GAIWrapper::sendEvent("Crystal_View", "tap", "Continue");
    ShopLayer* shop = ShopLayer::create();
    // However the shop closes, the offer comes back and is taken up with the new balance.
    shop->setBackKeyShoplayerSelector(bind(this, [this] {
        shop_ = nullptr;
        for (Menu* menu : {noMenu_, yesMenu_}) menu->setVisible(true);
        crystals_->setString(format("%d", UserModel::getInstance()->getChoco()));
        // If the balance is still too small, the server answers with the shortage again and the
        // shop is offered once more.
        yesTapped();
    }));
    shop->setBuyAfterAction(ENUM_BUY_AFTER_ACTION::Leave);
    for (Menu* menu : {noMenu_, yesMenu_}) menu->setVisible(false);
    addChild(shop, kShopZ);
    shop->setEnableMapScene(false);
    shop_ = shop;
}

// ---- No, and the end

void ContinueScene::noTapped() {
    pauseCountDown();
    setMenusEnabled(false);
    const auto answered = [this](MenuItem* button) {
        // Yes leaves the dialog standing, since gameOver pops the whole scene.
        if (button->getTag() == DialogButton::Yes) return gameOver();
        closeDialog();
    };
    addChild(DialogLayer::createYesNoDialog(kGiveUpDialogSize, CCLocalizedString("MESSAGE_CONFIRM_GAMEOVER"),
                                            bind(this, answered)),
             kDialogZ, kDialogTag);
}

void ContinueScene::gameOver() {
    // The count-down's end and a confirmed No both arrive here; the first one wins, and after a
    // revival neither does anything.
    if (std::exchange(ended_, true)) return;
    setTouchEnabled(false);
    restoreMusic();
    // Raised before the pop, so the flag is already up when the battle's scene runs again.
    battle().flags().raise(SystemFlag::GameOver);
    if (countDown_) {
        countDown_->stop();
        countDown_->removeFromParent();
        countDown_ = nullptr;
    }
    director().popScene();
}

// Works once per muting: the exchange clears the flag, so further calls leave the volume as it is.
void ContinueScene::restoreMusic() {
    if (std::exchange(musicMuted_, false)) AudioManager::getInstance()->setBackgroundMusicVolume(1);
}

// Goes from the topmost thing down: a running request swallows the key, then the shop takes it,
// then an open dialog. With none of them, back counts as No, provided the buttons are enabled and
// the offer still stands.
void ContinueScene::keyBackClicked() {
    if (LoadingLayer::isShowing()) return;
    // Menu screens take no keys of their own. Coming back from the shop runs the continue again.
    if (ShopLayer* shop = shop_) return shop->keyBackClicked();
    if (DialogLayer::passBackKeyToTopDialog()) return;
    if (!ended_ && noMenu_->isEnabled()) noTapped();
}
