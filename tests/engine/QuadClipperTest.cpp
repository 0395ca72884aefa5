// What of a quad reaches the output: dropped when it misses, passed on untouched
// within one output size of the edges, cut to the output beyond that.

#include "engine/QuadClipper.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using engine::ClippedQuad;
using engine::QuadClipper;
using engine::Rect;
using engine::Vec2;

constexpr Rect kWindow{0, 0, 1024, 768};

// bl, br, tl, tr of an upright box.
struct Corners {
    Vec2 p[4];
};
Corners box(float left, float bottom, float right, float top) {
    return {{{left, bottom}, {right, bottom}, {left, top}, {right, top}}};
}
// A square of side `side` centred on `c`, turned by `degrees`.
Corners turned(Vec2 c, float side, float degrees) {
    const float r = degrees * 3.14159265f / 180.0f, h = side / 2;
    auto at = [&](float x, float y) {
        return Vec2{c.x + x * std::cos(r) - y * std::sin(r), c.y + x * std::sin(r) + y * std::cos(r)};
    };
    return {{at(-h, -h), at(h, -h), at(-h, h), at(h, h)}};
}

struct PassCase {
    const char* name;
    Corners quad;
};

const PassCase kPassedAsTheyCame[] = {
    {"inside", box(100, 100, 200, 150)},
    {"wholeWindow", box(0, 0, 1024, 768)},
    {"overhangingAnEdge", box(-50, 700, 80, 900)},
    {"reachingOneWindowOut", box(-1024, -768, 2048, 1536)},
    {"turned", turned({10, 10}, 100, 30)},
};

TEST(QuadClipper, QuadsOfNormalPlayArePassedOnExactly) {
    for (const PassCase& c : kPassedAsTheyCame) {
        SCOPED_TRACE(c.name);
        const ClippedQuad q = QuadClipper::clip(c.quad.p, kWindow);
        ASSERT_TRUE(q.whole);
        ASSERT_EQ(q.count, 4u);
        const Vec2 uv[4] = {{0, 1}, {1, 1}, {0, 0}, {1, 0}};
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(q.points[i].position, c.quad.p[i]);
            EXPECT_EQ(q.points[i].uv, uv[i]);
        }
    }
}

const PassCase kDropped[] = {
    {"parked", box(9950, 9950, 10050, 10050)},
    {"neverToBeSeen", box(1e8f - 50, 1e8f - 50, 1e8f + 50, 1e8f + 50)},
    {"leftOfTheWindow", box(-300, 100, -1, 200)},
    {"touchingTheLeftEdge", box(-100, 100, 0, 200)},
    {"aboveTheWindow", box(100, 768, 200, 900)},
    {"notANumber", box(std::numeric_limits<float>::quiet_NaN(), 0, 10, 10)},
    {"infinite", box(0, 0, std::numeric_limits<float>::infinity(), 10)},
};

TEST(QuadClipper, QuadsOffTheOutputAreDropped) {
    for (const PassCase& c : kDropped) {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(QuadClipper::clip(c.quad.p, kWindow).empty());
    }
}

bool inside(Vec2 p, const Rect& r) {
    constexpr float kSlack = 0.01f;
    return p.x >= r.minX() - kSlack && p.x <= r.maxX() + kSlack && p.y >= r.minY() - kSlack &&
           p.y <= r.maxY() + kSlack;
}

TEST(QuadClipper, AQuadAMillionTimesTheWindowIsCutToItWithItsImageInPlace) {
    // The image spans 2e9 design points centred on the window's centre.
    const Corners huge = box(512 - 1e9f, 384 - 1e9f, 512 + 1e9f, 384 + 1e9f);
    const ClippedQuad q = QuadClipper::clip(huge.p, kWindow);
    ASSERT_FALSE(q.whole);
    ASSERT_EQ(q.count, 4u);
    for (size_t i = 0; i < q.count; ++i) {
        const engine::TexturedPoint& p = q.points[i];
        EXPECT_TRUE(inside(p.position, kWindow)) << p.position.x << ", " << p.position.y;
        // u grows with x, v falls with y, both a hair off the image's middle.
        EXPECT_NEAR(p.uv.x, 0.5f + (p.position.x - 512) / 2e9f, 1e-6f);
        EXPECT_NEAR(p.uv.y, 0.5f - (p.position.y - 384) / 2e9f, 1e-6f);
    }
}

TEST(QuadClipper, ATurnedHugeQuadBecomesAPolygonInsideTheWindow) {
    // Turned 45 degrees with a corner just inside the window: the cut has more than four sides.
    const Corners huge = turned({-4000, 384}, 8000 * std::sqrt(2.0f) + 200, 45);
    const ClippedQuad q = QuadClipper::clip(huge.p, kWindow);
    ASSERT_FALSE(q.empty());
    EXPECT_FALSE(q.whole);
    EXPECT_LE(q.count, ClippedQuad::kMaxPoints);
    for (size_t i = 0; i < q.count; ++i) EXPECT_TRUE(inside(q.points[i].position, kWindow));
}

}  // namespace
