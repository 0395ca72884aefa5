#include "ReplayRecorder.h"

#include "ReplayParser.h"

#include <engine/FileUtils.h>

#include <unistd.h>

namespace desktop {

ReplayRecorder::~ReplayRecorder() {
    if (fd_ >= 0) ::close(fd_);
}

bool ReplayRecorder::open(const std::string& path, std::string& error) {
    // Only a regular file is recorded into: a FIFO in its place cannot hang the start.
    std::string problem;
    fd_ = engine::openRegularFileToWrite(path, problem);
    if (fd_ < 0) {
        error = "cannot write recording '" + path + "': " + problem;
        return false;
    }
    path_ = path;
    writeLine("# makeover-salon recording: T EVENT ..., T in seconds of game time since launch\n");
    return true;
}

void ReplayRecorder::record(const ReplayEvent& event) { writeLine(ReplayParser::format(event) + "\n"); }

// A line is in the file whole or not at all: a full disk that cuts one short has its
// part taken off again, so the recording up to there still replays. Nothing is
// written after a line that failed: a replay with an input missing would mislead.
void ReplayRecorder::writeLine(const std::string& line) {
    if (fd_ < 0 || !good_) return;
    if (engine::writeAll(fd_, line) != line.size()) {
        good_ = false;
        if (::ftruncate(fd_, written_) != 0) {
            // The cut line stays; the reader refuses it with its number.
        }
        return;
    }
    written_ += static_cast<off_t>(line.size());
}

}  // namespace desktop
