// The host's ad-space call: the number read from its text (never undefined,
// whatever the text), and the squeeze of the running scene it leads to.

#include "support/GameHarness.h"

#include "game/app/Globals.h"
#include "game/platform/HostCallbacks.h"

#include <engine/Context.h>
#include <engine/Scene.h>

#include <gtest/gtest.h>

#include <climits>
#include <cstdio>
#include <string>

using testing_support::GameHarness;
using testing_support::HarnessOptions;

namespace {

// One row of a table: `text` goes to the code as the host would pass it, and `n` is the int it
// must read as. `name` becomes part of the test's name, so it has to be unique within its table
// and use only letters, digits and underscores.
struct Text {
    const char* name;
    const char* text;
    int n;
};

// Not a number, trailing garbage and out of int range all read as 0.
const Text kTexts[] = {
    {.name = "Plain", .text = "90", .n = 90},
    {.name = "LeadingBlank", .text = " 90", .n = 90},
    {.name = "LeadingTabAndNewline", .text = "\t\n90", .n = 90},
    {.name = "Plus", .text = "+90", .n = 90},
    {.name = "Minus", .text = "-5", .n = -5},
    {.name = "Zero", .text = "0", .n = 0},
    {.name = "Empty", .text = "", .n = 0},
    {.name = "Null", .text = nullptr, .n = 0},
    {.name = "Letters", .text = "abc", .n = 0},
    {.name = "TrailingGarbage", .text = "90abc", .n = 0},
    {.name = "TrailingBlank", .text = "90 ", .n = 0},
    {.name = "DoubleSign", .text = "+-5", .n = 0},
    {.name = "SignOnly", .text = "-", .n = 0},
    {.name = "Fraction", .text = "90.5", .n = 0},
    {.name = "IntMax", .text = "2147483647", .n = INT_MAX},
    {.name = "IntMin", .text = "-2147483648", .n = INT_MIN},
    {.name = "OverIntMax", .text = "2147483648", .n = 0},
    {.name = "FarTooLarge", .text = "99999999999999999999999", .n = 0},
    {.name = "FarTooSmall", .text = "-99999999999999999999999", .n = 0},
};

class ScaleText : public testing::TestWithParam<Text> {};

// Calls the parser alone, with no harness, so a failure here is about reading and not about
// scaling. The null row hands over a null pointer itself, which must also give 0.
TEST_P(ScaleText, ReadsADefinedNumber) {
    const Text& c = GetParam();
    EXPECT_EQ(game::parseScaleText(c.text), c.n);
}

INSTANTIATE_TEST_SUITE_P(ScaleMyView, ScaleText, testing::ValuesIn(kTexts),
                         [](const testing::TestParamInfo<Text>& info) { return std::string(info.param.name); });

// Numbers the squeeze cannot mean: nothing at all, upside down, or many times the
// screen (100000 once made one frame allocate gigabytes).
const Text kOutOfRange[] = {
    {.name = "Zero", .text = "0", .n = 0},
    {.name = "NotANumber", .text = "abc", .n = 0},
    {.name = "Negative", .text = "-90", .n = -90},
    {.name = "JustOverAHundred", .text = "101", .n = 101},
    {.name = "HundredThousand", .text = "100000", .n = 100000},
    {.name = "Million", .text = "1000000", .n = 1000000},
    {.name = "IntMin", .text = "-2147483648", .n = INT_MIN},
    {.name = "IntMax", .text = "2147483647", .n = INT_MAX},
};

class ScaleOutOfRange : public testing::TestWithParam<Text> {};

TEST_P(ScaleOutOfRange, LeavesTheSceneAndTheStoreAsTheyAreAndSaysSo) {
    const Text& c = GetParam();
    GameHarness h(HarnessOptions{.drawFrames = true});
    zv_ScaleMyView(c.text);
    // Longer than the half second a squeeze takes, so one that had started would show in the
    // values below.
    h.advance(0.6);
    const engine::Scene& scene = *h.engine().director().getRunningScene();
    EXPECT_EQ(scene.getScaleY(), 1.0f);
    EXPECT_EQ(scene.getScaleX(), 1.0f);
    EXPECT_EQ(scene.getAnchorPoint(), (engine::Vec2{0.5f, 0.5f}));
    EXPECT_EQ(h.engine().settings().getFloatForKey("Scale_Ratio"), 1.0f) << "the launch value stays";
    EXPECT_FLOAT_EQ(game::ScalePixels, 100.0f);
    // Exactly one refusal is logged, quoting the number as read: "abc" gives a line that starts
    // with 0.
    EXPECT_EQ(h.logCount(std::to_string(c.n) + " View Scale ignored: the scale must be 1 to 100"), 1u);
    // The refusal begins with this same text, so this check can hold only because logged() does
    // not accept a mere part of a line. It shows that the line for an accepted number was not
    // written.
    EXPECT_FALSE(h.logged(std::to_string(c.n) + " View Scale"));
}

INSTANTIATE_TEST_SUITE_P(ScaleMyView, ScaleOutOfRange, testing::ValuesIn(kOutOfRange),
                         [](const testing::TestParamInfo<Text>& info) { return std::string(info.param.name); });

// Looks the scene up on each call, so it follows a scene switch. There must be a running scene, as
// the pointer is dereferenced straight away; the test without a launch does not use it.
engine::Scene& runningScene(GameHarness& h) { return *h.engine().director().getRunningScene(); }

// %f prints six decimals, so 0.9f gives "Scale : 0.900000". The log is compared as text, so the
// expected line needs the same format.
std::string scaleLine(float scale) {
    char line[64];
    std::snprintf(line, sizeof line, "Scale : %f", scale);
    return line;
}

TEST(ScaleMyView, BannerAtTheBottomShrinksTheSceneTowardsItsTopEdge) {
    GameHarness h;
    zv_ScaleMyView("90");
    // One frame is enough for the anchor: it is already in place while the squeeze still has most
    // of its half second to run.
    h.frame();
    engine::Scene& scene = runningScene(h);
    EXPECT_EQ(scene.getAnchorPoint(), (engine::Vec2{0.5f, 1.0f}));
    h.advance(0.5);
    EXPECT_EQ(scene.getScaleY(), 0.9f);
    EXPECT_EQ(scene.getScaleX(), 1.0f);
    EXPECT_EQ(h.engine().settings().getFloatForKey("Scale_Ratio"), 0.9f);
    EXPECT_EQ(h.logCount(scaleLine(0.9f)), 2u) << "the scale, then the value read back from the store";
    EXPECT_FALSE(h.logged("Scale :e 89.000000"));
    // The top edge stays; a tenth of the screen is free at the bottom.
    EXPECT_NEAR(scene.convertToWorldSpace({0, 768}).y, 768, 1e-3);
    // With the top fixed at 768, a height of 768 * 0.9 = 691.2 puts the lower edge at 768 - 691.2
    // = 76.8.
    EXPECT_NEAR(scene.convertToWorldSpace({0, 0}).y, 76.8, 1e-3);
}

TEST(ScaleMyView, BannerAtTheTopShrinksTheSceneTowardsItsBottomEdge) {
    GameHarness h;
    // Has to be set before the call, which picks the edge to hold. The previous test leaves the
    // key alone and gets the bottom banner.
    h.engine().settings().setBoolForKey("Ad_Gravity_Bottom", false);
    zv_ScaleMyView("90");
    h.advance(0.6);
    engine::Scene& scene = runningScene(h);
    EXPECT_EQ(scene.getAnchorPoint(), (engine::Vec2{0.5f, 0.0f}));
    EXPECT_EQ(scene.getScaleY(), 0.9f);
    EXPECT_TRUE(h.logged("Scale :e 89.000000"));
    EXPECT_NEAR(scene.convertToWorldSpace({0, 0}).y, 0, 1e-3);
    EXPECT_NEAR(scene.convertToWorldSpace({0, 768}).y, 691.2, 1e-3);
}

TEST(ScaleMyView, TheSameNumberAgainAfterTheSqueezeChangesAndStoresNothing) {
    GameHarness h;
    zv_ScaleMyView("90");
    h.advance(0.6);
    h.engine().settings().setFloatForKey("Scale_Ratio", 0.5f);  // a marker: a new store would overwrite it
    zv_ScaleMyView("90");
    h.frame();
    EXPECT_EQ(runningScene(h).getNumberOfRunningActions(), 0u);
    EXPECT_EQ(h.engine().settings().getFloatForKey("Scale_Ratio"), 0.5f);
    // Two of the three lines come from the first call; the repeat logs the scale but stores
    // nothing, so it adds no line for a value read back.
    EXPECT_EQ(h.logCount(scaleLine(0.9f)), 3u);
}

TEST(ScaleMyView, TheSameNumberDuringTheSqueezeStartsAnotherToTheSameTarget) {
    GameHarness h;
    zv_ScaleMyView("90");
    // Halfway through, the scene has not reached 0.9 yet, so the repeat does not count as already
    // done; after it, both actions run side by side.
    h.advance(0.25);
    h.engine().settings().setFloatForKey("Scale_Ratio", 0.5f);
    zv_ScaleMyView("90");
    h.frame();
    EXPECT_EQ(h.engine().settings().getFloatForKey("Scale_Ratio"), 0.9f);
    EXPECT_EQ(runningScene(h).getNumberOfRunningActions(), 2u);
    h.advance(0.6);
    EXPECT_EQ(runningScene(h).getScaleY(), 0.9f);
}

TEST(ScaleMyView, ASceneMadeAfterwardsStartsAtFullHeight) {
    GameHarness h;
    zv_ScaleMyView("90");
    h.advance(0.6);
    h.goToHome();
    EXPECT_EQ(runningScene(h).getScaleY(), 1.0f);
    EXPECT_EQ(runningScene(h).getScaleX(), 1.0f);
}

TEST(ScaleMyView, ANumberOutOfRangeKeepsTheSqueezeThatIsThere) {
    GameHarness h;
    zv_ScaleMyView("90");
    h.advance(0.6);
    // -90 reads as a valid int, so it is the range that rules it out. ScalePixels and the store
    // still hold what 90 left there, 89 and 0.9.
    zv_ScaleMyView("-90");
    h.advance(0.6);
    EXPECT_EQ(runningScene(h).getScaleY(), 0.9f);
    EXPECT_EQ(h.engine().settings().getFloatForKey("Scale_Ratio"), 0.9f);
    EXPECT_FLOAT_EQ(game::ScalePixels, 89.0f);
}

// The ends of the range: one percent of the height, and the full height.
TEST(ScaleMyView, TheEndsOfTheRangeAreApplied) {
    GameHarness h(HarnessOptions{.drawFrames = true});
    zv_ScaleMyView("1");
    h.advance(0.6);
    EXPECT_EQ(runningScene(h).getScaleY(), 0.01f);
    EXPECT_EQ(h.engine().settings().getFloatForKey("Scale_Ratio"), 0.01f);
    EXPECT_TRUE(h.logged("1 View Scale"));
    zv_ScaleMyView("100");
    h.advance(0.6);
    EXPECT_EQ(runningScene(h).getScaleY(), 1.0f);
    EXPECT_EQ(h.engine().settings().getFloatForKey("Scale_Ratio"), 1.0f);
    EXPECT_TRUE(h.logged("100 View Scale"));
}

TEST(ScaleMyView, BeforeAnySceneOnlyLogs) {
    // Without a launch there is no running scene to scale. The number is still taken in:
    // ScalePixels becomes 90 - 1 = 89.
    GameHarness h(HarnessOptions{.launch = false});
    zv_ScaleMyView("90");
    h.frame();
    EXPECT_TRUE(h.logged("90 View Scale"));
    EXPECT_FLOAT_EQ(game::ScalePixels, 89.0f);
}

}  // namespace
