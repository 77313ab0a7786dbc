/*
 * Runs a script as a sequence of steps, each sent to the player, the sound element or the scene.
 * playScriptFromAbsolutePath loads it and calls next, whose loop starts steps until one has to be
 * waited for; receiveComplete then calls next again. update moves on from the states that wait for
 * something else: a tap, a resume or the end of an at-once block. Events, owed completions and the
 * player's removal are queued as actions, so they happen after the code that asked for them.
 * rotate swaps the scene and leaves the step index alone.
 */
#include "game/script/player/ScriptPlayer.h"

#include "game/app/Notifications.h"
#include "game/script/assets/SPAssetManager.h"
#include "game/script/elements/ElementLoaders.h"
#include "game/script/elements/SPRootScene.h"
#include "game/script/elements/SPSoundPlayer.h"
#include "game/script/layout/CCBManager.h"
#include "game/script/player/ScriptPlayerSettings.h"

using namespace engine;
using SPlayer::SPAssetManager;

namespace {

constexpr char kSharedScenePortrait[] = "Scenario/Demo_Shared/DemoScene_PL.ccbi";
constexpr char kSharedSceneLandscape[] = "Scenario/Demo_Shared/DemoScene_LS.ccbi";

}  // namespace

// ---- Setting up

ScriptPlayer* ScriptPlayer::createWithSharedScene() {
    ScriptPlayer* player = create();
    player->useSharedScene();
    return player;
}

bool ScriptPlayer::init() {
    soundPlayer_ = SPlayer::SPSoundPlayer::create();
    addChild(soundPlayer_);
    notifications().addObserver(notice::kOrientationChanged, bind(this, &ScriptPlayer::autoRotate));
    SPlayer::registerElementLoaders();

    const ScriptPlayerSettings* settings = ScriptPlayerSettings::sharedSettings();
    setImagePathDirectory(settings->getAssetPathDirectory());
    setTapSound(settings->getTapSound());
    setBreakSound(settings->getBreakSound());
    setLanguage(settings->getLanguage());
    return true;
}

void ScriptPlayer::setAssetPathDirectory(const std::string& directory) {
    SPAssetManager::sharedManager()->setSearchPath(directory);
}

std::string ScriptPlayer::getImagePath(const std::string& assetKey) const {
    return SPAssetManager::sharedManager()->getAssetPath(assetKey);
}

void ScriptPlayer::setLanguage(const std::string& code) {
    language_ = code;
    setVar("@global.lang", code);
    SPAssetManager::sharedManager()->setLanguageKey(code);
}

// ---- The scene

void ScriptPlayer::setSceneFile(std::string portrait, std::string landscape) {
    setSceneFilePortrait(std::move(portrait));
    setSceneFileLandscape(std::move(landscape));
}

void ScriptPlayer::useScene(std::string portrait, std::string landscape) {
    setSceneFile(std::move(portrait), std::move(landscape));
    isRotatable(true);
    buildScene(windowOrientation());
}

void ScriptPlayer::useSharedScene() {
    setAssetPathDirectory(ScriptPlayerSettings::kSharedAssetDirectory);
    useScene(kSharedScenePortrait, kSharedSceneLandscape);
}

const std::string& ScriptPlayer::sceneFileFor(DEVICE_ORIENTATION orientation) const {
    return orientation == DEVICE_ORIENTATION::Landscape ? landscapeSceneFile_ : portraitSceneFile_;
}

void ScriptPlayer::buildScene(DEVICE_ORIENTATION orientation, const Dictionary* state) {
    orientation_ = orientation;
    replaceScene(sceneFileFor(orientation), state);
}

void ScriptPlayer::buildScene(const Dictionary* state) {
    replaceScene(sceneFile_, state);
}

void ScriptPlayer::replaceScene(const std::string& file, const Dictionary* state) {
    if (rootScene_) {
        // The steps that the old scene was working on would never be heard of again.
        for (int step = 0; step < rootScene_->getRunningSteps(); ++step) {
            // With two steps running, two actions are queued, and each lowers taskCount_ by one.
            // The tag lets a newly loaded script cancel them.
            runAction(call(bind(this, &ScriptPlayer::receiveComplete))->setTag(kCompletionTag));
        }
        rootScene_->setPlayer(nullptr);
        removeChild(rootScene_);
    }
    rootScene_ = dynamic_cast<SPlayer::SPRootScene*>(SPlayer::CCBManager::sharedManager()->createNode(file));
    // A root of another class ends up here too. The player then goes on without a scene, and
    // startStep completes the steps meant for its elements.
    if (!rootScene_) return;

    addChild(rootScene_);
    rootScene_->setPlayer(this);
    if (state) {
        rootScene_->restore(*state);
        callEventCallback(SP_PLAYER_EVENT::Rebuilt);
    }
    rootScene_->adjustPosition();
}

void ScriptPlayer::autoRotate() {
    rotate(windowOrientation());
}

void ScriptPlayer::rotate(DEVICE_ORIENTATION orientation) {
    // A player that was given only the single scene file has no file for either orientation, so it
    // keeps its scene.
    if (!rotatable_ || sceneFileFor(orientation).empty()) return;
    if (rootScene_) {
        // The state must be taken before buildScene, which removes the old scene.
        const Dictionary state = rootScene_->currentState();
        buildScene(orientation, &state);
    } else {
        buildScene(orientation);
    }
    // The new scene has not heard of the pause or the break. Going through pause also raises the
    // Pause event again.
    if (state_ == State::Paused) pause();
    if (state_ == State::Break && rootScene_) rootScene_->onBreak();
}

// ---- Loading

void ScriptPlayer::runScript(std::string portrait, std::string landscape, const std::string& script) {
    setSceneFile(std::move(portrait), std::move(landscape));
    // This is the orientation of the last build, or landscape before the first one; the window is
    // not asked.
    buildScene(getOrientation());
    playScript(script);
}

void ScriptPlayer::runScript(std::string sceneFile, const std::string& script) {
    setSceneFile(std::move(sceneFile));
    buildScene();
    playScript(script);
}

void ScriptPlayer::playScript(const std::string& path) {
    playScriptFromAbsolutePath(fileUtils().fullPath(path));
}

void ScriptPlayer::playScriptFromAbsolutePath(const std::string& path) {
    const Value script = fileUtils().readPropertyList(path);
    if (!script.isDictionary()) return end();

    // A completion that the earlier script is still owed would skip a step of this one.
    while (const Action* completion = getActionByTag(kCompletionTag)) stopAction(completion);
    sequence_ = script["sequence"].asArray();
    // startStep increments before it reads, so -1 leads to step 0.
    stepIndex_ = -1;
    atOnce_ = false;
    loadLists(script);
    findLabels();

    callEventCallback(SP_PLAYER_EVENT::Start);
    scheduleUpdate();
    // This also leads out of Paused and Ended, in which the loop of next starts nothing.
    state_ = State::Ready;
    // If a step of the earlier script led here, the loop of next is still at work. The call then
    // only sets stepWanted_, and that loop goes on with the new sequence.
    next();
}

void ScriptPlayer::loadLists(const Value& script) {
    SPAssetManager* assets = SPAssetManager::sharedManager();
    for (const Value& list : script["resource"].asArray()) assets->addAssetList(list.asString());
    // An asset key "bg" becomes the variable "@asset.bg".
    for (const std::string& key : assets->getAssetKeys()) setVar("@asset." + key, assets->getAssetPath(key));

    // Without a word list the "@word." variables stay as they are.
    if (!script["localize"].isString()) return;
    assets->addLocalizedList(script["localize"].asString());
    for (const std::string& key : assets->getLanguageKeys()) setVar("@word." + key, assets->getLocalizedText(key));
}

void ScriptPlayer::findLabels() {
    labels_.clear();
    for (int index = 0; index < std::ssize(sequence_); ++index) {
        const Value& step = sequence_[index];
        if (step["target"] == "player" && step["type"] == "label" && step.has("value")) {
            // Of two labels with the same name the later one wins: at steps 2 and 7, the name
            // leads to 7.
            labels_[step["value"].asString()] = index;
        }
    }
}

// ---- Stepping

void ScriptPlayer::next() {
    // A step that finishes at once comes back here. It only asks for the next one, so a long script needs no stack.
    stepWanted_ = true;
    if (stepping_) return;
    stepping_ = true;
    jumpsInARow_ = 0;
    // The request is cleared before the step starts, so one made during the step survives for the
    // next round. In an at-once block atOnce_ keeps the loop going without any request.
    while ((std::exchange(stepWanted_, false) || atOnce_) && state_ != State::Paused && state_ != State::Ended) {
        startStep();
    }
    stepping_ = false;
}

void ScriptPlayer::startStep() {
    // The state is set before the step is sent, because receiveComplete asks for the next step
    // only while Running.
    state_ = State::Running;
    if (++stepIndex_ >= std::ssize(sequence_)) return end();

    // A copy, because a "jump" replaces the sequence.
    const Value step = sequence_[stepIndex_];
    const std::string target = step["target"].asString(), type = step["type"].asString();
    // Counted before it is sent, since the step may complete within the call.
    ++taskCount_;
    if (target == "player" || target == "sound") {
        receiveEvent(target, type, step["value"]);
    } else if (rootScene_ && !target.empty() && !type.empty()) {
        rootScene_->receiveEvent(target, type, step["value"]);
    } else {
        // Nobody can take this step, so it is completed here; otherwise the script would stop at
        // it.
        receiveComplete();
    }
}

void ScriptPlayer::receiveComplete() {
    setVar("@global.taskCount", std::to_string(--taskCount_));
    // In other states the completion is only counted. While Waiting, update looks at the count;
    // after a pause, resume leads on.
    if (state_ == State::Running) next();
}

void ScriptPlayer::update(float seconds) {
    // The touch is used up in any state, so a tap during a running step does not end a later
    // break.
    if (std::exchange(touched_, false) && state_ == State::Break) {
        // The Ready branch below picks this up in the same update.
        state_ = State::Ready;
        playCue(tapSound_);
    }
    if (state_ == State::Running && rootScene_) {
        rootScene_->update(seconds);
    } else if (state_ == State::Ready) {
        callEventCallback(SP_PLAYER_EVENT::Next);
        next();
    } else if (state_ == State::Waiting && taskCount_ < 1) {
        // stepIndex_ is the step that began the wait, so the one after it comes next.
        continueAfter(stepIndex_);
    }
}

void ScriptPlayer::continueAfter(int index) {
    state_ = State::Jumping;
    atOnce_ = false;
    // The index is that of the step before the one to start: 4 leads to step 5.
    stepIndex_ = index;
    runAction(call(bind(this, [this] {
        // A pause or another script may have come in between. Each starts its steps in its own
        // way, and a second call of next would skip one.
        if (state_ == State::Jumping) next();
    })));
}

void ScriptPlayer::playCue(const std::string& sound) {
    if (sound.empty()) return;
    // The cue is not a step of the script. Its completion would lower taskCount_ and could start
    // the next step too early.
    soundPlayer_->completeDisabled();
    soundPlayer_->receiveAction("sound_play", sound);
    soundPlayer_->completeEnabled();
}

// ---- The host

void ScriptPlayer::pause() {
    if (rootScene_) rootScene_->onPaused();
    state_ = State::Paused;
    callEventCallback(SP_PLAYER_EVENT::Pause);
}

void ScriptPlayer::resume(const std::string& returnValue) {
    setPosition(0, 0);
    if (rootScene_) rootScene_->onResume();
    // The next step starts in update, not here, so it already finds the return value set below.
    state_ = State::Ready;
    setVar("@global.returnVal", returnValue);
    callEventCallback(SP_PLAYER_EVENT::Resume);
}

void ScriptPlayer::end() {
    // Raised before the removal is queued, so that the host hears of the end while the player is
    // still on stage.
    callEventCallback(SP_PLAYER_EVENT::End);
    if (removeWhenEnded) removeFromParent();
    state_ = State::Ended;
}

void ScriptPlayer::callEventCallback(SP_PLAYER_EVENT event, const Value& argument) {
    // The argument is captured by value, because the caller's own may be gone when the action
    // runs.
    runAction(call(bind(this, [=, this] { callbacks_[event](argument); })));
}

void ScriptPlayer::removeFromParentAndCleanup(bool) {
    // The parameter is ignored: removeSelf cleans up in either case.
    runAction(call(bind(this, &ScriptPlayer::removeSelf)));
}

void ScriptPlayer::removeSelf() {
    // The base class is named, since the override would only queue another removal.
    Node::removeFromParentAndCleanup(true);
}
