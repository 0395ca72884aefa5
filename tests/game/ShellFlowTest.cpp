// The scene graph as a player walks it: every edge of the shell with its
// transition, and the back key's first second on each screen.

#include "support/GameHarness.h"
#include "support/ShellSteps.h"

#include "game/app/SceneSupport.h"

#include <engine/Context.h>

#include <gtest/gtest.h>

#include <string>

using testing_support::GameHarness;

namespace {

using Reach = void (*)(GameHarness&);

// Stands in for a stage: what every stage shares is its menu button rule.
class TestStage : public engine::Layer {
public:
    const char* className() const override { return "TestStage"; }
};

TestStage* runTestStage(GameHarness& h) {
    auto scene = engine::Scene::create();
    auto* stage = scene->addChild(std::make_unique<TestStage>());
    stage->setTouchEnabled(true);
    stage->setKeypadEnabled(true);
    h.engine().director().replaceScene(std::move(scene));
    h.frame();
    return stage;
}

void atSplash(GameHarness&) {}
void atHome(GameHarness& h) { h.goToHome(); }
void atLevelScreen(GameHarness& h) { h.goToLevelScreen(); }
void atLevelScreenSettled(GameHarness& h) {
    h.goToLevelScreen();
    testing_support::waitForBackKey(h);
}
// Story selection reached plainly, the way a stage's menu button leaves:
// its first second starts now (a fade would spend it).
void atLevelScreenFresh(GameHarness& h) {
    game::leaveStageToLevelScreen(*runTestStage(h));
    h.frame();
}
void atMakeOverStage(GameHarness& h) {
    h.goToLevelScreen();
    ASSERT_TRUE(h.tapImage("MAKEOVER4_IPAD.png"));
    h.advance(1.1);
    testing_support::waitForBackKey(h);
}

struct Edge {
    const char* name;
    Reach reach;
    const char* tapImage;  // nullptr: the back key
    const char* to;
    bool fade;
};

const Edge kEdges[] = {
    {.name = "SplashPlayToHome",       .reach = atSplash,             .tapImage = "play_portrait.png",          .to = "HelloWorld",  .fade = false},
    {.name = "HomePlayToLevelScreen",  .reach = atHome,               .tapImage = "play_ipad.png",              .to = "LevelScreen", .fade = true},
    {.name = "LevelHomeButtonToHome",  .reach = atLevelScreen,        .tapImage = "shop_home.png",              .to = "HelloWorld",  .fade = true},
    {.name = "LevelBackKeyToHome",     .reach = atLevelScreenSettled, .tapImage = nullptr,                      .to = "HelloWorld",  .fade = false},
    {.name = "LevelMakeOverToStage",   .reach = atLevelScreen,        .tapImage = "MAKEOVER4_IPAD.png",         .to = "MakeOver_1",  .fade = true},
    {.name = "StageMenuToLevelScreen", .reach = atMakeOverStage,      .tapImage = "Makeover2_btnmenu_ipad.png", .to = "LevelScreen", .fade = false},
    {.name = "StageBackKeyToLevel",    .reach = atMakeOverStage,      .tapImage = nullptr,                      .to = "LevelScreen", .fade = false},
};

class SceneGraphEdge : public testing::TestWithParam<Edge> {};

TEST_P(SceneGraphEdge, SwitchesWithItsTransition) {
    const Edge& edge = GetParam();
    GameHarness h;
    edge.reach(h);
    if (edge.tapImage) {
        engine::Node* target = h.findByImage(edge.tapImage);
        ASSERT_NE(target, nullptr) << edge.tapImage << " is not on " << h.sceneName();
        const engine::Vec2 at = h.centreOf(*target);  // the node may go with the touch's switch
        h.down(at);
        h.frame();
        h.up(at);
    } else {
        h.back();
    }
    h.frame();
    EXPECT_EQ(h.engine().director().isTransitioning(), edge.fade);
    if (!edge.fade) {
        EXPECT_EQ(h.sceneName(), edge.to) << "a plain switch takes effect at the next frame";
    }
    h.advance(1.1);
    EXPECT_FALSE(h.engine().director().isTransitioning());
    EXPECT_EQ(h.sceneName(), edge.to);
}

INSTANTIATE_TEST_SUITE_P(Shell, SceneGraphEdge, testing::ValuesIn(kEdges),
                         [](const testing::TestParamInfo<Edge>& info) { return std::string(info.param.name); });

// What the back key does once its first second is over, and that it does
// nothing before: the host hand-off on splash and home, a plain switch elsewhere.
struct BackKeyCase {
    const char* name;
    Reach reach;
    double firstPressAfter;  // seconds after reaching the screen
    bool worksAtOnce;
    const char* sceneAfter;  // where the second press leads
    bool handsOff;           // true: the host's getInstance is called instead of a switch
};

const BackKeyCase kBackKeys[] = {
    {.name = "Splash",      .reach = atSplash,      .firstPressAfter = 0.0, .worksAtOnce = true,  .sceneAfter = "SplashActivity", .handsOff = true},
    {.name = "Home",        .reach = atHome,        .firstPressAfter = 0.5, .worksAtOnce = false, .sceneAfter = "HelloWorld",     .handsOff = true},
    {.name = "LevelScreen", .reach = atLevelScreenFresh, .firstPressAfter = 0.5, .worksAtOnce = false, .sceneAfter = "HelloWorld",     .handsOff = false},
};

class BackKey : public testing::TestWithParam<BackKeyCase> {};

TEST_P(BackKey, OffForTheFirstSecondExceptOnTheSplash) {
    const BackKeyCase& c = GetParam();
    GameHarness h;
    c.reach(h);
    const std::string screen = h.sceneName();
    h.advance(c.firstPressAfter);
    h.host().clear();
    h.back();
    h.frame();
    const bool handedOff = h.host().methodsCalled() == std::vector<std::string>{"getInstance"};
    if (c.worksAtOnce) {
        EXPECT_TRUE(handedOff);
        return;
    }
    EXPECT_EQ(h.sceneName(), screen);
    EXPECT_TRUE(h.host().methodsCalled().empty()) << "the back key must do nothing in the first second";

    testing_support::waitForBackKey(h);
    h.host().clear();
    h.back();
    h.frame();
    EXPECT_EQ(h.sceneName(), c.sceneAfter);
    EXPECT_FALSE(h.engine().director().isTransitioning());
    if (c.handsOff) {
        EXPECT_EQ(h.host().methodsCalled(), std::vector<std::string>{"getInstance"});
    }
}

INSTANTIATE_TEST_SUITE_P(Shell, BackKey, testing::ValuesIn(kBackKeys),
                         [](const testing::TestParamInfo<BackKeyCase>& info) { return std::string(info.param.name); });

TEST(BackKey, HandOffLogsAroundTheHostCall) {
    GameHarness h;
    h.back();
    h.frame();
    const auto& lines = h.engine().log().lines();
    auto at = [&](const std::string& text) {
        for (size_t i = 0; i < lines.size(); ++i)
            if (lines[i].text == text) return static_cast<long>(i);
        return -1L;
    };
    ASSERT_GE(at("Open Web View......"), 0);
    EXPECT_GT(at("Back Key Click"), at("Open Web View......"));
    ASSERT_EQ(h.host().calls().back().method, "getInstance");
    EXPECT_EQ(h.host().calls().back().signature, "()Ljava/lang/Object;");
}

// The stages' menu button leaves at the next frame; until then a second touch or
// the back key must find the stage deaf.
TEST(StageMenuButton, TurnsTouchAndBackKeyOffAtOnceThenGoesPlainlyToLevelScreen) {
    GameHarness h;
    TestStage* stage = runTestStage(h);
    ASSERT_EQ(h.sceneName(), "TestStage");

    game::leaveStageToLevelScreen(*stage);
    EXPECT_FALSE(stage->isTouchEnabled());
    EXPECT_FALSE(stage->isKeypadEnabled());
    h.frame();
    EXPECT_EQ(h.sceneName(), "LevelScreen");
    EXPECT_FALSE(h.engine().director().isTransitioning());
}

}  // namespace
