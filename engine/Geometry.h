#pragma once
// Design-space geometry: points, sizes, rects and 2D affine transforms.
// Design space is 1024 x 768, origin bottom left, y up.

#include <algorithm>
#include <cmath>

namespace engine {

struct Vec2 {
    float x = 0.0f;
    float y = 0.0f;

    constexpr Vec2() = default;
    constexpr Vec2(float px, float py) : x(px), y(py) {}

    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    constexpr bool operator==(const Vec2&) const = default;
};

struct Size {
    float width = 0.0f;
    float height = 0.0f;

    constexpr bool operator==(const Size&) const = default;
};

struct Rect {
    float x = 0.0f;  // left
    float y = 0.0f;  // bottom
    float width = 0.0f;
    float height = 0.0f;

    constexpr float minX() const { return x; }
    constexpr float maxX() const { return x + width; }
    constexpr float minY() const { return y; }
    constexpr float maxY() const { return y + height; }
    constexpr float midX() const { return x + width * 0.5f; }
    constexpr float midY() const { return y + height * 0.5f; }

    // Edges count as inside: a touch on the border of a button hits it.
    constexpr bool containsPoint(Vec2 p) const {
        return p.x >= minX() && p.x <= maxX() && p.y >= minY() && p.y <= maxY();
    }
    // Rects that only touch along an edge intersect.
    constexpr bool intersectsRect(const Rect& o) const {
        return !(maxX() < o.minX() || o.maxX() < minX() || maxY() < o.minY() || o.maxY() < minY());
    }
    constexpr bool operator==(const Rect&) const = default;
};

// (x', y') = (a x + c y + tx, b x + d y + ty)
struct AffineTransform {
    float a = 1.0f, b = 0.0f, c = 0.0f, d = 1.0f;
    float tx = 0.0f, ty = 0.0f;

    constexpr Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }

    // this applied first, then `outer`.
    constexpr AffineTransform then(const AffineTransform& outer) const {
        return {a * outer.a + b * outer.c,   a * outer.b + b * outer.d,
                c * outer.a + d * outer.c,   c * outer.b + d * outer.d,
                tx * outer.a + ty * outer.c + outer.tx, tx * outer.b + ty * outer.d + outer.ty};
    }

    AffineTransform inverted() const {
        const float det = a * d - b * c;
        if (det == 0.0f) return {};  // a node scaled to zero: nothing maps back, use identity
        const float k = 1.0f / det;
        return {k * d, -k * b, -k * c, k * a, k * (c * ty - d * tx), k * (b * tx - a * ty)};
    }

    // The axis-aligned box around the transformed rect.
    Rect applyToRect(const Rect& r) const {
        const Vec2 p[4] = {apply({r.minX(), r.minY()}), apply({r.maxX(), r.minY()}),
                           apply({r.minX(), r.maxY()}), apply({r.maxX(), r.maxY()})};
        float lx = p[0].x, hx = p[0].x, ly = p[0].y, hy = p[0].y;
        for (const Vec2& q : p) {
            lx = std::min(lx, q.x); hx = std::max(hx, q.x);
            ly = std::min(ly, q.y); hy = std::max(hy, q.y);
        }
        return {lx, ly, hx - lx, hy - ly};
    }

    static constexpr AffineTransform identity() { return {}; }
};

}  // namespace engine
