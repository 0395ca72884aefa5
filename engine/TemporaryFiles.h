#pragma once
// The temporary files a write goes to before it is renamed over its target. Every
// write has its own, named TARGET.tmp-PID-N, so two copies of the game on one
// folder never write into the same file, and what a killed process left behind
// can be told from a file that a running one is still writing.

#include <string>

namespace engine {

// A name no other write uses, beside `target`.
std::string temporaryPathFor(const std::string& target);

// True when a temporary file of `target` (of any process, or the fixed TARGET.tmp
// of earlier versions) is there now.
bool hasTemporaries(const std::string& target);

// Removes the temporary files in `folder` whose process no longer runs (or whose
// pid is this process's own: an earlier process had it). Returns how many went.
int removeLeftoverTemporaries(const std::string& folder);
// The same for the temporary files of one target only (for files written outside
// the writable folder, such as a screenshot in the current folder).
int removeLeftoverTemporariesOf(const std::string& target);

}  // namespace engine
