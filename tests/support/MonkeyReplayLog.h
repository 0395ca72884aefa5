#pragma once
// The monkey's session written as a replay for the desktop host
// (`makeover --headless --replay FILE`): one input a line, `T EVENT ...`, T being
// the frame's start on the game clock. The format has one finger and no cancel:
// a multi-touch set is written as its first touch, a cancel as a lift, each with
// a comment saying so. Every line is flushed at once, so a crash keeps the lines
// before it.

#include "hosts/core/ReplayLine.h"

#include <engine/Geometry.h>

#include <cstdint>
#include <cstdio>
#include <string>

namespace testing_support {

class MonkeyReplayLog {
public:
    MonkeyReplayLog() = default;
    ~MonkeyReplayLog();
    MonkeyReplayLog(const MonkeyReplayLog&) = delete;
    MonkeyReplayLog& operator=(const MonkeyReplayLog&) = delete;

    // Creates `path` with a header naming the seed; false when it cannot be written.
    bool open(const std::string& path, std::uint64_t seed);
    bool isOpen() const { return file_ != nullptr; }
    const std::string& path() const { return path_; }

    // `Down`, `Move` or `Up` at a design point, at the start of frame `frame`.
    void touch(long frame, host::ReplayEventKind kind, engine::Vec2 designPoint, const std::string& note = {});
    // Any other event (back, a surface size, a host callback ...) at the start of
    // frame `frame`; the event's own time is not read.
    void event(long frame, host::ReplayEvent event, const std::string& note = {});
    // The ScaleMyView line for the host's text; a text the format cannot hold
    // (control characters, trailing blanks, a comment sign) is written as the
    // number the game reads from it, with the original bytes in a comment.
    void scaleMyView(long frame, const char* text);
    void comment(const std::string& text);

    // Rounds a design point to what a replay line holds (two decimals), so the
    // replayed touch lands on the same float.
    static engine::Vec2 representable(engine::Vec2 designPoint);

private:
    void write(const std::string& line);

    std::FILE* file_ = nullptr;
    std::string path_;
};

}  // namespace testing_support
