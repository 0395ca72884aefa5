/*
 * Turns a replay event into its line of text: the time and keyword come first, then the arguments
 * its kind takes. The keyword is looked up in the table of the header, and the format decides the
 * decimals and whether the time is cut or rounded.
 */
#include "ReplayLine.h"

#include <cmath>
#include <cstdio>

namespace host {

namespace {

// With 6 decimals, 1.2345678 becomes 1234567.8, is floored to 1234567 and returns as 1.234567,
// where printing alone would round up to 1.234568.
double floorTo(double value, int decimals) {
    double scale = 1.0;
    for (int i = 0; i < decimals; ++i) scale *= 10.0;
    return std::floor(value * scale) / scale;
}

}  // namespace

const char* replayKeyword(ReplayEventKind kind) {
    for (const ReplayKeyword& k : kReplayKeywords) {
        // The table's words view string literals, so data() ends in a null.
        if (k.kind == kind) return k.word.data();
    }
    return "?";
}

std::string formatReplayLine(const ReplayEvent& event, const ReplayLineFormat& format) {
    const double time = format.floorTime ? floorTo(event.time, format.timeDecimals) : event.time;
    char head[64];
    std::snprintf(head, sizeof head, "%.*f %s", format.timeDecimals, time, replayKeyword(event.kind));
    std::string line = head;
    char args[96];
    switch (event.kind) {
        case ReplayEventKind::Down:
        case ReplayEventKind::Move:
        case ReplayEventKind::Up:
            std::snprintf(args, sizeof args, " %.*f %.*f", format.pointDecimals, static_cast<double>(event.x),
                          format.pointDecimals, static_cast<double>(event.y));
            line += args;
            break;
        case ReplayEventKind::Surface:
            std::snprintf(args, sizeof args, " %d %d", event.width, event.height);
            line += args;
            break;
        case ReplayEventKind::Host:
            line += " " + event.name;
            if (!event.text.empty()) line += " " + event.text;
            break;
        case ReplayEventKind::Screenshot:
        case ReplayEventKind::Dump: line += " " + event.text; break;
        // Back, Background, Foreground and Quit take no arguments.
        default: break;
    }
    return line;
}

std::string replayComment(const std::string& text) { return "# " + text; }

}  // namespace host
