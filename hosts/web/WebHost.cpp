// Sections: start | frames | input

#include "WebHost.h"

#include "WebPage.h"

#include "game/app/GameSession.h"

#include <engine/Context.h>
#include <engine/sdl/SdlAudioBackend.h>
#include <engine/sdl/SdlRenderer.h>
#include <engine/sdl/SdlVideo.h>

#include <SDL.h>
#include <emscripten.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace web {

// [SECTION] start
std::unique_ptr<WebHost> WebHost::create(const WebHostConfig& config) {
    // Video comes first, as the window needs it. Both failures return null, and the caller decides
    // what the page shows.
    if (!engine::sdl::initVideo()) return nullptr;
    engine::sdl::WindowConfig windowConfig;
    windowConfig.title = "Makeover Salon";
    windowConfig.highDensity = true;
    auto window = engine::sdl::SdlWindow::create(windowConfig);
    if (!window) {
        WebPage::console((std::string("web host: the canvas cannot be drawn on: ") + SDL_GetError()).c_str());
        return nullptr;
    }
    // The constructor is private, which make_unique cannot reach, hence the plain new.
    return std::unique_ptr<WebHost>(new WebHost(config, std::move(window)));
}

// The touch callback captures this and uses core_, so the object must stay at one address. Members
// are destroyed in reverse order of declaration: the core goes before the services whose handle it
// was launched with, and the window goes last.
WebHost::WebHost(const WebHostConfig& config, std::unique_ptr<engine::sdl::SdlWindow> window)
    : window_(std::move(window)),
      services_(config.dataFolder),
      core_({.assetFolder = config.assetFolder, .writableFolder = config.dataFolder, .logToStderr = false}),
      input_(kFingers, false, [this](host::TouchPhase phase, int id, engine::Vec2 p) { core_.touch(phase, id, p); }) {
    engine::Context& engine = core_.engine();
    // The game's diagnostic lines (one a touch) go to standard output, which the
    // page logs at the console's debug level.
    engine.log().setSink(stdout);
    engine.messages().setPresenter([](const engine::Message& m) { WebPage::notice(m.title.c_str(), m.text.c_str()); });
    // Browser storage keeps what the game flushed.
    engine.settings().setFlushListener([] { WebPage::store(); });
    // Needed before launch, which takes its surface size from input_.area().
    refreshArea();
    window_->renderer().present(false);  // presented once a frame by frame()
    core_.setRenderer(&window_->renderer());
    core_.launch(services_.handle(), input_.area().w, input_.area().h);
    // Set after launch: until then the core has no surface size to give, and refreshArea uses the
    // fitted one.
    started_ = true;
    // Without a sound device the game simply runs on with no backend.
    if (auto audio = engine::sdl::SdlAudioBackend::open()) engine.audio().setBackend(std::move(audio));
    // Read last, so the time spent starting up does not count towards the first tick.
    lastFrame_ = emscripten_get_now();
}

WebHost::~WebHost() = default;

// Fits the game into the canvas and gives touches and drawing the same area. The window size is in
// SDL's window units and the drawable size in pixels; they differ on a dense display, so the input
// mapping needs both.
void WebHost::refreshArea() {
    int ww = 1, wh = 1, dw = 0, dh = 0;
    SDL_GetWindowSize(window_->window(), &ww, &wh);
    window_->drawableSize(dw, dh);
    const host::Area fitted = host::Letterbox::fit(dw, dh, false);
    // Touches map onto the first surface's size, the one the game converts with.
    input_.resize(ww, wh, dw, dh, started_ ? core_.surfaceWidth() : fitted.w, started_ ? core_.surfaceHeight() : fitted.h);
    const host::Area area = input_.area();
    window_->renderer().setViewport(area.x, area.y, area.w, area.h);
}

// [SECTION] frames
void WebHost::frame() {
    // Taken before the events, so the measured frame time includes handling them.
    const double now = emscripten_get_now();
    SDL_Event e;
    while (SDL_PollEvent(&e)) handle(e);
    // Events are drained even while hidden. Moving lastFrame_ along keeps the hidden time out of
    // the first tick after the return.
    if (!visible_) {
        lastFrame_ = now;
        return;
    }
    // Milliseconds to seconds: a 16 ms gap gives 0.016. The cap keeps a long stall from reaching
    // the game as one huge step.
    const double dt = std::min((now - lastFrame_) / 1000.0, host::HostCore::kMaxFrameSeconds);
    lastFrame_ = now;
    core_.tick(dt);
    // An unchanged frame is neither drawn nor presented: the canvas keeps the last one.
    if (core_.frameShown()) SDL_RenderPresent(window_->renderer().sdl());
    // A ring of the last 120 times: frame 120, counting from 0, overwrites slot 0. The counter
    // itself keeps growing, as framesRun reports it.
    frameMilliseconds_[framesTimed_++ % frameMilliseconds_.size()] = emscripten_get_now() - now;
    // Told to the page once, at the first tick that leaves the game animating.
    if (!drewFirstFrame_ && core_.isAnimating()) {
        drewFirstFrame_ = true;
        WebPage::firstFrame();
    }
}

double WebHost::medianFrameMilliseconds() const {
    // Until the ring is full, the slots past framesTimed_ still hold zeros and must stay out of
    // the median.
    const size_t n = std::min(framesTimed_, frameMilliseconds_.size());
    if (n == 0) return 0.0;
    std::vector<double> times(frameMilliseconds_.begin(), frameMilliseconds_.begin() + static_cast<long>(n));
    // Sorts a copy just far enough to place the middle element. An even count takes the upper of
    // the middle two: 5, 6, 7 and 9 give 7.
    std::nth_element(times.begin(), times.begin() + static_cast<long>(n / 2), times.end());
    return times[n / 2];
}

// [SECTION] input
void WebHost::back() { core_.back(); }

void WebHost::setVisible(bool visible) {
    // A repeated report changes nothing, so background and foreground calls stay paired.
    if (visible == visible_) return;
    visible_ = visible;
    if (!visible) {
        // Held touches are cancelled while the game is still in the foreground; their release may
        // never arrive once the page is hidden.
        input_.cancelAll();
        core_.background();
        // No browser frame comes while the page is hidden: the game acts on it now.
        core_.tick(0.0);
        return;
    }
    core_.foreground();
    // The canvas may have changed size while hidden, so the area is measured before surfaceCreated
    // receives it.
    refreshArea();
    core_.surfaceCreated(input_.area().w, input_.area().h);
}

void WebHost::handle(const SDL_Event& e) {
    // Touch input gets each event first; what it consumes does not reach the keys or the resize
    // below.
    if (input_.handle(e)) return;
    switch (e.type) {
        case SDL_KEYDOWN:
            // Holding the key down counts as one press, not a run of back steps.
            if (e.key.repeat) break;
            switch (e.key.keysym.scancode) {
                case SDL_SCANCODE_ESCAPE:
                case SDL_SCANCODE_BACKSPACE:
                case SDL_SCANCODE_AC_BACK: core_.back(); break;
                default: break;
            }
            break;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED || e.window.event == SDL_WINDOWEVENT_RESIZED) refreshArea();
            break;
        default: break;
    }
}

}  // namespace web
