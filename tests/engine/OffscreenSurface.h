#pragma once

#include <SDL.h>

#include <stdexcept>

#include "engine/render/Renderer.h"

namespace engine {

/// A GLES 2.0 context with depth and stencil that needs no display.
class OffscreenSurface {
public:
    OffscreenSurface(int width, int height) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        // Video is never shut down again: the leak checker cannot tell what an unloaded driver still held.
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw std::runtime_error(SDL_GetError());
        SDL_GL_LoadLibrary(nullptr);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
        for (const SDL_GLattr bits : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_STENCIL_SIZE}) {
            SDL_GL_SetAttribute(bits, 8);
        }
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
        window_ = SDL_CreateWindow("", 0, 0, width, height, SDL_WINDOW_OPENGL);
        replaceContext();
    }
    OffscreenSurface(const OffscreenSurface&) = delete;
    OffscreenSurface& operator=(const OffscreenSurface&) = delete;

    ~OffscreenSurface() {
        SDL_GL_DeleteContext(context_);
        SDL_DestroyWindow(window_);
    }

    /// Loses every GL object, as a phone does in the background.
    void replaceContext() {
        if (context_) SDL_GL_DeleteContext(context_);
        context_ = SDL_GL_CreateContext(window_);
        if (!context_) throw std::runtime_error(SDL_GetError());
        Renderer::shared().contextLost();
    }

    void makeCurrent() { SDL_GL_MakeCurrent(window_, context_); }

private:
    SDL_Window* window_ = nullptr;
    SDL_GLContext context_ = nullptr;
};

}  // namespace engine
