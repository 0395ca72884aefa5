#pragma once
// One run of the game inside the desktop host, shared by the window and the replay
// runner. On the host core (start sequence, inputs through the module's entries, one
// tick a frame) it adds the desktop's own: its host services and overlay, recording
// of inputs, the demo ads' squeeze, and dumps and screenshots.

#include "HostOverlay.h"
#include "HostServices.h"
#include "WriteFailures.h"

#include "hosts/core/HostCore.h"

#include <engine/Geometry.h>

#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <string>

namespace engine::sdl { class SdlRenderer; }
namespace game { class GameSession; }
namespace host { struct ReplayEvent; }

namespace desktop {

class ReplayRecorder;
using ReplayEvent = host::ReplayEvent;

struct HostSessionConfig {
    std::string assetFolder{};
    std::string dataFolder{};      // the game's writable folder
    std::string picturesFolder{};  // where shared pictures go
    bool demoAds = false;
    bool quiet = false;          // no host lines on stderr
    bool gameLogToStderr = true;
    // Keep every call the game makes to the host for a state dump. Off when no dump is
    // asked for: a long session would keep them all.
    bool keepHostCalls = true;
};

using host::TouchPhase;

class HostSession {
public:
    explicit HostSession(HostSessionConfig config);
    ~HostSession();
    HostSession(const HostSession&) = delete;
    HostSession& operator=(const HostSession&) = delete;

    // Library load, then the first surface of `width` x `height` pixels: the game starts.
    // `renderer` (may be null) is drawn into; it must outlive this session. With
    // `onDemand` the output is drawn only on frames asked for.
    void start(engine::sdl::SdlRenderer* renderer, int width, int height, bool onDemand = false);
    // One frame of `dt` seconds; the game clock reads `clockAfter` once it is done.
    // `draw` false skips drawing the output (on-demand sessions only).
    void frame(double dt, double clockAfter, bool draw = true);
    double time() const { return clock_; }
    // Puts the last frame on the output again without advancing the game (for a screenshot).
    void redraw();

    // [SECTION] inputs (recorded when a recorder is attached)
    void touch(TouchPhase phase, engine::Vec2 designPoint);
    // A touch in surface pixels (origin top left), as a window delivers it.
    void touchAtSurface(TouchPhase phase, float x, float y, int id = 0);
    void back();
    void background();
    void foreground();
    void surfaceCreated(int width, int height);
    // One of the host's callbacks into the game by name; false for an unknown name.
    bool hostCallback(const std::string& name, const std::string& text);
    void quit();
    void setRecorder(ReplayRecorder* recorder) { recorder_ = recorder; }

    // [SECTION] output
    nlohmann::ordered_json dump() const;
    bool writeDump(const std::string& path, std::string& error) const;
    // Saves the last frame drawn as PNG.
    bool writeScreenshot(const std::string& path, std::string& error) const;
    // Where on the output the overlay is drawn (the letterboxed surface).
    void setOverlayArea(OverlayArea area) { overlayArea_ = area; }

    // The surface size the game converts touches with (the first surface).
    int surfaceWidth() const { return core_.surfaceWidth(); }
    int surfaceHeight() const { return core_.surfaceHeight(); }
    engine::Vec2 designToSurface(engine::Vec2 designPoint) const { return core_.designToSurface(designPoint); }
    engine::Vec2 surfaceToDesign(engine::Vec2 surfacePoint) const { return core_.surfaceToDesign(surfacePoint); }

    // Files that could not be written in this run, each said once on stderr: the
    // game's settings, the host's own files, dumps and screenshots.
    WriteFailures& writeFailures() { return failures_; }
    const WriteFailures& writeFailures() const { return failures_; }

    HostServices& services() { return *services_; }
    HostOverlay& overlay() { return overlay_; }
    game::GameSession& game() { return core_.game(); }
    host::HostCore& core() { return core_; }
    // The ad-space call the demo ads make after each scene change.
    static constexpr const char* kDemoAdScale = "90";

private:
    void deliverTouch(TouchPhase phase, engine::Vec2 surfacePoint, int id);
    void record(const ReplayEvent& event);
    void squeezeAfterSceneChange();
    void drawOverlay();
    void checkGameWrites();

    HostSessionConfig config_;
    HostOverlay overlay_;
    WriteFailures failures_;
    std::unique_ptr<HostServices> services_;
    host::HostCore core_;
    engine::sdl::SdlRenderer* renderer_ = nullptr;
    bool onDemand_ = false;  // draw only the frames asked for
    ReplayRecorder* recorder_ = nullptr;
    OverlayArea overlayArea_{};
    double clock_ = 0.0;
    const void* lastScene_ = nullptr;
    unsigned long overlayShown_ = ~0ul;  // the overlay's revision on the output
};

}  // namespace desktop
