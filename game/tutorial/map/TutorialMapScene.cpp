/*
 * Runs the map as a tutorial: it puts the tutorial's tab menu in place, locks the map and starts
 * one lesson at a time. The player's tutorial flag picks the party or the powerup lesson; for
 * other flags the next pending story decides, and with no story left the scene gives way to the
 * home scene. Script events, notifications and nextTutoiralPart move a lesson through its steps,
 * largely by placing one finger. A finished story is reported to the server, and the answer starts
 * the search for the next.
 */
#include "game/tutorial/map/TutorialMapScene.h"

#include "game/app/social/GAIWrapper.h"
#include "game/battle/flow/end/BattleResultModel.h"
#include "game/collection/detail/MonsterDetailLayer.h"
#include "game/data/database/DaoHolderArms.h"
#include "game/data/database/DaoHolderMaterials.h"
#include "game/data/database/DaoMst.h"
#include "game/data/download/BackGroundDownloader.h"
#include "game/data/network/SendRecvManager.h"
#include "game/data/player/UserModel.h"
#include "game/home/map/MapLayer.h"
#include "game/home/options/OptionDialogLayer.h"
#include "game/home/shell/HeaderLayer.h"
#include "game/home/shell/TabMenuItemLayer.h"
#include "game/home/title/TutorialFlag.h"
#include "game/script/player/ScriptPlayer.h"
#include "game/script/player/ScriptPlayerManager.h"
#include "game/script/story/StoryHandler.h"
#include "game/script/story/StorySelector.h"
#include "game/script/story/StoryUtil.h"
#include "game/shop/events/EventLayer.h"
#include "game/tutorial/map/TutorialTabMenuLayer.h"
#include "game/tutorial/swords/TutorialArmsSelectionScene.h"
#include "game/tutorial/widgets/FingerPointerSprite.h"
#include "game/ui/dialogs/DialogLayer.h"
#include "game/ui/text/StringUtil.h"

using namespace engine;

namespace {

// A z-order counts only among children of one parent. The script depths apply on the scene and
// kFingerZ inside a tab or menu item, so the two do not compete.
enum Depth {
    kPartyScriptZ = 999999999,
    kLessonScriptZ = 999999,
    kStoryScriptZ = 99999,
    kFingerZ = 99999999,
    kRaisedTabZ = 99999,
};

constexpr int kTutorialSword = 101;
constexpr int kSwordLessonLevel = 2;
constexpr float kBackdropScale = 2;
constexpr Color3 kBackdropTint{128, 128, 128};

constexpr char kPartyScript[] = "Scenario/script/Demo_Tutorial_3.plist";
constexpr char kPowerupScript[] = "Scenario/script/Demo_Tutorial_5.plist";
constexpr char kEvolutionScript[] = "Scenario/script/Demo_Tutorial_6.plist";

// What the lesson screens post.
constexpr char kMaterialFinish[] = "MATERIAL_FINISH";
constexpr char kSwordFinish[] = "SWORD_FINISH";
constexpr char kEvolutionSent[] = "EVOLUTION_SEND_FINISH_FLAG";
constexpr char kEvolutionFinish[] = "EVOLUTION_FINISH";
constexpr char kArmsSelectionFinish[] = "ARMS_SELECTION_FINISH";

// A story type listed here is handed to startStoryLesson, which needs a branch for it. A type left
// out has its script played and is then reported as finished.
constexpr const char* kStoryLessons[] = {TutorialMapScene::kFarmIntroLesson, TutorialMapScene::kFarmUnlockLesson,
                                         TutorialMapScene::kSwordListLesson, TutorialMapScene::kSupportFarmLesson,
                                         TutorialMapScene::kEvolutionLesson, TutorialMapScene::kArmsSelectionLesson};

// Read afresh on each call, so a flag that changes while the scene stands leads to another branch
// the next time.
int tutorialFlag() {
    return StringUtil::toInt(UserModel::getInstance()->getTutorial_flg());
}

StoryHandler* findLesson() {
    return StorySelector::create()->StoryCheckAndRead(TutorialMapScene::kHostClass);
}

bool isStoryLesson(const std::string& lesson) {
    return std::ranges::any_of(kStoryLessons, [&](const char* name) { return lesson == name; });
}

}  // namespace

Scene* TutorialMapScene::scene(BattleResultModel* result) {
    GAISupport::GAIWrapper::sendView("Map");
    return Scene::createWith(create(result));
}

bool TutorialMapScene::checkTutorialStory() {
    return findLesson() != nullptr;
}

TutorialMapScene::TutorialMapScene() = default;

TutorialMapScene::~TutorialMapScene() {
    // The observers are bound to this scene, so a notification posted after its end must not find
    // them still registered.
    for (const char* name : {kMaterialFinish, kSwordFinish, kEvolutionSent, kEvolutionFinish, kArmsSelectionFinish}) {
        notifications().removeObserver(this, name);
    }
}

bool TutorialMapScene::init(BattleResultModel* result) {
    if (!MapScene::init(result)) return false;
    windowSize_ = winSize();
    windowCenter_ = winCenter();
    result_ = result;

    // Past Finished the map itself is not needed: loading stops and a still picture takes the
    // place of the scroll view. A flag equal to Finished keeps the map.
    if (tutorialFlag() > TutorialFlag::Finished) {
        mapLayer->stopMapTileLoading();
        BackGroundDownloader::getInstance()->stop();
        scrollView->setVisible(false);
        addBackdrop();
    }
    for (Layer* layer : {static_cast<Layer*>(mapLayer), static_cast<Layer*>(header), static_cast<Layer*>(eventLayer)}) {
        if (!layer) continue;
        layer->setTouchEnabled(false);
        layer->setKeypadEnabled(false);
    }

    // The tutorial's own menu stands in the home menu's place.
    if (tabMenu && tabMenu->getParent()) tabMenu->removeFromParentAndCleanup(false);
    tutorialMenu_ = TutorialTabMenuLayer::getInstance();
    // The inherited pointer is redirected too, so that base code working through tabMenu reaches
    // the tutorial's menu.
    tabMenu = tutorialMenu_;
    tutorialMenu_->init();
    tutorialMenu_->setVisible(true);
    // The menu is a shared instance and may still hang on an earlier scene, while a node can have
    // just one parent. It is detached without cleanup because it goes straight back into use.
    if (tutorialMenu_->getParent()) tutorialMenu_->removeFromParentAndCleanup(false);
    addChild(tutorialMenu_, kHeaderZ);
    tutorialMenu_->setEnableAllTabMenu(false);
    tutorialMenu_->setVisibleSettingMenu(true);
    setEnableSideLayer(false);
    setEnableMapIcon(false, true);

    // Has no effect unless showNews has already run; battleResultProc makes the same check again
    // later.
    tutorialCheck();
    return true;
}

void TutorialMapScene::addBackdrop() {
    // Each orientation has its own picture, so a rotation replaces the sprite instead of moving
    // it.
    if (backdrop_) backdrop_->removeFromParent();
    backdrop_ = Sprite::create(isWindowLandscape() ? "stateless/Tutorial/TutorialMap_LandScape.png"
                                                   : "stateless/Tutorial/TutorialMap_Portrait.png");
    if (!backdrop_) return;
    backdrop_->setScale(kBackdropScale);
    backdrop_->setColor(kBackdropTint);
    backdrop_->setPosition(winCenter());
    // Takes the depth of the background, if there is one, so that it stays beneath the scene's
    // other layers.
    addChild(backdrop_, background ? background->getZOrder() : kBackgroundZ);
}

void TutorialMapScene::setPortraitLayout() {
    MapScene::setPortraitLayout();
    if (tutorialMenu_) tutorialMenu_->setVisibleSettingMenu(false);
    // backdrop_ is still null when the base lays out during its own init, or when the flag called
    // for no backdrop; in both cases none is made here.
    if (backdrop_) addBackdrop();
}

void TutorialMapScene::setLandscapeLayout() {
    MapScene::setLandscapeLayout();
    if (tutorialMenu_) tutorialMenu_->setVisibleSettingMenu(false);
    if (backdrop_) addBackdrop();
}

// Shows no news. It opens the gate that tutorialCheck waits behind and remembers a pending story,
// if there is one.
void TutorialMapScene::showNews() {
    newsDone_ = true;
    if (StoryHandler* story = getTutorialStory()) keepStory(story);
}

void TutorialMapScene::battleResultProc() {
    if (tutorialMenu_) tutorialMenu_->setVisible(true);
    setEnableSideLayer(false);
    // Must come before tutorialCheck, which returns at once until newsDone_ is set.
    showNews();
    tutorialCheck();
}

void TutorialMapScene::tutorialCheck() {
    if (!newsDone_) return;
    // A remembered story goes before the flag: even with a flag that would pick the party lesson,
    // the story lesson is started.
    story_ ? initStoryTutorial() : setCurrentTutoiralStatus(tutorialFlag());
}

StoryHandler* TutorialMapScene::getTutorialStory() const {
    return findLesson();
}

// The story and its id are set together here and cleared together in initStoryTutorial, so a
// report carries the id of the story being told.
void TutorialMapScene::keepStory(StoryHandler* story) {
    story_ = story;
    storyId_ = StorySelector::create()->getStoryId(story);
}

// ---- Choosing a lesson

void TutorialMapScene::setCurrentTutoiralStatus(int flag) {
    // Flags 4 and 5 have their own lessons on the map. FirstGachaLesson has nothing to do here,
    // and any other value goes on to the stories.
    switch (flag) {
        case TutorialFlag::FirstMapLesson: return setTutoiralStatusEditParty();
        case TutorialFlag::LastMapLesson: return setTutoiralStatusPowerup();
        case TutorialFlag::FirstGachaLesson: return;
        default: return initStoryTutorial();
    }
}

void TutorialMapScene::refleshTutorialStatus() {
    setCurrentTutoiralStatus(tutorialFlag());
}

// Finished stories lead back here. Each pass forgets the old story and looks for the next, so
// stories follow one another until none is pending and the scene leaves for home.
void TutorialMapScene::initStoryTutorial() {
    story_.reset();
    storyId_.clear();
    if (StoryHandler* story = findLesson()) {
        keepStory(story);
        // A listed lesson has steps of its own. For another type the script is the whole story, so
        // its end is reported directly.
        if (isStoryLesson(story->getTutorialType())) return startStoryLesson(story->getTutorialType());
        scriptCheckAndPlay();
        return;
    }
    leaveForHome();
}

void TutorialMapScene::scriptCheckAndPlay() {
    playStoryScript(true);
}

void TutorialMapScene::leaveForHome() {
    // Several paths can find that no story is left; the scene is replaced just once.
    if (std::exchange(leaving_, true)) return;
    // The home scene that follows goes on with the download.
    stopsDownloader = false;
    // Hands on whether there was a battle result, not the result itself.
    director().replaceScene(MapSceneCushionScene::scene(result_ != nullptr));
}

// With reportAtEnd the end of the script is the end of the story. Without it the script is one
// part of a longer lesson, and a later step does the reporting.
void TutorialMapScene::playStoryScript(bool reportAtEnd) {
    ScriptPlayer* player = story_ ? StorySelector::create()->readStoryScript(story_, true) : nullptr;
    // A story whose script cannot be read counts as told.
    if (!player) {
        // Reporting at once keeps the chain of stories moving, since no End event will come from a
        // player that does not exist.
        if (reportAtEnd) SendStoryFinish();
        return;
    }
    ScriptPlayerManager::getInstance()->registerScriptPlayer(storyId_, player);
    if (reportAtEnd)
        player->addEventCallback(SP_PLAYER_EVENT::End, bind(this, [this](const Value&) { SendStoryFinish(); }));
    addChild(player, kStoryScriptZ);
    lessonPlayer_ = player;
}

// Returns a player that is already playing. It comes from the manager by script name and may
// already have a parent, so the callers add it to the scene only when it has none.
ScriptPlayer* TutorialMapScene::setUpLessonPlayer(const std::string& script) {
    ScriptPlayer* player = ScriptPlayerManager::getInstance()->getScriptPlayer(script);
    player->setAssetPathDirectory("Scenario/defs/");
    player->setSceneFile("Scenario/Demo_Shared/DemoScene_PL.ccbi", "Scenario/Demo_Shared/DemoScene_LS.ccbi");
    player->isRotatable(true);
    // The scene is built for the current orientation before playScript, so the script has a stage
    // when it starts.
    player->buildScene(isWindowLandscape() ? DEVICE_ORIENTATION::Landscape : DEVICE_ORIENTATION::Portrait);
    player->playScript(script);
    lessonPlayer_ = player;
    return player;
}

// Locks the tabs along with the map. A lesson that needs a tab must call this first and pointAtTab
// afterwards, or its one open tab would be locked again.
void TutorialMapScene::freezeMap() {
    if (tutorialMenu_) tutorialMenu_->setEnableAllTabMenu(false);
    setScrollViewEnable(false);
    setEnableSideLayer(false);
    setEnableMapIcon(false, true);
    setEnableAnimation(false);
}

// ---- Reporting a story

void TutorialMapScene::SendStoryFinish() {
    sendStoryStatus(true);
}

void TutorialMapScene::SendStoryFinishToContinue() {
    sendStoryStatus(false);
}

void TutorialMapScene::sendStoryStatus(bool continueAfterReply) {
    // Applies to requests still open as well. A later call with true makes the answer to an
    // earlier silent report go on to the next story.
    continueAfterReply_ = continueAfterReply;
    // Without an id there is nothing to report, but a caller that wants to go on still does so
    // without a server round trip.
    if (storyId_.empty()) {
        if (continueAfterReply_) initStoryTutorial();
        return;
    }
    // Copied into the callback, because storyId_ may be cleared or belong to another story by the
    // time the answer arrives.
    const int sent = StringUtil::toInt(storyId_);
    ++statusRequests_;
    StoryUtil::requestUpdateStoryStatus(this, sent, StoryUtil::kStatusSeen,
                                        bind(this, [this, sent](int code, TransferDataModel* reply) {
                                            // Lowered before RecvStoryFinish, which tests for
                                            // zero. With two requests open, the first answer
                                            // leaves 1 and waits, and the second leaves 0 and goes
                                            // on.
                                            --statusRequests_;
                                            // A failed answer leaves the user data as it was but
                                            // still counts as an answer, so the lesson does not
                                            // hang on it.
                                            if (code == ResultCode::Success) {
                                                StoryUtil::applyStoryUpdate(sent, reply, UserModel::getInstance());
                                            }
                                            RecvStoryFinish(code, reply);
                                        }));
}

void TutorialMapScene::RecvStoryFinish(int, TransferDataModel*) {
    // Only the last answer of several goes on, once.
    if (continueAfterReply_ && statusRequests_ == 0) initStoryTutorial();
}

// ---- The steps

void TutorialMapScene::nextTutoiralPart(int step) {
    switch (tutorialFlag()) {
        case TutorialFlag::LastMapLesson: return nextTutoiralGrimoirePowerupPart(step);
        case TutorialFlag::FirstMapLesson: return nextTutoiralGrimoirePartyPart(step);
        case TutorialFlag::FirstGachaLesson: return;
        default: return nextStoryTutoiralPart(step);
    }
}

void TutorialMapScene::nextStoryTutoiralPart(int step) {
    const std::string lesson = story_ ? story_->getTutorialType() : std::string();
    // Raised before use, so the first call after the lesson starts is step 1.
    if (lesson == kFarmUnlockLesson) return nextTutorialStatusFarmOpen(++villageCounter_);
    if (lesson == kSwordListLesson) return nextTutorialSwordListPart(++swordListCounter_);
    if (lesson == kEvolutionLesson) return nextTutorialGrimoireEvolutionPart(step);
}

// Jumps straight to the closing step of the running lesson, however far its counter has come. With
// no story the name is empty and nothing matches.
void TutorialMapScene::finishStoryTutorialPart() {
    const std::string lesson = story_ ? story_->getTutorialType() : std::string();
    if (lesson == kFarmUnlockLesson) return nextTutorialStatusFarmOpen(6);
    // 5 has no case of its own in nextTutorialSwordListPart and so lands in the default branch,
    // which closes the lesson.
    if (lesson == kSwordListLesson) return nextTutorialSwordListPart(5);
    if (lesson == kSupportFarmLesson) return SendStoryFinish();
    if (lesson == kEvolutionLesson) return nextTutorialGrimoireEvolutionPart(3);
    if (lesson == kArmsSelectionLesson) return nextTutorialArmsSelectionPart(1);
}

void TutorialMapScene::stopObserving(const char* name) {
    notifications().removeObserver(this, name);
}

// ---- Fingers

void TutorialMapScene::removeFinger() {
    // The member is emptied before the removal, so that it does not go on naming a finger that has
    // left its parent.
    if (finger_) std::exchange(finger_, nullptr)->removeFromParent();
}

void TutorialMapScene::pointAtTab(Node* tab, bool enable, Point anchor) {
    removeFinger();
    // The whole menu is locked first; then the tab pointed at is opened again if enable is set,
    // which leaves the player a single way on.
    if (tutorialMenu_) tutorialMenu_->setEnableAllTabMenu(false);
    if (!tab) return;
    finger_ = FingerPointerSprite::create();
    finger_->setAnchorPoint(anchor);
    tab->addChild(finger_, kFingerZ);
    // The menu has two kinds of tab, and each needs its own call to enable it and its own offset
    // for the finger.
    if (auto* sheetTab = dynamic_cast<TabMenuItemLayer*>(tab)) {
        sheetTab->setEnabled(enable);
        finger_->setPosition({-100, 0});
    } else if (auto* item = dynamic_cast<MenuItem*>(tab)) {
        item->setEnabled(enable);
        finger_->setPosition(Point{});
    }
    // Its parent holds the tab's place among the others.
    Node* holder = dynamic_cast<MenuItem*>(tab) ? tab->getParent() : tab;
    // The finger's depth counts only inside its tab, so the tab itself has to rise above its
    // neighbours or they could cover the finger.
    if (holder) holder->setZOrder(kRaisedTabZ);
}

void TutorialMapScene::pointAtItem(Node* item, Point anchor, Point place) {
    // Comes before the null test, so a missing item still clears the finger of the previous step.
    removeFinger();
    if (!item) return;
    finger_ = FingerPointerSprite::create();
    finger_->setAnchorPoint(anchor);
    finger_->setPosition(place);
    item->addChild(finger_, kFingerZ);
}

void TutorialMapScene::setFingerPointToGrimoireMenu(bool enable) {
    // Without a menu the tab is null, and pointAtTab then does no more than remove the old finger.
    pointAtTab(tutorialMenu_ ? tutorialMenu_->getGrimoireTabMenu() : nullptr, enable, {0, 0.5f});
}

void TutorialMapScene::setFingerPointToMyhomeMenu(bool enable) {
    pointAtTab(tutorialMenu_ ? tutorialMenu_->getVillageTabMenu() : nullptr, enable, {0.5f, 0});
}

// ---- Flag 4: the party

void TutorialMapScene::setTutoiralStatusEditParty() {
    partyCounter_ = 0;
    ScriptPlayer* player = setUpLessonPlayer(kPartyScript);
    player->addEventCallback(SP_PLAYER_EVENT::End, bind(this, [this](const Value&) { pagingTappedEditParty(); }));
    if (!player->getParent()) addChild(player, kPartyScriptZ);
    if (tutorialMenu_) tutorialMenu_->setEnableAllTabMenu(false);
}

void TutorialMapScene::pagingTappedEditParty() {
    // The finger is placed on the first End alone; the counter starts again at 0 whenever the
    // lesson is set up.
    if (partyCounter_++ == 0) setFingerPointToGrimoireMenu(true);
}

void TutorialMapScene::nextTutoiralGrimoirePartyPart(int step) {
    if (step == 1) {
        Node* item = tutorialMenu_ ? tutorialMenu_->getPartyMenuItem() : nullptr;
        const Size size = item ? item->getContentSize() : Size{};
        // The offset scales with the item. One of 200 by 100 gives x = 0.2 * 200 - 60 = -20 and y
        // = 0.6 * 100 = 60, a little outside the left edge and above the middle.
        pointAtItem(item, {0, 0.5f}, {0.2f * size.width - 60, 0.6f * size.height});
    } else if (step == 2) {
        forgetFinger();
    }
}

// ---- Flag 5: the powerup

void TutorialMapScene::setTutoiralStatusPowerup() {
    powerupCounter_ = 0;
    ScriptPlayer* player = setUpLessonPlayer(kPowerupScript);
    player->addEventCallback(SP_PLAYER_EVENT::Call,
                             bind(this, [this](const Value&) { nextTutorialGrimoirePowerup(); }));
    if (!player->getParent()) addChild(player, kLessonScriptZ);
    if (tutorialMenu_) tutorialMenu_->setEnableAllTabMenu(false);
}

void TutorialMapScene::nextTutorialGrimoirePowerup() {
    // Script Calls are numbered from 1 by this counter. nextTutoiralPart reaches the same steps
    // with a number from its caller and leaves the counter alone.
    nextTutoiralGrimoirePowerupPart(++powerupCounter_);
}

void TutorialMapScene::nextTutoiralGrimoirePowerupPart(int step) {
    if (step == 1) {
        setFingerPointToGrimoireMenu(true);
    } else if (step == 2) {
        Node* item = tutorialMenu_ ? tutorialMenu_->getPowerupMenuItem() : nullptr;
        const Size size = item ? item->getContentSize() : Size{};
        pointAtItem(item, {0, 0.5f}, {0.2f * size.width - 60, 0.6f * size.height});
    } else if (step == 3) {
        forgetFinger();
    }
}

// ---- The story lessons

void TutorialMapScene::startStoryLesson(const std::string& lesson) {
    // These two lessons have no steps for the player: the map is frozen, the script plays, and its
    // end reports the story.
    if (lesson == kFarmIntroLesson || lesson == kSupportFarmLesson) {
        swordListCounter_ = 0;
        freezeMap();
        playStoryScript(true);
    } else if (lesson == kFarmUnlockLesson) {
        villageCounter_ = 0;
        // Removed before it is added, so that starting the lesson again does not register it twice
        // and finish it twice on one notification.
        notifications().removeObserver(this, kMaterialFinish);
        notifications().addObserver(kMaterialFinish, bind(this, &TutorialMapScene::finishStoryTutorialPart));
        freezeMap();
        // The finger comes before the script here: the script waits for step 1, which
        // nextTutorialStatusFarmOpen gets from the first nextTutoiralPart call.
        setFingerPointToMyhomeMenu(true);
    } else if (lesson == kSwordListLesson) {
        swordListCounter_ = 0;
        notifications().removeObserver(this, kSwordFinish);
        notifications().addObserver(kSwordFinish, bind(this, &TutorialMapScene::finishStoryTutorialPart));
        // The lesson needs a sword that has not been raised yet and the materials to raise it; if
        // either is missing it is skipped.
        if (!checkTutorialSwordStatus() || !readyTutorialPowerupSwordToMaterial()) {
            // Nothing to show: the lesson is over before it starts.
            swordListCounter_ = 5;
            // The call raises the counter from 5 to 6, which takes the default branch of
            // nextTutorialSwordListPart: the story is reported and the observer removed. As an
            // action it runs apart from the search that started this lesson.
            runAction(call(bind(this, [this] { nextStoryTutoiralPart(0); })));
            return;
        }
        freezeMap();
        // The end of this script is not the end of the lesson; SWORD_FINISH is what closes and
        // reports it.
        playStoryScript(false);
        if (lessonPlayer_) {
            // Each Call raises swordListCounter_ by one, just as nextTutoiralPart does, so script
            // and screens share one sequence of steps.
            lessonPlayer_->addEventCallback(SP_PLAYER_EVENT::Call,
                                            bind(this, [this](const Value&) { nextStoryTutoiralPart(0); }));
        }
    } else if (lesson == kEvolutionLesson) {
        evolutionCounter_ = 0;
        ScriptPlayer* player = setUpLessonPlayer(kEvolutionScript);
        player->addEventCallback(SP_PLAYER_EVENT::Call, bind(this, [this](const Value&) {
                                     if (evolutionCounter_++ == 0) setFingerPointToGrimoireMenu(true);
                                 }));
        // The end of the script and EVOLUTION_FINISH both lead to step 3, so whichever comes first
        // closes the lesson.
        player->addEventCallback(SP_PLAYER_EVENT::End, bind(this, [this](const Value&) { finishStoryTutorialPart(); }));
        if (!player->getParent()) addChild(player, kLessonScriptZ);
        freezeMap();
        notifications().removeObserver(this, kEvolutionSent);
        notifications().removeObserver(this, kEvolutionFinish);
        // Reports the story while the lesson is still running, and so does not go on to the next
        // one when the answer comes.
        notifications().addObserver(kEvolutionSent, bind(this, &TutorialMapScene::SendStoryFinishToContinue));
        notifications().addObserver(kEvolutionFinish, bind(this, &TutorialMapScene::finishStoryTutorialPart));
    } else if (lesson == kArmsSelectionLesson) {
        notifications().removeObserver(this, kArmsSelectionFinish);
        notifications().addObserver(kArmsSelectionFinish, bind(this, &TutorialMapScene::finishStoryTutorialPart));
        // Left to the scheduler, so that the new scene is pushed after this call and its callers
        // have returned.
        scheduleOnce(bind(this, [this](float) { gotoTutorialArmsSelectionScene(); }));
    }
}

// Counted steps 2 to 5 pass without effect. Step 6 comes from MATERIAL_FINISH by way of
// finishStoryTutorialPart, or from a sixth counted call.
void TutorialMapScene::nextTutorialStatusFarmOpen(int step) {
    if (step == 1) {
        removeFinger();
        if (tutorialMenu_) tutorialMenu_->setEnableAllTabMenu(false);
        playStoryScript(false);
    } else if (step == 6) {
        removeFinger();
        SendStoryFinish();
        stopObserving(kMaterialFinish);
    }
}

void TutorialMapScene::nextTutorialSwordListPart(int step) {
    switch (step) {
        case 1: return setFingerPointToGrimoireMenu(true);
        case 2: {
            Node* item = tutorialMenu_ ? tutorialMenu_->getSwordListMenuItem() : nullptr;
            const Size size = item ? item->getContentSize() : Size{};
            // Centred on the item's left edge and scaled with its height: an item 100 high puts
            // the finger at (0, 60).
            return pointAtItem(item, {0.5f, 0.5f}, {0, 0.6f * size.height});
        }
        case 3:
        case 4: return forgetFinger();
        // Takes 5 from SWORD_FINISH and 6 from a lesson skipped at the start, as well as any later
        // count.
        default:
            removeFinger();
            SendStoryFinish();
            stopObserving(kSwordFinish);
    }
}

void TutorialMapScene::nextTutorialGrimoireEvolutionPart(int step) {
    if (step == 1) {
        Node* item = tutorialMenu_ ? tutorialMenu_->getEvolutionMenuItem() : nullptr;
        const Size size = item ? item->getContentSize() : Size{};
        pointAtItem(item, {0, 0.5f}, {0.2f * size.width - 60, 0.6f * size.height});
    } else if (step == 2) {
        forgetFinger();
    } else if (step == 3) {
        stopObserving(kEvolutionSent);
        stopObserving(kEvolutionFinish);
        // The story is still pending until its status is answered; the answer looks for the next one.
        if (statusRequests_ > 0) {
            // The report sent during the lesson left this flag false. Once it is true, the open
            // answer starts the next story from RecvStoryFinish.
            continueAfterReply_ = true;
            return;
        }
        // No request is open, so no answer will come to carry the lesson on, and the search starts
        // here.
        initStoryTutorial();
    }
}

void TutorialMapScene::nextTutorialArmsSelectionPart(int) {
    stopObserving(kArmsSelectionFinish);
    SendStoryFinish();
}

void TutorialMapScene::gotoTutorialArmsSelectionScene() {
    // Pushed rather than replaced, so this scene stays underneath and can still receive
    // ARMS_SELECTION_FINISH.
    director().pushScene(TutorialArmsSelectionScene::scene());
}

// ---- The sword lesson's conditions

bool TutorialMapScene::checkTutorialSwordStatus() {
    DaoHolderArms* arms = DaoHolderArms::create();
    if (!arms) return true;
    for (const auto& sword : arms->getHolderArms()) {
        // One copy at another level is enough: with copies at levels 1 and 2 the lesson is
        // skipped.
        if (sword->arm_id == kTutorialSword && sword->level != 1) return false;
    }
    return true;
}

// Compares the materials listed for the lesson's sword and level with those the player holds.
// Every listed row needs its match; one without a match makes the answer false.
bool TutorialMapScene::readyTutorialPowerupSwordToMaterial() {
    DaoMst* master = DaoMst::create();
    if (!master) return false;
    const auto needed = master->getArmsEvolutionJoinMaterialData(kTutorialSword, kSwordLessonLevel);
    // With no rows the loop at the end would find nothing missing and answer true, so an empty
    // list is refused here.
    if (needed.empty()) return false;
    std::vector<int> ids;
    for (const auto& row : needed) ids.push_back(row->material_id);
    DaoHolderMaterials* materials = DaoHolderMaterials::create();
    if (!materials) return false;
    // One query fetches the holdings for all the ids, and the rows are then matched in memory.
    const auto owned = materials->getHolderMaterialsInMaterialId(ids);
    for (const auto& row : needed) {
        const auto found = std::ranges::find_if(owned, [&](const auto& material) {
            return material->material_id == row->material_id && material->count == row->material_count;
        });
        if (found == owned.end()) return false;
    }
    return true;
}

// ---- Keys

void TutorialMapScene::keyBackClicked() {
    for (Node* child : getChildren()) {
        // Returns at once, so the same press does not also reach a dialog behind the detail.
        if (auto* detail = dynamic_cast<MonsterDetailLayer*>(child)) return detail->keyBackClicked();
    }
    bool handled = false;
    if (Node* parent = getParent()) {
        // Option dialogs are looked for beside this scene, under its parent, and not among its own
        // children.
        for (Node* child : parent->getChildren()) {
            if (auto* options = dynamic_cast<OptionDialogLayer*>(child)) {
                options->keyBackClicked();
                handled = true;
            }
        }
    }
    // Passed on only when no option dialog took the key, so one press does not act on two dialogs.
    if (!handled) DialogLayer::passBackKeyToTopDialog();
}
