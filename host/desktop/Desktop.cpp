/*
 * Drives the activity frame by frame: input is handed over, the game draws, an open question is
 * laid on top, the result is presented and the loop sleeps until the next frame is due. SDL events
 * become touches, keys and life-cycle calls. The mouse and the wheel's pinch both use finger 0, so
 * `pressed_` and `pinch_` keep each other out. While a question is open, new presses go to its
 * sheet and not to the game.
 */
#include "host/desktop/Desktop.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <thread>

#include "host/desktop/QuestionSheet.h"

namespace host {
namespace {

using Frames = std::chrono::duration<long, std::ratio<1, kFramesPerSecond>>;

constexpr int kMouseFinger = 0;
constexpr float kPinchStartSpread = 60;
constexpr float kZoomPerNotch = 1.1f;
constexpr int kPinchIdleFrames = 5;

/// Keeps frames on a fixed grid, and starts a new one instead of hurrying after a long hold-up.
class Pacer {
public:
    void waitForNextFrame() {
        const auto now = std::chrono::steady_clock::now();
        // Due times are counted from `start_`, so small sleep errors do not add up. If the tenth
        // frame is due, a call up to two frames late keeps the grid and returns at once, and the
        // following frames catch up. Any later, and the grid restarts at `now`.
        if (now > start_ + ++elapsed_ + Frames(2)) {
            start_ = now;
            elapsed_ = {};
        }
        std::this_thread::sleep_until(start_ + elapsed_);
    }

private:
    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
    Frames elapsed_{};
};

}  // namespace

Desktop::Desktop(Activity& activity) : activity_(activity) {
    // Without a window nobody can answer a sheet, so the simulator keeps the outcomes it already
    // has.
    if (activity.window().isHeadless()) return;
    for (const Service service : {Service::FacebookLogin, Service::GoogleLogin, Service::SocialPost, Service::Purchase,
                                  Service::ExitScreen, Service::WebView, Service::OfferWall, Service::Notice}) {
        activity.simulator().choose(service, Outcome::Wait);
    }
}

void Desktop::run(std::optional<long> frames, const std::filesystem::path& screenshot) {
    Pacer pacer;
    for (long frame = 1;; ++frame) {
        pollInput();
        activity_.frame(true);
        drawOpenQuestion();
        // The loop leaves before present(), because the screenshot reads the frame that has been
        // drawn and not yet swapped away. An empty `frames` equals no number, so it sets no limit.
        if (closed_ || activity_.hasFinished() || frame == frames) break;
        activity_.window().present();
        activity_.device().isSleepDisabled() ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
        pacer.waitForNextFrame();
    }
    if (!screenshot.empty()) activity_.window().saveScreenshot(screenshot);
}

void Desktop::pollInput() {
    // The pinch moves before new events are read. A wheel notch seen in this poll therefore
    // reaches the game as a move in the next one, a frame after the fingers went down.
    continuePinch();
    SDL_PumpEvents();
    SDL_Event event;
    // Events are pumped once and then only taken from the queue. When handle() answers false, the
    // rest stay queued for the next frame.
    while (SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) == 1 && handle(event)) {
    }
}

bool Desktop::handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button != SDL_BUTTON_LEFT || pinch_) break;
            press({event.button.x, event.button.y});
            // The battle samples the finger once a frame, and would miss a shorter press.
            return false;
        case SDL_MOUSEMOTION:
            // `pressed_` is set only by presses that went to the game, so hovering and drags begun
            // on a sheet are dropped.
            if (pressed_) activity_.touch(TouchEvent::Move, kMouseFinger, event.motion.x, event.motion.y);
            break;
        case SDL_MOUSEBUTTONUP:
            // The exchange clears the flag and tells whether the game saw the press, so it gets no
            // Up without a Down.
            if (event.button.button != SDL_BUTTON_LEFT || !std::exchange(pressed_, false)) break;
            activity_.touch(TouchEvent::Up, kMouseFinger, event.button.x, event.button.y);
            break;
        case SDL_MOUSEWHEEL: turnWheel(event.wheel.y); break;
        case SDL_TEXTINPUT: activity_.insertText(event.text.text); break;
        case SDL_KEYDOWN: handleKey(event.key); break;
        case SDL_WINDOWEVENT: handleWindow(event.window); break;
        case SDL_QUIT: closed_ = true; break;
    }
    return true;
}

void Desktop::handleKey(const SDL_KeyboardEvent& event) {
    const SDL_Keycode key = event.keysym.sym;
    // Tested before the repeat check, so a held backspace goes on deleting while the other keys
    // act once per press.
    if (key == SDLK_BACKSPACE) return activity_.deleteBackward();
    if (event.repeat) return;
    if (key == SDLK_ESCAPE) {
        // Escape takes the last choice, so a question needs at least one.
        const Question* question = activity_.simulator().openQuestion();
        question ? activity_.simulator().answer(question->choices.back().outcome) : activity_.pressBack();
    }
    if (key == SDLK_F2) activity_.rotate();
    if (key == SDLK_F3 && developerKey_) activity_.toggleBattleDeveloperMenu();
    // SDL sends no text event for Return, so the line break is inserted here.
    if (key == SDLK_RETURN || key == SDLK_KP_ENTER) activity_.insertText("\n");
}

void Desktop::handleWindow(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_RESIZED: activity_.resize({event.data1, event.data2}); break;
        case SDL_WINDOWEVENT_MINIMIZED: activity_.toBackground(); break;
        case SDL_WINDOWEVENT_RESTORED:
        // Maximizing a window that was never minimized also ends up here, so toForeground() can
        // come without a toBackground() before it.
        case SDL_WINDOWEVENT_MAXIMIZED: activity_.toForeground(); break;
    }
}

void Desktop::turnWheel(int notches) {
    if (pressed_ || notches == 0 || activity_.simulator().openQuestion()) return;
    if (!pinch_) {
        // In the middle of the window, where both fingers find room and no button.
        const PixelSize size = activity_.window().size();
        pinch_ = Pinch{size.width / 2.0f, size.height / 2.0f, kPinchStartSpread, kPinchStartSpread};
        sendPinch(TouchEvent::Down);
    }
    // One notch takes the spread from 60 to 66, three to about 79.9; negative notches shrink it.
    // Only the wish changes here, and continuePinch() sends it.
    pinch_->wantedSpread *= std::pow(kZoomPerNotch, static_cast<float>(notches));
}

void Desktop::continuePinch() {
    if (!pinch_) return;
    if (pinch_->spread != pinch_->wantedSpread) {
        pinch_->spread = pinch_->wantedSpread;
        pinch_->idleFrames = 0;
        // The count starts again with each change, so the fifth poll in a row without one ends the
        // pinch.
        sendPinch(TouchEvent::Move);
    } else if (++pinch_->idleFrames == kPinchIdleFrames) {
        // Cancelled, not lifted, so that whatever lies under a finger is not tapped.
        sendPinch(TouchEvent::Cancel);
        // Reset comes after the Cancel, since sendPinch() takes the positions from `pinch_`.
        pinch_.reset();
    }
}

void Desktop::sendPinch(TouchEvent event) {
    if (!pinch_) return;
    // The spread is measured from the middle: 60 puts the fingers 120 pixels apart.
    activity_.touch(event, 0, pinch_->x - pinch_->spread, pinch_->y);
    activity_.touch(event, 1, pinch_->x + pinch_->spread, pinch_->y);
}

void Desktop::press(SDL_Point point) {
    if (const Question* question = activity_.simulator().openQuestion()) {
        // A sheet built from the same question and window size as the drawn one has its buttons in
        // the same places. A press beside them is swallowed.
        const std::optional<Outcome> outcome = QuestionSheet(*question, activity_.window().size()).outcomeAt(point);
        if (outcome) activity_.simulator().answer(*outcome);
        return;
    }
    pressed_ = true;
    activity_.touch(TouchEvent::Down, kMouseFinger, point.x, point.y);
}

void Desktop::drawOpenQuestion() {
    const Question* question = activity_.simulator().openQuestion();
    if (!question) return;
    // Building the overlay needs the system font, so a run without questions does not depend on
    // it.
    if (!overlay_) overlay_.emplace();
    QuestionSheet(*question, activity_.window().size()).draw(*overlay_);
}

}  // namespace host
