// The replay format: every event kind read back, malformed lines named with their
// line number, and the program refusing a malformed replay before running it.

#include "DesktopHost.h"
#include "support/TempFolder.h"
#include "ReplayParser.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

namespace desktop {
namespace {

// Tests the replay parser with two tables of lines, one that must parse and one that must be
// refused, and then with whole scripts. parseLine judges one line and is given its number; parse
// and load add what needs more than one line, the order of times and the count of lines. The good
// table serves twice, for reading and for a round trip through format. The last test runs the
// program itself on a bad replay and checks that no dump appears.
struct GoodLine {
    const char* line;
    ReplayEventKind kind;
    double time;
    float x, y;
    int width, height;
    // Holds the callback's name for Host events and is empty for the rest; `text` carries the
    // callback's text, or the file name of a screenshot or dump.
    const char* name;
    const char* text;
};

// Some rows pin small rules. One space ends the callback name, so with two the text starts with a
// space. A comment may follow a callback that takes no text. File names may hold spaces and an
// upper-case ending, and a trailing carriage return is dropped.
const GoodLine kGoodLines[] = {
    {"0 down 538 203", ReplayEventKind::Down, 0.0, 538, 203, 0, 0, "", ""},
    {"0.5166 move -3.5 1e2", ReplayEventKind::Move, 0.5166, -3.5f, 100, 0, 0, "", ""},
    {"2 up 1024 768", ReplayEventKind::Up, 2.0, 1024, 768, 0, 0, "", ""},
    {"  3.25\tback  ", ReplayEventKind::Back, 3.25, 0, 0, 0, 0, "", ""},
    {"4 background", ReplayEventKind::Background, 4.0, 0, 0, 0, 0, "", ""},
    {"5 foreground", ReplayEventKind::Foreground, 5.0, 0, 0, 0, 0, "", ""},
    {"5 surface 800 600", ReplayEventKind::Surface, 5.0, 0, 0, 800, 600, "", ""},
    {"6 host ScaleMyView 90", ReplayEventKind::Host, 6.0, 0, 0, 0, 0, "ScaleMyView", "90"},
    {"6 host ScaleMyView  90abc", ReplayEventKind::Host, 6.0, 0, 0, 0, 0, "ScaleMyView", " 90abc"},
    {"6 host ScaleMyView", ReplayEventKind::Host, 6.0, 0, 0, 0, 0, "ScaleMyView", ""},
    {"6 host isAdColonyAdAvailable", ReplayEventKind::Host, 6.0, 0, 0, 0, 0, "isAdColonyAdAvailable", ""},
    {"6 host AdColonyVideoShown", ReplayEventKind::Host, 6.0, 0, 0, 0, 0, "AdColonyVideoShown", ""},
    {"6 host saveShareCallback # after the share", ReplayEventKind::Host, 6.0, 0, 0, 0, 0, "saveShareCallback", ""},
    {"7 screenshot shots/home 1.PNG", ReplayEventKind::Screenshot, 7.0, 0, 0, 0, 0, "", "shots/home 1.PNG"},
    {"8 dump out.json\r", ReplayEventKind::Dump, 8.0, 0, 0, 0, 0, "", "out.json"},
    {"9 quit", ReplayEventKind::Quit, 9.0, 0, 0, 0, 0, "", ""},
};

TEST(ReplayParser, ReadsEveryEventKind) {
    for (const GoodLine& good : kGoodLines) {
        SCOPED_TRACE(good.line);
        ReplayError error;
        const std::optional<ReplayEvent> event = ReplayParser::parseLine(good.line, 3, error);
        ASSERT_TRUE(event) << error.message;
        EXPECT_EQ(event->kind, good.kind);
        EXPECT_DOUBLE_EQ(event->time, good.time);
        EXPECT_FLOAT_EQ(event->x, good.x);
        EXPECT_FLOAT_EQ(event->y, good.y);
        EXPECT_EQ(event->width, good.width);
        EXPECT_EQ(event->height, good.height);
        EXPECT_EQ(event->name, good.name);
        EXPECT_EQ(event->text, good.text);
        EXPECT_EQ(event->line, 3);
    }
}

TEST(ReplayParser, SkipsBlankAndCommentLines) {
    for (const char* line : {"", "   ", "# a comment", "  #expect /scene \"HelloWorld\"", "\r"}) {
        ReplayError error;
        EXPECT_FALSE(ReplayParser::parseLine(line, 1, error)) << line;
        EXPECT_EQ(error.line, 0) << line;
    }
}

struct BadLine {
    const char* line;
    const char* why;  // part of the message
};

// `a/../../x.png` is refused because it goes into a, back out and then above the start folder. In
// the last row the literal is split so that the hex escape ends at \x01; unsplit, the 0 would be
// read as a further digit of it.
const BadLine kBadLines[] = {
    {"down 538 203", "expected a time"},
    {"-1 back", "expected a time"},
    {"+1 back", "expected a time"},
    {"nan back", "expected a time"},
    {"inf back", "expected a time"},
    {"1e9 back", "beyond one day"},
    {"1.0", "missing event"},
    {"1.0 tap 3 4", "unknown event 'tap'"},
    {"1.0 Down 3 4", "unknown event 'Down'"},
    {"1.0 down 538", "two numbers"},
    {"1.0 down x 203", "two numbers"},
    {"1.0 down 538 203 7", "unexpected text"},
    {"1.0 down 1e7 203", "out of range"},
    {"1.0 back now", "unexpected text"},
    {"1.0 surface 0 768", "1 to 16384"},
    {"1.0 surface 1024.5 768", "whole numbers"},
    {"1.0 surface 99999999999 768", "whole numbers"},
    {"1.0 host", "unknown host callback"},
    {"1.0 host showMore", "unknown host callback 'showMore'"},
    {"1.0 host saveShareCallback now", "takes no text"},
    {"1.0 dump", "needs a file name"},
    {"1.0 dump /etc/passwd.json", "relative path"},
    {"1.0 dump ~/x.json", "relative path"},
    {"1.0 dump ../x.json", "must not leave"},
    {"1.0 screenshot a/../../x.png", "must not leave"},
    {"1.0 dump settings.txt", "ending in .json"},
    {"1.0 screenshot shot.json", "ending in .png"},
    {"1.0 screenshot shots/", "ending in .png"},
    {"1.0 host ScaleMyView 9\x01""0", "control character"},
};

TEST(ReplayParser, NamesWhatIsWrongWithAMalformedLine) {
    for (const BadLine& bad : kBadLines) {
        SCOPED_TRACE(bad.line);
        ReplayError error;
        EXPECT_FALSE(ReplayParser::parseLine(bad.line, 12, error));
        EXPECT_EQ(error.line, 12);
        EXPECT_NE(error.message.find(bad.why), std::string::npos) << error.message;
    }
}

TEST(ReplayParser, RefusesOverlongLines) {
    ReplayError error;
    // The line is well formed apart from its length, as ScaleMyView takes free text; its 19
    // leading characters put it 19 over the limit.
    const std::string line = "1 host ScaleMyView " + std::string(ReplayParser::kMaxLineLength, '9');
    EXPECT_FALSE(ReplayParser::parseLine(line, 1, error));
    EXPECT_EQ(error.line, 1);
}

TEST(ReplayParser, KeepsFileOrderAndStopsAtTheFirstMalformedLine) {
    ReplayError error;
    const auto script = ReplayParser::parse("# head\n1 back\n1 quit\n\n2 dump a.json", error);
    ASSERT_TRUE(script) << error.message;
    ASSERT_EQ(script->events.size(), 3u);
    EXPECT_EQ(script->events[0].kind, ReplayEventKind::Back);
    EXPECT_EQ(script->events[1].kind, ReplayEventKind::Quit);
    EXPECT_EQ(script->events[2].line, 5);

    EXPECT_FALSE(ReplayParser::parse("1 back\n2 back\n3 jump\n4 nonsense", error));
    EXPECT_EQ(error.line, 3);
}

TEST(ReplayParser, RefusesTimeGoingBack) {
    ReplayError error;
    // Each line is fine by itself; only parse, which sees the line before, can refuse the second.
    EXPECT_FALSE(ReplayParser::parse("2 back\n1.5 back\n", error));
    EXPECT_EQ(error.line, 2);
    EXPECT_NE(error.message.find("earlier"), std::string::npos);
}

TEST(ReplayParser, FormatReadsBackAsTheSameEvent) {
    for (const GoodLine& good : kGoodLines) {
        ReplayError error;
        const std::optional<ReplayEvent> event = ReplayParser::parseLine(good.line, 1, error);
        ASSERT_TRUE(event);
        const std::optional<ReplayEvent> again = ReplayParser::parseLine(ReplayParser::format(*event), 1, error);
        ASSERT_TRUE(again) << ReplayParser::format(*event) << ": " << error.message;
        EXPECT_EQ(again->kind, event->kind);
        // The tolerances leave format free to round the numbers, but the text must match exactly,
        // down to the leading space of " 90abc".
        EXPECT_NEAR(again->time, event->time, 1e-4);
        EXPECT_NEAR(again->x, event->x, 0.01);
        EXPECT_EQ(again->text, event->text) << good.line;
    }
}

TEST(ReplayParser, MissingFileIsReportedWithoutALine) {
    ReplayError error;
    EXPECT_FALSE(ReplayParser::load("/nonexistent/walk.replay", error));
    // No line was read, so the number stays 0 and the message names the path instead.
    EXPECT_EQ(error.line, 0);
    EXPECT_NE(error.message.find("/nonexistent/walk.replay"), std::string::npos);
}

TEST(ReplayParser, MalformedReplayStopsTheProgramBeforeItRuns) {
    const testing_support::TempFolder scratch("makeover-parser-test");
    const std::filesystem::path& folder = scratch.path();
    const std::string replay = (folder / "bad.replay").string();
    const std::string dump = (folder / "never.json").string();
    std::filesystem::remove(dump);
    // The stream is a temporary, so the file is closed before the program opens it. Its first line
    // is valid: the error in the second must be found before the first is played.
    std::ofstream(replay) << "0.5 down 538 203\n0.6 lift 538 203\n";
    testing::internal::CaptureStderr();
    const int code = DesktopHost::run({"--headless", "--quiet", "--replay", replay, "--dump", dump});
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(code, DesktopHost::kExitBadInput);
    EXPECT_NE(err.find(replay + ":2: unknown event 'lift'"), std::string::npos) << err;
    EXPECT_FALSE(std::filesystem::exists(dump)) << "nothing runs, nothing is written";
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace desktop
