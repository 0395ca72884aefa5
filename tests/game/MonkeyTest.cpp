// Random play: a seeded monkey taps, drags, presses back and sends host calls,
// on some visits of a facial stage follows the hint to the stage's end (with
// stretches of mischief at the worst moments on some of them), and opens every
// scene of every story; every invariant holds after every frame, and a stage the
// guide took over after mischief ends in bounded time. A failure names its seed
// and leaves the session as a replay file.
//
// By hand: ZV_MONKEY_SEED=N (one seed), ZV_MONKEY_EVENTS=N (events per seed),
// ZV_MONKEY_OUT=DIR (keep every replay there).

#include "support/GameHarness.h"
#include "support/Monkey.h"
#include "support/MonkeyGuide.h"
#include "support/MonkeyInvariants.h"
#include "support/MonkeyMoments.h"

#include "game/app/Stories.h"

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
#include <optional>
#include <sstream>
#include <string>
#include <unistd.h>

using testing_support::GameHarness;
using testing_support::Monkey;
using testing_support::MonkeyConfig;
using testing_support::MonkeyInvariants;

namespace {

// Long enough to open every scene of every story: seeds 1 to 60 had all of them by
// event 14940 (these three by event 3800).
constexpr long kEventsPerSeed = 15000;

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

long finishedAfterMischief(const Monkey& monkey) {
    long all = 0;
    for (const auto& [stage, times] : monkey.finishedAfterMischief()) all += times;
    return all;
}

// One seed's session: the seed ($ZV_MONKEY_SEED, or the test's own) and where its replay goes.
struct Session {
    std::uint64_t seed;
    bool keep = false;
    std::string path;

    explicit Session(std::uint64_t fixed) : seed(seedFor(fixed)), path(replayPath(seed, keep)) {
        // Printed first, so a crash still says which seed it was.
        std::cout << "monkey: seed " << seed << ", replay " << path << std::endl;
    }
    // A failure is reported with the seed, where it broke and how to see it again, and its
    // replay stays; otherwise the replay goes unless it is to be kept. True on a failure.
    bool end(const std::optional<testing_support::MonkeyFailure>& failure, const char* suite) const {
        if (!failure) {
            if (!keep) std::filesystem::remove(path);
            return false;
        }
        ADD_FAILURE() << "monkey seed " << failure->seed << ", event " << failure->event << ", game time "
                      << failure->gameTime << " s, in " << failure->scene << ": " << failure->message
                      << "\n  replay: makeover --headless --replay " << path << "\n  again:  ZV_MONKEY_SEED="
                      << failure->seed << " game_tests --gtest_filter='" << suite << "'";
        return true;
    }
};

class MonkeyTest : public ::testing::TestWithParam<std::uint64_t> {};

TEST_P(MonkeyTest, EveryInvariantHoldsAfterEveryFrame) {
    const Session session(GetParam());
    const std::uint64_t seed = session.seed;
    GameHarness harness;
    Monkey monkey(harness, MonkeyConfig{.seed = seed, .replayPath = session.path});
    const auto failure = monkey.play(eventsPerSeed());
    std::cout << "monkey: seed " << seed << ": " << monkey.events() << " events, " << monkey.frames()
              << " frames, ends in " << harness.sceneName()
              << "; frames per scene:" << coverage(monkey) << std::endl;
    session.end(failure, "Seeds/MonkeyTest.*");
    std::cout << "monkey: seed " << seed << " played to their end:";
    for (const auto& [first, next] : monkey.dressupStages()) std::cout << " " << first << " -> " << next;
    std::cout << "; guided visits " << monkey.guidedVisits() << ", given up " << monkey.guidesGivenUp()
              << "; mischief stretches " << monkey.mischiefStretches() << ", stages finished after one "
              << finishedAfterMischief(monkey) << "; every scene seen by event " << lastFirstEvent(monkey) << std::endl;

    // Every scene of every story the build carries was opened (the stories come from story
    // selection's table): its first stage and the stage that one leads to, and the shell around them.
    for (const std::string_view shell : testing_support::kShellScreens)
        EXPECT_TRUE(monkey.sceneFrames().count(std::string(shell))) << "seed " << seed << " never opened " << shell;
    EXPECT_FALSE(game::stories().empty()) << "story selection offers no story in this build";
    for (const game::StoryDef& story : game::stories()) {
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

// An impatient child in every facial stage: every visit follows the hint, and every
// such visit has stretches of stray taps, double taps and drags at the worst moments
// (inside a wipe, a stroke or a slide-in, as touch goes off or comes back, right after
// the arrow moves on). After each stretch the guide takes over and must reach the
// story's next stage within a bounded game time: from any state a child can reach,
// the stage can still be finished.
constexpr long kMischiefEventsPerSeed = 10000;

class MonkeyMischiefTest : public ::testing::TestWithParam<std::uint64_t> {};

TEST_P(MonkeyMischiefTest, EveryFacialStageCanStillBeFinished) {
    const Session session(GetParam());
    const std::uint64_t seed = session.seed;
    GameHarness harness;
    Monkey monkey(harness, MonkeyConfig{.seed = seed, .replayPath = session.path, .guideAgainChance = 1.0,
                                        .mischiefChance = 1.0, .stretchChance = 0.05, .facialOnly = true});
    const auto failure = monkey.play(std::getenv("ZV_MONKEY_EVENTS") ? eventsPerSeed() : kMischiefEventsPerSeed);
    std::cout << "monkey: seed " << seed << ": " << monkey.events() << " events, " << monkey.mischiefStretches()
              << " stretches of mischief; stages finished after one:";
    for (const auto& [stage, times] : monkey.finishedAfterMischief()) std::cout << " " << stage << " " << times;
    std::cout << std::endl;
    if (session.end(failure, "Mischief/MonkeyMischiefTest.*")) return;
    for (const game::StoryDef& story : game::stories()) {
        EXPECT_GT(monkey.finishedAfterMischief().count(story.firstStage), 0u)
            << "seed " << seed << " never finished " << story.firstStage << " after mischief";
    }
}

INSTANTIATE_TEST_SUITE_P(Mischief, MonkeyMischiefTest, ::testing::Values(3u, 5u));

// The guide alone, with nothing random in between, plays each story's facial stage from
// story selection to the stage it leads to: every stage's table names what its steps need.
TEST(MonkeyGuideTest, PlaysEveryFacialStageToTheStageItLeadsTo) {
    for (const game::StoryDef& story : game::stories()) {
        SCOPED_TRACE(story.firstStage);
        const testing_support::GuideStage* table = testing_support::guideStageFor(story.firstStage);
        ASSERT_NE(table, nullptr) << "the guide has no table for " << story.firstStage;
        GameHarness harness(testing_support::HarnessOptions{.renderer = false});
        harness.goToLevelScreen();
        ASSERT_TRUE(harness.tapImage(story.button.image));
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

// The moments the mischief waits for, seen while a region of the BabySitter's yellow cream is
// painted: the arrow swings off at the pick-up, touch goes off at the hit, the check gives it
// back at its next tick, and then the stroke and the region's frames have run their course.
TEST(MonkeyMomentsTest, SeeThePickUpTheHitTheEndOfTheStrokeAndTouchComingBack) {
    GameHarness harness(testing_support::HarnessOptions{.renderer = false});
    harness.goToLevelScreen();
    const game::StoryDef* story = game::storyOfStage("BabySitterFacial_1");
    ASSERT_NE(story, nullptr);
    ASSERT_TRUE(harness.tapImage(story->button.image));
    harness.advance(1.1);
    const testing_support::GuideStage& table = *testing_support::guideStageFor("BabySitterFacial_1");
    const testing_support::MonkeyGuide guide(harness, table);
    testing_support::MonkeyMoments moments(harness, table);
    std::vector<std::string> seen;
    const auto watch = [&](int frames) {
        for (int i = 0; i < frames; ++i) {
            harness.frame();
            if (std::string what = moments.changed(); !what.empty()) seen.push_back(what);
        }
    };
    watch(60);
    seen.clear();
    for (int moves = 0; moves < 2; ++moves) {  // the yellow jar, then the brush onto region 1
        const testing_support::GuideMove move = guide.next();
        ASSERT_NE(move.kind, testing_support::GuideMove::Wait) << move.what;
        if (move.kind == testing_support::GuideMove::Treat) harness.drag(move.from, move.to, 8);
        harness.down(move.to);
        watch(1);
        harness.up(move.to);
        watch(150);
    }
    const auto sawInOrder = [&seen](std::initializer_list<std::string> expected) {
        auto at = seen.begin();
        for (const std::string& what : expected) {
            at = std::find(at, seen.end(), what);
            if (at == seen.end()) return false;
        }
        return true;
    };
    EXPECT_TRUE(sawInOrder({testing_support::MonkeyMoments::kArrowMoved, "touch went off", "touch came back",
                            testing_support::MonkeyMoments::kAllAtRest}))
        << ::testing::PrintToString(seen);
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
