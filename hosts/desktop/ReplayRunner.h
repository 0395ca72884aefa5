#pragma once
// Replays a script on the virtual clock at 60 frames a second: headless by default
// (a software surface to draw on, no sound, as fast as the CPU allows), or into
// another output such as a real window that paces and presents. Every event is
// delivered before the first frame whose time (the clock when it starts) is at or
// past the event's time; the run ends with the frame after the last event, or at a
// `quit` (no frame runs after it). The same script gives the same frames every time.

#include "HostSession.h"
#include "ReplayParser.h"

#include <nlohmann/json.hpp>

namespace engine::sdl { class SdlRenderer; }

#include <string>
#include <vector>

namespace desktop {

struct ReplayRunConfig {
    HostSessionConfig session{};
    // Relative screenshot and dump files of the script land here; empty: the current folder.
    std::string outputFolder{};
    int surfaceWidth = 1024;
    int surfaceHeight = 768;
    std::string finalDump{};        // written at the end when set
    std::string finalScreenshot{};  // written at the end when set
    // Keep the state at the end in ReplayResult::finalState. Building it takes time in
    // proportion to the whole state, so only tests and a final dump ask for it.
    bool keepFinalState = false;
};

struct ReplayResult {
    int exitCode = 0;              // 0, or 1 when a file could not be written
    nlohmann::ordered_json finalState;     // the state at the end (null unless kept)
    // One line per file that could not be written (each was said on stderr once).
    std::vector<std::string> errors;
    long frames = 0;
};

// Where a replay's frames go.
class ReplayOutput {
public:
    virtual ~ReplayOutput() = default;
    virtual engine::sdl::SdlRenderer* renderer() = 0;
    // True: only the frames someone looks at are drawn (a surface nobody watches).
    virtual bool drawsOnDemand() const = 0;
    virtual void started(HostSession&) {}
    virtual void frameStarts() {}
    // After each frame; true ends the run there (the window was closed).
    virtual bool frameDone() { return false; }
    // Before the output's pixels are read for a screenshot.
    virtual void beforeRead() {}
    // The run is over; the session still lives.
    virtual void finished() {}
};

class ReplayRunner {
public:
    // Headless, on a software surface of the configured size.
    static ReplayResult run(const ReplayScript& script, const ReplayRunConfig& config);
    static ReplayResult run(const ReplayScript& script, const ReplayRunConfig& config, ReplayOutput& output);

    static constexpr double kFrameSeconds = 1.0 / 60;
    // Time values read from a file are compared with this much slack.
    static constexpr double kTimeSlack = 1e-6;
};

}  // namespace desktop
