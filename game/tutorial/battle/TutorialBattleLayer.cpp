/*
 * Runs one lesson story as a scene over the battle and carries out the calls that its script
 * makes. `onEnter` starts the player, which hands each call to `onCallback`; the script goes on
 * when `resume` is called, at once for most calls, but only after `CloseCcbi` for a modal layout
 * or after an answer for the repeat dialog. `layoutIndex_` remembers the layout on show, so that a
 * change of orientation can read its other file. The end of the script, or a story that cannot be
 * played, leads to `onScriptEnd`.
 */
#include "game/tutorial/battle/TutorialBattleLayer.h"

#include "game/battle/board/BlockManager.h"
#include "game/battle/board/selector/SelectBlockUI4.h"
#include "game/battle/flow/BattleManager.h"
#include "game/script/player/ScriptPlayer.h"
#include "game/script/story/StoryHandler.h"
#include "game/script/story/StorySelector.h"
#include "game/tutorial/battle/TutorialBattleHoldLayer.h"
#include "game/tutorial/battle/TutorialBattleLayerDelegator.h"
#include "game/tutorial/battle/TutorialBattleScene.h"
#include "game/ui/dialogs/DialogLayer.h"
#include "game/ui/layout/CCBManager.h"
#include "game/ui/text/LocalizedString.h"

using namespace engine;

namespace {

enum Depth { kLayoutZ = 100, kScriptZ = 9999, kDialogZ = 99999 };

constexpr const char* kFolder = "view/BattleTutorial/";

// The key is the word that a script gives after "CCBI", and the position in this table serves as
// the layout's ID. Layouts that suit both orientations name the same file twice.
constexpr TutorialBattleLayer::CCBIFileSet kLayouts[] = {
    {"POINTER_SHOOT", "Tutorial_Intro.ccbi", "Tutorial_Intro.ccbi"},
    {"POINTER_TIMEBAR", "Tutorial_TimeBar.ccbi", "Tutorial_TimeBar.ccbi"},
    {"SLASH_DESC4", "Tutorial_Slash04_PT.ccbi", "Tutorial_Slash04_LS.ccbi"},
    {"BLOCK_SELECT", "Tutorial_BlockSelect.ccbi", "Tutorial_BlockSelect.ccbi"},
    {"ELEMENT_DESC", "Tutorial_Element.ccbi", "Tutorial_Element.ccbi"},
    {"POINTER_PLAYER_0", "Tutorial_PointerPlayer.ccbi", "Tutorial_PointerPlayer.ccbi"},
    {"POINTER_SKILL_DIALOG_OK", "Tutorial_PointerSkillDialogOK.ccbi", "Tutorial_PointerSkillDialogOK.ccbi"},
    {"POINTER_CCCOUNTER", "Tutorial_PointerCC_PT.ccbi", "Tutorial_PointerCC_LS.ccbi"},
    {"POINTER_BLOCKFRAME", "Tutorial_BlockFrameSelect.ccbi", "Tutorial_BlockFrameSelect.ccbi"},
    {"POINTER_TAPCCCOUNTER", "Tutorial_PointerTapCC_PT.ccbi", "Tutorial_PointerTapCC_LS.ccbi"},
    {"CROSS_DESC", "Tutorial_CrossBlock.ccbi", "Tutorial_CrossBlock.ccbi"},
    {"ONEWAY_DESC", "Tutorial_Oneway.ccbi", "Tutorial_Oneway.ccbi"},
    {"COLORCHAIN_DESC", "Tutorial_ColorChain.ccbi", "Tutorial_ColorChain.ccbi"},
    {"STRAIGHT_DESC", "Tutorial_Straight.ccbi", "Tutorial_Straight.ccbi"},
    {"TARGET_SELECT", "Tutorial_PointerTarget.ccbi", "Tutorial_PointerTarget.ccbi"},
    {"RAINBOW_DESC", "Tutorial_Rainbow.ccbi", "Tutorial_Rainbow.ccbi"},
    {"TIMEBLOCK_DESC", "Tutorial_TimeBlock.ccbi", "Tutorial_TimeBlock.ccbi"},
    {"FREE_DESC", "Tutorial_FreeBlock.ccbi", "Tutorial_FreeBlock.ccbi"},
    {"MULTISLASH_DESC", "Tutorial_MultiSlash.ccbi", "Tutorial_MultiSlash.ccbi"},
};

/// A call's words, split on commas and blanks.
std::vector<std::string> wordsOf(std::string_view text) {
    std::vector<std::string> words;
    std::string word;
    for (const char c : text) {
        if (c == ',' || c == ' ' || c == '\t') {
            // A run of separators adds no empty word: "CCBI, POINTER_SHOOT, Modal" gives exactly
            // three words, though a comma and a blank stand between them.
            if (!word.empty()) words.push_back(std::exchange(word, {}));
        } else {
            word += c;
        }
    }
    if (!word.empty()) words.push_back(word);
    return words;
}

}  // namespace

Scene* TutorialBattleLayer::scene(StoryHandler* story, TutorialBattleLayerDelegator* delegator) {
    TutorialBattleLayer* layer = create();
    layer->SetStoryHandler(story);
    layer->setDelegator(delegator);
    return Scene::createWith(layer);
}

TutorialBattleLayer::TutorialBattleLayer() = default;
TutorialBattleLayer::~TutorialBattleLayer() = default;

bool TutorialBattleLayer::init() {
    if (!TestBaseBattleLayer::init()) return false;
    BaseInit();
    setupCcbiFileSet();
    loaders_ = lessonLayout::createLoaderLibrary();
    if (dimmer_) dimmer_->setVisible(false);
    return true;
}

void TutorialBattleLayer::SetStoryHandler(StoryHandler* story) {
    story_ = story;
}

int TutorialBattleLayer::getCcbiFileSetID(const std::string& key) {
    for (int index = 0; index < static_cast<int>(std::size(kLayouts)); ++index) {
        if (key == kLayouts[index].key) return index;
    }
    return kNoLayout;
}

void TutorialBattleLayer::onEnter() {
    TestBaseBattleLayer::onEnter();
    // Entering can happen again, after a scene pushed above this one has gone; a player that
    // already exists must not be started twice.
    if (player_ || !story_) {
        // An overlay without a story has nothing to teach, so it goes as it came.
        if (!story_) scheduleOnce(bind(this, [this](float) { onScriptEnd(); }));
        return;
    }
    player_ = StorySelector::create()->readStoryScript(story_, false);
    // Put off through the scheduler, so that the scene is not popped while it is still entering.
    if (!player_) return scheduleOnce(bind(this, [this](float) { onScriptEnd(); }));
    // Both callbacks are in place before `playScript`, so a call or an end that comes at once is
    // not missed.
    player_->addEventCallback(SP_PLAYER_EVENT::Call,
                              bind(this, [this](const Value& value) { onCallback(value.asString()); }));
    player_->addEventCallback(SP_PLAYER_EVENT::End, bind(this, [this](const Value&) { onScriptEnd(); }));
    player_->playScript(story_->getScriptFile());
    addChild(player_, kScriptZ);
}

void TutorialBattleLayer::setPortraitLayout() {
    TestBaseBattleLayer::setPortraitLayout();
    resetLayout();
}

void TutorialBattleLayer::setLandscapeLayout() {
    TestBaseBattleLayer::setLandscapeLayout();
    resetLayout();
}

// ---- The script's calls

void TutorialBattleLayer::onCallback(const std::string& text) {
    const std::vector<std::string> words = wordsOf(text);
    if (words.empty()) return resume();

    if (words[0] == "Push" && words.size() > 1) {
        if (words[1] == "RepeatDialog") {
            removeLayout();
            dialogOpen_ = true;
            repeatDialog_ = DialogLayer::createYesNoDialog(
                DialogLayer::kStandardSize, CCLocalizedString("TUTORIAL_REPEAT"),
                bind(this, [this](MenuItem* button) { RepeatResult(button->getTag()); }));
            addChild(repeatDialog_, kDialogZ);
        } else if (words[1] == "AddLayer" && words.size() > 2 && words[2] == "Hold") {
            if (auto* battleScene = dynamic_cast<TutorialBattleScene*>(battle().getBattleLayer())) {
                battleScene->SetControlLayer(TutorialBattleHoldLayer::create());
            }
        } else if (words[1] == "RefleshBGSS") {
            ResetScreenShot();
        }
    } else if (words[0] == "CCBI" && words.size() > 1) {
        // Each CCBI call starts from cleared options; nothing carries over from the layout before.
        // The words after the key may come in any order.
        modal_ = repeat_ = typeRelease_ = false;
        for (size_t index = 2; index < words.size(); ++index) {
            modal_ |= words[index] == "Modal";
            repeat_ |= words[index] == "Repeat";
            typeRelease_ |= words[index] == "TypeRelease";
        }
        if (words[1] == "END") {
            removeLayout();
            modal_ = repeat_ = typeRelease_ = false;
        } else {
            // An unknown key gives `kNoLayout`: nothing new is shown, the layout already on screen
            // stays, and the script goes on.
            layoutIndex_ = getCcbiFileSetID(words[1]);
            // Without a layout of its own to close, nothing would resume a modal one.
            if (!showLayout()) modal_ = false;
        }
        // Returning without `resume` is what keeps the script waiting; `CloseCcbi` lets it go on.
        if (modal_) return;
    }
    // Unknown calls also end here, so that a script does not hang on them. With the repeat dialog
    // open, its answer or the back key resumes instead.
    if (!dialogOpen_) resume();
}

void TutorialBattleLayer::resume() {
    if (player_ && player_->isPausing()) player_->resume();
}

void TutorialBattleLayer::resetLayout() {
    showLayout();
}

bool TutorialBattleLayer::showLayout() {
    // Also reached from a change of orientation, when there may be no layout, or a dialog that a
    // layout must not join.
    if (dialogOpen_ || layoutIndex_ == kNoLayout || !loaders_) return false;
    const CCBIFileSet& files = kLayouts[layoutIndex_];
    const std::string path = std::string(kFolder) + (isWindowLandscape() ? files.landscape : files.portrait);
    Node* read = LayoutReader(*loaders_).readFile(path);
    if (!read) {
        reportUnreadableLayout("TutorialBattleLayer::resetLayout", path);
        return false;
    }
    // The old layout goes only once the new one has been read, so a file that fails leaves the
    // screen as it was.
    if (layout_) layout_->removeFromParent();
    layout_ = read;
    if (auto* root = dynamic_cast<TutorialBattleCCBLayer*>(read)) {
        // Owner and repeat option are set before the layout is added, so it has them when it
        // enters the scene.
        root->setOwner(this);
        root->setRepeat(repeat_);
    }
    addChild(read, kLayoutZ);
    return true;
}

void TutorialBattleLayer::removeLayout() {
    layoutIndex_ = kNoLayout;
    // The owner is cleared first, so that a layout on its way out can no longer call back into
    // this overlay.
    if (auto* root = dynamic_cast<TutorialBattleCCBLayer*>(layout_)) root->setOwner(nullptr);
    if (layout_) std::exchange(layout_, nullptr)->removeFromParent();
}

void TutorialBattleLayer::CloseCcbi() {
    // The flag is taken as it is read, so a second close does not resume the script again. Without
    // TypeRelease the layout stays on show until another replaces it or the script sends END.
    if (std::exchange(modal_, false)) resume();
    if (typeRelease_) {
        // The layout asked to go from its own callback, and has paused itself: the overlay removes it a moment later.
        layoutIndex_ = kNoLayout;
        // The reference held by the action keeps the node alive until the action has run.
        // `layout_` is emptied now, so a layout shown in the meantime is not the one removed.
        if (Node* closing = std::exchange(layout_, nullptr)) {
            runAction(call([kept = Ref<Node>(closing)](Node*) { kept->removeFromParent(); }));
        }
    }
}

// ---- The end

void TutorialBattleLayer::onScriptEnd() {
    if (std::exchange(ended_, true)) return;
    // Popping the scene can release the last reference to this overlay, whose members are still
    // needed below.
    Ref<TutorialBattleLayer> keep(this);
    director().popScene();
    removeLayout();
    // Told last, after the pop: the delegator may push a scene of its own, as the tutorial battle
    // does after the skill lesson, and a later pop would take that one away.
    if (delegator_) delegator_->OnCloseTutorial();
}

void TutorialBattleLayer::RepeatResult(int button) {
    // Cleared before the script resumes, since `showLayout` refuses to show anything while it is
    // set.
    dialogOpen_ = false;
    resume();
    if (repeatDialog_) std::exchange(repeatDialog_, nullptr)->removeFromParent();
    auto* battleScene = dynamic_cast<TutorialBattleScene*>(battle().getBattleLayer());
    if (button == DialogButton::Yes) {
        battle().tutorialState.shotSelectCount = 1;
        board().CalcBlockSelectCount();
        battle().getSelectBlockUI()->ChangeCellPos();
        if (battleScene) battleScene->SetNextTutorialType(TutorialBattleScene::kOpening);
    } else {
        finishFirstTutorial();
    }
}

// Shared by the answer No and the back key. It ends the scripted shots that the opening lesson
// switched on and lets enemy damage through again, then names the swipe lesson as the next.
void TutorialBattleLayer::finishFirstTutorial() {
    TutorialBattleState& state = battle().tutorialState;
    state.SetTutorialShotName("");
    state.scriptedShot = false;
    battle().enemyDamageOff = false;
    if (auto* battleScene = dynamic_cast<TutorialBattleScene*>(battle().getBattleLayer())) {
        battleScene->SetNextTutorialType(TutorialBattleScene::kSwipe);
    }
}

void TutorialBattleLayer::keyBackClicked() {
    // The back key counts only as a No to the repeat dialog; during the rest of the lesson it does
    // nothing.
    if (!dialogOpen_) return;
    dialogOpen_ = false;
    resume();
    if (repeatDialog_) std::exchange(repeatDialog_, nullptr)->removeFromParent();
    finishFirstTutorial();
}
