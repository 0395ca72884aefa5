#pragma once
// Window and renderer set-up on SDL2. The video driver is SDL's choice, or the
// host's through the SDL_VIDEODRIVER hint; with no display SDL itself ends on its
// offscreen driver. Headless drawing also works on a plain software surface, with no
// video driver at all.

#include <memory>
#include <string>

struct SDL_Window;
struct SDL_Renderer;

namespace engine::sdl {

class SdlRenderer;

struct WindowConfig {
    std::string title = "Makeover";
    int width = 1024;
    int height = 768;
    bool resizable = true;
    bool hidden = false;
    bool software = false;  // SDL's software renderer instead of OpenGL
    bool highDensity = false;  // full-resolution drawable on high-density screens
};

// Initialises SDL's video subsystem. False (with SDL's error logged) if it cannot start.
bool initVideo();
// True when a real display is there (not the offscreen or dummy driver).
bool hasRealDisplay();

// A window with its renderer.
class SdlWindow {
public:
    // Starts video when needed; nullptr (the reason logged) when no window can be made.
    static std::unique_ptr<SdlWindow> create(const WindowConfig& config);
    ~SdlWindow();

    SDL_Window* window() const { return window_; }
    SdlRenderer& renderer() { return *renderer_; }
    // Drawable size in pixels.
    void drawableSize(int& w, int& h) const;

private:
    SdlWindow() = default;
    SDL_Window* window_ = nullptr;
    std::unique_ptr<SdlRenderer> renderer_;
};

// A renderer that draws into a software surface of w x h pixels: no window and no
// video driver needed (headless replays, screenshots and tests). nullptr on failure.
std::unique_ptr<SdlRenderer> createSurfaceRenderer(int width, int height);

}  // namespace engine::sdl
