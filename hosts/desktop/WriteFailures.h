#pragma once
// Files the desktop host or the game could not write during a run: the settings,
// analytics.jsonl, the copy of a shared picture, dumps and screenshots. Each file
// is reported once, on stderr, when it first fails; a run with any exits with 1.

#include <set>
#include <string>
#include <vector>

namespace desktop {

class WriteFailures {
public:
    // Says `line` on stderr the first time `file` fails; later failures of the same
    // file are only counted. True when this was the first.
    bool report(const std::string& file, const std::string& line);

    bool any() const { return !lines_.empty(); }
    // One line per file, in the order they first failed.
    const std::vector<std::string>& lines() const { return lines_; }

private:
    std::set<std::string> files_;
    std::vector<std::string> lines_;
};

}  // namespace desktop
