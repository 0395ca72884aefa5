// The web game's entry: the page's storage is read back first, then the game starts
// and runs one frame per browser animation frame. The page's script calls the
// zv_web_* entries below.

#include "WebHost.h"
#include "WebPage.h"

#include "game/app/GameSession.h"
#include "game/app/SceneSupport.h"

#include <engine/Audio.h>
#include <engine/Context.h>
#include <engine/Director.h>
#include <engine/Scene.h>

#include <emscripten.h>

#include <memory>
#include <string>

namespace {

std::unique_ptr<web::WebHost> g_host;
bool g_storageReady = false;
bool g_failed = false;

// Mounts browser storage on the writable folder and reads it back; the page's
// script calls zv_web_storage_ready when that is done (or has failed).
EM_JS(void, zvMountStorage, (const char* folder), {
    let path = UTF8ToString(folder);
    if (path.endsWith("/")) path = path.slice(0, -1);
    FS.mkdir(path);
    FS.mount(IDBFS, {}, path);
    FS.syncfs(true, (error) => {
        if (error) console.log("web host: browser storage could not be read: " + error);
        Module["_zv_web_storage_ready"]();
    });
});

void frame() {
    if (g_failed || !g_storageReady) return;
    if (!g_host) {
        g_host = web::WebHost::create({});
        if (!g_host) {
            g_failed = true;
            web::WebPage::failed("the canvas cannot be drawn on");
            return;
        }
        // Making a renderer without vsync moved the loop onto zero-delay timers: back
        // to one frame per animation frame, on the display's beat (none while hidden).
        emscripten_set_main_loop_timing(EM_TIMING_RAF, 1);
    }
    g_host->frame();
}

}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE void zv_web_storage_ready() { g_storageReady = true; }

// The phone's back button (the page's history) as the back key.
EMSCRIPTEN_KEEPALIVE void zv_web_back() {
    if (g_host) g_host->back();
}

EMSCRIPTEN_KEEPALIVE void zv_web_visibility(int visible) {
    if (g_host) g_host->setVisible(visible != 0);
}

// [SECTION] for the page's tests and benchmark: what the player would see and hear
EMSCRIPTEN_KEEPALIVE const char* zv_web_scene() {
    static std::string name;
    name.clear();
    if (!g_host) return name.c_str();
    name = game::sceneName(g_host->core().engine().director().getRunningScene());
    return name.c_str();
}

EMSCRIPTEN_KEEPALIVE double zv_web_music_volume() {
    return g_host ? g_host->core().engine().audio().getBackgroundMusicVolume() : -1.0;
}

// The game's clock, seconds since launch: a test times its touches by it.
EMSCRIPTEN_KEEPALIVE double zv_web_time() { return g_host ? g_host->core().time() : -1.0; }

EMSCRIPTEN_KEEPALIVE double zv_web_frames_run() { return g_host ? static_cast<double>(g_host->framesRun()) : 0.0; }

EMSCRIPTEN_KEEPALIVE double zv_web_frame_milliseconds() { return g_host ? g_host->medianFrameMilliseconds() : 0.0; }

}  // extern "C"

int main() {
    zvMountStorage(web::WebHostConfig{}.dataFolder.c_str());
    emscripten_set_main_loop(frame, 0, 0);
    return 0;
}
