// A recorded session reads back as the same inputs at the same game times, in
// design points, whatever surface size the window had.

#include "HostSession.h"
#include "HostTestSupport.h"
#include "ReplayRecorder.h"

#include <gtest/gtest.h>

namespace desktop {
namespace {

// Drives a HostSession by hand with a recorder attached, then loads the written file with
// ReplayParser and compares kinds, times and positions. An input is stamped with the game time the
// frames before it have reached. The second test covers the mapping between surface pixels and
// design points, which keeps a recording independent of the surface size.
TEST(ReplayRecorder, WritesEveryInputAsAReplayLine) {
    testing_host::ReplayRun folders;
    const std::string file = folders.folder() + "/live.replay";
    {
        // Declared before the session, so it is destroyed after the session that holds its
        // address. Both are gone when the block ends, before the file is loaded.
        ReplayRecorder recorder;
        std::string error;
        ASSERT_TRUE(recorder.open(file, error)) << error;
        HostSession session(folders.config().session);
        // A 2048 x 1536 surface: twice the design size.
        session.start(nullptr, 2048, 1536);
        // Attached after start(); the one surface line expected below belongs to the later
        // surfaceCreated() call.
        session.setRecorder(&recorder);
        // Thirty steps of 1/60 bring the game time to 0.5, the time expected for the press.
        for (int i = 0; i < 30; ++i) session.frame(1.0 / 60, (i + 1) / 60.0);
        // Halved and flipped, this is the design point (538, 203): 1076 / 2 = 538 and (1536 -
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

TEST(HostSession, DesignPointsAndSurfacePixelsMapBothWays) {
    testing_host::ReplayRun folders;
    HostSession session(folders.config().session);
    session.start(nullptr, 800, 600);
    const engine::Vec2 pixel = session.designToSurface({1024, 0});
    EXPECT_FLOAT_EQ(pixel.x, 800);
    EXPECT_FLOAT_EQ(pixel.y, 600) << "design origin is bottom left, surface origin top left";
    // The point passes through pixel (420.3, 441.4). Rounding to whole pixels on the way would
    // miss the tolerance: 420 maps back to 537.6.
    const engine::Vec2 back = session.surfaceToDesign(session.designToSurface({538, 203}));
    EXPECT_NEAR(back.x, 538, 1e-3);
    EXPECT_NEAR(back.y, 203, 1e-3);
}

}  // namespace
}  // namespace desktop
