/*
 * Turns touch events into a state per sub-step: record and OnTouchesMoved set pending flags, and
 * Begin moves these into the flags that the getters read, which then hold until the next Begin.
 */
#include "game/battle/board/blade/InputManager.h"

using namespace engine;

InputManager::~InputManager() {
    if (instance_ == this) instance_ = nullptr;
}

void InputManager::OnTouchesBegan(const Touches& touches) {
    beganTouches = touches;
    record(touches, true);
}

void InputManager::OnTouchesMoved(const Touches& touches) {
    movedTouches = touches;
    record(touches, true);
    pendingMoved = true;
}

void InputManager::OnTouchesEnded(const Touches& touches) {
    endedTouches = touches;
    record(touches, false);
}

void InputManager::Begin() {
    prevPressed = std::exchange(pressed_, pendingPressed);
    // The move is taken and cleared, whereas the press above stays pending until an event changes
    // it.
    moved = std::exchange(pendingMoved, false);
}

void InputManager::End() {
    beganTouches.clear();
    movedTouches.clear();
    endedTouches.clear();
}

void InputManager::record(const Touches& touches, bool pressed) {
    if (touches.size() != 1 || touches.front().id > 0) return;
    touchPosition = touches.front().location;
    pendingPressed = pressed;
}
