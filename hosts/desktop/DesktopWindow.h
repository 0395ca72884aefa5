#pragma once
// Live play in a window: SDL events become the game's inputs (mouse or touch screen
// -> one finger; Escape, Backspace and the Android back key -> back; minimise or focus
// lost -> background; coming back -> foreground and a re-created surface), and frames
// are paced by the game's frame interval on the wall clock.

#include "HostOverlay.h"
#include "HostSession.h"

#include <engine/Geometry.h>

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

    // The surface inside a window of w x h pixels: the largest 4:3 rect, centred
    // (bars around it), or the whole window with `stretch`.
    static OverlayArea surfaceArea(int w, int h, bool stretch);
    // A window pixel as a surface pixel of a surface of surfaceW x surfaceH shown in `area`.
    static engine::Vec2 toSurface(OverlayArea area, int surfaceW, int surfaceH, engine::Vec2 windowPixel);
    static bool contains(OverlayArea area, engine::Vec2 windowPixel);

    // Longest step of game time one frame may take (after a stall, e.g. a dragged window).
    static constexpr double kMaxFrameSeconds = 0.25;
};

}  // namespace desktop
