// Sections: start | frames | inputs | design points

#include "HostCore.h"

#include "game/app/GameSession.h"

#include <engine/Context.h>
#include <engine/sdl/SdlRenderer.h>

#include <algorithm>

namespace host {

// [SECTION] start
HostCore::HostCore(HostCoreConfig config) {
    // The module and the session each take the folders, from the same config, so the two cannot
    // disagree.
    zv_set_folders(config.assetFolder.c_str(), config.writableFolder.c_str());
    game_ = std::make_unique<game::GameSession>(game::SessionConfig{.assetFolder = config.assetFolder,
                                                                    .writableFolder = config.writableFolder,
                                                                    .logToStderr = config.logToStderr});
}

HostCore::~HostCore() {
    // The scenes go while the renderer that drew their textures still lives.
    engine().director().setRenderer(nullptr);
    // engine() goes through game_, so the renderer has to be cleared before this reset, not after
    // it.
    game_.reset();
}

engine::Context& HostCore::engine() const { return game_->engine(); }

void HostCore::setRenderer(engine::sdl::SdlRenderer* renderer) { engine().director().setRenderer(renderer); }

void HostCore::setDrawsFrames(bool draws) { engine().director().setDrawsFrames(draws); }

void HostCore::launch(const ZvHost& host, int width, int height) {
    zv_on_load(&host);
    // Kept for the two design point conversions; surfaceCreated() leaves both values alone, so a
    // later surface does not change the mapping.
    surfaceW_ = width;
    surfaceH_ = height;
    zv_on_surface_created(width, height);
}

// [SECTION] frames
void HostCore::tick(double seconds) {
    zv_frame(seconds);
    // Added after the frame, so time() read while a frame runs gives its start. The step is used
    // as given: keeping it within kMaxFrameSeconds is up to the caller.
    time_ += seconds;
}

bool HostCore::isAnimating() const { return game_->engine().director().isAnimating(); }

// The first test makes this false while the frame loop is stopped, whatever the director last
// reported.
bool HostCore::frameShown() const { return isAnimating() && game_->engine().director().frameShown(); }

// [SECTION] inputs
void HostCore::touch(TouchPhase phase, int id, engine::Vec2 p) { touches(phase, 1, &id, &p.x, &p.y); }

void HostCore::touches(TouchPhase phase, int count, const int* ids, const float* xs, const float* ys) {
    switch (phase) {
        case TouchPhase::Down: zv_touches_begin(count, ids, xs, ys); break;
        case TouchPhase::Move: zv_touches_move(count, ids, xs, ys); break;
        case TouchPhase::Up: zv_touches_end(count, ids, xs, ys); break;
        case TouchPhase::Cancel: zv_touches_cancel(count, ids, xs, ys); break;
    }
}

void HostCore::back() { zv_key_back(); }
void HostCore::background() { zv_on_pause(); }
void HostCore::foreground() { zv_on_resume(); }
void HostCore::surfaceCreated(int width, int height) { zv_on_surface_created(width, height); }

// Names match exactly, case included, and only ScaleMyView receives the text.
bool HostCore::hostCallback(const std::string& name, const std::string& text) {
    if (name == "isAdColonyAdAvailable") zv_isAdColonyAdAvailable();
    else if (name == "AdColonyVideoShown") zv_AdColonyVideoShown();
    else if (name == "saveShareCallback") zv_saveShareCallback();
    else if (name == "ScaleMyView") zv_ScaleMyView(text.c_str());
    else return false;
    return true;
}

// [SECTION] design points
engine::Vec2 HostCore::designToSurface(engine::Vec2 p) const {
    // On a 2048 x 1536 surface, design point (256, 192) gives x = 256 * 2048 / 1024 = 512 and y =
    // (768 - 192) * 1536 / 768 = 1152.
    return {p.x * static_cast<float>(surfaceW_) / kDesignWidth,
            (kDesignHeight - p.y) * static_cast<float>(surfaceH_) / kDesignHeight};
}

engine::Vec2 HostCore::surfaceToDesign(engine::Vec2 p) const {
    // The surface size is the divisor here, so a zero size is raised to 1. On 2048 x 1536, pixel
    // (512, 1152) comes back as (256, 192).
    const float w = static_cast<float>(std::max(1, surfaceW_)), h = static_cast<float>(std::max(1, surfaceH_));
    return {p.x * kDesignWidth / w, kDesignHeight - p.y * kDesignHeight / h};
}

}  // namespace host
