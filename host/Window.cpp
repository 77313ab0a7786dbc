/*
 * Opens an SDL window, or an off-screen surface, with an OpenGL ES 2.0 context and reads its
 * pixels back. The constructor starts the video driver, then sets the context attributes, loads
 * the GL library, opens the window and creates the context, each step relying on the ones before.
 * Afterwards window and context can be exchanged separately: resize() may put a new surface under
 * the old context, replaceContext() a new context on the old window.
 */
#include "host/Window.h"

#include <GLES2/gl2.h>
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace host {
namespace {

[[noreturn]] void fail(const std::string& what) {
    throw std::runtime_error(what + ": " + SDL_GetError());
}

void startVideo(bool headless) {
    if (headless) {
        // Override priority beats a driver named in the environment, so a headless run stays off
        // the display.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    } else {
        // Left to itself, SDL falls back to drawing where nobody sees it.
        const char* drivers = SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11";
        // Default priority yields to SDL_VIDEODRIVER when the user has set it.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, drivers, SDL_HINT_DEFAULT);
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) return;
    if (headless) fail("cannot draw off screen");
    throw std::runtime_error("there is no display to open a window on; --headless runs without one");
}

PixelSize phoneSizeOnDisplay() {
    constexpr double kShareOfDisplay = 0.9;
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return kPhoneSize;
    // With 1040 usable rows the height is 936, and the width follows from it as 936 * 640 / 1136 =
    // 527.
    const int height = std::min(kPhoneSize.height, static_cast<int>(usable.h * kShareOfDisplay));
    return {height * kPhoneSize.width / kPhoneSize.height, height};
}

}  // namespace

Window::Window(PixelSize size, bool headless) : headless_(headless) {
    startVideo(headless);
    // SDL reads these attributes when it creates the window and the context, so they have to be
    // set before open().
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_STENCIL_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    // This holds the driver until the process ends: unloading it would leak its tables.
    if (SDL_GL_LoadLibrary(nullptr) != 0) fail("cannot load OpenGL ES 2.0");

    if (size == PixelSize()) size = headless ? kPhoneSize : phoneSizeOnDisplay();
    window_ = open(size);
    replaceContext();
    // SDL turns text input on with the video driver on a desktop; typed text should arrive only
    // once something asks for it.
    SDL_StopTextInput();
}

Window::~Window() {
    SDL_GL_DeleteContext(context_);
    SDL_DestroyWindow(window_);
}

SDL_Window* Window::open(PixelSize size) const {
    SDL_Window* window = SDL_CreateWindow("Zarkenfall", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width,
                                          size.height, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE);
    if (!window) fail("cannot open a window");
    return window;
}

PixelSize Window::size() const {
    PixelSize size;
    SDL_GL_GetDrawableSize(window_, &size.width, &size.height);
    return size;
}

void Window::resize(PixelSize size) {
    if (!headless_) return SDL_SetWindowSize(window_, size.width, size.height);

    // An off-screen surface cannot change its size, so the context moves to a new one.
    SDL_Window* resized = open(size);
    // The context has to be current on the new surface before the old one goes. Textures and
    // programs survive, since they belong to the context.
    if (SDL_GL_MakeCurrent(resized, context_) != 0) fail("cannot resize the surface");
    SDL_DestroyWindow(std::exchange(window_, resized));
}

void Window::replaceContext() {
    if (context_) SDL_GL_DeleteContext(context_);
    // Creating the context also makes it current, and the swap interval below applies to the
    // current context, so it is set again for each new one.
    context_ = SDL_GL_CreateContext(window_);
    if (!context_) fail("cannot start OpenGL ES 2.0");
    // The frames are paced by the clock, whatever the display's rate.
    SDL_GL_SetSwapInterval(0);
}

void Window::present() {
    if (!headless_) SDL_GL_SwapWindow(window_);
}

void Window::saveScreenshot(const std::filesystem::path& file) const {
    const auto [width, height] = size();
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width) * height);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    const auto row = [&, width = width](int y) { return pixels.begin() + std::ptrdiff_t(y) * width; };
    // OpenGL hands over the bottom row first and PNG wants the top one, so rows trade places
    // around the middle. With five rows, 0 swaps with 4 and 1 with 3, while 2 stays.
    for (int y = 0; y < height / 2; ++y) std::swap_ranges(row(y), row(y + 1), row(height - 1 - y));

    // The format ignores the fourth byte: what blending leaves in the surface's alpha means nothing.
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> picture(
        SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), width, height, 32, width * 4, SDL_PIXELFORMAT_XBGR8888),
        SDL_FreeSurface);
    // The surface borrows `pixels` without copying; the vector is declared earlier and so is
    // destroyed later.
    if (!picture || IMG_SavePNG(picture.get(), file.c_str()) != 0) fail("cannot save " + file.string());
}

}  // namespace host
