// The desktop host of the game: a window to play in, or headless replays.

#include "DesktopHost.h"

#include <cstdio>
#include <new>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    try {
        return desktop::DesktopHost::run(std::vector<std::string>(argv + 1, argv + argc),
                                         desktop::DesktopHost::Stderr::OwnedByTheProgram);
    } catch (const std::bad_alloc&) {
        // Under a memory limit: one line and the exit code of a failed run, not an abort.
        std::fputs("makeover: out of memory\n", stderr);
        return desktop::DesktopHost::kExitFailed;
    }
}
