// Sections: start | frames | inputs | output

#include "HostSession.h"

#include "ReplayParser.h"
#include "ReplayRecorder.h"
#include "StateDump.h"

#include "game/app/GameModule.h"
#include "game/app/GameSession.h"

#include <engine/Context.h>
#include <engine/FileUtils.h>
#include <engine/TemporaryFiles.h>
#include <engine/sdl/SdlRenderer.h>

#include <cmath>
#include <nlohmann/json.hpp>

namespace desktop {

// [SECTION] start
HostSession::HostSession(HostSessionConfig config)
    : config_(std::move(config)),
      core_({.assetFolder = config_.assetFolder,
             .writableFolder = config_.dataFolder,
             .logToStderr = config_.gameLogToStderr}) {
    services_ = std::make_unique<HostServices>(
        HostServicesConfig{.dataFolder = config_.dataFolder,
                           .picturesFolder = config_.picturesFolder,
                           .demoAds = config_.demoAds,
                           .quiet = config_.quiet,
                           .keepCalls = config_.keepHostCalls},
        overlay_, failures_);
    overlay_.setAdBand(config_.demoAds);
}

HostSession::~HostSession() = default;

void HostSession::start(engine::sdl::SdlRenderer* renderer, int width, int height, bool onDemand) {
    core_.engine().messages().setPresenter(
        [this](const engine::Message& m) { services_->presentMessage(m.title, m.text); });
    renderer_ = renderer;
    // Headless replays draw to a software surface, which costs milliseconds a frame;
    // the game's state does not depend on it, so on demand only the frames someone
    // looks at are drawn. The game's own render targets (the share picture) always are.
    onDemand_ = renderer && onDemand;
    core_.setRenderer(renderer);
    core_.launch(services_->handle(), width, height);
    checkGameWrites();  // the launch stores two settings
}

// [SECTION] frames
void HostSession::frame(double dt, double clockAfter, bool draw) {
    if (onDemand_) core_.setDrawsFrames(draw);
    else draw = true;
    core_.tick(dt);
    checkGameWrites();
    clock_ = clockAfter;
    services_->setTime(clock_);
    overlay_.advance(dt);
    // A stopped frame loop draws nothing; neither does the host then. The overlay is
    // drawn over each frame the game puts on the output, and a changed overlay puts
    // the frame there again.
    if (draw && renderer_ && core_.isAnimating()) {
        engine::Director& director = core_.engine().director();
        if (!director.frameShown() && overlay_.revision() != overlayShown_) director.showFrameAgain();
        if (director.frameShown()) drawOverlay();
    }
    if (config_.demoAds) squeezeAfterSceneChange();
}

// The game only logs a flush or a picture that could not be written; the host says
// once that the file was not saved.
void HostSession::checkGameWrites() {
    const engine::Settings& settings = core_.engine().settings();
    if (settings.failedFlushes() > 0) {
        failures_.report(settings.path(),
                         "cannot save the settings to '" + settings.path() + "': " + settings.lastFlushError());
    }
    for (const engine::FileUtils::WriteFailure& f : core_.engine().files().writeFailures()) {
        failures_.report(f.path, f.error);
    }
}

void HostSession::redraw() {
    if (!renderer_) return;
    core_.engine().director().showFrameAgain();
    drawOverlay();
}

void HostSession::drawOverlay() {
    if (overlay_.showsAnything()) {
        overlay_.draw(renderer_->sdl(), overlayArea_);
        renderer_->drawnOver();
    }
    overlayShown_ = overlay_.revision();
}

// The demo banner needs room: each new scene is squeezed once its fade is over.
void HostSession::squeezeAfterSceneChange() {
    engine::Director& director = core_.engine().director();
    const void* scene = director.getRunningScene();
    if (!scene || scene == lastScene_ || director.isTransitioning()) return;
    lastScene_ = scene;
    zv_ScaleMyView(kDemoAdScale);
}

// [SECTION] inputs
void HostSession::record(const ReplayEvent& event) {
    if (!recorder_) return;
    ReplayEvent timed = event;
    timed.time = clock_;
    recorder_->record(timed);
}

void HostSession::touch(TouchPhase phase, engine::Vec2 designPoint) {
    deliverTouch(phase, core_.designToSurface(designPoint), 0);
}

void HostSession::touchAtSurface(TouchPhase phase, float x, float y, int id) { deliverTouch(phase, {x, y}, id); }

void HostSession::deliverTouch(TouchPhase phase, engine::Vec2 surfacePoint, int id) {
    // A point with no number is no touch; an infinite one is taken at the surface's
    // edge (the recorder's line must read back).
    if (std::isnan(surfacePoint.x) || std::isnan(surfacePoint.y)) return;
    const auto edge = [](float v, int side) { return std::isinf(v) ? (v > 0 ? static_cast<float>(side) : 0.0f) : v; };
    surfacePoint = {edge(surfacePoint.x, core_.surfaceWidth()), edge(surfacePoint.y, core_.surfaceHeight())};
    core_.touch(phase, id, surfacePoint);
    ReplayEvent event;
    const engine::Vec2 design = core_.surfaceToDesign(surfacePoint);
    event.x = design.x;
    event.y = design.y;
    switch (phase) {
        case TouchPhase::Down: event.kind = ReplayEventKind::Down; break;
        case TouchPhase::Move: event.kind = ReplayEventKind::Move; break;
        // A cancelled touch replays as a lift: the format has no cancel.
        case TouchPhase::Up:
        case TouchPhase::Cancel: event.kind = ReplayEventKind::Up; break;
    }
    record(event);
}

void HostSession::back() {
    core_.back();
    record({.kind = ReplayEventKind::Back});
}

void HostSession::background() {
    core_.background();
    record({.kind = ReplayEventKind::Background});
}

void HostSession::foreground() {
    core_.foreground();
    record({.kind = ReplayEventKind::Foreground});
}

void HostSession::surfaceCreated(int width, int height) {
    core_.surfaceCreated(width, height);
    record({.kind = ReplayEventKind::Surface, .width = width, .height = height});
}

bool HostSession::hostCallback(const std::string& name, const std::string& text) {
    if (!core_.hostCallback(name, text)) return false;
    record({.kind = ReplayEventKind::Host, .name = name, .text = text});
    return true;
}

void HostSession::quit() { record({.kind = ReplayEventKind::Quit}); }

// [SECTION] output
nlohmann::ordered_json HostSession::dump() const {
    return StateDump::capture(core_.engine(), services_->calls(), core_.game().queue().refused(), clock_);
}

// What a run killed while writing the same file left beside it goes first, as in the
// data folder at start.
bool HostSession::writeDump(const std::string& path, std::string& error) const {
    engine::removeLeftoverTemporariesOf(path);
    return StateDump::write(dump(), path, error);
}

bool HostSession::writeScreenshot(const std::string& path, std::string& error) const {
    engine::removeLeftoverTemporariesOf(path);
    if (!renderer_) {
        error = "no frame to save as '" + path + "': nothing is drawn";
        return false;
    }
    const engine::Image image = renderer_->readOutput();
    if (image.width == 0) {
        error = "cannot write screenshot '" + path + "': the frame could not be read";
        return false;
    }
    std::string why;
    if (!image.savePng(path, why)) {
        error = "cannot write screenshot '" + path + "': " + why;
        return false;
    }
    return true;
}

}  // namespace desktop
