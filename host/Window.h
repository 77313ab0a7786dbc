#pragma once

#include <filesystem>

struct SDL_Window;

namespace host {

struct PixelSize {
    int width = 0;
    int height = 0;

    bool isPortrait() const { return width < height; }
    PixelSize turned() const { return {height, width}; }
    bool operator==(const PixelSize&) const = default;
};

/// A phone held upright, at the game's own scale.
inline constexpr PixelSize kPhoneSize{640, 1136};

/// A window with a current OpenGL ES 2.0 context, or the same without a display. Failures throw a line for the user.
class Window {
public:
    /// An empty `size` is the phone's, made smaller where the display needs it.
    Window(PixelSize size, bool headless);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    SDL_Window* handle() const { return window_; }
    bool isHeadless() const { return headless_; }
    PixelSize size() const;
    void resize(PixelSize size);
    /// Throws the context away with everything in it, and makes a new one.
    void replaceContext();

    void present();
    /// Saves, as a PNG file, what has been drawn and not yet presented.
    void saveScreenshot(const std::filesystem::path& file) const;

private:
    SDL_Window* open(PixelSize size) const;

    bool headless_;
    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
};

}  // namespace host
