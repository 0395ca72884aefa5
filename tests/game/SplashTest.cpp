// The splash as a player meets it: only a finger lifted on the play sprite
// starts the game, and every lift logs its point.

#include "support/GameHarness.h"

#include <engine/Context.h>
#include <engine/Node.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>

using testing_support::GameHarness;

namespace {

// Gives (0, 0) when no node with that picture is found.
engine::Vec2 playCentre(const GameHarness& h) {
    engine::Node* play = h.findByImage("play_portrait.png");
    return play ? h.centreOf(*play) : engine::Vec2{};
}

// A point of the splash well away from the play sprite.
engine::Vec2 awayFromPlay(const GameHarness& h) {
    const engine::Rect box = h.worldBox(*h.findByImage("play_portrait.png"));
    // Straight above the sprite, 100 units past its top edge, but capped at 760 to stay inside the
    // screen, which is 768 high.
    return {box.midX(), std::min(760.0f, box.maxY() + 100)};
}

// In the table `starts` equals `endOnPlay` in each of the four rows: where the finger went down
// has no say.
struct Lift {
    const char* name;
    bool beginOnPlay;
    bool endOnPlay;
    bool starts;
};

const Lift kLifts[] = {
    {.name = "OnAndOn", .beginOnPlay = true, .endOnPlay = true, .starts = true},
    {.name = "OffThenOn", .beginOnPlay = false, .endOnPlay = true, .starts = true},
    {.name = "OnThenOff", .beginOnPlay = true, .endOnPlay = false, .starts = false},
    {.name = "OffAndOff", .beginOnPlay = false, .endOnPlay = false, .starts = false},
};

class SplashLift : public testing::TestWithParam<Lift> {};

TEST_P(SplashLift, OnlyALiftOnThePlaySpriteStartsTheGame) {
    const Lift& c = GetParam();
    GameHarness h;
    // Both points are taken before the drag, because a lift that starts the game replaces the
    // splash, and its sprite can then no longer be looked up.
    const engine::Vec2 on = playCentre(h), off = awayFromPlay(h);
    h.drag(c.beginOnPlay ? on : off, c.endOnPlay ? on : off, 4);
    EXPECT_EQ(h.sceneName(), c.starts ? "HelloWorld" : "SplashActivity");
    EXPECT_EQ(h.engine().audio().isMusicPlaying(), c.starts);
    EXPECT_EQ(h.logged("method called"), c.starts);
    if (c.starts) {
        EXPECT_EQ(h.engine().audio().musicFile(), "MAIN.mp3");
        EXPECT_TRUE(h.engine().audio().musicLooping());
        EXPECT_FLOAT_EQ(h.engine().audio().getBackgroundMusicVolume(), 10.0f);
    }
    const engine::Vec2 end = c.endOnPlay ? on : off;
    char line[64];
    // %2.0f rounds to whole units and pads only a one-digit number, so a lift at (900, 50) reads
    // "ccp(POSX*900,POSY*50)". The line is expected even when the lift starts the game.
    std::snprintf(line, sizeof line, "ccp(POSX*%2.0f,POSY*%2.0f)", end.x, end.y);
    EXPECT_TRUE(h.logged(line)) << line;
}

INSTANTIATE_TEST_SUITE_P(Splash, SplashLift, testing::ValuesIn(kLifts),
                         [](const testing::TestParamInfo<Lift>& info) { return std::string(info.param.name); });

TEST(Splash, ShowsItsPictureAndPlaySpriteAndSendsNoScreenName) {
    GameHarness h;
    ASSERT_EQ(h.sceneName(), "SplashActivity");
    engine::Node* splash = h.findByImage("splash_tulvex_landscape.png");
    engine::Node* play = h.findByImage("play_portrait.png");
    ASSERT_NE(splash, nullptr);
    ASSERT_NE(play, nullptr);
    EXPECT_EQ(h.worldPosition(*splash), (engine::Vec2{512, 384}));
    EXPECT_EQ(h.worldPosition(*play), (engine::Vec2{538, 203}));
    const auto& drawn = h.layer()->getChildren();
    auto at = [&](engine::Node* n) {
        // The position in the child list, where a later child draws over an earlier one. A node
        // that is not a direct child of the layer would give the list's size.
        return std::find_if(drawn.begin(), drawn.end(), [&](const auto& c) { return c.get() == n; }) - drawn.begin();
    };
    EXPECT_LT(at(splash), at(play)) << "the play sprite draws over the splash";
    for (const auto& call : h.host().calls()) EXPECT_NE(call.method, "sendScreen");
    // Only the last call to the host is pinned down; what the launch sends before it is left open,
    // apart from sendScreen.
    EXPECT_EQ(h.host().methodsCalled().back(), "hideMore");
}

TEST(Splash, EveryLiftLogsItsPoint) {
    GameHarness h;
    h.tap({100, 700});
    h.tap({900, 50});
    EXPECT_TRUE(h.logged("ccp(POSX*100,POSY*700)"));
    EXPECT_TRUE(h.logged("ccp(POSX*900,POSY*50)"));
    EXPECT_FALSE(h.logged("x : 100.000000 y : 700.000000")) << "the splash logs no touch-began point";
}

}  // namespace
