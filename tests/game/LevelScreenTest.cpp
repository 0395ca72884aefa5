// Story selection: what it asks of the host, where its buttons are, and what
// each story button does (a story whose stage is not built stays here).

#include "support/GameHarness.h"

#include "game/app/Stories.h"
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

class StoryButton : public testing::TestWithParam<game::StoryDef> {};

// Promotion button hidden, then a 1.0 s fade to the story's first stage.
TEST_P(StoryButton, OpensItsFirstStage) {
    const game::StoryDef& story = GetParam();
    GameHarness h;
    h.goToLevelScreen();
    h.host().clear();
    ASSERT_TRUE(h.tapImage(story.button.image));
    EXPECT_TRUE(h.engine().director().isTransitioning());
    EXPECT_EQ(h.host().methodsCalled().front(), "hideMore");
    h.advance(1.1);
    EXPECT_EQ(h.sceneName(), story.firstStage);
}

INSTANTIATE_TEST_SUITE_P(LevelScreen, StoryButton, testing::ValuesIn(game::stories().begin(), game::stories().end()),
                         [](const testing::TestParamInfo<game::StoryDef>& info) { return std::string(info.param.name); });

// The names a story's row gives (story selection, the random player and the tests go by
// them) are the names of the stages its factories make, and its button is on the screen.
TEST(LevelScreen, EachStoryRowNamesTheStagesItMakes) {
    for (const game::StoryDef& story : game::stories()) {
        SCOPED_TRACE(story.name);
        GameHarness h;
        h.goToLevelScreen();
        const engine::Node* button = h.findByImage(story.button.image);
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(h.worldPosition(*button), story.button.point);
        EXPECT_EQ(game::storyOfStage(story.firstStage), &story);
        EXPECT_EQ(game::storyOfStage(story.nextStage), &story);
        h.engine().director().replaceScene(story.firstScene());
        h.frame();
        EXPECT_EQ(h.sceneName(), story.firstStage);
        h.engine().director().replaceScene(story.nextScene());
        h.frame();
        EXPECT_EQ(h.sceneName(), story.nextStage);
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
