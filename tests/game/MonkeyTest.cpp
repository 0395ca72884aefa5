// Random play: a seeded monkey taps, drags, presses back and sends host calls
// for a few thousand events per seed, and every invariant holds after every frame.
// A failure names its seed and leaves the session as a replay file.
//
// By hand: ZV_MONKEY_SEED=N (one seed), ZV_MONKEY_EVENTS=N (events per seed),
// ZV_MONKEY_OUT=DIR (keep every replay there).

#include "support/GameHarness.h"
#include "support/Monkey.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>
#include <unistd.h>

using testing_support::GameHarness;
using testing_support::Monkey;
using testing_support::MonkeyConfig;

namespace {

constexpr long kEventsPerSeed = 3000;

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
        text += " " + scene + " " + std::to_string(monkey.sceneFrames().at(scene));
    }
    return text;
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
              << " frames; frames per scene:" << coverage(monkey) << std::endl;
    if (failure) {
        ADD_FAILURE() << "monkey seed " << failure->seed << ", event " << failure->event << ", game time "
                      << failure->gameTime << " s, in " << failure->scene << ": " << failure->message
                      << "\n  replay: makeover --headless --replay " << path
                      << "\n  again:  ZV_MONKEY_SEED=" << failure->seed
                      << " game_tests --gtest_filter='Seeds/MonkeyTest.*'";
    } else if (!keep) {
        std::filesystem::remove(path);
    }
    EXPECT_GT(monkey.scenesSeen().size(), 2u) << "the monkey never got past the home screen";
}

INSTANTIATE_TEST_SUITE_P(Seeds, MonkeyTest, ::testing::Values(20261223u, 7u, 424242u));

}  // namespace
