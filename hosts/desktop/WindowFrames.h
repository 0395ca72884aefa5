#pragma once
// The end of every frame in a window, live or replayed: the frame drawn to its
// end, the wait for its deadline, the present, the frame statistics and the sound
// device once it has opened. Presenting at the deadline, not as soon as drawn,
// keeps presents one interval apart however the work varies from frame to frame;
// a frame shows at most one interval after its inputs.
//
// Frames are drawn into a picture of the window kept between them, so a frame
// redraws only what changed in it; a frame that would look the same as the last
// is neither drawn nor presented, and its beat just waits for the next deadline
// (timers and inputs still run every beat, and a change shows at the next one).
// With ZV_WHOLE_FRAMES=1 in the environment, every changed frame is drawn whole
// into that picture instead: the reference that frames redrawn in part must match. The sound device opens on a
// thread of its own from the start, so the first frame is presented without
// waiting for it; the game's audio facade keeps what it was asked meanwhile and
// hands it to the device when it comes.

#include "FramePacer.h"
#include "FrameStats.h"

#include <engine/sdl/SdlAudioBackend.h>

#include <future>
#include <memory>
#include <string>

namespace engine::sdl { class SdlWindow; }

namespace desktop {

class HostSession;

class WindowFrames {
public:
    WindowFrames(engine::sdl::SdlWindow& window, HostSession& session);
    ~WindowFrames();

    // Statistics of every presented frame into `path`; false with `error` set when it cannot be written.
    bool writeStats(const std::string& path, std::string& error);
    // Before the frame's inputs.
    void frameStarts();
    // After the frame is drawn: finishes drawing it, waits for its deadline and
    // presents it (unless the game's loop is stopped), notes it, and takes the sound
    // device if it is ready. The next frame starts at once.
    void frameDone();
    // The frame was presented, which leaves the back buffer undefined: put it there
    // again before reading pixels.
    void beforeRead();
    // The window was exposed: what it showed may be gone.
    void exposed();
    bool statsGood() const { return !stats_.isOpen() || stats_.good(); }

private:
    void takeAudioWhenReady();
    // Has the GL driver draw everything queued, so that the present only shows it.
    void finishDrawing();

    engine::sdl::SdlWindow& window_;
    HostSession& session_;
    FrameStats stats_;
    FramePacer pacer_;
    std::future<std::unique_ptr<engine::sdl::SdlAudioBackend>> audio_;
    void (*glFinish_)() = nullptr;  // null on the software renderer
};

}  // namespace desktop
