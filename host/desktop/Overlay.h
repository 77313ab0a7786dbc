#pragma once

#include <SDL_pixels.h>
#include <SDL_rect.h>

#include <string>
#include <vector>

#include "host/Window.h"

struct FT_FaceRec_;
struct FT_LibraryRec_;

namespace host {

/// A picture of boxes and text that the host lays over the game's frame, as a phone's own views lie over the surface.
/// Positions are pixels from the upper left corner.
class Overlay {
public:
    /// Needs the window's GL context. Throws when the system font is missing.
    Overlay();
    ~Overlay();
    Overlay(const Overlay&) = delete;
    Overlay& operator=(const Overlay&) = delete;

    /// Starts a new picture of the window's size.
    void clear(PixelSize size, SDL_Color color);
    void fill(SDL_Rect area, SDL_Color color);
    /// Wraps the text within `area`, and leaves out the lines that do not fit.
    void write(const std::string& text, SDL_Rect area, int fontSize, SDL_Color color);
    /// Blends the picture over what has been drawn.
    void draw() const;

private:
    int advanceOf(char16_t character) const;
    void stamp(char16_t character, SDL_Point pen, SDL_Color color);
    void mix(int x, int y, SDL_Color color, int coverage);

    FT_LibraryRec_* library_ = nullptr;
    FT_FaceRec_* font_ = nullptr;
    unsigned program_ = 0;
    unsigned texture_ = 0;
    PixelSize size_;
    std::vector<SDL_Color> pixels_;
};

}  // namespace host
