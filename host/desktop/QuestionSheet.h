#pragma once

#include <optional>

#include "host/desktop/Overlay.h"
#include "host/services/Simulator.h"

namespace host {

/// The plain sheet in the middle of the window on which a simulated service asks the player how to end.
class QuestionSheet {
public:
    QuestionSheet(const Question& question, PixelSize window);

    void draw(Overlay& overlay) const;
    SDL_Rect buttonArea(std::size_t choice) const;
    std::optional<Outcome> outcomeAt(SDL_Point point) const;

private:
    const Question& question_;
    PixelSize window_;
    /// Every length is a multiple of this, so that the sheet fits any window.
    int unit_;
    SDL_Rect board_;
};

}  // namespace host
