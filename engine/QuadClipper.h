#pragma once
// What of a sprite's quad reaches the output. A quad that lies wholly outside is
// dropped before anything else is done for it (no texture lookup, no decode: a
// parked sprite costs nothing). A quad that reaches far past the output (a scene
// blown up many times over) is cut to the output first, so what the rasteriser
// gets, and allocates for, is bounded by the output's size and never by the
// sprite's. Quads that stay within one output size of its edges, every quad of
// normal play, are passed on exactly as they came, so their pixels do not change.

#include "Geometry.h"

#include <cstddef>

namespace engine {

struct TexturedPoint {
    Vec2 position;  // design point
    Vec2 uv;        // 0..1 across the image, v = 0 on its top row
};

// A convex polygon, its points in order around it; at most 8 (a quad cut by 4 edges).
struct ClippedQuad {
    static constexpr size_t kMaxPoints = 8;
    TexturedPoint points[kMaxPoints];
    size_t count = 0;
    // True when the points are the quad's own corners in the order bl, br, tl, tr
    // (draw them as the triangles bl-br-tl and tl-br-tr); false for a cut polygon
    // (draw it as a fan from its first point).
    bool whole = false;

    bool empty() const { return count < 3; }
};

class QuadClipper {
public:
    // `corners` are bl, br, tl, tr in design points; `area` is the output in design points.
    // A quad with a corner that is not a finite number is dropped.
    static ClippedQuad clip(const Vec2 corners[4], const Rect& area);
    // True when the quad's box misses `area` entirely (edges touching count as a miss
    // only when the quad has no width or height inside it).
    static bool misses(const Vec2 corners[4], const Rect& area);
};

}  // namespace engine
