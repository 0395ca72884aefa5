// The bridge as the host sees it: which static methods are called, with what,
// in what order; a host that lacks methods; the host's callbacks, queued to the
// next frame. The calls from other threads are in tests/threads/.

#include "support/GameHarness.h"
#include "support/ShellSteps.h"

#include <engine/Context.h>
#include <engine/Scene.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

using testing_support::GameHarness;
using testing_support::HarnessOptions;

namespace {

// Searches the engine's whole log so far for one line that equals both the tag and the text
// exactly. A match says the line was written at some moment of the test, not when or how often, so
// each test needs a harness of its own.
bool loggedWithTag(GameHarness& h, const std::string& tag, const std::string& text) {
    for (const auto& line : h.engine().log().lines())
        if (line.tag == tag && line.text == text) return true;
    return false;
}

TEST(HostCalls, ArriveInTheOrderThePlayerCausesThem) {
    GameHarness h;
    h.goToHome();
    // The home screen makes its mainScreenTrue call one second after it appears, so 1.1 s lets it
    // arrive before the tap on play. The table expects it at index 4, ahead of the
    // showInterstitialAd that the tap causes.
    h.advance(1.1);
    ASSERT_TRUE(h.tapImage("play_ipad.png"));
    h.advance(1.1);
    ASSERT_TRUE(h.tapImage("MAKEOVER4_IPAD.png"));
    struct Expected {
        const char* hostClass;
        const char* method;
        const char* signature;
        // A null text means the argument is not compared, as for the tracking id at launch; an
        // empty string means the call must carry no text.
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
    // Only the first ten calls are compared, so later ones do no harm. With fewer than ten the
    // test must stop here, or the loop would read past the end of the recorded calls.
    ASSERT_GE(calls.size(), std::size(expected));
    for (size_t i = 0; i < std::size(expected); ++i) {
        // Adds the index to each failure message, which tells which row of the table went wrong.
        SCOPED_TRACE(i);
        EXPECT_EQ(calls[i].hostClass, expected[i].hostClass);
        EXPECT_EQ(calls[i].method, expected[i].method);
        EXPECT_EQ(calls[i].signature, expected[i].signature);
        if (expected[i].text) {
            EXPECT_EQ(calls[i].text, expected[i].text);
        }
    }
}

// The counterpart of the tests with a lacking host: here the lookup of sendScreen succeeds, so its
// failure line must be absent.
TEST(HostCalls, AnalyticsLogsCalledBeforeEachScreen) {
    GameHarness h;
    h.goToHome();
    EXPECT_TRUE(loggedWithTag(h, "GoogleAnalyticsJni", "called"));
    EXPECT_FALSE(loggedWithTag(h, "GoogleAnalyticsJni", "Failed to find static method of sendScreen"));
}

// Every lookup fails: the player still walks the whole shell, and only the
// analytics facade says what it could not find.
TEST(HostLackingMethods, TheGameGoesOnAsIfTheCallsWereMade) {
    // The launch is held back so that the methods are gone before the bridge looks them up. The
    // tracker call is made during launch, so removing its method afterwards would come too late.
    GameHarness h(HarnessOptions{.launch = false});
    for (const char* m : {"setTrackerWithTrackingId", "sendScreen", "showMore", "hideMore", "mainScreenTrue",
                          "mainScreenFalse", "showInterstitialAd", "SaveImageAndroidJNI", "getInstance"})
        h.host().remove(m);
    // With no automatic launch the test makes the two native entry calls itself, first handing
    // over the host and then creating the surface.
    zv_on_load(&h.host().handle());
    zv_on_surface_created(1024, 768);
    EXPECT_TRUE(loggedWithTag(h, "GoogleAnalyticsJni", "Failed to find static method of setTrackerWithTrackingId"));

    // The key is pressed while the splash still shows, and one frame is run before the log is
    // read.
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
    // The two records differ: calls() also holds the attempts whose method was not found, while
    // methodsCalled() holds just those that reached a method. Here the first is filled and the
    // second stays empty.
    EXPECT_TRUE(h.host().methodsCalled().empty());
    EXPECT_FALSE(h.host().calls().empty()) << "the lookups were made";
}

// A name with its class in front removes the method from that class alone. In a full launch the
// calls up to home are setTrackerWithTrackingId, hideMore, sendScreen and showMore; without
// hideMore three are left, in the same order. The later mainScreenTrue is not due yet.
TEST(HostLackingMethods, OnlyTheMissingOneIsSkipped) {
    GameHarness h(HarnessOptions{.launch = false});
    h.host().remove(std::string(ZV_HOST_MAIN_ACTIVITY) + "/hideMore");
    zv_on_load(&h.host().handle());
    zv_on_surface_created(1024, 768);
    h.goToHome();
    EXPECT_EQ(h.host().methodsCalled(),
              (std::vector<std::string>{"setTrackerWithTrackingId", "sendScreen", "showMore"}));
}

// A null handle stands for a host that was never there, and the walk through splash, home and
// story selection must still reach its end.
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

    // The list of shown messages grows through the test, so the second message is looked for at
    // index 1.
    zv_AdColonyVideoShown();
    h.frame();
    ASSERT_EQ(h.engine().messages().shown().size(), 2u);
    EXPECT_EQ(h.engine().messages().shown()[1].title, "AdColony Video Compelte");
    EXPECT_EQ(h.engine().messages().shown()[1].text, "AdColony Video Compelte");
    // The default passed is true, so a false answer proves that the key was stored as false and is
    // not merely absent.
    EXPECT_FALSE(h.engine().settings().getBoolForKey("isAdColonyAdAvailable", true));

    // Flushed: a store read afresh from the file agrees.
    engine::Settings reread(h.engine().settings().path(), h.engine().log());
    // The second store is built from the same path and shares no memory with the first, so it sees
    // only what reached the file. The default of true again rules out a missing key.
    EXPECT_FALSE(reread.getBoolForKey("isAdColonyAdAvailable", true));
}

TEST(HostCallbacks, ShareDoneOnlyLogs) {
    GameHarness h;
    // The launch has already made calls to the host, so the count is compared with itself before
    // the callback and not with zero.
    const size_t calls = h.host().calls().size();
    zv_saveShareCallback();
    h.frame();
    EXPECT_TRUE(h.logged("Sharing Done"));
    EXPECT_EQ(h.host().calls().size(), calls);
    EXPECT_EQ(h.sceneName(), "SplashActivity");
}

}  // namespace
