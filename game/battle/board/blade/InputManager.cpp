#include "game/battle/board/blade/InputManager.h"

using namespace engine;

InputManager::~InputManager() {
    if (instance_ == this) instance_ = nullptr;
}

void InputManager::OnTouchesBegan(const Touches& touches) {
    beganTouches_ = touches;
    record(touches, true);
}

void InputManager::OnTouchesMoved(const Touches& touches) {
    movedTouches_ = touches;
    record(touches, true);
    pendingMoved_ = true;
}

void InputManager::OnTouchesEnded(const Touches& touches) {
    endedTouches_ = touches;
    record(touches, false);
}

void InputManager::Begin() {
    prevPressed_ = std::exchange(pressed_, pendingPressed_);
    moved_ = std::exchange(pendingMoved_, false);
}

void InputManager::End() {
    beganTouches_.clear();
    movedTouches_.clear();
    endedTouches_.clear();
}

void InputManager::record(const Touches& touches, bool pressed) {
    if (touches.size() != 1 || touches.front().id > 0) return;
    touchPosition_ = touches.front().location;
    pendingPressed_ = pressed;
}
