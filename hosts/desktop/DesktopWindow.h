#pragma once
// Live play in a window: SDL events become the game's inputs (mouse or touch screen
// -> one finger, as the replay format records one; Escape, Backspace and the Android back key -> back; minimise or focus
// lost -> background; coming back -> foreground and a re-created surface), and frames
// are paced by the game's frame interval on the wall clock.

#include "HostOverlay.h"
#include "HostSession.h"

#include <string>

namespace desktop {

struct WindowRunConfig {
    HostSessionConfig session{};
    bool stretch = false;     // fill the window instead of keeping 4:3
    bool fullscreen = false;
    double quitAfter = 0.0;   // seconds of game time; 0: until the window closes
    std::string record{};       // replay file to write
    std::string finalDump{};
    std::string finalScreenshot{};
};

class DesktopWindow {
public:
    // Plays until the window closes; returns the exit code.
    static int run(const WindowRunConfig& config);

    // Longest step of game time one frame may take (after a stall, e.g. a dragged window).
    static constexpr double kMaxFrameSeconds = host::HostCore::kMaxFrameSeconds;
};

}  // namespace desktop
