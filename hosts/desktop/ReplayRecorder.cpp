/*
 * Formats each event with ReplayParser and flushes it to the file; open must succeed first, as
 * record does nothing without a file.
 */
#include "ReplayRecorder.h"

#include "ReplayParser.h"

#include <cerrno>
#include <cstring>

namespace desktop {

ReplayRecorder::~ReplayRecorder() {
    if (file_) std::fclose(file_);
}

bool ReplayRecorder::open(const std::string& path, std::string& error) {
    file_ = std::fopen(path.c_str(), "w");
    if (!file_) {
        error = "cannot write recording '" + path + "': " + std::strerror(errno);
        return false;
    }
    path_ = path;
    // The leading `#` makes the parser skip this line.
    std::fputs("# makeover-salon recording: T EVENT ..., T in seconds of game time since launch\n", file_);
    std::fflush(file_);
    return true;
}

void ReplayRecorder::record(const ReplayEvent& event) {
    if (!file_) return;
    const std::string line = ReplayParser::format(event) + "\n";
    // Once cleared, good_ stays false even if later lines are written.
    if (std::fputs(line.c_str(), file_) < 0 || std::fflush(file_) != 0) good_ = false;
}

}  // namespace desktop
