// The host's entries called from other threads: a call waits for the game
// thread's next frame and runs there in order; a flood of calls is bounded, and
// every call is either run or counted as refused. ./test also runs this suite,
// on its own, under ThreadSanitizer.

#include "support/GameHarness.h"

#include "game/app/GameModule.h"
#include "game/app/HostCallQueue.h"

#include <engine/Context.h>
#include <engine/Scene.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <string>
#include <thread>
#include <vector>

using testing_support::GameHarness;

namespace {

// A host thread posts callbacks, a touch and the back key: nothing happens until
// the game thread's next frame, and then everything runs there, in order.
TEST(HostThreads, CallsFromAnotherThreadRunAtTheNextFrameInOrder) {
    GameHarness h;
    engine::Node* play = h.findByImage("play_portrait.png");
    ASSERT_NE(play, nullptr);
    const engine::Vec2 at = h.centreOf(*play);
    const float x = at.x, y = 768 - at.y;
    const std::thread::id gameThread = std::this_thread::get_id();
    std::thread host([&] {
        ASSERT_NE(std::this_thread::get_id(), gameThread);
        zv_isAdColonyAdAvailable();
        zv_saveShareCallback();
        const int id = 0;
        zv_touches_begin(1, &id, &x, &y);
        zv_touches_end(1, &id, &x, &y);
        zv_ScaleMyView("90");
    });
    host.join();
    EXPECT_EQ(h.session().queue().pending(), 5u);
    EXPECT_TRUE(h.engine().messages().shown().empty());
    EXPECT_FALSE(h.logged("Sharing Done"));
    EXPECT_EQ(h.sceneName(), "SplashActivity");

    h.frame();
    EXPECT_EQ(h.session().queue().pending(), 0u);
    EXPECT_EQ(h.engine().messages().shown().size(), 1u);
    EXPECT_TRUE(h.logged("Sharing Done"));
    EXPECT_TRUE(h.logged("90 View Scale"));
    EXPECT_EQ(h.sceneName(), "HelloWorld") << "the touch ran, and its switch took effect in the same frame";
    // The squeeze ran after the touch, on the splash that was still running then.
    EXPECT_FLOAT_EQ(h.engine().director().getRunningScene()->getScaleY(), 1.0f);
}

// Three host threads posting without pause once grew the queue to gigabytes.
// Past its capacity calls are refused and counted, and one line says so.
TEST(HostThreads, AFullQueueRefusesCallsAndCountsThem) {
    GameHarness h;
    constexpr int kThreads = 3, kCallsEach = 6000;
    std::vector<std::thread> hosts;
    for (int t = 0; t < kThreads; ++t) {
        hosts.emplace_back([] {
            for (int i = 0; i < kCallsEach; ++i) zv_saveShareCallback();
        });
    }
    for (std::thread& host : hosts) host.join();
    const size_t capacity = game::HostCallQueue::kCapacity;
    const unsigned long refused = kThreads * kCallsEach - capacity;
    EXPECT_EQ(h.session().queue().pending(), capacity);
    EXPECT_EQ(h.session().queue().refused(), refused);
    h.frame();
    EXPECT_EQ(h.logCount("Sharing Done"), capacity);
    EXPECT_EQ(h.logCount("the host's calls came faster than the game runs them: " + std::to_string(refused) +
                         " refused since the last frame (at most 10000 wait for a frame)"),
              1u);
    // Room again: the next call is taken, and no new line is logged for it.
    zv_saveShareCallback();
    h.frame();
    EXPECT_EQ(h.logCount("Sharing Done"), capacity + 1);
    EXPECT_EQ(h.session().queue().refused(), refused);
}

// While the game runs frames, every call a flood of host threads makes is either
// run or counted as refused: none is lost without a word.
TEST(HostThreads, UnderAFloodEveryCallIsRunOrCounted) {
    GameHarness h;
    constexpr int kThreads = 3, kCallsEach = 20000;
    std::atomic<int> running{kThreads};
    std::vector<std::thread> hosts;
    for (int t = 0; t < kThreads; ++t) {
        hosts.emplace_back([&running] {
            for (int i = 0; i < kCallsEach; ++i) zv_saveShareCallback();
            --running;
        });
    }
    size_t mostPending = 0;
    while (running > 0) {
        mostPending = std::max(mostPending, h.session().queue().pending());
        h.frame();
    }
    for (std::thread& host : hosts) host.join();
    h.frame();
    EXPECT_LE(mostPending, game::HostCallQueue::kCapacity);
    EXPECT_EQ(h.logCount("Sharing Done") + h.session().queue().refused(),
              static_cast<size_t>(kThreads) * kCallsEach);
}

}  // namespace
