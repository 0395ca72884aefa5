/*
 * Sets up SDL video and builds renderers for two kinds of output: a window, or a memory surface
 * that needs no video driver. Creating a window starts video if needed, then makes the window and
 * a renderer for it, and wraps that in an SdlRenderer. Each failing step is logged and returned as
 * false or nullptr, after what was already made is released.
 */
#include "SdlVideo.h"

#include "SdlLog.h"
#include "SdlRenderer.h"

#include <SDL.h>

#include <cstring>

namespace engine::sdl {

namespace {

// OpenGL (through Mesa where there is no GPU) unless software is asked for; the
// software renderer also stands in when OpenGL cannot be had.
SDL_Renderer* createWindowRenderer(SDL_Window* window, bool software) {
    if (!software) {
        // Index -1 takes the first driver that supports render targets, which beginTarget depends
        // on.
        if (SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_TARGETTEXTURE)) return renderer;
        sdlLog("no accelerated renderer (%s): using the software renderer", SDL_GetError());
    }
    // Software pixels go straight to the window's surface; SDL would otherwise load
    // OpenGL just to show them through a texture.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    return SDL_CreateRenderer(window, -1, SDL_RENDERER_TARGETTEXTURE | SDL_RENDERER_SOFTWARE);
}

}  // namespace

bool initVideo() {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) return true;
    if (const char* driver = SDL_GetHint(SDL_HINT_VIDEODRIVER))
        sdlLog("video driver '%s' could not start: %s", driver, SDL_GetError());
    else
        sdlLog("no video driver could start: %s", SDL_GetError());
    return false;
}

bool hasRealDisplay() {
    const char* driver = SDL_GetCurrentVideoDriver();
    // The driver name is null until video has started, which counts as no display.
    return driver && std::strcmp(driver, "offscreen") != 0 && std::strcmp(driver, "dummy") != 0;
}

std::unique_ptr<SdlWindow> SdlWindow::create(const WindowConfig& config) {
    // SDL counts subsystem starts, so video that is already running is not started again.
    if (!SDL_WasInit(SDL_INIT_VIDEO) && !initVideo()) return nullptr;
    // SDL reads this hint as each texture is created, so it has to be set before the first one.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    Uint32 flags = 0;
    if (config.resizable) flags |= SDL_WINDOW_RESIZABLE;
    if (config.hidden) flags |= SDL_WINDOW_HIDDEN;
    if (config.highDensity) flags |= SDL_WINDOW_ALLOW_HIGHDPI;
    // Owned from here on, so the early returns below run the destructor, which destroys the window
    // if there is one.
    std::unique_ptr<SdlWindow> window(new SdlWindow);
    window->window_ = SDL_CreateWindow(config.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                       config.width, config.height, flags);
    if (!window->window_) {
        sdlLog("window could not be made: %s", SDL_GetError());
        return nullptr;
    }
    SDL_Renderer* renderer = createWindowRenderer(window->window_, config.software);
    if (!renderer) {
        sdlLog("renderer could not be made: %s", SDL_GetError());
        return nullptr;
    }
    window->renderer_ = std::make_unique<SdlRenderer>(renderer, true);
    return window;
}

SdlWindow::~SdlWindow() {
    renderer_.reset();  // textures and renderer go before their window
    if (window_) SDL_DestroyWindow(window_);
}

// With highDensity on a 2x screen, a window 1024 units wide can report 2048 pixels here; the
// fallback gives window units instead.
void SdlWindow::drawableSize(int& w, int& h) const {
    if (renderer_) SDL_GetRendererOutputSize(renderer_->sdl(), &w, &h);
    else SDL_GetWindowSize(window_, &w, &h);
}

std::unique_ptr<SdlRenderer> createSurfaceRenderer(int width, int height) {
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface) {
        sdlLog("surface %d x %d could not be made: %s", width, height, SDL_GetError());
        return nullptr;
    }
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    if (!renderer) {
        sdlLog("software renderer could not be made: %s", SDL_GetError());
        // No SdlRenderer has taken the surface yet, so it must be freed here.
        SDL_FreeSurface(surface);
        return nullptr;
    }
    return std::make_unique<SdlRenderer>(renderer, true, surface);
}

}  // namespace engine::sdl
