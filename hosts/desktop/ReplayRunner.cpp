/*
 * Plays a parsed script into one HostSession, on a clock counted in sixtieths of a second instead
 * of real time. Each turn of the loop first delivers the events that are due, then runs one frame,
 * and looks ahead to decide whether that frame has to be drawn. The final screenshot and dump are
 * written after the loop, while the session still exists. Failed writes do not stop the run: they
 * gather in the session's WriteFailures, which decides the exit code at the end.
 */
#include "ReplayRunner.h"

#include "StateDump.h"

#include <engine/sdl/SdlRenderer.h>
#include <engine/sdl/SdlVideo.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <memory>

namespace desktop {

namespace {

// Turns events into session calls. `error_` is shared: confined() or the session's write call
// fills it, and write() reads it right after a failure.
class Replay {
public:
    Replay(const ReplayRunConfig& config, ReplayOutput& output) : config_(config), output_(output) {}

    // Returns true when the event ends the run.
    bool deliver(HostSession& session, const ReplayEvent& e) {
        switch (e.kind) {
            case ReplayEventKind::Down: session.touch(TouchPhase::Down, {e.x, e.y}); break;
            case ReplayEventKind::Move: session.touch(TouchPhase::Move, {e.x, e.y}); break;
            case ReplayEventKind::Up: session.touch(TouchPhase::Up, {e.x, e.y}); break;
            case ReplayEventKind::Back: session.back(); break;
            case ReplayEventKind::Background: session.background(); break;
            case ReplayEventKind::Foreground: session.foreground(); break;
            case ReplayEventKind::Surface: session.surfaceCreated(e.width, e.height); break;
            case ReplayEventKind::Host: session.hostCallback(e.name, e.text); break;
            case ReplayEventKind::Screenshot:
                output_.beforeRead();
                // confined() comes first and short-circuits, so a refused path is never opened and
                // `error_` holds the reason for the report.
                write(session, e, confined(e.text) && session.writeScreenshot(outputPath(e.text), error_));
                break;
            case ReplayEventKind::Dump:
                write(session, e, confined(e.text) && session.writeDump(outputPath(e.text), error_));
                break;
            case ReplayEventKind::Quit: session.quit(); return true;
        }
        return false;
    }

private:
    std::string outputPath(const std::string& file) const {
        if (config_.outputFolder.empty()) return file;
        return config_.outputFolder + "/" + file;
    }

    // The parser keeps a replay's files inside the output folder as they are written;
    // this holds it for what they resolve to: a folder on the way that is a link out,
    // or a link as the file itself, would write where the replay's author chose.
    bool confined(const std::string& file) {
        namespace fs = std::filesystem;
        std::error_code ec;
        // If the base cannot be resolved it stays empty. An absolute folder has no path relative
        // to an empty one, so `inside` comes out empty and the write is refused.
        const fs::path base = fs::canonical(config_.outputFolder.empty() ? fs::path(".") : fs::path(config_.outputFolder), ec);
        const fs::path target = fs::path(outputPath(file));
        // The weak form accepts folders that do not exist yet, while links in the part that does
        // exist are resolved.
        const fs::path folder =
            fs::weakly_canonical(fs::absolute(target.parent_path().empty() ? fs::path(".") : target.parent_path()), ec);
        // With the base `/work/run`, the folder `/work/run/shots` gives `shots` and the base
        // itself gives `.`, both accepted. `/work/other` gives `../other`, whose first part shows
        // that it lies outside.
        const fs::path inside = folder.lexically_relative(base);
        if (ec || inside.empty() || *inside.begin() == "..") {
            error_ = "'" + file + "' leaves the current folder through a link: not written";
            return false;
        }
        // symlink_status looks at the link itself and does not follow it. A file that does not
        // exist yet is no link and passes.
        if (fs::is_symlink(fs::symlink_status(target, ec))) {
            error_ = "'" + file + "' is a link: not written";
            return false;
        }
        return true;
    }

    // `ok` is worked out before the call, so `error_` already belongs to this event. The message
    // names the line of the script that asked for the file.
    void write(HostSession& session, const ReplayEvent& e, bool ok) {
        if (!ok) session.writeFailures().report(outputPath(e.text), "line " + std::to_string(e.line) + ": " + error_);
    }

    // Both are references: the configuration and the output must outlive this object.
    const ReplayRunConfig& config_;
    ReplayOutput& output_;
    std::string error_;
};

// Pixels are only looked at by a screenshot and at the end: the frame before a
// screenshot or a quit, and the last frame, are drawn.
bool frameIsSeen(const std::vector<ReplayEvent>& events, size_t next, double clockAfter) {
    // `next` is the first event not delivered yet. None left means this is the last frame of the
    // run.
    if (next == events.size()) return true;
    // Looks at the events due before the following frame, with the same slack as the delivery
    // loop; the two must agree. A screenshot at 0.5 is delivered ahead of frame 30, so frame 29,
    // which ends at 30/60, is drawn.
    for (size_t i = next; i < events.size() && events[i].time <= clockAfter + ReplayRunner::kTimeSlack; ++i) {
        if (events[i].kind == ReplayEventKind::Screenshot || events[i].kind == ReplayEventKind::Quit) return true;
    }
    return false;
}

// The state is built once, and only when a dump or the caller wants it.
void writeFinal(HostSession& session, const ReplayRunConfig& config, ReplayOutput& output, ReplayResult& result) {
    std::string error;
    if (!config.finalScreenshot.empty()) output.beforeRead();
    if (!config.finalScreenshot.empty() && !session.writeScreenshot(config.finalScreenshot, error)) {
        session.writeFailures().report(config.finalScreenshot, error);
    }
    if (!config.finalDump.empty() || config.keepFinalState) {
        nlohmann::ordered_json state = session.dump();
        if (!config.finalDump.empty() && !StateDump::write(state, config.finalDump, error)) {
            session.writeFailures().report(config.finalDump, error);
        }
        // Moved only after the dump has been written from it.
        if (config.keepFinalState) result.finalState = std::move(state);
    }
    // Taken last, so failures of the final files count as well as those during the run.
    result.errors = session.writeFailures().lines();
    result.exitCode = result.errors.empty() ? 0 : 1;
}

// Whether anything will dump the state: only then are the host calls kept.
bool keepsState(const ReplayScript& script, const ReplayRunConfig& config) {
    // Must cover each way a dump can be asked for, since calls that were not kept cannot be added
    // to it later.
    if (config.keepFinalState || !config.finalDump.empty()) return true;
    return std::any_of(script.events.begin(), script.events.end(),
                       [](const ReplayEvent& e) { return e.kind == ReplayEventKind::Dump; });
}

// A software surface nobody watches: frames are drawn only when looked at.
class SurfaceOutput : public ReplayOutput {
public:
    explicit SurfaceOutput(const ReplayRunConfig& config)
        : renderer_(engine::sdl::createSurfaceRenderer(config.surfaceWidth, config.surfaceHeight)) {}
    // The output keeps ownership. The session draws into this renderer, so the output has to
    // outlive it, as it does in run().
    engine::sdl::SdlRenderer* renderer() override { return renderer_.get(); }
    bool drawsOnDemand() const override { return true; }

private:
    std::unique_ptr<engine::sdl::SdlRenderer> renderer_;
};

}  // namespace

ReplayResult ReplayRunner::run(const ReplayScript& script, const ReplayRunConfig& config) {
    SurfaceOutput output(config);
    return run(script, config, output);
}

ReplayResult ReplayRunner::run(const ReplayScript& script, const ReplayRunConfig& config, ReplayOutput& output) {
    ReplayResult result;
    HostSessionConfig sessionConfig = config.session;
    // Overrides whatever the caller's session configuration says.
    sessionConfig.keepHostCalls = keepsState(script, config);
    HostSession session(sessionConfig);
    session.start(output.renderer(), config.surfaceWidth, config.surfaceHeight, output.drawsOnDemand());
    output.started(session);
    Replay replay(config, output);
    const std::vector<ReplayEvent>& events = script.events;
    size_t next = 0;
    bool quit = false;
    for (long frame = 0; !quit; ++frame) {
        output.frameStarts();
        // Divided from the frame count, not summed up, so rounding errors do not build up over a
        // long replay.
        const double clock = static_cast<double>(frame) / 60;
        // A time written as 0.016667 lies about 3e-7 past 1/60; the slack still delivers it before
        // frame 1 instead of a frame late.
        while (next < events.size() && events[next].time <= clock + kTimeSlack && !quit) {
            quit = replay.deliver(session, events[next++]);
        }
        if (quit) break;
        const double clockAfter = static_cast<double>(frame + 1) / 60;
        session.frame(kFrameSeconds, clockAfter, frameIsSeen(events, next, clockAfter));
        result.frames = frame + 1;
        // Tested after the frame, so a script without events still runs one.
        if (output.frameDone() || next == events.size()) break;
    }
    writeFinal(session, config, output, result);
    output.finished();
    return result;
}

}  // namespace desktop
