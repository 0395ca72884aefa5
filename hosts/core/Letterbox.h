#pragma once
// Where the game's 4:3 surface sits inside a window or a canvas: the largest 4:3
// rect, centred, with bars around it (or the whole output when stretched), and the
// mapping of output pixels onto the surface's own pixels.

#include <engine/Geometry.h>

namespace host {

// Output pixels, origin top left; a zero width or height means the whole output.
struct Area {
    int x = 0, y = 0, w = 0, h = 0;
};

class Letterbox {
public:
    // The surface inside an output of w x h pixels.
    static Area fit(int w, int h, bool stretch);
    // An output pixel as a pixel of a surface of surfaceW x surfaceH shown in `area`;
    // points on the bars are clamped to the surface's edge.
    static engine::Vec2 toSurface(Area area, int surfaceW, int surfaceH, engine::Vec2 outputPixel);
    static bool contains(Area area, engine::Vec2 outputPixel);
};

}  // namespace host
