// Story selection: what it asks of the host, where its buttons are, and what
// each story button does (a story whose stage is not built stays here).

#include "support/GameHarness.h"

#include "game/screens/LevelScreen.h"

#include <engine/Context.h>
#include <engine/Menu.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <cstdio>
#include <string>

using testing_support::GameHarness;

namespace {

bool called(GameHarness& h, const std::string& method) {
    const auto names = h.host().methodsCalled();
    return std::find(names.begin(), names.end(), method) != names.end();
}

TEST(LevelScreen, AsksTheHostForAnAdThenPromotionThenSendsItsName) {
    GameHarness h;
    h.goToHome();
    h.host().clear();
    ASSERT_TRUE(h.tapImage("play_ipad.png"));
    const std::vector<std::string> expected{"showInterstitialAd", "mainScreenFalse", "showMore", "sendScreen"};
    EXPECT_EQ(h.host().methodsCalled(), expected);
    EXPECT_EQ(h.host().calls().back().text, "Zorvani_LevelScreen");
    EXPECT_EQ(h.host().calls().front().hostClass, ZV_HOST_ENGINE_ACTIVITY);
}

struct ButtonPlace {
    const char* image;
    engine::Vec2 at;
};

const ButtonPlace kPlaces[] = {
    {.image = "shop_home.png", .at = {946, 702}},       // home
    {.image = "MAKEOVER2_IPAD.png", .at = {290, 530}},  // FunMakeup
    {.image = "MAKEOVER3_IPAD.png", .at = {720, 530}},  // BabySitter
    {.image = "MAKEOVER1_IPAD.png", .at = {290, 210}},  // LastMinute
    {.image = "MAKEOVER4_IPAD.png", .at = {720, 210}},  // MakeOver
};

TEST(LevelScreen, ButtonsSitInTheirGridAndTouchesElsewhereOnlyLog) {
    GameHarness h;
    h.goToLevelScreen();
    std::vector<engine::Rect> boxes;
    for (const ButtonPlace& place : kPlaces) {
        engine::Node* button = h.findByImage(place.image);
        ASSERT_NE(button, nullptr) << place.image;
        EXPECT_EQ(h.worldPosition(*button), place.at) << place.image;
        boxes.push_back(h.worldBox(*button));
    }
    // The first point of a coarse grid that no button covers.
    engine::Vec2 free{-1, -1};
    for (float y = 20; y < 768 && free.x < 0; y += 40)
        for (float x = 20; x < 1024 && free.x < 0; x += 40)
            if (std::none_of(boxes.begin(), boxes.end(), [&](const engine::Rect& b) { return b.containsPoint({x, y}); }))
                free = {x, y};
    ASSERT_GE(free.x, 0);
    h.host().clear();
    h.tap(free);
    h.advance(1.5);
    EXPECT_EQ(h.sceneName(), "LevelScreen");
    EXPECT_TRUE(h.host().calls().empty());
    char line[64];
    std::snprintf(line, sizeof line, "x : %f y : %f", free.x, free.y);
    EXPECT_TRUE(h.logged(line)) << line;
}

struct Story {
    const char* name;
    const char* button;
    const char* stage;
    bool built;  // the stage is in this build: whoever adds a story's stages turns its row on
};

const Story kStories[] = {
    {.name = "MakeOver", .button = "MAKEOVER4_IPAD.png", .stage = "MakeOver_1", .built = true},
    {.name = "LastMinute", .button = "MAKEOVER1_IPAD.png", .stage = "LastMinute_1", .built = true},
    {.name = "BabySitter", .button = "MAKEOVER3_IPAD.png", .stage = "BabySitterFacial_1", .built = true},
    {.name = "FunMakeup", .button = "MAKEOVER2_IPAD.png", .stage = "FunMakeup_2", .built = true},
};

class StoryButton : public testing::TestWithParam<Story> {};

// A built stage: promotion button hidden, then a 1.0 s fade to it. A stage not in
// this build yet: one log line, and story selection stays as it was.
TEST_P(StoryButton, OpensItsStageOrSaysItIsNotBuilt) {
    const Story& story = GetParam();
    GameHarness h;
    h.goToLevelScreen();
    h.host().clear();
    ASSERT_TRUE(h.tapImage(story.button));
    const std::string notBuilt = std::string(story.stage) + " is not in this build yet";
    if (story.built) {
        EXPECT_TRUE(h.engine().director().isTransitioning());
        EXPECT_EQ(h.host().methodsCalled().front(), "hideMore");
        h.advance(1.1);
        EXPECT_EQ(h.sceneName(), story.stage);
        EXPECT_FALSE(h.logged(notBuilt));
    } else {
        EXPECT_FALSE(h.engine().director().isTransitioning());
        EXPECT_FALSE(h.engine().director().hasPendingScene());
        EXPECT_EQ(h.logCount(notBuilt), 1u);
        EXPECT_FALSE(called(h, "hideMore")) << "the promotion button stays while we stay";
        h.advance(1.1);
        EXPECT_EQ(h.sceneName(), "LevelScreen");
    }
}

INSTANTIATE_TEST_SUITE_P(LevelScreen, StoryButton, testing::ValuesIn(kStories),
                         [](const testing::TestParamInfo<Story>& info) { return std::string(info.param.name); });

// What the screen tells about its stories (the random player reads it) is what its buttons do.
TEST(LevelScreen, ListsItsStoriesAsItsButtonsOpenThem) {
    const std::vector<game::LevelScreen::Story> stories = game::LevelScreen::stories();
    ASSERT_EQ(stories.size(), std::size(kStories));
    for (const Story& story : kStories) {
        SCOPED_TRACE(story.name);
        const auto listed = std::find_if(stories.begin(), stories.end(), [&story](const game::LevelScreen::Story& s) {
            return std::string(s.button) == story.button;
        });
        ASSERT_NE(listed, stories.end());
        EXPECT_STREQ(listed->firstStage, story.stage);
        EXPECT_EQ(listed->inBuild, story.built);
    }
}

TEST(LevelScreen, HomeButtonLeavesThePromotionButtonAlone) {
    GameHarness h;
    h.goToLevelScreen();
    h.host().clear();
    ASSERT_TRUE(h.tapImage("shop_home.png"));
    EXPECT_FALSE(called(h, "hideMore"));
    h.advance(1.1);
    EXPECT_EQ(h.sceneName(), "HelloWorld");
}

}  // namespace
