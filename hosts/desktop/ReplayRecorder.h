#pragma once
// Writes a live session in the replay format, one input a line with its game time.
// Each line goes to the file at once, so a crash keeps everything up to it.

#include <string>
#include <sys/types.h>

namespace host { struct ReplayEvent; }

namespace desktop {

using ReplayEvent = host::ReplayEvent;

class ReplayRecorder {
public:
    ReplayRecorder() = default;
    ~ReplayRecorder();
    ReplayRecorder(const ReplayRecorder&) = delete;
    ReplayRecorder& operator=(const ReplayRecorder&) = delete;

    // Creates (or empties) `path` and writes the header comment; false with `error` set.
    bool open(const std::string& path, std::string& error);
    void record(const ReplayEvent& event);
    // False once a line could not be written.
    bool good() const { return good_; }
    const std::string& path() const { return path_; }

private:
    void writeLine(const std::string& line);

    int fd_ = -1;
    off_t written_ = 0;  // bytes of whole lines in the file
    std::string path_;
    bool good_ = true;
};

}  // namespace desktop
