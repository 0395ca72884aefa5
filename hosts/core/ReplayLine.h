#pragma once
// One event of a replay and its text form, a line `T KEYWORD ...`:
//
//   T down X Y | T move X Y | T up X Y     a touch at design point X, Y (origin bottom left)
//   T back | T background | T foreground | T quit
//   T surface W H                          the drawing surface was re-created
//   T host NAME [TEXT]                     a callback from the host into the game
//   T screenshot FILE.png | T dump FILE.json
//
// Everything that writes replays (the desktop host's recorder, the tests' player,
// the monkey's log) writes its lines here; the desktop host reads them back.

#include <array>
#include <string>
#include <string_view>

namespace host {

enum class ReplayEventKind { Down, Move, Up, Back, Background, Foreground, Surface, Host, Screenshot, Dump, Quit };

struct ReplayEvent {
    double time = 0.0;
    ReplayEventKind kind = ReplayEventKind::Quit;
    float x = 0.0f, y = 0.0f;  // design point of a touch
    int width = 0, height = 0;  // surface size
    std::string name{};           // host callback name
    std::string text{};           // host callback text, or the output file
    int line = 0;               // line number in the file, from 1 (set by the reader)
};

struct ReplayKeyword {
    std::string_view word;
    ReplayEventKind kind;
};

inline constexpr std::array<ReplayKeyword, 11> kReplayKeywords{{
    {"down", ReplayEventKind::Down},
    {"move", ReplayEventKind::Move},
    {"up", ReplayEventKind::Up},
    {"back", ReplayEventKind::Back},
    {"background", ReplayEventKind::Background},
    {"foreground", ReplayEventKind::Foreground},
    {"surface", ReplayEventKind::Surface},
    {"host", ReplayEventKind::Host},
    {"screenshot", ReplayEventKind::Screenshot},
    {"dump", ReplayEventKind::Dump},
    {"quit", ReplayEventKind::Quit},
}};

// How numbers are written. The default keeps a recorded time to the microsecond
// and a touch to a hundredth of a design point.
struct ReplayLineFormat {
    int timeDecimals = 6;
    int pointDecimals = 2;
    // Cut the time down instead of rounding it: the line is then never later than
    // the event, so it replays before the same frame.
    bool floorTime = false;
};

// The event's keyword ("down", "host", ...).
const char* replayKeyword(ReplayEventKind kind);
// The event as one line, without the newline.
std::string formatReplayLine(const ReplayEvent& event, const ReplayLineFormat& format = {});
// A comment line.
std::string replayComment(const std::string& text);

}  // namespace host
