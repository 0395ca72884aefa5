/*
 * Turns inputs into replay lines and appends them to one file. touch() and scaleMyView() build an
 * event and pass it to event(), which stamps it with the frame's start and adds the note as a
 * comment. All text reaches the file through write(), which drops it silently while no file is
 * open.
 */
#include "MonkeyReplayLog.h"

#include "game/platform/HostCallbacks.h"

#include <cmath>
#include <cstring>

namespace testing_support {

namespace {

// Frame 90, for example, is written as 1.5 seconds.
constexpr double kFrameSeconds = 1.0 / 60;

// The lines' six decimals: a frame start n/60 reads back within the replay's
// microsecond of slack, so each input lands before the same frame.
double timeOf(long frame) { return static_cast<double>(frame) * kFrameSeconds; }

bool isBlank(char c) { return c == ' ' || c == '\t'; }

// What the replay line `T host ScaleMyView TEXT` gives back as TEXT.
bool survivesReplayLine(const std::string& text) {
    if (text.size() > 3000) return false;
    if (!text.empty() && isBlank(text.back())) return false;
    for (size_t i = 0; i < text.size(); ++i) {
        // Unsigned, so that bytes from 0x80 up, as in UTF-8 text, are not negative and taken for
        // control characters where char is signed.
        const auto u = static_cast<unsigned char>(text[i]);
        if ((u < 0x20 && text[i] != '\t') || u == 0x7f) return false;
        // The blank before the text makes a leading '#' a comment too.
        if (text[i] == '#' && (i == 0 || isBlank(text[i - 1]))) return false;
    }
    // Empty text gets here and passes, as does "a#b"; "a #b" does not.
    return true;
}

// The first 64 bytes as hex pairs, so that any byte can stand in a comment: "a" and a newline give
// "61 0a".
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
    // The header goes through write(), so file_ has to be set by now.
    comment("monkey session, seed " + std::to_string(seed) + "; replay with: makeover --headless --replay FILE");
    return true;
}

void MonkeyReplayLog::touch(long frame, host::ReplayEventKind kind, engine::Vec2 p, const std::string& note) {
    event(frame, {.kind = kind, .x = p.x, .y = p.y}, note);
}

void MonkeyReplayLog::event(long frame, host::ReplayEvent event, const std::string& note) {
    event.time = timeOf(frame);
    write(host::formatReplayLine(event) + (note.empty() ? "" : "  " + host::replayComment(note)));
}

void MonkeyReplayLog::scaleMyView(long frame, const char* text) {
    // NULL becomes empty text, which survives, so it is logged below with a note and the parsing
    // branch only sees a real string.
    const std::string given = text ? text : "";
    if (survivesReplayLine(given)) {
        event(frame, {.kind = host::ReplayEventKind::Host, .name = "ScaleMyView", .text = given},
              text ? "" : "text was NULL");
        return;
    }
    event(frame,
          {.kind = host::ReplayEventKind::Host, .name = "ScaleMyView",
           .text = std::to_string(game::parseScaleText(text))},
          "the host sent the bytes " + hexBytes(given));
}

void MonkeyReplayLog::comment(const std::string& text) { write(host::replayComment(text)); }

engine::Vec2 MonkeyReplayLog::representable(engine::Vec2 p) {
    // Scales to hundredths, rounds and scales back, in double until the final cast: 12.346 becomes
    // 1235 hundredths, then 12.35.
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
