#pragma once
// The replay format: one event per line (hosts/core/ReplayLine.h), `#` starts a comment.
// T is seconds on the game clock since launch and never goes back; events with
// equal T keep their order. FILE is relative and stays inside the current folder.

#include "hosts/core/ReplayLine.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace desktop {

// The event and its line live with every host's code, which writes them too.
using ReplayEventKind = host::ReplayEventKind;
using ReplayEvent = host::ReplayEvent;

// The first malformed line of a replay and why; line 0 for the file as a whole.
struct ReplayError {
    int line = 0;
    std::string message{};
    bool unreadable = false;  // the file could not be read (not: it is no replay)
};

struct ReplayScript {
    std::vector<ReplayEvent> events;
};

class ReplayParser {
public:
    // One line; nothing for blank and comment lines. Fills `error` when malformed.
    static std::optional<ReplayEvent> parseLine(std::string_view line, int lineNumber, ReplayError& error);
    // A whole file's text (a UTF-8 byte order mark before it is skipped); stops at the
    // first malformed line.
    static std::optional<ReplayScript> parse(std::string_view text, ReplayError& error);
    // Reads and parses a file. A file that cannot be read is `unreadable`; a folder, a
    // device, a FIFO or a file over kMaxFileBytes is no replay (line 0) and is not read.
    static std::optional<ReplayScript> load(const std::string& path, ReplayError& error);

    // Writes one event back in the same format (used by the recorder).
    static std::string format(const ReplayEvent& event);

    // Longest line and latest time a replay may hold.
    static constexpr size_t kMaxLineLength = 4096;
    static constexpr double kMaxTime = 24 * 60 * 60;
    // Hours of recorded play; the events of a file this size take a few hundred MB.
    static constexpr size_t kMaxFileBytes = 16u << 20;
};

}  // namespace desktop
