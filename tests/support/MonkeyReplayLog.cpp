/*
 * Turns the session's inputs into replay lines of the form time, event and optional note, and
 * appends them to a file. Touches, other events and scale texts are all put together as one event
 * line, and a single writer adds the line break and flushes. The file has to be opened first:
 * until then lines are dropped silently.
 */
#include "MonkeyReplayLog.h"

#include "game/platform/HostCallbacks.h"

#include <cmath>
#include <cstring>

namespace testing_support {

namespace {

constexpr double kFrameSeconds = 1.0 / 60;

// Six decimals: a frame start n/60 reads back within the replay's microsecond of
// slack, so each input lands before the same frame.
std::string timeOf(long frame) {
    char text[32];
    // Rounding is off by half a microsecond at most: frame 90 gives 1.500000, frame 100 gives
    // 1.666667.
    std::snprintf(text, sizeof text, "%.6f", static_cast<double>(frame) * kFrameSeconds);
    return text;
}

bool isBlank(char c) { return c == ' ' || c == '\t'; }

// What the replay line `T host ScaleMyView TEXT` gives back as TEXT.
bool survivesReplayLine(const std::string& text) {
    if (text.size() > 3000) return false;
    if (!text.empty() && isBlank(text.back())) return false;
    for (size_t i = 0; i < text.size(); ++i) {
        // Unsigned, because a signed char would make the bytes of UTF-8 text negative and count
        // them as control characters.
        const auto u = static_cast<unsigned char>(text[i]);
        if ((u < 0x20 && text[i] != '\t') || u == 0x7f) return false;
        // The blank before the text makes a leading '#' a comment too.
        if (text[i] == '#' && (i == 0 || isBlank(text[i - 1]))) return false;
    }
    return true;
}

// Hex keeps line breaks out of the comment: "9" and a newline become "39 0a". Only the first 64
// bytes are shown.
std::string hexBytes(const std::string& text) {
    std::string hex;
    char byte[4];
    for (size_t i = 0; i < text.size() && i < 64; ++i) {
        std::snprintf(byte, sizeof byte, "%02x", static_cast<unsigned char>(text[i]));
        if (!hex.empty()) hex += ' ';
        hex += byte;
    }
    if (text.size() > 64) hex += " ...";
    return hex.empty() ? "(empty)" : hex;
}

}  // namespace

MonkeyReplayLog::~MonkeyReplayLog() {
    if (file_) std::fclose(file_);
}

bool MonkeyReplayLog::open(const std::string& path, std::uint64_t seed) {
    file_ = std::fopen(path.c_str(), "w");
    if (!file_) return false;
    path_ = path;
    comment("monkey session, seed " + std::to_string(seed) + "; replay with: makeover --headless --replay FILE");
    return true;
}

void MonkeyReplayLog::touch(long frame, const char* kind, engine::Vec2 p, const std::string& note) {
    char args[80];
    std::snprintf(args, sizeof args, "%s %.2f %.2f", kind, static_cast<double>(p.x), static_cast<double>(p.y));
    event(frame, args, note);
}

void MonkeyReplayLog::event(long frame, const std::string& body, const std::string& note) {
    // The blanks before the sign are what make the note a comment.
    write(timeOf(frame) + " " + body + (note.empty() ? "" : "  # " + note));
}

void MonkeyReplayLog::scaleMyView(long frame, const char* text) {
    const std::string given = text ? text : "";
    if (survivesReplayLine(given)) {
        // NULL and an empty text give the same event; only the note tells them apart.
        event(frame, given.empty() ? "host ScaleMyView" : "host ScaleMyView " + given, text ? "" : "text was NULL");
        return;
    }
    // NULL never gets here, since it counts as empty and an empty text survives.
    event(frame, "host ScaleMyView " + std::to_string(game::parseScaleText(text)),
          "the host sent the bytes " + hexBytes(given));
}

void MonkeyReplayLog::comment(const std::string& text) { write("# " + text); }

engine::Vec2 MonkeyReplayLog::representable(engine::Vec2 p) {
    // Rounding in double and narrowing last gives the float nearest the printed decimals: 123.456
    // becomes 123.46.
    const auto round2 = [](float v) { return static_cast<float>(std::round(static_cast<double>(v) * 100.0) / 100.0); };
    return {round2(p.x), round2(p.y)};
}

void MonkeyReplayLog::write(const std::string& line) {
    if (!file_) return;
    std::fputs(line.c_str(), file_);
    std::fputc('\n', file_);
    std::fflush(file_);
}

}  // namespace testing_support
