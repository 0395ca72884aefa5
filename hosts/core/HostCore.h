#pragma once
// What every host of the game does the same way: the desktop window, the replay
// runner, the web page and the test harness. It owns one run of the game module,
// starts it through its entries (library load, then the first surface), delivers
// inputs through them (touches in surface pixels, origin top left), and runs one
// frame per tick(). How frames are paced, where inputs come from and what the host's
// services do is each host's own business.

#include "game/app/GameModule.h"

#include <engine/Geometry.h>

#include <memory>
#include <string>

namespace engine { class Context; namespace sdl { class SdlRenderer; } }
namespace game { class GameSession; }

namespace host {

struct HostCoreConfig {
    std::string assetFolder{};     // where the pictures and sounds are
    std::string writableFolder{};  // the game's writable folder (settings, Image_Save.png)
    bool logToStderr = true;       // the game's log lines also go to stderr
};

enum class TouchPhase { Down, Move, Up, Cancel };

class HostCore {
public:
    // A fresh game: each run (and each test) starts as a new process would.
    explicit HostCore(HostCoreConfig config);
    ~HostCore();
    HostCore(const HostCore&) = delete;
    HostCore& operator=(const HostCore&) = delete;

    // The renderer the game draws into (null: none); it must outlive this core.
    void setRenderer(engine::sdl::SdlRenderer* renderer);
    // False: frames run without drawing (the game's own render targets still draw).
    void setDrawsFrames(bool draws);

    // Library load with the host's handle (which must outlive this core), then the
    // first surface of `width` x `height` pixels: the splash runs.
    void launch(const ZvHost& host, int width, int height);

    // One frame of `seconds` of game time: the queued host calls, timers, actions, drawing.
    void tick(double seconds);
    // Game time run by tick() so far.
    double time() const { return time_; }
    // False while the game's frame loop is stopped (in the background): nothing was drawn.
    bool isAnimating() const;
    // True when the last tick put a frame on the output; a frame that would look the
    // same as the last one is not drawn, and then there is nothing to present.
    bool frameShown() const;

    // [SECTION] inputs, each taking effect at the next tick
    void touch(TouchPhase phase, int id, engine::Vec2 surfacePixel);
    void touches(TouchPhase phase, int count, const int* ids, const float* xs, const float* ys);
    void back();
    void background();
    void foreground();
    // A re-created surface: only drawing state is refreshed; touches keep mapping onto
    // the first surface's size, the one the game converts with.
    void surfaceCreated(int width, int height);
    // One of the host's callbacks into the game, by name; false for an unknown name.
    bool hostCallback(const std::string& name, const std::string& text);

    // [SECTION] the first surface and design points
    int surfaceWidth() const { return surfaceW_; }
    int surfaceHeight() const { return surfaceH_; }
    // Design points (1024 x 768, origin bottom left) and surface pixels (origin top left).
    engine::Vec2 designToSurface(engine::Vec2 designPoint) const;
    engine::Vec2 surfaceToDesign(engine::Vec2 surfacePixel) const;

    game::GameSession& game() { return *game_; }
    const game::GameSession& game() const { return *game_; }
    // The game's engine; reading a const core still reaches it (as through a pointer).
    engine::Context& engine() const;

    // Longest step of game time one frame may take (after a stall: a dragged window,
    // a page that was in the background).
    static constexpr double kMaxFrameSeconds = 0.25;
    static constexpr float kDesignWidth = 1024.0f;
    static constexpr float kDesignHeight = 768.0f;

private:
    std::unique_ptr<game::GameSession> game_;
    int surfaceW_ = static_cast<int>(kDesignWidth), surfaceH_ = static_cast<int>(kDesignHeight);
    double time_ = 0.0;
};

}  // namespace host
