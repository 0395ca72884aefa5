#pragma once
// Drives the game module as a host and a player would, for tests: a fresh
// session with its own folders, a recording host, a headless renderer, touches
// at design points through the C entries, and the virtual clock at 60 frames a second.

#include "game/app/GameModule.h"
#include "game/app/GameSession.h"
#include "hosts/core/HostCore.h"

#include <engine/Context.h>
#include <engine/Geometry.h>
#include <engine/Renderer.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace engine { class Node; class Sprite; namespace sdl { class SdlRenderer; } }

namespace testing_support {

// One call the module made into the host.
struct RecordedHostCall {
    std::string hostClass, method, signature, text;
    bool found = true;  // false when the host lacked the method
};

class FakeHost {
public:
    FakeHost();
    // Methods the host does not have ("method" or "class/method"); their lookups fail.
    void remove(const std::string& method) { missing_.insert(method); }
    const ZvHost& handle() const { return handle_; }
    const std::vector<RecordedHostCall>& calls() const { return calls_; }
    std::vector<std::string> methodsCalled() const;  // methods actually called, in order
    void clear() { calls_.clear(); }

private:
    static int find(void* user, const char* cls, const char* method, const char* sig);
    static void call(void* user, const char* cls, const char* method, const char* sig, const char* text);
    ZvHost handle_{};
    std::set<std::string> missing_;
    std::vector<RecordedHostCall> calls_;
};

struct HarnessOptions {
    bool launch = true;       // zv_on_load + first surface (1024 x 768): the splash runs
    bool renderer = true;     // headless software renderer on the director
    bool drawFrames = false;  // draw every frame (screen() draws the current one anyway)
    int surfaceWidth = 1024, surfaceHeight = 768;
};

class GameHarness {
public:
    explicit GameHarness(HarnessOptions options = {});
    ~GameHarness();

    FakeHost& host() { return host_; }
    game::GameSession& session() { return core_->game(); }
    engine::Context& engine() { return core_->engine(); }
    host::HostCore& core() { return *core_; }
    const std::string& writableFolder() const { return writable_; }

    // The virtual clock: frames of 1/60 s through zv_frame. Touches, the back key and
    // every other queued entry take effect at the next frame.
    void frame();
    void advance(double seconds);
    double time() const { return core_->time(); }

    // A touch at a design point (origin bottom left), through the view-to-GL path.
    void down(engine::Vec2 p, int id = 0);
    void move(engine::Vec2 p, int id = 0);
    void up(engine::Vec2 p, int id = 0);
    // down, one frame, up, one frame.
    void tap(engine::Vec2 p);
    // down at `from`, moves in `steps` frames to `to`, up at `to`.
    void drag(engine::Vec2 from, engine::Vec2 to, int steps = 10);
    void back();

    // The running scene's layer class name ("HelloWorld"); during a fade, the incoming
    // scene's; empty when no scene runs.
    std::string sceneName() const;
    engine::Node* layer() const;
    // First node in the running scene (pre-order) that shows `image`; nullptr if none.
    engine::Node* findByImage(const std::string& image) const;
    std::vector<engine::Node*> findAllByImage(const std::string& image) const;
    // Design-space box of a node (through every parent's transform).
    engine::Rect worldBox(const engine::Node& node) const;
    // The node's world position (its anchor point in design space).
    engine::Vec2 worldPosition(const engine::Node& node) const;
    // Visible and on the 1024 x 768 window.
    bool onScreen(const engine::Node& node) const;
    bool logged(const std::string& line) const;
    size_t logCount(const std::string& line) const;
    // The centre of a node's design-space box: where a player touches it.
    engine::Vec2 centreOf(const engine::Node& node) const;
    // Taps the first node that shows `image`; false (and no touch) if there is none.
    bool tapImage(const std::string& image);

    // The current frame, drawn now by the headless renderer (empty without one).
    engine::Image screen() const;
    // Reads a PNG file into RGBA pixels; empty when it cannot be read.
    static engine::Image loadPng(const std::string& path);

    // Goes to a screen the way a player does: splash -> home -> story selection.
    void goToHome();
    void goToLevelScreen();

private:
    HarnessOptions options_;
    std::string root_;  // the temp folder, removed at the end
    std::string writable_;
    FakeHost host_;
    std::unique_ptr<engine::sdl::SdlRenderer> renderer_;  // outlives the core, which draws with it
    std::unique_ptr<host::HostCore> core_;
};

}  // namespace testing_support
