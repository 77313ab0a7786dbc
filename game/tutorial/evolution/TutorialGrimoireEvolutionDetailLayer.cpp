/*
 * Runs one evolution under the control of the lesson's script. The script's first Call event puts
 * a finger on the yes button, a tap there sends the evolution to the server, and the end of the
 * animation closes the detail and lets the script go on. `step_` records whether the script has
 * called yet, and the layouts use it to decide whether the finger belongs on the screen. The no
 * button, the back button and the back key are all disabled, which leaves yes as the way forward.
 */
#include "game/tutorial/evolution/TutorialGrimoireEvolutionDetailLayer.h"

#include "game/data/network/LoadingLayer.h"
#include "game/data/network/NetworkManager.h"
#include "game/data/player/UserModel.h"
#include "game/home/title/TutorialFlag.h"
#include "game/script/player/ScriptPlayer.h"
#include "game/script/story/StoryHandler.h"
#include "game/tutorial/evolution/TutorialGrimoireEvolutionLayer.h"
#include "game/tutorial/lessons/LessonScript.h"
#include "game/tutorial/map/TutorialMapScene.h"

using namespace engine;

namespace {

constexpr int kFingerZ = 200;

}  // namespace

// Gives null when the detail cannot be made or its data cannot be set up, so the caller has to
// check.
TutorialGrimoireEvolutionDetailLayer* TutorialGrimoireEvolutionDetailLayer::CreateWithGrimoiresData(
    GrimoireEvolutionLayer* owner, GrimoireModel* base, GrimoireModel* result,
    const RefVector<GrimoireModel>& materials) {
    auto* detail = make<TutorialGrimoireEvolutionDetailLayer>();
    return detail && detail->initWithGrimoiresData(owner, base, result, materials) ? detail : nullptr;
}

// Any other flag leaves the step as it is.
void TutorialGrimoireEvolutionDetailLayer::setCurrentTutoiralStatus(int flag) {
    if (flag == TutorialFlag::FirstGachaLesson) step_ = 0;
}

void TutorialGrimoireEvolutionDetailLayer::setLayers() {
    player_ = lesson::setUpPlayer(TutorialGrimoireEvolutionLayer::kScript);
    // Registered before the script resumes, so that its first Call is not missed.
    player_->addEventCallback(SP_PLAYER_EVENT::Call, bind(this, [this](const Value&) { pagingTappedEvolution(); }));
    GrimoireEvolutionDetailLayer::setLayers();
    // Has to be 0 before the script resumes, since the first Call is recognised by it.
    step_ = 0;
    lesson::resume(player_);
}

void TutorialGrimoireEvolutionDetailLayer::setButtom() {
    GrimoireEvolutionDetailLayer::setButtom();
    // The base creates the buttons, so this can only come after it.
    if (auto* no = buttons_ ? dynamic_cast<MenuItem*>(buttons_->getChildByTag(kNoTag)) : nullptr) no->setEnabled(false);
}

// Null while there are no buttons, or when the tagged child is no menu item.
MenuItem* TutorialGrimoireEvolutionDetailLayer::yesButton() const {
    return buttons_ ? dynamic_cast<MenuItem*>(buttons_->getChildByTag(kYesTag)) : nullptr;
}

void TutorialGrimoireEvolutionDetailLayer::pagingTappedEvolution() {
    // The step is raised before the finger is placed, because `placeFinger` refuses at 0. The
    // first Call goes from 0 to 1 and shows the finger; a second goes from 1 to 2 and only counts.
    if (step_++ == 0) placeFinger();
}

// Also called after each change of layout, where it moves the finger it already has instead of
// adding another.
void TutorialGrimoireEvolutionDetailLayer::placeFinger() {
    MenuItem* yes = yesButton();
    if (step_ == 0 || busy_ || !yes) return;
    if (!finger_) {
        FingerPointerSprite* finger = FingerPointerSprite::create();
        addChild(finger, kFingerZ);
        finger_ = finger;
    }
    const Size size = yes->getContentSize();
    // The button has another parent, so the point goes through world space into this layer's. On a
    // button of 200 by 50 the finger points at {120, 40}.
    finger_->setPosition(convertToNodeSpace(yes->convertToWorldSpace({size.width * 0.6f, size.height * 0.8f})));
}

void TutorialGrimoireEvolutionDetailLayer::tapButtonsCallBack(Node* button) {
    // Named through the base, since this class's own back handling does nothing.
    if (!button || button->getTag() != kYesTag) return GrimoireEvolutionDetailLayer::keyBackClicked();
    if (FingerPointerSprite* finger = finger_) finger->removeFromParent();
    finger_ = nullptr;
    auto* map = findAncestor<TutorialMapScene>();
    // Without a tutorial map above this layer, or without its story, the request goes out with an
    // empty story id.
    const StoryHandler* story = map ? map->getTutorialStoryData() : nullptr;
    NetworkManager::sendBehindOverlay("grimoire/evolution_execute/",
                                      {{"user_id", userModel->getGameUserId()},
                                       {"SEQ", std::to_string(base_->getSeqNo())},
                                       {"story_id", story ? story->getStoryId() : std::string()}},
                                      bind(this, &TutorialGrimoireEvolutionDetailLayer::sucssesEvolution),
                                      bind(this, [this] { failEvolution(); }));
}

// The player is held in a local reference because closing the detail may release this layer; after
// that call only the local one is used.
void TutorialGrimoireEvolutionDetailLayer::animationEndCallBack(Node*) {
    // As the base does, but through its own back handling, which the lesson's back key does not reach.
    const Ref<ScriptPlayer> player = player_;
    busy_ = false;
    GrimoireEvolutionDetailLayer::keyBackClicked();
    // The script's last word is about the new grimoire, whose detail the fusion has opened just under the loading
    // overlay: the talk goes over it.
    if (player) player->setZOrder(LoadingLayer::kZOrder - 1);
    lesson::resume(player);
}

void TutorialGrimoireEvolutionDetailLayer::keyBackClicked() {
    // The lesson has no way back; the detail closes only after its evolution.
}

// In both orientations the base places its buttons first. Then the back button is disabled once
// more, and the finger follows the yes button to its new position.
void TutorialGrimoireEvolutionDetailLayer::setPortraitLayout() {
    GrimoireEvolutionDetailLayer::setPortraitLayout();
    if (backButton) backButton->setEnabled(false);
    placeFinger();
}

void TutorialGrimoireEvolutionDetailLayer::setLandscapeLayout() {
    GrimoireEvolutionDetailLayer::setLandscapeLayout();
    if (backButton) backButton->setEnabled(false);
    placeFinger();
}
