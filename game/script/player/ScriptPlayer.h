#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "game/script/player/DeviceOrientation.h"
#include "game/script/player/ScriptVariables.h"

namespace SPlayer {
class SPRootScene;
class SPSoundPlayer;
}  // namespace SPlayer

/// What a player tells its host. An event arrives in the frame after it was raised, while the player is on stage.
enum class SP_PLAYER_EVENT {
    Start = 0,  ///< A script has been loaded.
    Call = 1,   ///< A "call" step has paused the player. The only event with an argument: the step's value.
    Next = 2,   ///< The player goes on after a tap or a resume.
    Break = 3,  ///< The player waits for a tap.
    End = 4,    ///< The script is over, or could not be read.
    Resume = 5,
    Pause = 6,
    Rebuilt = 7,  ///< The scene has been built again for another orientation.
};

/// Plays a scenario script (docs/stories.md) on a scene from a layout file. It takes every tap unless it is paused,
/// follows the window when it turns, and removes itself at the end.
///
///     auto* player = ScriptPlayer::createWithSharedScene();
///     player->addEventCallback(SP_PLAYER_EVENT::End, bind(this, &Lesson::onScriptEnd));
///     player->playScript("Scenario/script/Demo_Opening3.plist");
///     addChild(player, kScriptZ);
class ScriptPlayer : public engine::Node, public ScriptVariables {
public:
    using EventCallback = engine::Callback<void(const engine::Value& argument)>;

    /// Without a scene, and with the defaults of `ScriptPlayerSettings`.
    static ScriptPlayer* create() { return engine::make<ScriptPlayer>(); }
    /// `create` and `useSharedScene`.
    static ScriptPlayer* createWithSharedScene();
    bool init() override;

    // ---- Setting up

    /// Replaces the event's earlier callback, also for an event that has been raised and has not arrived yet.
    void addEventCallback(SP_PLAYER_EVENT event, EventCallback callback) { callbacks_[event] = std::move(callback); }

    /// Where asset and word lists are found. All players share it.
    void setAssetPathDirectory(const std::string& directory);
    void setImagePathDirectory(const std::string& directory) { setAssetPathDirectory(directory); }
    std::string getImagePath(const std::string& assetKey) const;

    void setSceneFile(std::string portrait, std::string landscape);
    void setSceneFilePortrait(std::string path) { portraitSceneFile_ = std::move(path); }
    void setSceneFileLandscape(std::string path) { landscapeSceneFile_ = std::move(path); }
    /// One file for both orientations, for `buildScene` without an orientation.
    void setSceneFile(std::string path) { sceneFile_ = std::move(path); }
    void isRotatable(bool rotatable) { rotatable_ = rotatable; }
    bool isRotatable() const { return rotatable_; }

    /// Replaces the scene. `state` is what the old one has saved, if anything.
    void buildScene(DEVICE_ORIENTATION orientation, const engine::Dictionary* state = nullptr);
    void buildScene(const engine::Dictionary* state = nullptr);
    /// Sets the two scene files, makes the player rotatable and builds the scene for the window as it is.
    void useScene(std::string portrait, std::string landscape);
    /// The same with the scene and the asset directory that most scripts share.
    void useSharedScene();
    DEVICE_ORIENTATION getOrientation() const { return orientation_; }

    /// "ja", "en", "ko" or "zh".
    void setLanguage(const std::string& code);
    const std::string& getLanguage() const { return language_; }
    /// Empty means none.
    void setTapSound(std::string path) { tapSound_ = std::move(path); }
    const std::string& getTapSound() const { return tapSound_; }
    void setBreakSound(std::string path) { breakSound_ = std::move(path); }
    const std::string& getBreakSound() const { return breakSound_; }

    /// A host that removes the player itself turns this off.
    bool removeWhenEnded = true;

    // ---- Playing

    /// Starts at once, in place of any other script. The variables stay.
    void playScript(const std::string& path);
    void playScriptFromAbsolutePath(const std::string& path);
    /// Builds the scene and plays the script.
    void runScript(std::string portrait, std::string landscape, const std::string& script);
    void runScript(std::string sceneFile, const std::string& script);

    /// Lets taps through to the host.
    void pause();
    /// Goes on with the next step whatever the state was, so ask `isPausing` first. The script finds the value in
    /// "@global.returnVal".
    void resume(const std::string& returnValue = {});
    bool isPausing() const { return state_ == State::Paused; }
    bool isPaused() const { return isPausing(); }
    bool isWaitingForTap() const { return state_ == State::Break; }
    bool hasEnded() const { return state_ == State::Ended; }
    void end();
    /// Scripts cannot be skipped.
    void skip() {}

    /// Takes effect in the next frame, after the events that are on their way.
    void removeFromParentAndCleanup(bool cleanup) override;
    void update(float seconds) override;

    // ---- For the scene and the sound element

    void receiveTouch() { touched_ = true; }
    /// A running step has finished.
    void receiveComplete();

private:
    enum class State {
        Empty,
        Break,    ///< Until a tap.
        Running,  ///< Until the step completes.
        Paused,
        Ready,    ///< The next update starts a step.
        Waiting,  ///< Until every step of an at-once block has completed.
        Ended,
        Jumping,  ///< The next frame starts a step. Unlike a break, it ignores taps.
    };

    /// Of the actions that complete a step later.
    static constexpr int kCompletionTag = 1;
    /// A script that jumps on to another this many times with no step that waits in between would run for ever: one
    /// that jumps to itself, or a ring of them.
    static constexpr int kMostJumpsInARow = 100;

    void loadLists(const engine::Value& script);
    void findLabels();
    void next();
    void startStep();
    void receiveEvent(const std::string& target, const std::string& type, const engine::Value& value);
    void playCue(const std::string& sound);
    void callEventCallback(SP_PLAYER_EVENT event, const engine::Value& argument = {});
    void removeSelf();

    // The player's own commands.
    void waitForTap();
    void beginAtOnce();
    void waitForTasks();
    void callHost(const engine::Value& argument);
    void waitSeconds(float seconds);
    void gotoLabel(const std::string& name);
    void jump(const std::string& path);
    void _setVar(const engine::Array& assignment);
    void putLog(const engine::Array& items);
    void cond_if(const engine::Array& condition);
    void cond_elsif(const engine::Array& condition);
    void cond_else(const engine::Array& condition);
    void cond_endif();

    void branch(bool enters, int otherwise);
    bool popCondition();
    void gotoSeq(int index);
    void continueAfter(int index);

    void replaceScene(const std::string& file, const engine::Dictionary* state);
    const std::string& sceneFileFor(DEVICE_ORIENTATION orientation) const;
    void autoRotate();
    void rotate(DEVICE_ORIENTATION orientation);

    SPlayer::SPRootScene* rootScene_ = nullptr;
    SPlayer::SPSoundPlayer* soundPlayer_ = nullptr;
    DEVICE_ORIENTATION orientation_ = DEVICE_ORIENTATION::Landscape;
    std::string portraitSceneFile_, landscapeSceneFile_, sceneFile_;
    bool rotatable_ = true;
    std::string tapSound_, breakSound_, language_;
    std::map<SP_PLAYER_EVENT, EventCallback> callbacks_;

    engine::Array sequence_;
    std::map<std::string, int> labels_;
    /// For each open "if": whether one of its branches has been taken.
    std::vector<bool> conditions_;
    State state_ = State::Empty;
    int stepIndex_ = -1;
    /// Steps started and not completed.
    int taskCount_ = 0;
    bool atOnce_ = false;
    bool touched_ = false;
    /// `next` is at work, and whether it has been asked for another step meanwhile.
    bool stepping_ = false, stepWanted_ = false;
    /// The "jump" steps that this turn of `next` has taken; the turn ends at a step that waits.
    int jumpsInARow_ = 0;
};
