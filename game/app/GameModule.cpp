// The C entries a host calls. Every entry but the library load and the surface
// entries is queued on the session's HostCallQueue and runs on the game thread
// at the start of the next zv_frame, in the order the host made the calls.
//
// The surface entries run at once: the host calls them on its drawing thread,
// which is the game thread.

#include "game/app/GameModule.h"

#include "game/app/GameApplication.h"
#include "game/app/GameSession.h"
#include "game/platform/HostCallbacks.h"

#include <engine/Context.h>
#include <engine/Renderer.h>

#include <cstdlib>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

using game::GameSession;

namespace {

std::mutex g_mutex;
std::string g_assetFolder;
std::string g_writableFolder;
// The session the entries make for themselves when none lives (a real host).
std::unique_ptr<GameSession> g_processSession;

game::SessionConfig processConfig() {
    const char* env = std::getenv("ZV_ASSET_DIR");
    std::string assets = !g_assetFolder.empty() ? g_assetFolder : (env && *env ? env : "assets");
    std::string data = !g_writableFolder.empty() ? g_writableFolder : "./data";
    return {.assetFolder = assets, .writableFolder = data, .logToStderr = true};
}

GameSession& session() {
    if (GameSession* s = GameSession::current()) return *s;
    std::lock_guard lock(g_mutex);
    if (GameSession* s = GameSession::current()) return *s;
    g_processSession = std::make_unique<GameSession>(processConfig());
    return *g_processSession;
}

void post(std::function<void()> call) { session().queue().post(std::move(call)); }

// Copies the host's arrays: they are only valid during the call.
std::vector<engine::Touch> copyTouches(int count, const int* ids, const float* xs, const float* ys) {
    std::vector<engine::Touch> touches;
    if (count <= 0 || !ids || !xs || !ys) return touches;
    touches.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        const engine::Vec2 p{xs[i], ys[i]};
        touches.push_back({.id = ids[i], .locationInView = p, .previousLocationInView = p});
    }
    return touches;
}

using TouchHandler = void (engine::Director::*)(const std::vector<engine::Touch>&);

void postTouches(TouchHandler handler, int count, const int* ids, const float* xs, const float* ys) {
    auto touches = copyTouches(count, ids, xs, ys);
    if (touches.empty()) return;
    post([handler, touches = std::move(touches)] { (engine::director().*handler)(touches); });
}

void postToApplication(void (game::GameApplication::*fn)()) {
    post([fn] {
        // Before the first surface there is no application to tell.
        if (game::GameApplication* app = session().application()) (app->*fn)();
    });
}

void firstSurface(GameSession& s, int width, int height) {
    s.engine().sharedView().setFrameSize(static_cast<float>(width), static_cast<float>(height));
    s.createApplication();
    s.application()->run();
}

void surfaceRecreated() {
    engine::Director& director = engine::director();
    if (engine::Renderer* renderer = director.getRenderer()) renderer->invalidateStateCache();
    // Whatever holds drawing resources (the texture cache) rebuilds on this.
    engine::notifications().postNotification("event_come_to_foreground");
    director.setGLDefaultValues();
}

}  // namespace

extern "C" {

int zv_on_load(const ZvHost* host) {
    // Called once, before any other entry, so the host is stored at once.
    if (host) session().setHost(*host);
    return ZV_INTERFACE_VERSION_1_4;
}

void zv_set_folders(const char* asset_folder, const char* writable_folder) {
    std::lock_guard lock(g_mutex);
    if (asset_folder) g_assetFolder = asset_folder;
    if (writable_folder) g_writableFolder = writable_folder;
}

void zv_on_surface_created(int width, int height) {
    GameSession& s = session();
    if (!s.engine().director().getOpenGLView()) firstSurface(s, width, height);
    else surfaceRecreated();
}

void zv_frame(double seconds) {
    GameSession& s = session();
    s.queue().runPending();
    s.engine().director().step(seconds);
}

void zv_touches_begin(int count, const int* ids, const float* xs, const float* ys) {
    postTouches(&engine::Director::handleTouchesBegin, count, ids, xs, ys);
}

void zv_touches_move(int count, const int* ids, const float* xs, const float* ys) {
    postTouches(&engine::Director::handleTouchesMove, count, ids, xs, ys);
}

void zv_touches_end(int count, const int* ids, const float* xs, const float* ys) {
    postTouches(&engine::Director::handleTouchesEnd, count, ids, xs, ys);
}

void zv_touches_cancel(int count, const int* ids, const float* xs, const float* ys) {
    postTouches(&engine::Director::handleTouchesCancel, count, ids, xs, ys);
}

void zv_key_back(void) {
    post([] { engine::director().handleKeyBack(); });
}

void zv_on_pause(void) { postToApplication(&game::GameApplication::applicationDidEnterBackground); }

void zv_on_resume(void) { postToApplication(&game::GameApplication::applicationWillEnterForeground); }

void zv_isAdColonyAdAvailable(void) {
    post([] { game::isAdColonyAdAvailable(); });
}

void zv_AdColonyVideoShown(void) {
    post([] { game::AdColonyVideoShown(); });
}

void zv_saveShareCallback(void) {
    post([] { game::saveShareCallback(); });
}

void zv_ScaleMyView(const char* text) {
    // The host's text is only valid during the call.
    post([copy = std::string(text ? text : "")] { game::ScaleMyView(copy.c_str()); });
}

}  // extern "C"
