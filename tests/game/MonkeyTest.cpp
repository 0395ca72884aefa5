// Random play: a seeded monkey taps, drags, presses back and sends host calls,
// on some visits of a facial stage follows the hint to the stage's end, and opens
// every scene of every story; every invariant holds after every frame. A failure
// names its seed and leaves the session as a replay file.
//
// By hand: ZV_MONKEY_SEED=N (one seed), ZV_MONKEY_EVENTS=N (events per seed),
// ZV_MONKEY_OUT=DIR (keep every replay there).

#include "support/GameHarness.h"
#include "support/Monkey.h"
#include "support/MonkeyGuide.h"
#include "support/MonkeyInvariants.h"

#include <engine/Actions.h>
#include <engine/Context.h>
#include <engine/Layer.h>
#include <engine/Sprite.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <unistd.h>

using testing_support::GameHarness;
using testing_support::Monkey;
using testing_support::MonkeyConfig;
using testing_support::MonkeyInvariants;

namespace {

// Long enough to open every scene of every story: seeds 1 to 60 had all of them by
// event 9100 (these three by event 5600).
constexpr long kEventsPerSeed = 15000;

// The screens around the stories.
constexpr const char* kShellScenes[] = {"SplashActivity", "HelloWorld", "LevelScreen"};

long eventsPerSeed() {
    const char* env = std::getenv("ZV_MONKEY_EVENTS");
    return env && *env ? std::strtol(env, nullptr, 10) : kEventsPerSeed;
}

std::uint64_t seedFor(std::uint64_t fixed) {
    const char* env = std::getenv("ZV_MONKEY_SEED");
    return env && *env ? std::strtoull(env, nullptr, 10) : fixed;
}

// $ZV_MONKEY_OUT keeps every replay; otherwise it goes to the test's temp folder
// and stays there only when the run fails.
std::string replayPath(std::uint64_t seed, bool& keep) {
    const char* out = std::getenv("ZV_MONKEY_OUT");
    keep = out && *out;
    const std::string folder = keep ? out : ::testing::TempDir();
    std::filesystem::create_directories(folder);
    return (std::filesystem::path(folder) / ("monkey-seed-" + std::to_string(seed) + "-" +
                                             std::to_string(getpid()) + ".replay"))
        .string();
}

std::string coverage(const Monkey& monkey) {
    std::string text;
    for (const std::string& scene : monkey.scenesSeen()) {
        text += " " + scene + " " + std::to_string(monkey.sceneFrames().at(scene)) + " (from event " +
                std::to_string(monkey.firstEvents().at(scene)) + ")";
    }
    return text;
}

// The event by which the monkey had seen every scene it saw.
long lastFirstEvent(const Monkey& monkey) {
    long last = 0;
    for (const auto& [scene, event] : monkey.firstEvents()) last = std::max(last, event);
    return last;
}

class MonkeyTest : public ::testing::TestWithParam<std::uint64_t> {};

TEST_P(MonkeyTest, EveryInvariantHoldsAfterEveryFrame) {
    const std::uint64_t seed = seedFor(GetParam());
    bool keep = false;
    const std::string path = replayPath(seed, keep);
    // Printed first, so a crash still says which seed it was.
    std::cout << "monkey: seed " << seed << ", replay " << path << std::endl;

    GameHarness harness;
    Monkey monkey(harness, MonkeyConfig{.seed = seed, .replayPath = path});
    const auto failure = monkey.play(eventsPerSeed());
    std::cout << "monkey: seed " << seed << ": " << monkey.events() << " events, " << monkey.frames()
              << " frames, ends in " << harness.sceneName()
              << "; frames per scene:" << coverage(monkey) << std::endl;
    if (failure) {
        ADD_FAILURE() << "monkey seed " << failure->seed << ", event " << failure->event << ", game time "
                      << failure->gameTime << " s, in " << failure->scene << ": " << failure->message
                      << "\n  replay: makeover --headless --replay " << path
                      << "\n  again:  ZV_MONKEY_SEED=" << failure->seed
                      << " game_tests --gtest_filter='Seeds/MonkeyTest.*'";
    } else if (!keep) {
        std::filesystem::remove(path);
    }
    std::cout << "monkey: seed " << seed << " played to their end:";
    for (const auto& [first, next] : monkey.dressupStages()) std::cout << " " << first << " -> " << next;
    std::cout << "; guided visits " << monkey.guidedVisits() << ", given up " << monkey.guidesGivenUp()
              << "; every scene seen by event " << lastFirstEvent(monkey) << std::endl;

    // Every scene of every story the build carries was opened (the stories come from story
    // selection's table): its first stage and the stage that one leads to, and the shell around them.
    for (const char* shell : kShellScenes)
        EXPECT_TRUE(monkey.sceneFrames().count(shell)) << "seed " << seed << " never opened " << shell;
    EXPECT_FALSE(monkey.stories().empty()) << "story selection offers no story in this build";
    for (const game::StoryDef& story : monkey.stories()) {
        EXPECT_TRUE(monkey.sceneFrames().count(story.firstStage)) << "seed " << seed << " never opened " << story.firstStage;
        EXPECT_TRUE(monkey.sceneFrames().count(story.nextStage)) << "seed " << seed << " never opened " << story.nextStage;
        if (monkey.dressupStages().count(story.firstStage)) {
            EXPECT_EQ(monkey.dressupStages().at(story.firstStage), story.nextStage)
                << story.firstStage << " played to its end led elsewhere";
        }
    }
    // No scene takes the monkey's time from the others.
    for (const auto& [scene, frames] : monkey.sceneFrames()) {
        EXPECT_LE(frames, monkey.frames() / 2) << "seed " << seed << " spent " << frames << " of " << monkey.frames()
                                               << " frames in " << scene;
    }
    EXPECT_EQ(monkey.guidesGivenUp(), 0) << "seed " << seed << ": a facial stage followed by the hint never ended";
}

INSTANTIATE_TEST_SUITE_P(Seeds, MonkeyTest, ::testing::Values(9u, 16u, 21u));

// The guide alone, with nothing random in between, plays each story's facial stage from
// story selection to the stage it leads to: every stage's table names what its steps need.
TEST(MonkeyGuideTest, PlaysEveryFacialStageToTheStageItLeadsTo) {
    for (const game::StoryDef& story : game::stories()) {
        SCOPED_TRACE(story.firstStage);
        const testing_support::GuideStage* table = testing_support::guideStageFor(story.firstStage);
        ASSERT_NE(table, nullptr) << "the guide has no table for " << story.firstStage;
        GameHarness harness(testing_support::HarnessOptions{.renderer = false});
        harness.goToLevelScreen();
        ASSERT_TRUE(harness.tapImage(story.button));
        harness.advance(1.1);
        ASSERT_EQ(harness.sceneName(), story.firstStage);
        const testing_support::MonkeyGuide guide(harness, *table);
        // Three minutes of game time at most; each stage takes one to two.
        for (int moves = 0; moves < 5000 && harness.sceneName() == story.firstStage && harness.time() < 300; ++moves) {
            const testing_support::GuideMove move = guide.next();
            if (move.kind == testing_support::GuideMove::Wait) harness.advance(0.1);
            if (move.kind == testing_support::GuideMove::Treat) harness.drag(move.from, move.to, 8);
            if (move.kind != testing_support::GuideMove::Wait) harness.tap(move.to);
        }
        EXPECT_EQ(harness.sceneName(), story.nextStage) << "after " << harness.time() << " s";
    }
}

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// A seed is only worth printing if it plays the same session again, whatever the
// heap addresses of that run.
TEST(MonkeyReplayTest, TheSameSeedPlaysTheSameSession) {
    std::string sessions[2];
    for (std::string& session : sessions) {
        bool keep = false;
        const std::string path = replayPath(31, keep) + (&session == &sessions[0] ? ".first" : ".second");
        {
            GameHarness harness;
            Monkey monkey(harness, MonkeyConfig{.seed = 31, .replayPath = path});
            EXPECT_FALSE(monkey.play(3000).has_value());
        }
        session = readFile(path);
        std::filesystem::remove(path);
    }
    EXPECT_GT(sessions[0].size(), 10000u);
    EXPECT_TRUE(sessions[0] == sessions[1]) << "seed 31 played two different sessions";
}

// The checks themselves: each catches the fault it is there for.
TEST(MonkeyInvariantsTest, HoldOnTheHomeScreen) {
    GameHarness harness;
    harness.goToHome();
    harness.advance(1.5);
    MonkeyInvariants invariants(harness);
    EXPECT_EQ(invariants.check(), "");
}

TEST(MonkeyInvariantsTest, CatchATouchThatNeverComesBack) {
    GameHarness harness;
    harness.goToHome();
    MonkeyInvariants invariants(harness);
    auto* layer = dynamic_cast<engine::Layer*>(harness.layer());
    ASSERT_NE(layer, nullptr);
    layer->setTouchEnabled(false);
    std::string problem;
    const int frames = static_cast<int>((MonkeyInvariants::kTouchOffLimit + 1) * 60);
    for (int i = 0; i < frames && problem.empty(); ++i) {
        harness.frame();
        problem = invariants.check();
    }
    EXPECT_NE(problem.find("touch has been off"), std::string::npos) << problem;
}

TEST(MonkeyInvariantsTest, CatchAnUnreadableSettingsFile) {
    GameHarness harness;
    MonkeyInvariants invariants(harness);
    std::ofstream(harness.engine().settings().path(), std::ios::trunc) << "float Scale_Ratio";  // torn
    EXPECT_NE(invariants.check().find("does not parse"), std::string::npos);
}

TEST(MonkeyInvariantsTest, CatchAnActionWhoseNodeIsNotInTheScene) {
    GameHarness harness;
    harness.goToHome();
    harness.advance(1.5);
    MonkeyInvariants invariants(harness);
    auto stray = engine::Sprite::create("play_ipad.png");
    stray->runAction(engine::MoveTo::create(10.0, {0, 0}));
    EXPECT_NE(invariants.check().find("outlived its node"), std::string::npos);
}

}  // namespace
