// The bridge as the host sees it: which static methods are called, with what,
// in what order; a host that lacks methods; the host's callbacks, queued to the
// next frame from whatever thread they come. The tests that call the entries from
// other threads are the HostThreads suite: ./test runs it under ThreadSanitizer too.

#include "support/GameHarness.h"
#include "support/ShellSteps.h"

#include "game/app/HostCallQueue.h"

#include <engine/Context.h>
#include <engine/Scene.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

using testing_support::GameHarness;
using testing_support::HarnessOptions;

namespace {

bool loggedWithTag(GameHarness& h, const std::string& tag, const std::string& text) {
    for (const auto& line : h.engine().log().lines())
        if (line.tag == tag && line.text == text) return true;
    return false;
}

TEST(HostCalls, ArriveInTheOrderThePlayerCausesThem) {
    GameHarness h;
    h.goToHome();
    h.advance(1.1);
    ASSERT_TRUE(h.tapImage("play_ipad.png"));
    h.advance(1.1);
    ASSERT_TRUE(h.tapImage("MAKEOVER4_IPAD.png"));
    struct Expected {
        const char* hostClass;
        const char* method;
        const char* signature;
        const char* text;
    };
    const Expected expected[] = {
        {ZV_HOST_ANALYTICS, "setTrackerWithTrackingId", "(Ljava/lang/String;)V", nullptr},  // launch
        {ZV_HOST_MAIN_ACTIVITY, "hideMore", "()V", ""},                                      // splash
        {ZV_HOST_ANALYTICS, "sendScreen", "(Ljava/lang/String;)V", "Zorvani_HelloWorld"},    // home
        {ZV_HOST_MAIN_ACTIVITY, "showMore", "()V", ""},
        {ZV_HOST_MAIN_ACTIVITY, "mainScreenTrue", "()V", ""},                                // home, 1 s later
        {ZV_HOST_ENGINE_ACTIVITY, "showInterstitialAd", "()V", ""},                          // story selection
        {ZV_HOST_MAIN_ACTIVITY, "mainScreenFalse", "()V", ""},
        {ZV_HOST_MAIN_ACTIVITY, "showMore", "()V", ""},
        {ZV_HOST_ANALYTICS, "sendScreen", "(Ljava/lang/String;)V", "Zorvani_LevelScreen"},
        {ZV_HOST_MAIN_ACTIVITY, "hideMore", "()V", ""},                                      // a story chosen
    };
    const auto& calls = h.host().calls();
    ASSERT_GE(calls.size(), std::size(expected));
    for (size_t i = 0; i < std::size(expected); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(calls[i].hostClass, expected[i].hostClass);
        EXPECT_EQ(calls[i].method, expected[i].method);
        EXPECT_EQ(calls[i].signature, expected[i].signature);
        if (expected[i].text) {
            EXPECT_EQ(calls[i].text, expected[i].text);
        }
    }
}

TEST(HostCalls, AnalyticsLogsCalledBeforeEachScreen) {
    GameHarness h;
    h.goToHome();
    EXPECT_TRUE(loggedWithTag(h, "GoogleAnalyticsJni", "called"));
    EXPECT_FALSE(loggedWithTag(h, "GoogleAnalyticsJni", "Failed to find static method of sendScreen"));
}

// Every lookup fails: the player still walks the whole shell, and only the
// analytics facade says what it could not find.
TEST(HostLackingMethods, TheGameGoesOnAsIfTheCallsWereMade) {
    GameHarness h(HarnessOptions{.launch = false});
    for (const char* m : {"setTrackerWithTrackingId", "sendScreen", "showMore", "hideMore", "mainScreenTrue",
                          "mainScreenFalse", "showInterstitialAd", "SaveImageAndroidJNI", "getInstance"})
        h.host().remove(m);
    zv_on_load(&h.host().handle());
    zv_on_surface_created(1024, 768);
    EXPECT_TRUE(loggedWithTag(h, "GoogleAnalyticsJni", "Failed to find static method of setTrackerWithTrackingId"));

    h.back();
    h.frame();
    EXPECT_TRUE(h.logged("Back Key Click"));
    h.goToHome();
    EXPECT_TRUE(loggedWithTag(h, "GoogleAnalyticsJni", "Failed to find static method of sendScreen"));
    testing_support::openSettingPanel(h);
    h.tap(h.centreOf(*testing_support::menuItemShowing(h, "share.png")));
    EXPECT_TRUE(h.logged("Image Captured Successfully"));
    h.advance(2.1);
    ASSERT_TRUE(h.tapImage("play_ipad.png"));
    h.advance(1.1);
    EXPECT_EQ(h.sceneName(), "LevelScreen");
    ASSERT_TRUE(h.tapImage("shop_home.png"));
    h.advance(1.1);
    EXPECT_EQ(h.sceneName(), "HelloWorld");
    EXPECT_TRUE(h.host().methodsCalled().empty());
    EXPECT_FALSE(h.host().calls().empty()) << "the lookups were made";
}

TEST(HostLackingMethods, OnlyTheMissingOneIsSkipped) {
    GameHarness h(HarnessOptions{.launch = false});
    h.host().remove(std::string(ZV_HOST_MAIN_ACTIVITY) + "/hideMore");
    zv_on_load(&h.host().handle());
    zv_on_surface_created(1024, 768);
    h.goToHome();
    EXPECT_EQ(h.host().methodsCalled(),
              (std::vector<std::string>{"setTrackerWithTrackingId", "sendScreen", "showMore"}));
}

TEST(HostLackingMethods, NoHostAtAllIsHarmless) {
    GameHarness h(HarnessOptions{.launch = false});
    zv_on_load(nullptr);
    zv_on_surface_created(1024, 768);
    h.goToLevelScreen();
    EXPECT_EQ(h.sceneName(), "LevelScreen");
}

// [SECTION] callbacks

TEST(HostCallbacks, VideoAdNewsShowsAMessageAndIsStored) {
    GameHarness h;
    zv_isAdColonyAdAvailable();
    EXPECT_TRUE(h.engine().messages().shown().empty()) << "callbacks wait for the next frame";
    h.frame();
    ASSERT_EQ(h.engine().messages().shown().size(), 1u);
    EXPECT_EQ(h.engine().messages().shown()[0].title, "AdColony ad Available");
    EXPECT_EQ(h.engine().messages().shown()[0].text, "AdColony ad Available");
    EXPECT_TRUE(h.engine().settings().getBoolForKey("isAdColonyAdAvailable"));

    zv_AdColonyVideoShown();
    h.frame();
    ASSERT_EQ(h.engine().messages().shown().size(), 2u);
    EXPECT_EQ(h.engine().messages().shown()[1].title, "AdColony Video Compelte");
    EXPECT_EQ(h.engine().messages().shown()[1].text, "AdColony Video Compelte");
    EXPECT_FALSE(h.engine().settings().getBoolForKey("isAdColonyAdAvailable", true));

    // Flushed: a store read afresh from the file agrees.
    engine::Settings reread(h.engine().settings().path(), h.engine().log());
    EXPECT_FALSE(reread.getBoolForKey("isAdColonyAdAvailable", true));
}

TEST(HostCallbacks, ShareDoneOnlyLogs) {
    GameHarness h;
    const size_t calls = h.host().calls().size();
    zv_saveShareCallback();
    h.frame();
    EXPECT_TRUE(h.logged("Sharing Done"));
    EXPECT_EQ(h.host().calls().size(), calls);
    EXPECT_EQ(h.sceneName(), "SplashActivity");
}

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
