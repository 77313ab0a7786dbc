#pragma once

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "game/script/player/DeviceOrientation.h"

class ScriptPlayer;

namespace SPlayer {

class SPBackground;
class SPCharacter;
class SPDialog;
class SPElement;
class SPFader;
class SPTitle;
class SPTouchReceiver;

/// What a player asks of its scene.
class SPRoot {
public:
    virtual ~SPRoot() = default;

    virtual engine::Dictionary currentState() const = 0;
    virtual void restore(const engine::Dictionary& state) = 0;
    virtual void update(float seconds) = 0;
    virtual void receiveComplete() = 0;
    virtual void receiveEvent(const std::string& target, const std::string& type, const engine::Value& value) = 0;
};

/// The root of a script's scene file. It hands each step to the element of its target, and carries out those of the
/// target "root". A layout may leave out any element; its steps then complete at once.
///
/// Heights are measured from the middle of the window, so the layout keeps the character and the dialog root there.
class SPRootScene : public engine::Layer, public SPRoot, public engine::LayoutOwner {
public:
    static SPRootScene* create() { return engine::make<SPRootScene>(); }
    bool onAssignCCBMemberVariable(const engine::LayoutMember& member) override;

    void setPlayer(ScriptPlayer* player) { player_ = player; }
    DEVICE_ORIENTATION getOrientation() const;

    engine::Dictionary currentState() const override;
    void restore(const engine::Dictionary& state) override;
    /// Lays the dialog and the character out for a tall portrait window.
    void adjustPosition();
    static bool isLongScreen();

    void update(float) override {}
    void receiveEvent(const std::string& target, const std::string& type, const engine::Value& value) override;
    void receiveComplete() override;
    void receiveTouch();
    /// Steps that it has been given and has not completed.
    int getRunningSteps() const { return runningSteps_; }

    void onStart() { showCursor(false); }
    void onBreak() { showCursor(true); }
    void onPaused();
    void onResume();

    // Each is a whole step.
    void dialogIsThumbnail(bool thumbnail);
    /// "TOP", "CENTER" or "BOTTOM".
    void setDialogAlign(const std::string& align);
    /// "LEFT", "CENTER" or "RIGHT".
    void setCharacterAlign(const std::string& align);
    /// Shake 0, 1 or 2.
    void playAnimation(int shake);

private:
    void runCommand(const std::string& type, const engine::Value& value);
    SPElement* elementFor(const std::string& target) const;
    /// The elements that the layout has, by their keys in the saved state.
    std::vector<std::pair<const char*, SPElement*>> savedElements() const;
    void showCursor(bool shown);

    void _dialogIsThumbnail(bool thumbnail);
    void _setDialogAlign(const std::string& align);
    void _setCharacterAlign(const std::string& align);

    ScriptPlayer* player_ = nullptr;
    SPTouchReceiver* touch_ = nullptr;
    SPFader* fader_ = nullptr;
    engine::Node* cursor_ = nullptr;
    engine::Node* dialogRoot_ = nullptr;
    SPDialog* defaultDialog_ = nullptr;
    SPDialog* thumbnailDialog_ = nullptr;
    SPCharacter* character_ = nullptr;
    SPBackground* background_ = nullptr;
    SPTitle* title_ = nullptr;
    SPTitle* subtitle_ = nullptr;

    bool thumbnailMode_ = true;
    std::string dialogAlign_, characterAlign_;
    int runningSteps_ = 0;
};

}  // namespace SPlayer
