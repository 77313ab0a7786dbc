#pragma once

#include <filesystem>
#include <optional>

#include "host/Activity.h"
#include "host/desktop/Overlay.h"

union SDL_Event;
struct SDL_KeyboardEvent;
struct SDL_WindowEvent;

namespace host {

/// Runs an activity in real time for a person at a desk. The mouse is the finger and the wheel a pinch; Escape is the
/// back key and F2 turns the device; the simulated services ask their questions on a sheet over the game.
class Desktop {
public:
    explicit Desktop(Activity& activity);

    /// Until the window is closed, the game ends itself or `frames` have run. `screenshot`, unless empty, gets the
    /// last.
    void run(std::optional<long> frames, const std::filesystem::path& screenshot);
    /// Lets F3 show the battle's developer menu.
    void enableDeveloperKey() { developerKey_ = true; }
    /// Hands the game the input that is due before the next frame.
    void pollInput();

private:
    /// Two fingers side by side, which stay down for as long as the wheel keeps turning.
    struct Pinch {
        float x;
        float y;
        float spread;
        float wantedSpread;
        int idleFrames = 0;
    };

    /// False when the events after this one have to wait for the next frame.
    bool handle(const SDL_Event& event);
    void handleKey(const SDL_KeyboardEvent& event);
    void handleWindow(const SDL_WindowEvent& event);
    void turnWheel(int notches);
    void continuePinch();
    void sendPinch(TouchEvent event);
    void press(SDL_Point point);
    void drawOpenQuestion();

    Activity& activity_;
    /// Made for the first question.
    std::optional<Overlay> overlay_;
    std::optional<Pinch> pinch_;
    bool pressed_ = false;
    bool closed_ = false;
    bool developerKey_ = false;
};

}  // namespace host
