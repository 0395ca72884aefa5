#pragma once
// Live play in a window: SDL events become the game's inputs (mouse or touch screen
// -> one finger, as the replay format records one; Escape, Backspace and the Android back key -> back; minimise or focus
// lost -> background; coming back -> foreground and a re-created surface), and frames
// are paced to fixed deadlines one frame interval apart on the wall clock. A replay
// can be played in a window too: frame-exact on the virtual clock as headless, but
// drawn on the window's renderer (OpenGL), presented and paced at 60 frames a second.

#include "HostOverlay.h"
#include "HostSession.h"
#include "ReplayRunner.h"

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
    std::string frameStats{};  // --frame-stats FILE
};

class DesktopWindow {
public:
    // Plays until the window closes; returns the exit code.
    static int run(const WindowRunConfig& config);
    // Plays `script` in a window (frame statistics into `frameStats` when set); the
    // exit code is 1 when there is no display or a file cannot be written.
    static int replay(const ReplayScript& script, const ReplayRunConfig& config, const std::string& frameStats,
                      ReplayResult& result);

    // Longest step of game time one frame may take (after a stall, e.g. a dragged window).
    static constexpr double kMaxFrameSeconds = host::HostCore::kMaxFrameSeconds;
};

}  // namespace desktop
