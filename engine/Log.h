#pragma once
// printf-style log lines. Each goes to stderr (or the file the host names) as
// "[tag] text" (or "text" without a tag) and to a capture that tests and state
// dumps read. The capture keeps the last kCaptureLimit lines.

#include <cstdio>
#include <string>
#include <vector>

namespace engine {

struct LogLine {
    std::string tag;  // empty for the game's plain lines
    std::string text;
};

class Log {
public:
    Log();
    ~Log();

    void write(const std::string& tag, const std::string& text);
    // Where lines go besides the capture; nullptr keeps them quiet.
    void setSink(std::FILE* sink) { sink_ = sink; }
    bool openFile(const std::string& path);

    const std::vector<LogLine>& lines() const { return lines_; }
    // True when some line's text equals `text`.
    bool contains(const std::string& text) const;
    size_t count(const std::string& text) const;
    void clear() { lines_.clear(); }

    static constexpr size_t kCaptureLimit = 100000;

private:
    std::FILE* sink_;
    std::FILE* owned_ = nullptr;
    std::vector<LogLine> lines_;
};

// Formats and writes a line to the current context's log (stderr when there is
// none). Any length; nothing is cut.
void log(const char* format, ...) __attribute__((format(printf, 1, 2)));
void logTag(const char* tag, const char* format, ...) __attribute__((format(printf, 2, 3)));

}  // namespace engine
