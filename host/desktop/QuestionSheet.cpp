/*
 * Lays out a question as a title bar, a text and rows of two buttons, all measured in a unit taken
 * from the window's size. The constructor fixes the board; buttonArea() then serves both draw()
 * and outcomeAt(), so what is seen and what can be pressed agree. The question is held by
 * reference and must outlive the sheet.
 */
#include "host/desktop/QuestionSheet.h"

#include <algorithm>

namespace host {
namespace {

// The partial alpha lets the game show through, darkened, around the board.
constexpr SDL_Color kShade{0, 0, 0, 150};
constexpr SDL_Color kPaper{245, 245, 245, 255};
constexpr SDL_Color kInk{33, 33, 33, 255};
constexpr SDL_Color kAccent{38, 100, 160, 255};
constexpr SDL_Color kButton{220, 222, 226, 255};

// In units, of which the window's short side has 52.
constexpr int kUnitsAcross = 52;
constexpr int kBoardWidth = 46;
constexpr int kMargin = 2;
constexpr int kTitleHeight = 6;
constexpr int kTextHeight = 16;
constexpr int kButtonHeight = 5;
constexpr int kRowHeight = kButtonHeight + kMargin;
constexpr int kFontSize = 2;
constexpr int kColumns = 2;

}  // namespace

QuestionSheet::QuestionSheet(const Question& question, PixelSize window)
    : question_(question), window_(window), unit_(std::max(1, std::min(window.width, window.height) / kUnitsAcross)) {
    // Rounds up: three choices take two rows. In a 640x1136 window the unit is 640 / 52 = 12, so
    // that board is 46 * 12 = 552 wide and 38 * 12 = 456 high.
    const int rows = (static_cast<int>(question.choices.size()) + kColumns - 1) / kColumns;
    const int width = kBoardWidth * unit_;
    const int height = (kTitleHeight + kMargin + kTextHeight + rows * kRowHeight) * unit_;
    board_ = {(window.width - width) / 2, (window.height - height) / 2, width, height};
}

SDL_Rect QuestionSheet::buttonArea(std::size_t choice) const {
    // Each column of 22 units holds a button of 20 and a gap of 2. The buttons start at units 2
    // and 24, which leaves the same margin at both edges.
    constexpr int kColumnWidth = (kBoardWidth - kMargin) / kColumns;
    const int column = static_cast<int>(choice) % kColumns;
    const int row = static_cast<int>(choice) / kColumns;
    return {board_.x + (kMargin + column * kColumnWidth) * unit_,
            board_.y + (kTitleHeight + kMargin + kTextHeight + row * kRowHeight) * unit_,
            (kColumnWidth - kMargin) * unit_, kButtonHeight * unit_};
}

std::optional<Outcome> QuestionSheet::outcomeAt(SDL_Point point) const {
    for (std::size_t choice = 0; choice < question_.choices.size(); ++choice) {
        const SDL_Rect area = buttonArea(choice);
        // The right and bottom edges do not count as inside. Gaps and the rest of the board give
        // no outcome.
        if (SDL_PointInRect(&point, &area)) return question_.choices[choice].outcome;
    }
    return std::nullopt;
}

void QuestionSheet::draw(Overlay& overlay) const {
    const int font = kFontSize * unit_;
    const int margin = kMargin * unit_;
    const auto drawBar = [&](SDL_Rect area, const std::string& text, bool accented) {
        overlay.fill(area, accented ? kAccent : kButton);
        // The box is one font size high, so write() fits a single line and drops what would wrap.
        // Its baseline falls 3/8 of the font size below the bar's middle, which makes the letters
        // look centred.
        overlay.write(text, {area.x + margin, area.y + area.h / 2 - font * 5 / 8, area.w - margin, font}, font,
                      accented ? kPaper : kInk);
    };

    // Later painting covers earlier, so the order runs from the shade through the board to its
    // contents.
    overlay.clear(window_, kShade);
    overlay.fill(board_, kPaper);
    drawBar({board_.x, board_.y, board_.w, kTitleHeight * unit_}, question_.title, true);
    overlay.write(question_.text,
                  {board_.x + margin, board_.y + kTitleHeight * unit_ + margin, board_.w - 2 * margin,
                   kTextHeight * unit_ - margin},
                  font, kInk);
    for (std::size_t index = 0; index < question_.choices.size(); ++index) {
        const Question::Choice& choice = question_.choices[index];
        drawBar(buttonArea(index), choice.label, choice.outcome == Outcome::Success);
    }
    overlay.draw();
}

}  // namespace host
