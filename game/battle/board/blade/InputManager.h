#pragma once

#include "engine/input/TouchDispatcher.h"

/// The first finger, as one record that stays the same through a sub-step. Events with several fingers are ignored.
/// The battle scene holds the one instance.
class InputManager {
public:
    /// Null outside a battle.
    static InputManager* GetInstance() { return instance_; }

    InputManager() { instance_ = this; }
    InputManager(const InputManager&) = delete;
    ~InputManager();

    void Initialize() { End(); }
    void Finalize() { End(); }

    void OnTouchesBegan(const engine::Touches& touches);
    void OnTouchesMoved(const engine::Touches& touches);
    void OnTouchesEnded(const engine::Touches& touches);

    /// These two frame every sub-step.
    void Begin();
    void End();

    engine::Point getTouchPosition() const { return touchPosition; }
    bool isPressed() const { return pressed_; }
    // Each of these three holds for one sub-step.
    bool justPressed() const { return pressed_ && !prevPressed; }
    bool justReleased() const { return prevPressed && !pressed_; }
    bool isMoved() const { return moved; }

    /// The events since the last sub-step, with all their fingers.
    const engine::Touches& getBeganTouches() const { return beganTouches; }
    const engine::Touches& getMovedTouches() const { return movedTouches; }
    const engine::Touches& getEndedTouches() const { return endedTouches; }

private:
    void record(const engine::Touches& touches, bool pressed);

    static inline InputManager* instance_ = nullptr;

    engine::Point touchPosition;
    bool prevPressed = false;
    bool pressed_ = false;
    bool moved = false;
    bool pendingPressed = false;
    bool pendingMoved = false;
    engine::Touches beganTouches;
    engine::Touches movedTouches;
    engine::Touches endedTouches;
};
