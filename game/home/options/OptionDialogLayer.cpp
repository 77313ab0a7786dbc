/*
 * Lets the player set the two volumes and clear the local data. The sliders write straight into
 * `AudioManager`, so a change is heard before it is saved. OK saves and closes; the back key and
 * `onRemoved` first read the stored volumes back, then close the same way. Clearing the data asks
 * first, rebuilds the local database and ends at the title.
 */
#include "game/home/options/OptionDialogLayer.h"

#include "game/data/database/DaoMst.h"
#include "game/data/database/InitLocalDB.h"
#include "game/ui/audio/AudioManager.h"
#include "game/ui/buttons/ButtonMenu.h"
#include "game/ui/labels/LabelFactory.h"
#include "game/ui/text/LocalizedString.h"
#include "game/ui/widgets/SpriteUtil.h"

using namespace engine;

namespace {

enum Depth { kModalZ = 0, kBoardZ = 10, kCaptionZ = 20, kSliderZ = 30, kButtonZ = 99 };

constexpr Size kBoardSize{560, 440}, kSeparatorSize{560, 34};
// How much lower a row sits in landscape: the slider at 129 in portrait comes to 59.
constexpr float kLandscapeDrop = 70;
constexpr float kCaptionX = -190;
constexpr int kDialogTag = 9999;

// The sliders have already changed the volumes in use, so leaving without OK has to fetch the
// stored ones again.
void dropUnsavedVolumes() {
    AudioManager* sound = AudioManager::getInstance();
    sound->reloadBGMVolume();
    sound->reloadSEVolume();
    sound->readMusicOption();
}

}  // namespace

void OptionDialogLayer::initialize() {
    AudioManager* sound = AudioManager::getInstance();
    // Must come before the sliders are made, as they take their starting values from the manager.
    sound->readMusicOption();
    setHeadline("HlSettingOption.png");
    addMenuBackground();

    // It has no action and no size yet; `initPosition` stretches it over the window.
    modalItem_ = MenuItem::create();
    Menu* modalMenu = Menu::create(modalItem_);
    // Just behind the screen's own controls.
    modalMenu->setTouchPriority(Menu::kTouchPriority + 1);
    addRow(modalMenu, 0, kModalZ);
    addRow(SpriteUtil::createScalableSprite(FrameType::BBlack, kBoardSize), 0, kBoardZ);

    addCaption("WORD_BGM", 170, 100);
    addSlider(129, sound->getVolumeBGM(), bind(this, &OptionDialogLayer::volumeBGMChanged));
    addCaption("WORD_SE", 76, 11);
    addSlider(33, sound->getVolumeSE(), bind(this, &OptionDialogLayer::volumeSEChanged));

    addRow(ButtonMenu::create("Button/OK.png", {160, 60}, bind(this, &OptionDialogLayer::btnDecisionCallback)), -30,
           kButtonZ);
    addRow(SpriteUtil::createScalableSprite(FrameType::ABorder, kSeparatorSize), -80, kButtonZ);
    addRow(ButtonMenu::create("Button/CacheClear.png", {320, 60}, bind(this, &OptionDialogLayer::btnCacheClearCallback),
                              BUTTON_TYPE::RedFrame),
           -140, kButtonZ);
}

void OptionDialogLayer::addRow(Node* node, float y, int zOrder) {
    addPinned(node, zOrder, fromCenter(0, y), fromCenter(0, y - kLandscapeDrop));
}

// Captions bring both heights themselves because their drop is not always that of `addRow`:
// "WORD_SE" goes from 76 to 11, which is 65 and not 70. The left anchor lets captions of different
// widths begin at the same x.
void OptionDialogLayer::addCaption(const std::string& key, float portraitY, float landscapeY) {
    addPinned(LabelFactory::create(CCLocalizedString(key), 27), kCaptionZ, fromCenter(kCaptionX, portraitY),
              fromCenter(kCaptionX, landscapeY))
        ->setAnchorPoint(anchor::Left);
}

void OptionDialogLayer::addSlider(float y, float volume, Callback<void(Slider*)> changed) {
    Slider* slider =
        Slider::create("extensions/sliderTrack.png", "extensions/sliderProgress.png", "extensions/sliderThumb.png");
    // Without a slider the row is simply left out, and the rest of the dialog still works.
    if (!slider) return;
    // Set before the callback is attached, so the starting value is not reported as a change by
    // the player.
    slider->setValue(volume);
    slider->setScale(0.75f);
    slider->setTouchPriority(Menu::kTouchPriority);
    slider->setValueChangedCallback(std::move(changed));
    addRow(slider, y, kSliderZ);
}

void OptionDialogLayer::initPosition() {
    // Needs `modalItem_`, so `initialize` must have run before.
    modalItem_->setContentSize(winSize());
    ZQCommonLayer::initPosition();
}

void OptionDialogLayer::volumeBGMChanged(Slider* slider) {
    AudioManager::getInstance()->setVolumeBGM(slider->getValue());
}

void OptionDialogLayer::volumeSEChanged(Slider* slider) {
    AudioManager::getInstance()->setVolumeSE(slider->getValue());
}

void OptionDialogLayer::btnDecisionCallback() {
    // Goes to `close` directly and not through `onRemoved`, which would read the volumes back.
    AudioManager::getInstance()->saveMusicOption();
    close();
}

void OptionDialogLayer::keyBackClicked() {
    // Tested first, so that an ignored key neither closes the dialog nor drops the volumes.
    if (ignoresBackKey()) return;
    ZQCommonLayer::keyBackClicked();
    onRemoved();
}

void OptionDialogLayer::onRemoved() {
    dropUnsavedVolumes();
    close();
}

// The removal comes last because it may destroy this object; the home scene and the replaced layer
// are restored while it surely exists.
void OptionDialogLayer::close() {
    setEnableMapScene(true);
    repositReplacedLayer();
    removeFromParent();
}

void OptionDialogLayer::btnCacheClearCallback() {
    // Nothing is cleared until the player says yes; the empty callback means that no has no effect
    // here.
    showModalYesNo(CCLocalizedString("MESSAGE_CACHE_CLEAR_CONFIRM"),
                   bind(this, &OptionDialogLayer::onYesNoCacheClearCallback), {}, {.tag = kDialogTag});
}

// The same message follows whether or not the rebuild succeeded, and its callback leads to the
// title.
void OptionDialogLayer::onYesNoCacheClearCallback() {
    DBInitialize::InitLocalDB builder;
    builder.init();
    // In place of a database that lacks tables, the title installs the packaged one.
    if (!builder.execute()) DaoMst::resetDBFileVersion();
    showModalMessage(CCLocalizedString("MESSAGE_CACHE_CLEAR"), bind(this, &OptionDialogLayer::onCacheClearedCallback),
                     {.tag = kDialogTag});
}
