// A recorded session reads back as the same inputs at the same game times, in
// design points, whatever surface size the window had.

#include "HostSession.h"
#include "HostTestSupport.h"
#include "FrameStats.h"
#include "ReplayRecorder.h"
#include "support/FileSizeLimit.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <filesystem>
#include <functional>
#include <limits>

namespace desktop {
namespace {

// Checks what a live session writes to disk and how it maps touches between surface pixels and
// design points. Inputs given to a HostSession go to the ReplayRecorder set on it, and
// ReplayParser::load then reads the file back as a replay. Game time advances with the frame()
// calls, so a test chooses the time of each input. Where both are used, the recorder is declared
// before the session and so outlives the session that points to it.
TEST(ReplayRecorder, WritesEveryInputAsAReplayLine) {
    testing_host::ReplayRun folders;
    const std::string file = folders.folder() + "/live.replay";
    {
        ReplayRecorder recorder;
        std::string error;
        ASSERT_TRUE(recorder.open(file, error)) << error;
        HostSession session(folders.config().session);
        // A 2048 x 1536 surface: twice the design size.
        session.start(nullptr, 2048, 1536);
        // Set after start(), so the first surface is not recorded; the one Surface event expected
        // below comes from surfaceCreated.
        session.setRecorder(&recorder);
        // 30 frames of 1/60 second bring the game time to 0.5, where the touch goes down; one more
        // puts the release at 31/60.
        for (int i = 0; i < 30; ++i) session.frame(1.0 / 60, (i + 1) / 60.0);
        // On this surface x is 1076 / 2 = 538, and y, counted from the other edge, is (1536 -
        // 1130) / 2 = 203.
        session.touchAtSurface(TouchPhase::Down, 1076, 1130);
        session.frame(1.0 / 60, 31 / 60.0);
        session.touchAtSurface(TouchPhase::Up, 1076, 1130);
        session.back();
        session.background();
        session.foreground();
        session.surfaceCreated(2048, 1536);
        session.hostCallback("ScaleMyView", "90");
        session.quit();
        EXPECT_TRUE(recorder.good());
    }
    ReplayError error;
    const auto script = ReplayParser::load(file, error);
    ASSERT_TRUE(script) << error.line << ": " << error.message;
    const ReplayEventKind kinds[] = {ReplayEventKind::Down,       ReplayEventKind::Up,
                                     ReplayEventKind::Back,       ReplayEventKind::Background,
                                     ReplayEventKind::Foreground, ReplayEventKind::Surface,
                                     ReplayEventKind::Host,       ReplayEventKind::Quit};
    ASSERT_EQ(script->events.size(), std::size(kinds));
    for (size_t i = 0; i < std::size(kinds); ++i) EXPECT_EQ(script->events[i].kind, kinds[i]) << i;
    const ReplayEvent& down = script->events[0];
    EXPECT_NEAR(down.time, 0.5, 1e-4);
    EXPECT_NEAR(down.x, 538, 0.01);
    EXPECT_NEAR(down.y, 203, 0.01);
    EXPECT_NEAR(script->events[1].time, 31 / 60.0, 1e-4);
    EXPECT_EQ(script->events[5].width, 2048);
    EXPECT_EQ(script->events[6].text, "90");
}

// A full disk once cut the last line in two, and the reader then refused the whole
// recording for it.
TEST(ReplayRecorder, AFullDiskKeepsTheWholeLines) {
    testing_host::ReplayRun folders;
    const std::string file = folders.folder() + "/cut.replay";
    ReplayRecorder recorder;
    {
        testsupport::FileSizeLimit full(300);
        if (!full.active()) GTEST_SKIP() << "no file-size limit here";
        std::string error;
        ASSERT_TRUE(recorder.open(file, error)) << error;
        for (int i = 0; i < 20; ++i) recorder.record({.time = i / 60.0, .kind = ReplayEventKind::Move, .x = 500, .y = 384});
    }
    // The recorder still exists here and the file is read all the same, so whole lines cannot wait
    // in it until it is destroyed.
    EXPECT_FALSE(recorder.good());
    ReplayError error;
    const auto script = ReplayParser::load(file, error);
    ASSERT_TRUE(script) << error.line << ": " << error.message;
    // More than 3 lines must have been kept, and at least one of the 20 must be missing, or the
    // limit was never met.
    EXPECT_GT(script->events.size(), 3u);
    EXPECT_LT(script->events.size(), 20u);
    EXPECT_LE(std::filesystem::file_size(file), 300u);
}

// A FIFO named as the recording or the frame statistics once hung the start at its
// open; both go only into a regular file, whether or not something reads the FIFO.
TEST(LiveOutputs, AFifoInPlaceOfTheFileIsRefusedWithoutWaiting) {
    testing_host::ReplayRun folders;
    const std::string fifo = folders.folder() + "/live.out";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
    struct Writer {
        const char* name;
        std::function<bool(const std::string&, std::string&)> open;
        const char* says;
    };
    ReplayRecorder recorder;
    FrameStats stats;
    const Writer writers[] = {
        {"recording", [&](const std::string& f, std::string& e) { return recorder.open(f, e); }, "cannot write recording"},
        {"frame statistics", [&](const std::string& f, std::string& e) { return stats.open(f, e); }, "cannot write frame statistics"},
    };
    for (const Writer& w : writers) {
        // A blocking open of a FIFO for writing waits until something reads it, while with a
        // reader it succeeds at once. Both cases need a refusal, so each is tried.
        for (bool reader : {false, true}) {
            SCOPED_TRACE(std::string(w.name) + (reader ? ", with a reader" : ", with no reader"));
            // O_NONBLOCK lets the read end open at once although nothing writes yet.
            const int readEnd = reader ? ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK) : -1;
            std::string error;
            EXPECT_FALSE(w.open(fifo, error));
            EXPECT_NE(error.find(w.says), std::string::npos) << error;
            if (readEnd >= 0) ::close(readEnd);
        }
        std::string error;
        // The same object must still open a regular file after its two refusals.
        EXPECT_TRUE(w.open(folders.folder() + "/" + w.name, error)) << "a new file is fine: " << error;
    }
}

// The window system once gave NaN finger coordinates, and the recorder wrote
// "move nan 384.00", a line the reader refuses.
TEST(HostSession, TouchesWithNoNumberAreDroppedAndInfinitiesClamped) {
    testing_host::ReplayRun folders;
    const std::string file = folders.folder() + "/live.replay";
    {
        ReplayRecorder recorder;
        std::string error;
        ASSERT_TRUE(recorder.open(file, error)) << error;
        HostSession session(folders.config().session);
        session.start(nullptr, 1024, 768);
        session.setRecorder(&recorder);
        const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
        // A NaN in either coordinate drops the whole touch, so the first two leave no line. The
        // third is clamped to finite numbers and is the single event expected below.
        session.touchAtSurface(TouchPhase::Down, nan, 384);
        session.touchAtSurface(TouchPhase::Move, 500, nan);
        session.touchAtSurface(TouchPhase::Move, inf, -inf);
    }
    ReplayError error;
    const auto script = ReplayParser::load(file, error);
    ASSERT_TRUE(script) << error.line << ": " << error.message;
    ASSERT_EQ(script->events.size(), 1u);
    EXPECT_TRUE(std::isfinite(script->events[0].x) && std::isfinite(script->events[0].y));
}

TEST(HostSession, DesignPointsAndSurfacePixelsMapBothWays) {
    testing_host::ReplayRun folders;
    HostSession session(folders.config().session);
    session.start(nullptr, 800, 600);
    const engine::Vec2 pixel = session.designToSurface({1024, 0});
    EXPECT_FLOAT_EQ(pixel.x, 800);
    EXPECT_FLOAT_EQ(pixel.y, 600) << "design origin is bottom left, surface origin top left";
    // 800 / 1024 and 600 / 768 are both 0.78125, so 538 maps to 420.3125 and, with y flipped, 203
    // maps to (768 - 203) * 0.78125 = 441.40625.
    const engine::Vec2 back = session.surfaceToDesign(session.designToSurface({538, 203}));
    EXPECT_NEAR(back.x, 538, 1e-3);
    EXPECT_NEAR(back.y, 203, 1e-3);
}

}  // namespace
}  // namespace desktop
