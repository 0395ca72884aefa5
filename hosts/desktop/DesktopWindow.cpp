// Sections: the window | input | lifecycle | frame loop

#include "DesktopWindow.h"

#include "ReplayRecorder.h"

#include "hosts/core/TouchInput.h"

#include "game/app/GameSession.h"

#include <engine/Context.h>
#include <engine/sdl/SdlAudioBackend.h>
#include <engine/sdl/SdlRenderer.h>
#include <engine/sdl/SdlVideo.h>

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace desktop {

namespace {

// The replay format records one finger: the window delivers one at a time.
constexpr int kFingers = 1;

// [SECTION] the window
class LiveWindow {
public:
    LiveWindow(const WindowRunConfig& config, engine::sdl::SdlWindow& window)
        : config_(config),
          window_(window),
          session_(config.session),
          input_(kFingers, config.stretch,
                 [this](TouchPhase phase, int id, engine::Vec2 p) { session_.touchAtSurface(phase, p.x, p.y, id); }) {}

    int play();

private:
    void start();
    void refreshArea();
    void handle(const SDL_Event& e);
    void handleKey(const SDL_KeyboardEvent& key);
    void handleWindow(const SDL_WindowEvent& w);
    void enterBackground();
    void enterForeground();
    void toggleFullscreen();
    void finish(int& exitCode);

    const WindowRunConfig& config_;
    engine::sdl::SdlWindow& window_;
    HostSession session_;
    ReplayRecorder recorder_;
    host::TouchInput input_;
    bool started_ = false;
    bool background_ = false;
    bool quit_ = false;
};

void LiveWindow::refreshArea() {
    int ww = 1, wh = 1, dw = 0, dh = 0;
    SDL_GetWindowSize(window_.window(), &ww, &wh);
    window_.drawableSize(dw, dh);
    const host::Area fitted = host::Letterbox::fit(dw, dh, config_.stretch);
    // Touches map onto the first surface's size, the one the game converts with.
    const int surfaceW = started_ ? session_.surfaceWidth() : fitted.w;
    const int surfaceH = started_ ? session_.surfaceHeight() : fitted.h;
    input_.resize(ww, wh, dw, dh, surfaceW, surfaceH);
    const host::Area area = input_.area();
    window_.renderer().setViewport(area.x, area.y, area.w, area.h);
    session_.setOverlayArea(area);
}

void LiveWindow::start() {
    if (config_.fullscreen) SDL_SetWindowFullscreen(window_.window(), SDL_WINDOW_FULLSCREEN_DESKTOP);
    refreshArea();
    window_.renderer().present(false);  // the host presents after drawing its overlay
    session_.start(&window_.renderer(), input_.area().w, input_.area().h);
    started_ = true;
    if (auto audio = engine::sdl::SdlAudioBackend::open()) session_.game().engine().audio().setBackend(std::move(audio));
}

// [SECTION] input
void LiveWindow::handleKey(const SDL_KeyboardEvent& key) {
    if (key.repeat) return;
    switch (key.keysym.scancode) {
        case SDL_SCANCODE_ESCAPE:
        case SDL_SCANCODE_BACKSPACE:
        case SDL_SCANCODE_AC_BACK: session_.back(); break;
        case SDL_SCANCODE_F11: toggleFullscreen(); break;
        default: break;
    }
}

void LiveWindow::toggleFullscreen() {
    const bool full = SDL_GetWindowFlags(window_.window()) & SDL_WINDOW_FULLSCREEN_DESKTOP;
    SDL_SetWindowFullscreen(window_.window(), full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
    refreshArea();
}

// [SECTION] lifecycle
void LiveWindow::enterBackground() {
    if (background_) return;
    background_ = true;
    input_.cancelAll();
    session_.background();
}

void LiveWindow::enterForeground() {
    if (!background_) return;
    background_ = false;
    session_.foreground();
    refreshArea();
    session_.surfaceCreated(input_.area().w, input_.area().h);
}

void LiveWindow::handleWindow(const SDL_WindowEvent& w) {
    switch (w.event) {
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN:
        case SDL_WINDOWEVENT_FOCUS_LOST: enterBackground(); break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_FOCUS_GAINED: enterForeground(); break;
        case SDL_WINDOWEVENT_SIZE_CHANGED: refreshArea(); break;
        default: break;
    }
}

void LiveWindow::handle(const SDL_Event& e) {
    switch (e.type) {
        case SDL_QUIT: quit_ = true; break;
        case SDL_KEYDOWN: handleKey(e.key); break;
        case SDL_WINDOWEVENT: handleWindow(e.window); break;
        default: input_.handle(e); break;
    }
}

// [SECTION] frame loop
void LiveWindow::finish(int& exitCode) {
    std::string error;
    // The last frame was presented, which leaves the back buffer undefined: draw it again.
    if (!config_.finalScreenshot.empty()) session_.redraw();
    WriteFailures& failures = session_.writeFailures();
    if (!config_.finalScreenshot.empty() && !session_.writeScreenshot(config_.finalScreenshot, error)) {
        failures.report(config_.finalScreenshot, error);
    }
    if (!config_.finalDump.empty() && !session_.writeDump(config_.finalDump, error)) {
        failures.report(config_.finalDump, error);
    }
    // Each file the session could not write (settings, analytics, a shared picture) was said when it failed.
    if (failures.any()) exitCode = 1;
    if (!config_.record.empty() && !recorder_.good()) {
        std::fprintf(stderr, "makeover: the recording '%s' is incomplete: a line could not be written\n",
                     config_.record.c_str());
        exitCode = 1;
    }
}

int LiveWindow::play() {
    if (!config_.record.empty()) {
        std::string error;
        if (!recorder_.open(config_.record, error)) {
            std::fprintf(stderr, "makeover: %s\n", error.c_str());
            return 1;
        }
        session_.setRecorder(&recorder_);
    }
    start();
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    Uint64 last = SDL_GetPerformanceCounter();
    int exitCode = 0;
    while (true) {
        SDL_Event e;
        // In the background nothing moves: wait for events instead of spinning.
        if (background_ && SDL_WaitEventTimeout(&e, 100)) handle(e);
        while (SDL_PollEvent(&e)) handle(e);
        if (config_.quitAfter > 0 && session_.time() >= config_.quitAfter) quit_ = true;
        // As in a replay, no frame runs after the quit.
        if (quit_) {
            session_.quit();
            finish(exitCode);
            break;
        }
        const Uint64 now = SDL_GetPerformanceCounter();
        const double dt = std::min(static_cast<double>(now - last) / frequency, DesktopWindow::kMaxFrameSeconds);
        last = now;
        session_.frame(dt, session_.time() + dt);
        if (session_.game().engine().director().isAnimating()) SDL_RenderPresent(window_.renderer().sdl());
        const double interval = session_.game().engine().director().getAnimationInterval();
        const double spent = static_cast<double>(SDL_GetPerformanceCounter() - now) / frequency;
        if (spent < interval) SDL_Delay(static_cast<Uint32>((interval - spent) * 1000));
    }
    return exitCode;
}

// A window needs a display: an X or Wayland one, or a driver the user names.
bool displayNamed() {
    return std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY") || std::getenv("SDL_VIDEODRIVER");
}

}  // namespace

int DesktopWindow::run(const WindowRunConfig& config) {
    if (!displayNamed() || !engine::sdl::initVideo() || !engine::sdl::hasRealDisplay()) {
        std::fprintf(stderr,
                     "makeover: no display to open a window on: run headless (./play --headless --replay FILE) "
                     "or in a virtual display (xvfb-run ./play)\n");
        return 1;
    }
    engine::sdl::WindowConfig windowConfig;
    windowConfig.title = "Makeover Salon";
    auto window = engine::sdl::SdlWindow::create(windowConfig);
    if (!window) {
        std::fprintf(stderr, "makeover: the window could not be opened: %s\n", SDL_GetError());
        return 1;
    }
    LiveWindow live(config, *window);
    return live.play();
}

}  // namespace desktop
