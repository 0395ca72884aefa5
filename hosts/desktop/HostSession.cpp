// Sections: start | frames | inputs | output

#include "HostSession.h"

#include "ReplayParser.h"
#include "ReplayRecorder.h"
#include "StateDump.h"

#include "game/app/GameModule.h"
#include "game/app/GameSession.h"

#include <engine/Context.h>
#include <engine/sdl/SdlRenderer.h>

#include <algorithm>

namespace desktop {

// [SECTION] start
HostSession::HostSession(HostSessionConfig config) : config_(std::move(config)) {
    services_ = std::make_unique<HostServices>(
        HostServicesConfig{.dataFolder = config_.dataFolder,
                           .picturesFolder = config_.picturesFolder,
                           .demoAds = config_.demoAds,
                           .quiet = config_.quiet},
        overlay_);
    overlay_.setAdBand(config_.demoAds);
}

HostSession::~HostSession() {
    // The game goes first: its scenes may still hold textures of the renderer.
    if (game_) game_->engine().director().setRenderer(nullptr);
    game_.reset();
}

void HostSession::start(engine::sdl::SdlRenderer* renderer, int width, int height, bool onDemand) {
    zv_set_folders(config_.assetFolder.c_str(), config_.dataFolder.c_str());
    // The host owns the game's session, so each run (and each replay in a test
    // process) starts from a fresh game, as a new process would.
    game_ = std::make_unique<game::GameSession>(game::SessionConfig{.assetFolder = config_.assetFolder,
                                                                    .writableFolder = config_.dataFolder,
                                                                    .logToStderr = config_.gameLogToStderr});
    zv_on_load(&services_->handle());
    engine::Context& engine = game_->engine();
    engine.messages().setPresenter(
        [this](const engine::Message& m) { services_->presentMessage(m.title, m.text); });
    renderer_ = renderer;
    // Headless replays draw to a software surface, which costs milliseconds a frame;
    // the game's state does not depend on it, so on demand only the frames someone
    // looks at are drawn. The game's own render targets (the share picture) always are.
    onDemand_ = renderer && onDemand;
    engine.director().setRenderer(renderer);
    surfaceW_ = width;
    surfaceH_ = height;
    zv_on_surface_created(width, height);
}

// [SECTION] frames
void HostSession::frame(double dt, double clockAfter, bool draw) {
    if (onDemand_) game_->engine().director().setDrawsFrames(draw);
    else draw = true;
    zv_frame(dt);
    clock_ = clockAfter;
    services_->setTime(clock_);
    overlay_.advance(dt);
    engine::Director& director = game_->engine().director();
    // A stopped frame loop draws nothing; neither does the host then.
    if (draw && renderer_ && director.isAnimating()) overlay_.draw(renderer_->sdl(), overlayArea_);
    if (config_.demoAds) squeezeAfterSceneChange();
}

void HostSession::redraw() {
    if (!renderer_) return;
    game_->engine().director().drawScene();
    overlay_.draw(renderer_->sdl(), overlayArea_);
}

// The demo banner needs room: each new scene is squeezed once its fade is over.
void HostSession::squeezeAfterSceneChange() {
    engine::Director& director = game_->engine().director();
    const void* scene = director.getRunningScene();
    if (!scene || scene == lastScene_ || director.isTransitioning()) return;
    lastScene_ = scene;
    zv_ScaleMyView(kDemoAdScale);
}

// [SECTION] inputs
engine::Vec2 HostSession::designToSurface(engine::Vec2 p) const {
    return {p.x * static_cast<float>(surfaceW_) / kDesignWidth,
            (kDesignHeight - p.y) * static_cast<float>(surfaceH_) / kDesignHeight};
}

engine::Vec2 HostSession::surfaceToDesign(engine::Vec2 p) const {
    const float w = static_cast<float>(std::max(1, surfaceW_)), h = static_cast<float>(std::max(1, surfaceH_));
    return {p.x * kDesignWidth / w, kDesignHeight - p.y * kDesignHeight / h};
}

void HostSession::record(const ReplayEvent& event) {
    if (!recorder_) return;
    ReplayEvent timed = event;
    timed.time = clock_;
    recorder_->record(timed);
}

void HostSession::touch(TouchPhase phase, engine::Vec2 designPoint) {
    deliverTouch(phase, designToSurface(designPoint));
}

void HostSession::touchAtSurface(TouchPhase phase, float x, float y) { deliverTouch(phase, {x, y}); }

void HostSession::deliverTouch(TouchPhase phase, engine::Vec2 surfacePoint) {
    static constexpr int kId = 0;  // one finger at a time
    const int ids[1] = {kId};
    const float xs[1] = {surfacePoint.x}, ys[1] = {surfacePoint.y};
    ReplayEvent event;
    const engine::Vec2 design = surfaceToDesign(surfacePoint);
    event.x = design.x;
    event.y = design.y;
    switch (phase) {
        case TouchPhase::Down: event.kind = ReplayEventKind::Down; zv_touches_begin(1, ids, xs, ys); break;
        case TouchPhase::Move: event.kind = ReplayEventKind::Move; zv_touches_move(1, ids, xs, ys); break;
        // A cancelled touch replays as a lift: the format has no cancel.
        case TouchPhase::Up: event.kind = ReplayEventKind::Up; zv_touches_end(1, ids, xs, ys); break;
        case TouchPhase::Cancel: event.kind = ReplayEventKind::Up; zv_touches_cancel(1, ids, xs, ys); break;
    }
    record(event);
}

void HostSession::back() {
    zv_key_back();
    record({.kind = ReplayEventKind::Back});
}

void HostSession::background() {
    zv_on_pause();
    record({.kind = ReplayEventKind::Background});
}

void HostSession::foreground() {
    zv_on_resume();
    record({.kind = ReplayEventKind::Foreground});
}

void HostSession::surfaceCreated(int width, int height) {
    // Later surfaces only refresh drawing state: touches keep mapping onto the first
    // surface's size, the one the game converts with.
    zv_on_surface_created(width, height);
    record({.kind = ReplayEventKind::Surface, .width = width, .height = height});
}

bool HostSession::hostCallback(const std::string& name, const std::string& text) {
    if (name == "isAdColonyAdAvailable") zv_isAdColonyAdAvailable();
    else if (name == "AdColonyVideoShown") zv_AdColonyVideoShown();
    else if (name == "saveShareCallback") zv_saveShareCallback();
    else if (name == "ScaleMyView") zv_ScaleMyView(text.c_str());
    else return false;
    record({.kind = ReplayEventKind::Host, .name = name, .text = text});
    return true;
}

void HostSession::quit() { record({.kind = ReplayEventKind::Quit}); }

// [SECTION] output
nlohmann::ordered_json HostSession::dump() const { return StateDump::capture(game_->engine(), services_->calls(), clock_); }

bool HostSession::writeDump(const std::string& path, std::string& error) const {
    return StateDump::write(dump(), path, error);
}

bool HostSession::writeScreenshot(const std::string& path, std::string& error) const {
    if (!renderer_) {
        error = "no frame to save as '" + path + "': nothing is drawn";
        return false;
    }
    const engine::Image image = renderer_->readOutput();
    if (image.width == 0 || !image.savePng(path)) {
        error = "cannot write screenshot '" + path + "'";
        return false;
    }
    return true;
}

}  // namespace desktop
