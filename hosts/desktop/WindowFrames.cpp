/*
 * Paces and presents the frames of a session in a window, and hands the game its sound device once
 * that has opened. The caller brackets a frame with frameStarts and frameDone, and calls
 * beforeRead ahead of reading pixels. The window and session are held by reference and used in the
 * destructor too, so both must outlive this object.
 */
#include "WindowFrames.h"

#include "HostSession.h"

#include "game/app/GameSession.h"

#include <engine/Context.h>
#include <engine/sdl/SdlRenderer.h>
#include <engine/sdl/SdlVideo.h>

#include <SDL.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <thread>

namespace desktop {

namespace {

// Images of a new scene decode on this many workers, leaving the game thread and
// the GL rasteriser room.
unsigned decodeWorkers() {
    // hardware_concurrency may return 0 when the count is unknown; that is treated as one core.
    const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
    // Half the cores, from 1 to 4: one core gives 1, six give 3, sixteen give 4.
    return std::clamp(cores / 2, 1u, 4u);
}

// Exactly "1" turns it on; unset, "0" and "true" all leave it off.
bool wholeFrames() {
    const char* whole = std::getenv("ZV_WHOLE_FRAMES");
    return whole && std::strcmp(whole, "1") == 0;
}

}  // namespace

WindowFrames::WindowFrames(engine::sdl::SdlWindow& window, HostSession& session)
    : window_(window),
      session_(session),
      pacer_(session.game().engine().director().getAnimationInterval()),
      audio_(engine::sdl::SdlAudioBackend::openInBackground()) {
    window_.renderer().decodeAhead(decodeWorkers());
    window_.renderer().keepPicture(true, wholeFrames());
    // The lookup may itself give null, so finishDrawing tests the pointer instead of the
    // renderer's name.
    if (std::strcmp(window_.renderer().name(), "software") != 0)
        glFinish_ = reinterpret_cast<void (*)()>(SDL_GL_GetProcAddress("glFinish"));
}

WindowFrames::~WindowFrames() {
    // A device still opening is waited for and closed here, before SDL goes.
    if (audio_.valid()) audio_.get();
    // Takes back the constructor's request for workers, as the window lives on after this object.
    window_.renderer().decodeAhead(0);
}

bool WindowFrames::writeStats(const std::string& path, std::string& error) { return stats_.open(path, error); }

void WindowFrames::frameStarts() { stats_.frameStarts(); }

void WindowFrames::frameDone() {
    engine::Director& director = session_.game().engine().director();
    // Read anew at every frame, so an interval the game has just changed applies to this wait.
    pacer_.setInterval(director.getAnimationInterval());
    const bool shown = session_.core().frameShown();
    if (shown) finishDrawing();
    // Taken after finishDrawing, so drawing time is not counted as waiting.
    const FrameStats::Clock::time_point drawn = FrameStats::Clock::now();
    pacer_.waitForNextFrame();
    stats_.waited(FrameStats::Clock::now() - drawn);
    if (shown) SDL_RenderPresent(window_.renderer().sdl());
    if (director.isAnimating()) stats_.beatDone(shown, session_.time(), director, window_.renderer());
    takeAudioWhenReady();
}

void WindowFrames::exposed() { session_.game().engine().director().redisplay(); }

void WindowFrames::finishDrawing() {
    // SDL batches its draw commands; they must reach GL first, or glFinish would have nothing of
    // them to wait for.
    SDL_RenderFlush(window_.renderer().sdl());
    if (glFinish_) glFinish_();
}

void WindowFrames::beforeRead() { session_.redraw(); }

void WindowFrames::takeAudioWhenReady() {
    // A zero timeout polls without blocking the frame. get() empties the future, so valid() is
    // false from then on and the device is taken once; a null backend is dropped.
    if (!audio_.valid() || audio_.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
    if (auto backend = audio_.get()) session_.game().engine().audio().setBackend(std::move(backend));
}

}  // namespace desktop
