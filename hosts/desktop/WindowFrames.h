#pragma once
// The end of every frame in a window, live or replayed: the present, the frame
// statistics, the sound device once it has opened, and the wait for the next
// frame's deadline. The sound device opens on a thread of its own from the start,
// so the first frame is presented without waiting for it; the game's audio facade
// keeps what it was asked meanwhile and hands it to the device when it comes.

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
    // After the frame is drawn: presents it (unless the game's loop is stopped),
    // notes it, takes the sound device if it is ready, waits for the next deadline.
    void frameDone();
    // The frame was presented, which leaves the back buffer undefined: draw it
    // again before reading pixels.
    void beforeRead();
    bool statsGood() const { return !stats_.isOpen() || stats_.good(); }

private:
    void takeAudioWhenReady();

    engine::sdl::SdlWindow& window_;
    HostSession& session_;
    FrameStats stats_;
    FramePacer pacer_;
    std::future<std::unique_ptr<engine::sdl::SdlAudioBackend>> audio_;
};

}  // namespace desktop
