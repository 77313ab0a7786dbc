/*
 * Builds the sound options of a battle and settles what becomes of the volumes when the player
 * leaves. The sliders write straight into `AudioManager`; OK saves those values, while the back
 * key and `onRemoved` drop them. Each of these ways out ends in the virtual `close`.
 * `BattleOptionLayer` keeps the controls and replaces only `layOut` and `close`, so that it lies
 * over a picture of the battle and gives the pause menu its place back.
 */
#include "game/battle/flow/end/BattleOptionLayer.h"

#include "game/battle/flow/BattleManager.h"
#include "game/ui/audio/AudioManager.h"
#include "game/ui/buttons/ButtonMenu.h"
#include "game/ui/labels/LabelFactory.h"
#include "game/ui/text/LocalizedString.h"
#include "game/ui/widgets/SpriteUtil.h"

using namespace engine;

namespace {

enum Depth { kBackgroundZ = -1, kModalZ = 0, kBoardZ = 10, kCaptionZ = 20, kSliderZ = 30, kButtonZ = 99 };

constexpr Size kBoardSize{560, 345};
constexpr int kControlPriority = -132;
constexpr float kCaptionX = -190;
/// Everything stands this much lower in landscape.
constexpr float kLandscapeDrop = 50;

}  // namespace

void BaseBattleOptionLayer::initialize() {
    AudioManager* sound = AudioManager::getInstance();
    // Comes before the sliders, which take their starting values from `AudioManager`.
    sound->readMusicOption();
    setHeadline("HlSettingOption.png");

    // An item without a picture or a callback. `initPosition` stretches it over the window, so
    // that it takes the touches that miss the controls.
    modalItem_ = MenuItem::create();
    Menu* modalMenu = Menu::create(modalItem_);
    // Behind the headline's Back button, which comes first, and ahead of all that lies under the options.
    modalMenu->setTouchPriority(Menu::kTouchPriority);
    addPinned(modalMenu, kModalZ, fromCenter(), fromCenter(0, -kLandscapeDrop));
    addPinned(SpriteUtil::createScalableSprite(FrameType::BBlack, kBoardSize), kBoardZ, fromCenter(),
              fromCenter(0, -kLandscapeDrop));

    addCaption("WORD_BGM", 105, 60);
    addSlider(sound->getVolumeBGM(),
              bind(this, [](Slider* slider) { AudioManager::getInstance()->setVolumeBGM(slider->getValue()); }), 64,
              14);
    addCaption("WORD_SE", 11, -34);
    addSlider(sound->getVolumeSE(),
              bind(this, [](Slider* slider) { AudioManager::getInstance()->setVolumeSE(slider->getValue()); }), -32,
              -82);
    ButtonMenu* ok =
        ButtonMenu::create("Button/OK.png", {160, 60}, bind(this, &BaseBattleOptionLayer::btnDecisionCallback));
    ok->setTouchPriority(kControlPriority);
    addPinned(ok, kButtonZ, fromCenter(0, -96), fromCenter(0, -146));

    portraitBackground_ = add(Sprite::create("stateless/Base/Background.jpg"), {}, kBackgroundZ);
    landscapeBackground_ = add(Sprite::create("stateless/Base/BackgroundLS.jpg"), {}, kBackgroundZ);
}

// Both heights count from the centre of the window. The left anchor lets captions of different
// lengths begin at the same x.
void BaseBattleOptionLayer::addCaption(const char* key, float portraitY, float landscapeY) {
    addPinned(LabelFactory::create(CCLocalizedString(key), 27), kCaptionZ, fromCenter(kCaptionX, portraitY),
              fromCenter(kCaptionX, landscapeY))
        ->setAnchorPoint(anchor::Left);
}

void BaseBattleOptionLayer::addSlider(float volume, Callback<void(Slider*)> changed, float portraitY,
                                      float landscapeY) {
    Slider* slider =
        Slider::create("extensions/sliderTrack.png", "extensions/sliderProgress.png", "extensions/sliderThumb.png");
    if (!slider) return;
    // Set before the callback is attached, so that the starting value cannot be reported as a
    // change.
    slider->setValue(volume);
    slider->setScale(0.75f);
    slider->setTouchPriority(kControlPriority);
    slider->setValueChangedCallback(std::move(changed));
    addPinned(slider, kSliderZ, fromCenter(0, portraitY), fromCenter(0, landscapeY));
}

void BaseBattleOptionLayer::initPosition() {
    if (modalItem_) modalItem_->setContentSize(winSize());
    ZQCommonLayer::initPosition();
}

void BaseBattleOptionLayer::layOut() {
    const bool landscape = isWindowLandscape();
    for (auto [background, shown] : {std::pair{portraitBackground_, !landscape}, {landscapeBackground_, landscape}}) {
        // Null until `initialize` has added the backgrounds, so the layout may run earlier.
        if (!background) continue;
        background->setVisible(shown);
        background->setPosition(winCenter());
    }
}

void BaseBattleOptionLayer::dropUnsavedVolumes() {
    AudioManager* sound = AudioManager::getInstance();
    sound->reloadBGMVolume();
    sound->reloadSEVolume();
    sound->readMusicOption();
}

// The sliders have already put their values into `AudioManager`, so there is nothing to hand over
// before saving.
void BaseBattleOptionLayer::btnDecisionCallback() {
    AudioManager::getInstance()->saveMusicOption();
    close();
}

void BaseBattleOptionLayer::keyBackClicked() {
    if (ignoresBackKey()) return;
    dropUnsavedVolumes();
    close();
}

// Does the same as the back key, but without asking `ignoresBackKey`.
void BaseBattleOptionLayer::onRemoved() {
    dropUnsavedVolumes();
    close();
}

void BaseBattleOptionLayer::close() {
    setEnableMapScene(true);
    repositReplacedLayer();
    // Stays last, because the layer may be freed here.
    removeFromParent();
}

// Takes the place of the base layout. The battle is turned before its picture is taken, so that
// the picture fits the window, and the previous picture is removed, or each turn would leave one
// more behind the options.
void BattleOptionLayer::layOut() {
    if (BattleManager* running = BattleManager::GetInstance()) {
        running->turnTo(isWindowLandscape() ? SystemFlag::Landscape : SystemFlag::Portrait);
        if (backdrop_) backdrop_->removeFromParent();
        backdrop_ = add(running->CreateScreenShot(), winCenter(), kBackdropZ);
    }
    // The battle shows behind the options in place of the library.
    for (Node* background : {portraitBackground_, landscapeBackground_}) {
        if (background) background->setVisible(false);
    }
}

void BattleOptionLayer::close() {
    // What the pause menu moved aside comes back, and the options go out of sight until they are removed.
    repositReplacedLayer();
    // `BattleOptionMenuScene::keyBackClicked` hands the key only to visible options, so hiding
    // also keeps a second back key from closing these again.
    setVisible(false);
    setPositionX(getPositionX() + 10000);
    runAction(removeSelf());
}
