/*
 * Narrows the ordinary sword screens to a single path for a lesson: the list shows one row, a tap
 * on it opens the detail, the Powerup button there opens the powerup, and Yes is the answer left
 * to give. The base classes do the work, while the overrides switch controls off and hang a finger
 * on the one to touch. Script and screens take turns: entering the list and a successful powerup
 * resume the script that storyPlayer finds, and its events come back as callbacks. kFinishNotice
 * ends the lesson, and the list closes itself on hearing it.
 */
#include "game/tutorial/swords/TutorialSwordLessons.h"

#include "game/collection/sorting/Comparers.h"
#include "game/data/database/DaoHolderArms.h"
#include "game/data/network/ResultCode.h"
#include "game/script/player/ScriptPlayer.h"
#include "game/script/player/ScriptPlayerManager.h"
#include "game/script/story/StoryHandler.h"
#include "game/tutorial/lessons/LessonScript.h"
#include "game/tutorial/map/TutorialMapScene.h"
#include "game/ui/buttons/CCMenuItemSpriteWithTapSE.h"
#include "game/ui/buttons/SelectToggle.h"

using namespace engine;

namespace {

constexpr int kRowTag = 1;
// Depths count among siblings only: this one orders the finger inside its row, kLessonDetailZ the
// detail inside the list, and kRaisedButtonZ a menu or the finger on a button.
constexpr int kRowFingerZ = 10000;
constexpr int kLessonDetailZ = 100000;
constexpr int kRaisedButtonZ = 1000;
constexpr Size kAnswerSize{200, 62};

}  // namespace

namespace swordLesson {

// Climbs from the node to its map and takes the story's id from there. Null comes back when the
// node is under no tutorial map, when there is no story, or when the player is not attached to a
// parent; callers then go on without a script.
ScriptPlayer* storyPlayer(Node* node) {
    auto* map = node ? MapScene::SearchMapScene(node) : nullptr;
    auto* lessonMap = dynamic_cast<TutorialMapScene*>(map);
    const StoryHandler* story = lessonMap ? lessonMap->getTutorialStoryData() : nullptr;
    const std::string id = story ? story->getStoryId() : std::string();
    // An empty id, or a story whose script could not be read, would give a new player that plays nothing.
    ScriptPlayer* player = id.empty() ? nullptr : ScriptPlayerManager::getInstance()->getScriptPlayer(id);
    return player && player->getParent() ? player : nullptr;
}

}  // namespace swordLesson

// ---- The list

void TutorialSwordListLayer::initialize() {
    // The base goes first, so that the controls it sets up are there to be switched off.
    SwordListLayer::initialize();
    if (pageMenu) pageMenu->setEnabled(false);
    if (sortMenu) sortMenu->setEnabled(false);
    // Greyed too, so that it does not look as if it could be used.
    if (sortButton) sortButton->setEnabled(false);
}

void TutorialSwordListLayer::sortOrder(SortOrders) {
    // The lesson's sword is the first one owned, whatever order the player keeps for the list.
    const SortOrders kept = loadSortOrder(SwordComparer::kOrderKey);
    // The requested order is ignored. The player's own order is read before this call and written
    // back after it, so whatever the base saves under that key does not outlast the lesson.
    SwordListLayer::sortOrder(SortOrders::Registration);
    saveSortOrder(SwordComparer::kOrderKey, kept);
}

// The contents must be of the tutorial type: scriptCallback finds its rows by a cast to it, and
// its refreshSetContentsCells is what cuts the page down to one row.
void TutorialSwordListLayer::createSwordLayer(const RefVector<SwordModel>& pageSwords) {
    if (contents) contents->removeFromParent();
    contents = TutorialSwordContentsLayer::create();
    contents->setAnchorPoint({0, 0});
    contents->setPosition(0, 0);
    contents->setSwordArray(pageSwords);
    refreshPageMenu();
}

void TutorialSwordListLayer::setSwordListScroll() {
    SwordListLayer::setSwordListScroll();
    if (!scrollView) return;
    scrollView->setBounceable(false);
    // Without clipping, whatever reaches past the edge of the scroll view, as the finger on the
    // row may, is still drawn whole.
    scrollView->setClippingToBounds(false);
}

void TutorialSwordListLayer::onEnter() {
    SwordListLayer::onEnter();
    // The lesson has no way back; the story closes the list.
    if (backButton) backButton->setEnabled(false);
    // Removing first leaves a single registration, however often the layer is entered.
    notifications().removeObserver(this, swordLesson::kFinishNotice);
    notifications().addObserver(swordLesson::kFinishNotice, bind(this, &TutorialSwordListLayer::finishStoryCallback));
    // The notice is posted from an action and not directly, so that onEnter has returned before
    // finishStoryCallback closes the layer.
    if (swords.empty()) {
        // Nothing to teach on: the lesson is over.
        runAction(call(bind(this, [] { notifications().post(swordLesson::kFinishNotice); })));
        return;
    }
    // The callback is registered before the resume, or a Call that the script raises at once would
    // go unheard.
    if (ScriptPlayer* player = swordLesson::storyPlayer(this)) {
        player->addEventCallback(SP_PLAYER_EVENT::Call, bind(this, [this](const Value&) { scriptCallback(); }));
        lesson::resume(player);
    }
}

void TutorialSwordListLayer::onExit() {
    notifications().removeObserver(this, swordLesson::kFinishNotice);
    SwordListLayer::onExit();
}

void TutorialSwordListLayer::scriptCallback() {
    if (auto* rows = dynamic_cast<TutorialSwordContentsLayer*>(contents.get())) rows->tutorialControlStart();
}

// Dropping the observer first makes this run once per entry. A layer that is already detached has
// nothing to close, and self keeps the object alive while closeScreen takes it off its parent.
void TutorialSwordListLayer::finishStoryCallback() {
    notifications().removeObserver(this, swordLesson::kFinishNotice);
    if (!getParent()) return;
    const Ref<TutorialSwordListLayer> self = this;
    closeScreen();
}

// ---- The rows

void TutorialSwordContentsLayer::refreshSetContentsCells() {
    removeAllChildren();
    cells.clear();
    // With no sword, or no cell for it, the content keeps its width but has no height, so there is
    // nothing to scroll.
    if (swords.empty()) return setContentSize({SwordCellLayer::kSize.width, 0});
    TutorialSwordCellLayer* cell = TutorialSwordCellLayer::create(swords.front());
    if (!cell) return setContentSize({SwordCellLayer::kSize.width, 0});
    const Size size = cell->getContentSize();
    cell->setTag(kRowTag);
    cell->setAnchorPoint(anchor::Center);
    // The cell is placed by its centre, at half its own height: a row 100 high sits at y 50 and
    // exactly fills the content from 0 to 100.
    cell->setPosition(winSize().width / 2, size.height / 2);
    if (hitRect) cell->setTouchHitRect(*hitRect);
    addChild(cell);
    cells.emplace_back(cell);
    setContentSize(size);
}

void TutorialSwordContentsLayer::tutorialControlStart() {
    if (auto* row = cells.empty() ? nullptr : dynamic_cast<TutorialSwordCellLayer*>(cells.front().get())) {
        row->tutorialControlStart();
    }
}

bool TutorialSwordCellLayer::init(SwordModel* shown) {
    if (!SwordCellLayer::init(shown)) return false;
    if (lockSwitch) lockSwitch->setEnabled(false);
    return true;
}

void TutorialSwordCellLayer::onEnter() {
    SwordCellLayer::onEnter();
    pointAtRow();
}

void TutorialSwordCellLayer::setPortraitLayout() {
    SwordCellLayer::setPortraitLayout();
    pointAtRow();
}

void TutorialSwordCellLayer::setLandscapeLayout() {
    SwordCellLayer::setLandscapeLayout();
    pointAtRow();
}

// Entering and both layouts call this, so it has to bear repeating: a finger that is already there
// ends it, as does a row that has no frame yet. The test for the detail matters because
// onTouchEnded clears finger_; a turn of the screen would otherwise point at the row again.
void TutorialSwordCellLayer::pointAtRow() {
    // Not while the detail that the row opened shows.
    SwordListLayer* list = findAncestor<SwordListLayer>();
    if (!frame || finger_ || (list && list->getChildByTag(kDetailTag))) return;
    // Above the row's words, at the middle of its frame.
    FingerPointerSprite* finger = FingerPointerSprite::create();
    addChild(finger, kRowFingerZ);
    finger->setPosition(frame->getPosition());
    finger_ = finger;
}

void TutorialSwordCellLayer::onTouchEnded(const Touch& touch) {
    if (!isPressed) return;
    // The pressed state is given up before the other tests, so a drag, or a touch while the detail
    // is open, does not leave the row looking pressed.
    release();
    SwordListLayer* list = findAncestor<SwordListLayer>();
    if (!isTap(touch) || !list || list->getChildByTag(kDetailTag)) return;
    if (FingerPointerSprite* finger = finger_) finger->removeFromParent();
    finger_ = nullptr;
    auto* detail = TutorialSwordInformationDialog::create(sword, ENUM_TUTORIAL_SWORD_INFO::Powerup);
    if (detail) list->addChild(detail, kLessonDetailZ, kDetailTag);
}

// ---- The detail

bool TutorialSwordInformationDialog::init(SwordModel* shown, ENUM_TUTORIAL_SWORD_INFO type) {
    // The base's init has to come first, as initOfTutorialType reads the button states that it
    // leaves.
    if (!SwordInformationDialog::init(shown)) return false;
    initOfTutorialType(type);
    return true;
}

void TutorialSwordInformationDialog::setAllButtonEnable(bool enabled) {
    for (MenuItem* button : {static_cast<MenuItem*>(powerupButton), static_cast<MenuItem*>(overTheLimitButton),
                             static_cast<MenuItem*>(sellButton), closeButton}) {
        if (button) button->setEnabled(enabled);
    }
}

void TutorialSwordInformationDialog::initOfTutorialType(ENUM_TUTORIAL_SWORD_INFO type) {
    // The Powerup button stays off for a sword at its limit, and so the lesson cannot go on; the map starts it only
    // for a sword at its first level.
    const bool canPowerUp = powerupButton && powerupButton->isEnabled();
    const bool canBreakLimit = overTheLimitButton && overTheLimitButton->isEnabled();
    // Both states above are read before this call, which would turn them false. The close button
    // goes off too, so the player cannot back out of the step.
    setAllButtonEnable(false);
    MenuItem* allowed = nullptr;
    switch (type) {
        case ENUM_TUTORIAL_SWORD_INFO::Powerup: allowed = canPowerUp ? powerupButton : nullptr; break;
        case ENUM_TUTORIAL_SWORD_INFO::OverTheLimit: allowed = canBreakLimit ? overTheLimitButton : nullptr; break;
        case ENUM_TUTORIAL_SWORD_INFO::Sell: allowed = sellButton; break;
        default: break;
    }
    // A missing button, one that the base had switched off, or a type without a case leaves the
    // whole dialog disabled and without a finger.
    if (!allowed) return;
    allowed->setEnabled(true);
    // The finger is a child of the button, so its own depth cannot lift it over the menu's
    // siblings; the menu has to rise with it.
    if (Node* menu = allowed->getParent()) menu->setZOrder(kRaisedButtonZ);
    FingerPointerSprite* finger = FingerPointerSprite::create();
    allowed->addChild(finger, kRaisedButtonZ);
    finger_ = finger;
}

// Opens the lesson's own powerup layer, whose overrides keep to the script, for the sword of this
// dialog.
void TutorialSwordInformationDialog::onPowerUp(Node*) {
    openOverList(TutorialPowerupSwordLayer::CreateWithSwordsData(sword));
}

void TutorialSwordInformationDialog::onOverTheLimit(Node*) {
    onClose();
}

// ---- The powerup

void TutorialPowerupSwordLayer::setButtom() {
    // Builds one of three sets: an empty menu once the sword is powered up, the base's buttons
    // when a powerup is not possible, and otherwise the lesson's Yes with the finger beside a
    // disabled No. The old buttons go with their menu, so both pointers are cleared before
    // anything can return.
    if (buttonMenu) buttonMenu->removeFromParent();
    buttonMenu = nullptr;
    yesButton = noButton = nullptr;
    if (poweredUp_) {
        buttonMenu = root->add(Menu::create(), {});
        return;
    }
    if (!isCanPowerUp()) return PowerupSwordLayer::setButtom();
    buttonMenu = root->add(Menu::create(), {});
    const auto addButton = [this](const char* picture, int tag, Point place) {
        auto* button = CCMenuItemSpriteWithTapSE::createLocalized(
            picture, kAnswerSize, bind(this, &TutorialPowerupSwordLayer::tapButtonsCallBack));
        return buttonMenu->add(button, place, 0, tag);
    };
    // The buttons are 200 wide and their places 200 apart, from -100 to 100, so they meet in the
    // middle without overlapping.
    yesButton = addButton("Button/Yes.png", kYesTag, {100, 0});
    noButton = addButton("Button/No.png", kNoTag, {-100, 0});
    noButton->setEnabled(false);
    FingerPointerSprite* finger = FingerPointerSprite::create();
    yesButton->addChild(finger, kRaisedButtonZ);
    finger->setPosition(yesButton->getContentSize().center());
    finger_ = finger;
}

void TutorialPowerupSwordLayer::onEnter() {
    PowerupSwordLayer::onEnter();
    // The script closes the screen; its way back is greyed.
    if (backButton) backButton->setEnabled(false);
    // Call and End share one handler, so the screen closes whether the script signals or simply
    // runs out; leaving_ lets only the first through.
    if (ScriptPlayer* player = swordLesson::storyPlayer(this)) {
        const auto control = bind(this, [this](const Value&) { scriptControl(); });
        player->addEventCallback(SP_PLAYER_EVENT::Call, control);
        player->addEventCallback(SP_PLAYER_EVENT::End, control);
    }
}

void TutorialPowerupSwordLayer::recvPowerUp(int code, TransferDataModel* reply) {
    // The player has seen the error dialog and may ask again.
    if (code != ResultCode::Success) return;
    // Yes goes off before the base handles the reply, so a second tap cannot ask for another
    // powerup.
    if (yesButton) yesButton->setEnabled(false);
    if (FingerPointerSprite* finger = finger_) finger->removeFromParent();
    finger_ = nullptr;
    PowerupSwordLayer::recvPowerUp(code, reply);
    showPoweredUpSword();
    // Without a script there is nothing more to say.
    ScriptPlayer* player = swordLesson::storyPlayer(this);
    if (!player) return scriptControl();
    // The script goes on only after the new level is on the screen, so its words speak of what the
    // player sees.
    lesson::resume(player);
}

// Reads the sword back from the local table by its serial, so it must follow the base's
// recvPowerUp. A sword shown at level 1 with a stored row at level 5 is rebuilt; with the row
// still at 1 nothing changes and poweredUp_ stays false.
void TutorialPowerupSwordLayer::showPoweredUpSword() {
    DaoHolderArms* owned = DaoHolderArms::create();
    const DaoHolderArms::List rows = owned ? owned->getHolderArms({}, sword->seq) : DaoHolderArms::List();
    // A reply that the local tables could not follow leaves the sword as it was, under the base's error dialog.
    if (rows.empty() || rows.front()->level == sword->level) return;
    // Set ahead of the rebuild, so that a setButtom called during it makes the empty menu and not
    // a new Yes.
    poweredUp_ = true;
    // The new model goes in before the materials and the layers, which are then set up for the
    // sword at its new level.
    setSwordModel(rows.front()->convSwordModel());
    setMaterialsArray();
    can = true;
    initPowerUpMaterialsInHolder();
    setLayers();
    initPosition();
}

void TutorialPowerupSwordLayer::closeDitailLayer() {
    // The script closes the screen once it has said its words on the powerup.
    if (leaving_) PowerupSwordLayer::closeDitailLayer();
}

void TutorialPowerupSwordLayer::scriptControl() {
    // leaving_ also opens closeDitailLayer, so it has to be set before the call below.
    if (std::exchange(leaving_, true)) return;
    // The notice closes the list, which may release this layer with it, while closeDitailLayer
    // still has to run on it.
    const Ref<TutorialPowerupSwordLayer> self = this;
    notifications().post(swordLesson::kFinishNotice);
    closeDitailLayer();
}
