// Frames are due at fixed deadlines one interval apart, whatever each one cost;
// a host far behind starts again from now rather than rushing frames out.

#include "FramePacer.h"

#include <gtest/gtest.h>

namespace desktop {
namespace {

using namespace std::chrono_literals;
using Clock = FramePacer::Clock;

TEST(FramePacer, DeadlinesStayOneIntervalApartWhateverAFrameCost) {
    const Clock::time_point start{};
    struct Case {
        const char* name;
        Clock::duration spent;  // the frame's work after the previous deadline
        Clock::duration due;    // the next deadline, after the previous one
    };
    const Case cases[] = {
        {"cheap", 2ms, 16ms},
        {"dear", 15ms, 16ms},
        {"late by a little", 20ms, 16ms},
        {"late by nearly an interval", 31ms, 16ms},
        {"far behind", 50ms, 50ms},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(FramePacer::nextDeadline(start, start + c.spent, 16ms), start + c.due);
    }
}

// The window's first frame is presented as soon as it is drawn: a start-up has no
// deadline to wait for.
TEST(FramePacer, TheFirstFrameIsDueAtOnce) {
    FramePacer pacer(60.0);  // an interval no test could sit through
    const Clock::time_point before = Clock::now();
    pacer.waitForNextFrame();
    EXPECT_LT(Clock::now() - before, 30s);
}

}  // namespace
}  // namespace desktop
