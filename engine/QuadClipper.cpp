#include "QuadClipper.h"

#include <cmath>

namespace engine {

namespace {

// The image's corners in the order the quad's come: bl, br, tl, tr.
constexpr Vec2 kCornerUv[4] = {{0, 1}, {1, 1}, {0, 0}, {1, 0}};

struct Box {
    float minX, minY, maxX, maxY;
};

Box boxOf(const Vec2 corners[4]) {
    Box b{corners[0].x, corners[0].y, corners[0].x, corners[0].y};
    for (int i = 1; i < 4; ++i) {
        b.minX = std::min(b.minX, corners[i].x), b.maxX = std::max(b.maxX, corners[i].x);
        b.minY = std::min(b.minY, corners[i].y), b.maxY = std::max(b.maxY, corners[i].y);
    }
    return b;
}

// Cutting works in doubles: a quad blown up a million times has corners near 1e9,
// where a float cannot tell pixels apart.
struct Point {
    double x, y, u, v;
};

Point between(const Point& a, const Point& b, double t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.u + (b.u - a.u) * t, a.v + (b.v - a.v) * t};
}

// One step of Sutherland-Hodgman: keeps the part of the polygon where
// side(point) >= 0, where `side` is linear along each edge.
template <class Side>
size_t keepInside(const Point* in, size_t n, Point* out, Side side) {
    size_t m = 0;
    for (size_t i = 0; i < n; ++i) {
        const Point& a = in[i];
        const Point& b = in[(i + 1) % n];
        const double sa = side(a), sb = side(b);
        if (sa >= 0) out[m++] = a;
        if ((sa >= 0) != (sb >= 0)) out[m++] = between(a, b, sa / (sa - sb));
    }
    return m;
}

}  // namespace

bool QuadClipper::misses(const Vec2 corners[4], const Rect& area) {
    const Box b = boxOf(corners);
    return b.maxX <= area.minX() || b.minX >= area.maxX() || b.maxY <= area.minY() || b.minY >= area.maxY();
}

ClippedQuad QuadClipper::clip(const Vec2 corners[4], const Rect& area) {
    ClippedQuad result;
    for (int i = 0; i < 4; ++i)
        if (!std::isfinite(corners[i].x) || !std::isfinite(corners[i].y)) return result;
    if (misses(corners, area)) return result;
    const Box b = boxOf(corners);
    const bool withinReach = b.minX >= area.minX() - area.width && b.maxX <= area.maxX() + area.width &&
                             b.minY >= area.minY() - area.height && b.maxY <= area.maxY() + area.height;
    if (withinReach) {
        for (int i = 0; i < 4; ++i) result.points[i] = {corners[i], kCornerUv[i]};
        result.count = 4;
        result.whole = true;
        return result;
    }
    // Around the quad: bl, br, tr, tl.
    Point a[ClippedQuad::kMaxPoints], c[ClippedQuad::kMaxPoints];
    constexpr int kAround[4] = {0, 1, 3, 2};
    for (int i = 0; i < 4; ++i) {
        const int k = kAround[i];
        a[i] = {corners[k].x, corners[k].y, kCornerUv[k].x, kCornerUv[k].y};
    }
    const double left = area.minX(), right = area.maxX(), bottom = area.minY(), top = area.maxY();
    size_t n = 4;
    n = keepInside(a, n, c, [&](const Point& p) { return p.x - left; });
    n = keepInside(c, n, a, [&](const Point& p) { return right - p.x; });
    n = keepInside(a, n, c, [&](const Point& p) { return p.y - bottom; });
    n = keepInside(c, n, a, [&](const Point& p) { return top - p.y; });
    for (size_t i = 0; i < n; ++i) {
        result.points[i] = {{static_cast<float>(a[i].x), static_cast<float>(a[i].y)},
                            {static_cast<float>(a[i].u), static_cast<float>(a[i].v)}};
    }
    result.count = n;
    return result;
}

}  // namespace engine
