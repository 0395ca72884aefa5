// Sections: the window | input | lifecycle | frame loop

#include "DesktopWindow.h"

#include "ErrorOutput.h"

#include "ReplayRecorder.h"
#include "WindowFrames.h"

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

// Takes the config by value, so the caller's const one stays as it was. The state dump lists the
// calls the game made into the host, so they are kept just for a run that ends in a dump.
HostSessionConfig withHostCalls(HostSessionConfig session, bool keep) {
    session.keepHostCalls = keep;
    return session;
}

// [SECTION] the window
class LiveWindow {
public:
    // Holds the config and the window by reference, so both must outlive this object. The touch
    // callback uses session_, which is declared before input_ and so is built before it and
    // destroyed after it: keep that order.
    LiveWindow(const WindowRunConfig& config, engine::sdl::SdlWindow& window)
        : config_(config),
          window_(window),
          session_(withHostCalls(config.session, !config.finalDump.empty())),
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
    std::unique_ptr<WindowFrames> frames_;  // made once the session has started
    bool started_ = false;
    // Several window events can tell of one change, such as a minimise that also loses the focus;
    // with this flag the first one acts and the rest pass.
    bool background_ = false;
    bool quit_ = false;
};

// Fits the picture into the drawable and gives that one area to the touch mapping, the viewport
// and the overlay, so the three agree. Window size and drawable size are both read because they
// differ on a high-density display. Without stretch, a 1920 x 1080 drawable leaves 1440 x 1080 for
// the 4:3 picture.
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

// The order matters: the full-screen switch comes before the area is measured, and the session
// starts with that area as its surface. started_ is set after that, so later refreshes ask the
// session for the surface size. The frames come last, as they are built on the started session.
void LiveWindow::start() {
    if (config_.fullscreen) SDL_SetWindowFullscreen(window_.window(), SDL_WINDOW_FULLSCREEN_DESKTOP);
    refreshArea();
    window_.renderer().present(false);  // the host presents after drawing its overlay
    session_.start(&window_.renderer(), input_.area().w, input_.area().h);
    started_ = true;
    frames_ = std::make_unique<WindowFrames>(window_, session_);
}

// [SECTION] input
void LiveWindow::handleKey(const SDL_KeyboardEvent& key) {
    // A held Escape sends repeats, and each would call back() again.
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
    // Read from SDL instead of kept in a field, so the first F11 also leaves a full screen that
    // --fullscreen began.
    const bool full = SDL_GetWindowFlags(window_.window()) & SDL_WINDOW_FULLSCREEN_DESKTOP;
    SDL_SetWindowFullscreen(window_.window(), full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
    refreshArea();
}

// [SECTION] lifecycle
void LiveWindow::enterBackground() {
    if (background_) return;
    background_ = true;
    // Touches are cancelled before the session goes to the background: the release of a held
    // button may go to another window and not arrive here.
    input_.cancelAll();
    session_.background();
}

// Without a background before it this does nothing, so the focus event of a newly opened window
// does not re-create the surface. The area is measured again before surfaceCreated(), since the
// window may come back at another size.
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
        case SDL_WINDOWEVENT_EXPOSED: frames_->exposed(); break;
        default: break;
    }
}

void LiveWindow::handle(const SDL_Event& e) {
    switch (e.type) {
        // Just notes the wish to quit; the events still queued are handled first, then play() ends
        // the session.
        case SDL_QUIT: quit_ = true; break;
        case SDL_KEYDOWN: handleKey(e.key); break;
        case SDL_WINDOWEVENT: handleWindow(e.window); break;
        default: input_.handle(e); break;
    }
}

// [SECTION] frame loop
void LiveWindow::finish(int& exitCode) {
    std::string error;
    if (!config_.finalScreenshot.empty()) frames_->beforeRead();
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
        sayError("the recording '" + config_.record + "' is incomplete: a line could not be written");
        exitCode = 1;
    }
    if (!frames_->statsGood()) {
        sayError("the frame statistics '" + config_.frameStats + "' are incomplete: a line could not be written");
        exitCode = 1;
    }
}

int LiveWindow::play() {
    if (!config_.record.empty()) {
        std::string error;
        // Opened and attached before start(), so a recording that cannot be opened ends the run
        // before the session begins, and the recorder is in place for the first input.
        if (!recorder_.open(config_.record, error)) {
            sayError(error);
            return 1;
        }
        session_.setRecorder(&recorder_);
    }
    start();
    if (!config_.frameStats.empty()) {
        std::string error;
        // Has to follow start(), which makes frames_.
        if (!frames_->writeStats(config_.frameStats, error)) {
            sayError(error);
            return 1;
        }
    }
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    // Read after start(), so the time spent loading there is not part of the first step.
    Uint64 last = SDL_GetPerformanceCounter();
    int exitCode = 0;
    while (true) {
        frames_->frameStarts();
        SDL_Event e;
        // In the background nothing moves: wait for events instead of spinning.
        if (background_ && SDL_WaitEventTimeout(&e, 100)) handle(e);
        while (SDL_PollEvent(&e)) handle(e);
        // Tested before a frame, on game time: with quitAfter at 2, the frame that brings the time
        // to 2 or beyond is the last one run.
        if (config_.quitAfter > 0 && session_.time() >= config_.quitAfter) quit_ = true;
        // As in a replay, no frame runs after the quit.
        if (quit_) {
            session_.quit();
            finish(exitCode);
            break;
        }
        const Uint64 now = SDL_GetPerformanceCounter();
        // What a stall takes beyond kMaxFrameSeconds is dropped, not carried over, because last
        // moves on to now in full. Game time is the sum of these steps and can fall behind the
        // wall clock.
        const double dt = std::min(static_cast<double>(now - last) / frequency, DesktopWindow::kMaxFrameSeconds);
        last = now;
        session_.frame(dt, session_.time() + dt);
        frames_->frameDone();
    }
    return exitCode;
}

// [SECTION] replays in a window
class WindowReplayOutput : public ReplayOutput {
public:
    WindowReplayOutput(engine::sdl::SdlWindow& window, const std::string& frameStats)
        : window_(window), frameStats_(frameStats) {}

    engine::sdl::SdlRenderer* renderer() override { return &window_.renderer(); }
    bool drawsOnDemand() const override { return false; }
    // The frames need the session, which the output first sees here. If the statistics file cannot
    // be opened, closed_ is set and the next frameDone() returns it, while error_ keeps the reason
    // for replay().
    void started(HostSession& session) override {
        window_.renderer().present(false);  // presented after the host's overlay
        frames_ = std::make_unique<WindowFrames>(window_, session);
        if (!frameStats_.empty() && !frames_->writeStats(frameStats_, error_)) closed_ = true;
    }
    void frameStarts() override { frames_->frameStarts(); }
    bool frameDone() override {
        frames_->frameDone();
        SDL_Event e;
        // The queue is emptied after each frame, but a quit is the one event acted on: keys and
        // mouse cannot disturb the script.
        while (SDL_PollEvent(&e))
            if (e.type == SDL_QUIT) closed_ = true;
        return closed_;
    }
    void beforeRead() override { frames_->beforeRead(); }
    void finished() override {
        // frames_ is still null if started() was not called.
        if (frames_ && !frames_->statsGood()) error_ = "the frame statistics '" + frameStats_ + "' are incomplete";
        // Released here because this object outlives ReplayRunner::run(), while the frames were
        // built on the session handed to started().
        frames_.reset();
    }
    const std::string& error() const { return error_; }

private:
    engine::sdl::SdlWindow& window_;
    std::string frameStats_;
    std::unique_ptr<WindowFrames> frames_;
    std::string error_;
    bool closed_ = false;
};

// A window needs a display: an X or Wayland one, or a driver the user names.
bool displayNamed() {
    return std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY") || std::getenv("SDL_VIDEODRIVER");
}

std::unique_ptr<engine::sdl::SdlWindow> openWindow() {
    // The checks run left to right and stop at the first failure: SDL's video is not set up when
    // the environment names no display, and the display is examined after that setup.
    if (!displayNamed() || !engine::sdl::initVideo() || !engine::sdl::hasRealDisplay()) {
        sayError("no display to open a window on: run headless (./play --headless --replay FILE) "
                 "or in a virtual display (xvfb-run ./play)");
        return nullptr;
    }
    engine::sdl::WindowConfig windowConfig;
    windowConfig.title = "Makeover Salon";
    auto window = engine::sdl::SdlWindow::create(windowConfig);
    if (!window) sayError(std::string("the window could not be opened: ") + SDL_GetError());
    return window;
}

}  // namespace

int DesktopWindow::run(const WindowRunConfig& config) {
    auto window = openWindow();
    if (!window) return 1;
    LiveWindow live(config, *window);
    return live.play();
}

int DesktopWindow::replay(const ReplayScript& script, const ReplayRunConfig& config, const std::string& frameStats,
                          ReplayResult& result) {
    auto window = openWindow();
    // The reason was already said by openWindow(), so just the code is set.
    if (!window) return result.exitCode = 1;
    WindowReplayOutput output(*window, frameStats);
    result = ReplayRunner::run(script, config, output);
    // Added after the run, because the assignment above replaces the whole result. A replay that
    // itself went well still ends with 1 if its statistics failed.
    if (!output.error().empty()) {
        sayError(output.error());
        result.errors.push_back(output.error());
        result.exitCode = 1;
    }
    return result.exitCode;
}

}  // namespace desktop
