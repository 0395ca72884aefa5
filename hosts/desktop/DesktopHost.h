#pragma once
// The desktop host as a program: reads the command line, checks that every file it
// is to read or write can be, then plays in a window or replays headless.
//
// Exit codes: 0 fine; 1 a file could not be read or written, or no display;
// 2 a bad command line or a malformed replay line (nothing was run).

#include <string>
#include <vector>

namespace desktop {

class DesktopHost {
public:
    // The program owns its stderr: --quiet then also silences the libraries' own lines
    // there. A test running the host in its own process keeps stderr as it is.
    enum class Stderr { Shared, OwnedByTheProgram };
    static int run(const std::vector<std::string>& args, Stderr stderrUse = Stderr::Shared);

    static constexpr int kExitFailed = 1;
    static constexpr int kExitBadInput = 2;

    // Empty when `path` can be written (its folder exists and is writable, and an
    // existing file is a writable file); otherwise one line saying why.
    static std::string checkWritable(const std::string& path);
};

}  // namespace desktop
