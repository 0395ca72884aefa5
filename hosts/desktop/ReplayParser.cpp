// Sections: tokens | fields | events | files | format

#include "ReplayParser.h"

#include <engine/FileUtils.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>

namespace desktop {

namespace {

// [SECTION] tokens
constexpr std::string_view kBlanks = " \t";
// Only the very start of a file is checked for it. Left in place, it would stick to the first
// word, so a leading time would fail as a number and a leading `#` would not count as a comment.
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// A string of nothing but blanks gives an empty view. Once one other character is found, the
// search from the back must find one too, so the length below cannot wrap.
std::string_view trim(std::string_view s) {
    const size_t first = s.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return {};
    return s.substr(first, s.find_last_not_of(kBlanks) - first + 1);
}

// A `#` at the start or after a blank starts a comment.
std::string_view stripComment(std::string_view s) {
    // A `#` inside a word belongs to it: `shot#1.png` keeps its name, while `shot.png # end` is
    // cut after the blank.
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '#' && (i == 0 || s[i - 1] == ' ' || s[i - 1] == '\t')) return s.substr(0, i);
    }
    return s;
}

// Splits off the first blank-separated word; `rest` keeps what follows the one blank after it.
std::string_view nextWord(std::string_view& rest) {
    // A search that finds nothing returns npos, the largest size_t. Each min turns it into the
    // length, so substr never starts past the end and an exhausted `rest` gives an empty word
    // instead of an exception.
    rest = rest.substr(std::min(rest.size(), rest.find_first_not_of(kBlanks)));
    const size_t end = std::min(rest.size(), rest.find_first_of(kBlanks));
    const std::string_view word = rest.substr(0, end);
    // One blank is dropped, no more: `ScaleMyView  90` with two blanks leaves ` 90`, which
    // readHost keeps as it stands.
    rest = rest.substr(std::min(rest.size(), end + 1));
    return word;
}

// Tab passes because it is a blank of the format. The cast to unsigned matters: where char is
// signed, the bytes of UTF-8 text are negative and would count as below 0x20.
bool hasControlCharacter(std::string_view s) {
    return std::any_of(s.begin(), s.end(), [](char c) {
        const auto u = static_cast<unsigned char>(c);
        return (u < 0x20 && c != '\t') || u == 0x7f;
    });
}

// [SECTION] fields
bool parseNumber(std::string_view word, double& out) {
    // The whole word has to be used up: `1.5x` stops at the x and fails. from_chars ignores the
    // locale, takes no leading `+`, and accepts `inf` and `nan`, which isfinite then turns away.
    if (word.empty()) return false;
    const char* end = word.data() + word.size();
    const auto [ptr, ec] = std::from_chars(word.data(), end, out);
    return ec == std::errc() && ptr == end && std::isfinite(out);
}

// `12.5` fails because parsing stops at the point, and a value too large for an int fails through
// `ec` instead of wrapping.
bool parseInt(std::string_view word, int& out) {
    if (word.empty()) return false;
    const char* end = word.data() + word.size();
    const auto [ptr, ec] = std::from_chars(word.data(), end, out);
    return ec == std::errc() && ptr == end;
}

// Keeps the later narrowing to float harmless: at a million, neighbouring floats are still only
// 1/16 apart.
constexpr double kMaxCoordinate = 1e6;
// The error text in readSurface spells this number out, so change both together.
constexpr int kMaxSurfaceSide = 16384;

// The host callbacks a replay may make; only ScaleMyView takes a text.
constexpr std::array<std::string_view, 4> kHostCallbacks{"isAdColonyAdAvailable", "AdColonyVideoShown",
                                                         "saveShareCallback", "ScaleMyView"};

// The match is exact and case counts. An empty word, left when a line holds only a time, is told
// apart by the caller for its own message.
std::optional<ReplayEventKind> kindOf(std::string_view word) {
    for (const host::ReplayKeyword& k : host::kReplayKeywords) {
        if (k.word == word) return k.kind;
    }
    return std::nullopt;
}

// [SECTION] events
// Each reader takes the words after the keyword and returns an error text, empty when fine.
std::string readTouch(std::string_view rest, ReplayEvent& event) {
    double x = 0, y = 0;
    // Two separate declarators, so X is split off before Y. As arguments of one call the order
    // would be unspecified.
    const std::string_view wx = nextWord(rest), wy = nextWord(rest);
    if (!parseNumber(wx, x) || !parseNumber(wy, y)) return "a touch needs two numbers X Y (design point)";
    if (!trim(rest).empty()) return "unexpected text after X Y: '" + std::string(trim(rest)) + "'";
    if (std::fabs(x) > kMaxCoordinate || std::fabs(y) > kMaxCoordinate) return "touch point out of range";
    event.x = static_cast<float>(x);
    event.y = static_cast<float>(y);
    return {};
}

// The numbers go straight into the event before the range check. That does no harm, as parseLine
// discards the event when an error text comes back.
std::string readSurface(std::string_view rest, ReplayEvent& event) {
    const std::string_view ww = nextWord(rest), wh = nextWord(rest);
    if (!parseInt(ww, event.width) || !parseInt(wh, event.height)) return "surface needs two whole numbers W H";
    if (!trim(rest).empty()) return "unexpected text after W H: '" + std::string(trim(rest)) + "'";
    const auto valid = [](int v) { return v >= 1 && v <= kMaxSurfaceSide; };
    if (!valid(event.width) || !valid(event.height)) return "surface size must be 1 to 16384 pixels a side";
    return {};
}

std::string readHost(std::string_view rest, ReplayEvent& event) {
    const std::string_view name = nextWord(rest);
    if (std::find(kHostCallbacks.begin(), kHostCallbacks.end(), name) == kHostCallbacks.end()) {
        return "unknown host callback '" + std::string(name) +
               "' (isAdColonyAdAvailable, AdColonyVideoShown, saveShareCallback or ScaleMyView)";
    }
    event.name = std::string(name);
    // The text is the rest of the line as it stands, leading blanks included.
    const std::string_view text = rest.substr(0, rest.find_last_not_of(kBlanks) + 1);
    // With no text, find_last_not_of gives npos, and npos + 1 wraps to 0, so `text` is empty.
    // Blanks after a name therefore do not count as a text.
    if (!text.empty() && name != "ScaleMyView") return "host " + event.name + " takes no text";
    event.text = std::string(text);
    return {};
}

// The suffix must be given in lower case, since only the characters of `s` are lowered: `SHOT.PNG`
// matches `.png`.
bool endsWith(std::string_view s, std::string_view suffix) {
    if (s.size() < suffix.size()) return false;
    return std::equal(suffix.begin(), suffix.end(), s.end() - static_cast<long>(suffix.size()),
                      [](char a, char b) { return a == std::tolower(static_cast<unsigned char>(b)); });
}

// A replay may come from anyone: its output files stay inside the current folder.
std::string readOutputFile(std::string_view rest, std::string_view extension, ReplayEvent& event) {
    // The whole rest of the line is the name, so blanks inside a file name are kept.
    const std::string_view path = trim(rest);
    if (path.empty()) return "needs a file name";
    if (path.front() == '/' || path.front() == '~') {
        return "'" + std::string(path) + "' must be a relative path inside the current folder";
    }
    std::string_view parts = path;
    // Walks the path folder by folder and compares whole parts: `a/../b.png` is refused at its
    // second part, while `a..b.png` passes. This looks at the text alone; links on the disk are
    // checked by the runner at the time of writing.
    while (!parts.empty()) {
        const size_t slash = std::min(parts.size(), parts.find('/'));
        if (parts.substr(0, slash) == "..") return "'" + std::string(path) + "' must not leave the current folder (..)";
        parts = parts.substr(std::min(parts.size(), slash + 1));
    }
    if (path.back() == '/' || !endsWith(path, extension)) {
        return "'" + std::string(path) + "' must be a file name ending in " + std::string(extension);
    }
    event.text = std::string(path);
    return {};
}

std::string readArguments(ReplayEventKind kind, std::string_view rest, ReplayEvent& event) {
    switch (kind) {
        case ReplayEventKind::Down:
        case ReplayEventKind::Move:
        case ReplayEventKind::Up: return readTouch(rest, event);
        case ReplayEventKind::Surface: return readSurface(rest, event);
        case ReplayEventKind::Host: return readHost(rest, event);
        case ReplayEventKind::Screenshot: return readOutputFile(rest, ".png", event);
        case ReplayEventKind::Dump: return readOutputFile(rest, ".json", event);
        // The kinds that take no arguments end up here. A new kind with arguments needs its own
        // case, or its arguments are refused as unexpected text.
        default:
            if (!trim(rest).empty()) return "unexpected text: '" + std::string(trim(rest)) + "'";
            return {};
    }
}

// Reads from left to right, each step shortening `rest`: `1.5 down 100 200` gives the time 1.5,
// then the kind, and leaves `100 200` for readArguments. Error texts carry no line number;
// parseLine adds it.
std::string readEvent(std::string_view body, ReplayEvent& event) {
    std::string_view rest = body;
    const std::string_view timeWord = nextWord(rest);
    if (!parseNumber(timeWord, event.time) || event.time < 0) {
        return "expected a time in seconds first, got '" + std::string(timeWord) + "'";
    }
    if (event.time > ReplayParser::kMaxTime) return "time beyond one day";
    const std::string_view word = nextWord(rest);
    const std::optional<ReplayEventKind> kind = kindOf(word);
    if (!kind) return word.empty() ? "missing event after the time" : "unknown event '" + std::string(word) + "'";
    event.kind = *kind;
    return readArguments(*kind, rest, event);
}

}  // namespace

// An empty result means either a line without an event or a malformed one. Callers tell them apart
// by `error`, which is left untouched in the first case, so it must be cleared beforehand and
// `lineNumber` must not be 0.
std::optional<ReplayEvent> ReplayParser::parseLine(std::string_view line, int lineNumber, ReplayError& error) {
    // Has to come before the control character check, which would otherwise refuse every line of a
    // file with CRLF endings.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    const auto fail = [&](std::string message) {
        error = {.line = lineNumber, .message = std::move(message)};
        return std::nullopt;
    };
    // The limit covers the comment too, because it is tested before the comment is cut off.
    if (line.size() > kMaxLineLength) return fail("line longer than 4096 characters");
    if (hasControlCharacter(line)) return fail("control character in the line");
    const std::string_view body = trim(stripComment(line));
    if (body.empty()) return std::nullopt;
    ReplayEvent event;
    event.line = lineNumber;
    if (std::string message = readEvent(body, event); !message.empty()) return fail(std::move(message));
    return event;
}

std::optional<ReplayScript> ReplayParser::parse(std::string_view text, ReplayError& error) {
    // Editors on some systems start a UTF-8 file with a byte order mark.
    if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
    ReplayScript script;
    int number = 0;
    while (!text.empty() || number == 0) {
        ++number;
        const size_t end = std::min(text.size(), text.find('\n'));
        const std::string_view line = text.substr(0, end);
        text = text.substr(std::min(text.size(), end + 1));
        error = {};
        std::optional<ReplayEvent> event = parseLine(line, number, error);
        // Line numbers start at 1, so a line other than 0 can only come from a failure in this
        // very line. The reset above keeps that true.
        if (error.line != 0) return std::nullopt;
        if (!event) continue;
        // The runner stops delivering at the first event that is not yet due, so it relies on this
        // order. Equal times pass and keep their order in the file.
        if (!script.events.empty() && event->time < script.events.back().time) {
            char message[160];
            std::snprintf(message, sizeof message, "time %g is earlier than the line before (%g)", event->time,
                          script.events.back().time);
            error = {.line = number, .message = message};
            return std::nullopt;
        }
        script.events.push_back(std::move(*event));
    }
    return script;
}

// [SECTION] files
std::optional<ReplayScript> ReplayParser::load(const std::string& path, ReplayError& error) {
    // Read only when it is a regular file of a bounded size: /dev/zero, a FIFO or a
    // folder would otherwise be read forever, hang, or replay as an empty session.
    const engine::SmallFileRead file = engine::readSmallFile(path, kMaxFileBytes);
    // `unreadable` is set just for a file that is absent or cannot be read, so a caller can tell
    // that from a file that is no replay. TooLarge leaves the switch for the message below it.
    switch (file.result) {
        case engine::SmallFileRead::Whole: return parse(file.text, error);
        case engine::SmallFileRead::Absent:
        case engine::SmallFileRead::Unreadable:
            error = {.line = 0, .message = "cannot read replay file '" + path + "': " + file.why, .unreadable = true};
            return std::nullopt;
        case engine::SmallFileRead::NotAFile:
            error = {.line = 0, .message = "'" + path + "' is not a replay file: " + file.why};
            return std::nullopt;
        case engine::SmallFileRead::TooLarge: break;
    }
    // Shifting right by 20 turns bytes into MiB: 16u << 20 gives back 16.
    const std::string limit = std::to_string(kMaxFileBytes >> 20) + " MiB";
    error = {.line = 0, .message = "'" + path + "' is not a replay file: it is larger than " + limit};
    return std::nullopt;
}

// [SECTION] format
std::string ReplayParser::format(const ReplayEvent& event) { return host::formatReplayLine(event); }

}  // namespace desktop
