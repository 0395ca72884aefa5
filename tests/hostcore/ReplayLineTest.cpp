// Replay lines as every writer writes them: each kind's words, and the numbers at the
// precision asked for (a floored time is never later than the event it stands for).

#include "hosts/core/ReplayLine.h"

#include <gtest/gtest.h>

namespace host {
namespace {

// Runs a table of events through formatReplayLine and compares each result with the exact text
// expected. The kind decides which fields of the event are written: a point for touches, a size
// for a surface, a name with optional text for a host call, only the text for screenshots and
// dumps. The format sets the number of decimals.
TEST(ReplayLine, EachEventKindAndPrecisionGivesItsLine) {
    // The defaults give six decimals for the time and two for points, as in "1.500000 down 100.25
    // 50.50".
    constexpr ReplayLineFormat kRecorder{};
    // Flooring applies to the time alone: 1.23456789 becomes 1.2345 here and 1.2346 in the rounded
    // format, while the point 383.6 still rounds up to 384.
    constexpr ReplayLineFormat kWholePointsFloored{.timeDecimals = 4, .pointDecimals = 0, .floorTime = true};
    constexpr ReplayLineFormat kWholePointsRounded{.timeDecimals = 4, .pointDecimals = 0};
    struct Case {
        ReplayEvent event;
        ReplayLineFormat format;
        const char* line;
    };
    // A host call without text must end right after its name, with no trailing space.
    const Case cases[] = {
        {{.time = 1.5, .kind = ReplayEventKind::Down, .x = 100.25f, .y = 50.5f}, kRecorder, "1.500000 down 100.25 50.50"},
        {{.time = 0.25, .kind = ReplayEventKind::Move, .x = 3, .y = 4}, kRecorder, "0.250000 move 3.00 4.00"},
        {{.time = 2, .kind = ReplayEventKind::Up, .x = 512.4f, .y = 383.6f}, kWholePointsFloored, "2.0000 up 512 384"},
        {{.time = 1.23456789, .kind = ReplayEventKind::Back}, kWholePointsFloored, "1.2345 back"},
        {{.time = 1.23456789, .kind = ReplayEventKind::Back}, kWholePointsRounded, "1.2346 back"},
        {{.time = 12.5, .kind = ReplayEventKind::Quit}, kWholePointsFloored, "12.5000 quit"},
        {{.time = 3, .kind = ReplayEventKind::Background}, kRecorder, "3.000000 background"},
        {{.time = 3, .kind = ReplayEventKind::Foreground}, kRecorder, "3.000000 foreground"},
        {{.time = 4, .kind = ReplayEventKind::Surface, .width = 800, .height = 600}, kRecorder,
         "4.000000 surface 800 600"},
        {{.time = 5, .kind = ReplayEventKind::Host, .name = "saveShareCallback"}, kRecorder,
         "5.000000 host saveShareCallback"},
        {{.time = 5, .kind = ReplayEventKind::Host, .name = "ScaleMyView", .text = "1.5 x"}, kRecorder,
         "5.000000 host ScaleMyView 1.5 x"},
        {{.time = 6, .kind = ReplayEventKind::Screenshot, .text = "end.png"}, kRecorder, "6.000000 screenshot end.png"},
        {{.time = 6, .kind = ReplayEventKind::Dump, .text = "end.json"}, kWholePointsRounded, "6.0000 dump end.json"},
    };
    for (const Case& c : cases) EXPECT_EQ(formatReplayLine(c.event, c.format), c.line);
    EXPECT_EQ(replayComment("the dress-up stage"), "# the dress-up stage");
}

}  // namespace
}  // namespace host
