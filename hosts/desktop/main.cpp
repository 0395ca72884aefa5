// The desktop host of the game: a window to play in, or headless replays.

#include "DesktopHost.h"

#include <cstdio>
#include <new>
#ifdef __GLIBC__
#include <malloc.h>
#endif
#include <string>
#include <vector>

namespace {
// Blocks this size or more are pictures' pixels (256 KiB: a 256 x 256 RGBA picture).
[[maybe_unused]] constexpr int kPictureBlock = 256 * 1024;
}  // namespace

int main(int argc, char** argv) {
#ifdef __GLIBC__
    // Pictures are decoded on worker threads and freed on the game thread after the
    // upload, and a window re-creates them all at each return from the background.
    // With glibc's threshold rising after each freed large block, those buffers came
    // from the threads' heaps instead, which kept growing (in a window, 141 to 179 MB
    // over 300 to 1500 background/foreground cycles). A fixed threshold maps every
    // picture-sized block of its own and gives it back when freed (125 to 128 MB).
    mallopt(M_MMAP_THRESHOLD, kPictureBlock);
#endif
    try {
        return desktop::DesktopHost::run(std::vector<std::string>(argv + 1, argv + argc),
                                         desktop::DesktopHost::Stderr::OwnedByTheProgram);
    } catch (const std::bad_alloc&) {
        // Under a memory limit: one line and the exit code of a failed run, not an abort.
        std::fputs("makeover: out of memory\n", stderr);
        return desktop::DesktopHost::kExitFailed;
    }
}
