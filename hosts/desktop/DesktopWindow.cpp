// Sections: geometry | the window | input | lifecycle | frame loop

#include "DesktopWindow.h"

#include "ReplayRecorder.h"

#include "game/app/GameSession.h"

#include <engine/Context.h>
#include <engine/sdl/SdlAudioBackend.h>
#include <engine/sdl/SdlRenderer.h>
#include <engine/sdl/SdlVideo.h>

#include <SDL.h>

#include <algorithm>
#include <cstdio>

namespace desktop {

// [SECTION] geometry
OverlayArea DesktopWindow::surfaceArea(int w, int h, bool stretch) {
    if (stretch || w <= 0 || h <= 0) return {0, 0, std::max(w, 0), std::max(h, 0)};
    // Width and height of the 4:3 rect, whichever side limits it.
    if (w * 3 > h * 4) {
        const int fitW = h * 4 / 3;
        return {(w - fitW) / 2, 0, fitW, h};
    }
    const int fitH = w * 3 / 4;
    return {0, (h - fitH) / 2, w, fitH};
}

engine::Vec2 DesktopWindow::toSurface(OverlayArea area, int surfaceW, int surfaceH, engine::Vec2 p) {
    const float w = static_cast<float>(std::max(1, area.w)), h = static_cast<float>(std::max(1, area.h));
    const float x = std::clamp(p.x - static_cast<float>(area.x), 0.0f, w);
    const float y = std::clamp(p.y - static_cast<float>(area.y), 0.0f, h);
    return {x * static_cast<float>(surfaceW) / w, y * static_cast<float>(surfaceH) / h};
}

bool DesktopWindow::contains(OverlayArea area, engine::Vec2 p) {
    return p.x >= static_cast<float>(area.x) && p.x < static_cast<float>(area.x + area.w) &&
           p.y >= static_cast<float>(area.y) && p.y < static_cast<float>(area.y + area.h);
}

namespace {

// [SECTION] the window
class LiveWindow {
public:
    LiveWindow(const WindowRunConfig& config, engine::sdl::SdlWindow& window)
        : config_(config), window_(window), session_(config.session) {}

    int play();

private:
    void start();
    void refreshArea();
    engine::Vec2 windowPixel(float x, float y) const;
    void handle(const SDL_Event& e);
    void handleKey(const SDL_KeyboardEvent& key);
    void handleWindow(const SDL_WindowEvent& w);
    void handleMouse(const SDL_Event& e);
    void handleFinger(const SDL_TouchFingerEvent& f);
    void pointer(TouchPhase phase, engine::Vec2 windowPixel);
    void enterBackground();
    void enterForeground();
    void toggleFullscreen();
    void finish(int& exitCode);

    const WindowRunConfig& config_;
    engine::sdl::SdlWindow& window_;
    HostSession session_;
    ReplayRecorder recorder_;
    OverlayArea area_{};
    bool touching_ = false;
    SDL_FingerID finger_ = 0;  // the finger that touches now (with `touchingFinger_`)
    bool touchingFinger_ = false;
    bool background_ = false;
    bool quit_ = false;
};

void LiveWindow::refreshArea() {
    int w = 0, h = 0;
    window_.drawableSize(w, h);
    area_ = DesktopWindow::surfaceArea(w, h, config_.stretch);
    window_.renderer().setViewport(area_.x, area_.y, area_.w, area_.h);
    session_.setOverlayArea(area_);
}

void LiveWindow::start() {
    if (config_.fullscreen) SDL_SetWindowFullscreen(window_.window(), SDL_WINDOW_FULLSCREEN_DESKTOP);
    refreshArea();
    window_.renderer().present(false);  // the host presents after drawing its overlay
    session_.start(&window_.renderer(), area_.w, area_.h);
    if (auto audio = engine::sdl::SdlAudioBackend::open()) session_.game().engine().audio().setBackend(std::move(audio));
}

// [SECTION] input
// Window coordinates to drawable pixels (they differ on high-density screens).
engine::Vec2 LiveWindow::windowPixel(float x, float y) const {
    int ww = 1, wh = 1, dw = 1, dh = 1;
    SDL_GetWindowSize(window_.window(), &ww, &wh);
    window_.drawableSize(dw, dh);
    return {x * static_cast<float>(dw) / static_cast<float>(std::max(1, ww)),
            y * static_cast<float>(dh) / static_cast<float>(std::max(1, wh))};
}

void LiveWindow::pointer(TouchPhase phase, engine::Vec2 p) {
    if (phase == TouchPhase::Down) {
        // A press on the bars around the surface is no touch.
        if (touching_ || !DesktopWindow::contains(area_, p)) return;
        touching_ = true;
    } else if (!touching_) {
        return;
    }
    if (phase == TouchPhase::Up || phase == TouchPhase::Cancel) touching_ = false;
    const engine::Vec2 s = DesktopWindow::toSurface(area_, session_.surfaceWidth(), session_.surfaceHeight(), p);
    session_.touchAtSurface(phase, s.x, s.y);
}

void LiveWindow::handleMouse(const SDL_Event& e) {
    // Touch screens also send mouse events for their fingers: the finger events count.
    switch (e.type) {
        case SDL_MOUSEBUTTONDOWN:
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || touchingFinger_) return;
            pointer(TouchPhase::Down, windowPixel(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
            break;
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID || touchingFinger_) return;
            pointer(TouchPhase::Move, windowPixel(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)));
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || touchingFinger_) return;
            pointer(TouchPhase::Up, windowPixel(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
            break;
        default: break;
    }
}

void LiveWindow::handleFinger(const SDL_TouchFingerEvent& f) {
    // With SDL_MOUSE_TOUCH_EVENTS set, the mouse sends finger events too: the mouse events count.
    if (f.touchId == SDL_MOUSE_TOUCHID) return;
    int dw = 1, dh = 1;
    window_.drawableSize(dw, dh);
    const engine::Vec2 p{f.x * static_cast<float>(dw), f.y * static_cast<float>(dh)};
    if (f.type == SDL_FINGERDOWN) {
        if (touching_) return;  // one finger at a time
        pointer(TouchPhase::Down, p);
        if (touching_) {
            touchingFinger_ = true;
            finger_ = f.fingerId;
        }
        return;
    }
    if (!touchingFinger_ || f.fingerId != finger_) return;
    if (f.type == SDL_FINGERMOTION) pointer(TouchPhase::Move, p);
    if (f.type == SDL_FINGERUP) {
        pointer(TouchPhase::Up, p);
        touchingFinger_ = false;
    }
}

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
    if (touching_) {
        touching_ = touchingFinger_ = false;
        const engine::Vec2 s{0, 0};
        session_.touchAtSurface(TouchPhase::Cancel, s.x, s.y);
    }
    session_.background();
}

void LiveWindow::enterForeground() {
    if (!background_) return;
    background_ = false;
    session_.foreground();
    refreshArea();
    session_.surfaceCreated(area_.w, area_.h);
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
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: handleFinger(e.tfinger); break;
        default: handleMouse(e); break;
    }
}

// [SECTION] frame loop
void LiveWindow::finish(int& exitCode) {
    std::string error;
    // The last frame was presented, which leaves the back buffer undefined: draw it again.
    if (!config_.finalScreenshot.empty()) session_.redraw();
    if (!config_.finalScreenshot.empty() && !session_.writeScreenshot(config_.finalScreenshot, error)) {
        std::fprintf(stderr, "makeover: %s\n", error.c_str());
        exitCode = 1;
    }
    if (!config_.finalDump.empty() && !session_.writeDump(config_.finalDump, error)) {
        std::fprintf(stderr, "makeover: %s\n", error.c_str());
        exitCode = 1;
    }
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

}  // namespace

int DesktopWindow::run(const WindowRunConfig& config) {
    if (!engine::sdl::initVideo() || !engine::sdl::hasRealDisplay()) {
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
