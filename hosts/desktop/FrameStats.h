#pragma once
// --frame-stats FILE: one JSON record a line for every frame beat in a window, to
// measure how smooth play is and what it costs:
//   {"t": game seconds after the beat, "presented": whether it put a frame on the
//    window (a frame that would look the same as the last is not drawn), "ms": wall
//    milliseconds of its work (inputs, game frame, drawing and the present, where a
//    GL renderer does most of its drawing; the wait for the deadline not counted),
//    "cpuMs": CPU milliseconds the whole process used since the previous beat (all
//    its threads: sound, decoding, the GL rasteriser), "decodes": images decoded on
//    the game thread, "waits": images it waited for a worker to finish, "uploads":
//    images decoded ahead and uploaded, "scene": the layer class drawn}
// A presented beat also has "presentGapMs": wall milliseconds since the previous
// present (0 for the first), "afterIdle": true when the beat before presented
// nothing (the screen stood still, so the gap measures no stutter), and
// "presentedAt": CLOCK_MONOTONIC seconds of the present (to set against a launch
// time). The first frame that draws a scene also has "shows": the image files of
// the quads that frame puts on the output, the ones a scene switch must have
// decoded in time.

#include <chrono>
#include <string>
#include <vector>

namespace engine { class Director; namespace sdl { class SdlRenderer; } }

namespace desktop {

class FrameStats {
public:
    using Clock = std::chrono::steady_clock;

    FrameStats() = default;
    ~FrameStats();
    FrameStats(const FrameStats&) = delete;
    FrameStats& operator=(const FrameStats&) = delete;

    // False with `error` set when the file cannot be written.
    bool open(const std::string& path, std::string& error);
    bool isOpen() const { return fd_ >= 0; }
    // Around one beat: before its inputs and game frame, and right after its present
    // (or its wait, when it presents nothing). `ms` is the beat's work: the wait for
    // its deadline (`waited`) is not counted.
    void frameStarts();
    void waited(Clock::duration wait) { waited_ += wait; }
    void beatDone(bool presented, double gameTime, const engine::Director& director,
                  const engine::sdl::SdlRenderer& renderer);
    bool good() const { return good_; }

private:
    int fd_ = -1;
    bool good_ = true;
    Clock::time_point start_{}, lastPresent_{};
    Clock::duration waited_{};
    double lastCpuSeconds_ = 0.0;
    bool presentedOnce_ = false;
    bool presentedLast_ = false;
    const void* lastScene_ = nullptr;
};

}  // namespace desktop
