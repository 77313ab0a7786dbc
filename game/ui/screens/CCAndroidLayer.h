#pragma once

#include <optional>
#include <string>

#include "engine/Engine.h"
#include "game/ui/dialogs/Modal.h"
#include "game/ui/screens/OrientedLayout.h"

class TransferDataModel;

/// The base of screens, and of rows and overlays that follow the orientation. It is laid out when it enters the stage
/// and when the window turns, and takes the back key. When the app becomes active again it sends the player to the
/// title if the server's date has moved on; a map scene also fetches the crystal balance. See docs/screens.md.
class CCAndroidLayer : public engine::Layer, public OrientedLayout {
public:
    CCAndroidLayer();

    /// While true, becoming active checks nothing. The construction of any screen lowers it.
    static void setStopChocoFlag(bool stop) { isStopChocoRate = stop; }

    /// Replaces the running scene. The date is only checked after the first such change.
    virtual void goToNextScene(engine::Scene* scene);
    void returnTitle();
    virtual void endGame();

    /// Adds a child and pins it: `addPinned(board, kBoardZ, fromCenter(), fromCenter(0, -50))`.
    template <class T>
    T* addPinned(T* child, int zOrder, WindowPoint portrait, WindowPoint landscape) {
        addChild(child, zOrder);
        return pin(child, portrait, landscape);
    }
    template <class T>
    T* addPinned(T* child, int zOrder, WindowPoint both) {
        return addPinned(child, zOrder, both, both);
    }
    /// The backdrop of the menus, in the picture that suits the orientation.
    void addMenuBackground(int zOrder = -1);

    // Each disables this screen's menus, shows a dialog, and undoes both before it calls back (see Modal.h).
    DialogLayer* showModalMessage(const std::string& text, engine::Callback<> then = {}, modal::Options options = {}) {
        return modal::showMessage(this, text, std::move(then), options);
    }
    DialogLayer* showModalYesNo(const std::string& text, engine::Callback<> yes, engine::Callback<> no = {},
                                modal::Options options = {}) {
        return modal::showYesNo(this, text, std::move(yes), std::move(no), options);
    }
    DialogLayer* showModalError(int resultCode, engine::Callback<> then = {}, modal::Options options = {}) {
        return modal::showError(this, resultCode, std::move(then), options);
    }

    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExit() override;

    /// Has `chengeCallEvent` lay the screen out in the next action step.
    virtual void onOrientationChanged();
    virtual void chengeCallEvent();
    void orientationAnimation() override { initAnimation(); }
    /// Restart and stop the animations that depend on the layout.
    virtual void initAnimation() {}
    virtual void releaseAnimation() {}

    /// Reaches every living screen, on stage or not.
    virtual void applicationDidBecomeActive();
    /// After more than a minute, shows the dialog that leads to the title.
    virtual bool isTimeOut(double seconds);
    /// The same for the time since the last scene change or date check.
    virtual bool isTimeOutInternal();

    // Button handlers for dialogs of the older kind. No screen uses them.
    virtual void networkErrorDialogButton_Tapped();
    void btnEndGameDialog(engine::Node* sender);
    void btnCloseEndGameDialog();

protected:
    virtual void connectForGetChoco();
    virtual void successConnectionForGetPearl(TransferDataModel* reply);
    virtual void failConnectionForGetPearl() {}

private:
    /// Shows the message over the whole scene; its button leads to the title, even once this screen is gone.
    static void timeoutOrOverDateProc(const std::string& message);
    static void timeOutProc();

    /// The wall-clock time of the last scene change or date check.
    static inline std::optional<double> start;
    static inline bool isStopChocoRate = false;

    bool needsRelayoutOnEntry = false;
};
