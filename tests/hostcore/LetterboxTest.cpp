// The game's 4:3 surface inside any output: bars where the shape differs, and output
// pixels mapped onto the first surface's pixels.

#include "hosts/core/Letterbox.h"

#include <gtest/gtest.h>

#include <tuple>

namespace host {
namespace {

TEST(Letterbox, SurfaceKeepsFourToThreeInsideTheOutput) {
    struct Case {
        int w, h;
        bool stretch;
        Area area;
    };
    const Case cases[] = {
        {1024, 768, false, {0, 0, 1024, 768}},    // exact
        {1280, 768, false, {128, 0, 1024, 768}},  // bars left and right
        {1024, 1024, false, {0, 128, 1024, 768}}, // bars above and below
        {1920, 1080, false, {240, 0, 1440, 1080}},
        {1280, 768, true, {0, 0, 1280, 768}},     // stretched: the whole output
        {0, 0, false, {0, 0, 0, 0}},              // minimised
    };
    for (const Case& c : cases) {
        const Area a = Letterbox::fit(c.w, c.h, c.stretch);
        EXPECT_EQ(std::tie(a.x, a.y, a.w, a.h), std::tie(c.area.x, c.area.y, c.area.w, c.area.h))
            << c.w << " x " << c.h << (c.stretch ? " stretched" : "");
    }
}

TEST(Letterbox, OutputPixelsMapOntoTheFirstSurface) {
    // A 1024 x 768 surface shown letterboxed at 1440 x 1080 in a 1920 x 1080 output.
    const Area area{240, 0, 1440, 1080};
    const engine::Vec2 centre = Letterbox::toSurface(area, 1024, 768, {960, 540});
    EXPECT_FLOAT_EQ(centre.x, 512);
    EXPECT_FLOAT_EQ(centre.y, 384);
    const engine::Vec2 onBar = Letterbox::toSurface(area, 1024, 768, {10, 540});
    EXPECT_FLOAT_EQ(onBar.x, 0) << "a drag onto the bars stays on the edge";
    EXPECT_FALSE(Letterbox::contains(area, {10, 540}));
    EXPECT_TRUE(Letterbox::contains(area, {240, 0}));
}

}  // namespace
}  // namespace host
