// Start-up as a host drives it: the library load, the first surface and its
// launch steps, a re-created surface, and what a new process starts from.

#include "support/GameHarness.h"
#include "support/TempFolder.h"
#include "support/ShellSteps.h"

#include "game/app/GameApplication.h"
#include "game/app/GameSession.h"
#include "game/app/Globals.h"

#include <engine/Context.h>
#include <engine/Scene.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

using testing_support::GameHarness;
using testing_support::HarnessOptions;

namespace {

// Exercises start-up through the C entry points, with a fake host recording the calls made to it,
// and then inspects the director, the settings and that record. A default harness has already
// launched once constructed; with launch set to false the test makes the load and surface calls
// itself, load first. Settings are also read back from disk, where a file that cannot be opened
// reads as empty text. The sound flag is a global shared by successive harnesses, and one test
// needs a child process because it must begin without a session.
std::string readFile(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(Launch, LibraryLoadReturnsInterfaceVersionOnePointFour) {
    GameHarness h(HarnessOptions{.launch = false});
    // The upper sixteen bits hold the major version 1 and the lower sixteen the minor version 4.
    EXPECT_EQ(zv_on_load(&h.host().handle()), 0x00010004);
    EXPECT_EQ(h.session().host()->user, &h.host());
    // A null handle must still get the version as its answer. It comes last so the check above
    // sees the host from the first load.
    EXPECT_EQ(zv_on_load(nullptr), ZV_INTERFACE_VERSION_1_4);
}

TEST(Launch, FirstSurfaceRunsTheLaunchStepsInOrder) {
    GameHarness h;
    ASSERT_NE(h.session().application(), nullptr);
    engine::Director& director = h.engine().director();
    EXPECT_EQ(director.getOpenGLView(), &h.engine().sharedView());
    EXPECT_EQ(director.getWinSize(), (engine::Size{1024, 768}));
    EXPECT_DOUBLE_EQ(director.getAnimationInterval(), 1.0 / 60);
    EXPECT_EQ(h.sceneName(), "SplashActivity");
    EXPECT_FALSE(director.isTransitioning());

    // Guards the two indexed reads below; more calls may follow, but the tracker must come first
    // and hideMore second.
    ASSERT_GE(h.host().calls().size(), 2u);
    const auto& tracker = h.host().calls()[0];
    EXPECT_EQ(tracker.hostClass, ZV_HOST_ANALYTICS);
    EXPECT_EQ(tracker.method, "setTrackerWithTrackingId");
    EXPECT_EQ(tracker.signature, "(Ljava/lang/String;)V");
    EXPECT_EQ(tracker.text, game::GameApplication::trackingId());
    EXPECT_EQ(h.host().calls()[1].method, "hideMore");
}

TEST(Launch, StoresScaleRatioAndAdGravityWhateverTheStoreHeld) {
    GameHarness h(HarnessOptions{.launch = false});
    engine::Settings& store = h.engine().settings();
    // Both values are the opposite of what launch writes, and they are flushed first, so a launch
    // that only filled in absent keys would fail here.
    store.setFloatForKey("Scale_Ratio", 0.5f);
    store.setBoolForKey("Ad_Gravity_Bottom", false);
    ASSERT_TRUE(store.flush());
    zv_on_load(&h.host().handle());
    zv_on_surface_created(1024, 768);
    EXPECT_FLOAT_EQ(store.getFloatForKey("Scale_Ratio"), 1.0f);
    EXPECT_TRUE(store.getBoolForKey("Ad_Gravity_Bottom"));
    // Flushed: the file holds the launch values.
    std::map<std::string, engine::Settings::Value> onDisk;
    // Parsed into a separate map, so a value that changed only in memory cannot pass for a saved
    // one. The std::get calls below also throw if a value was stored with another type.
    ASSERT_TRUE(engine::Settings::parse(readFile(store.path()), onDisk));
    EXPECT_EQ(std::get<float>(onDisk.at("Scale_Ratio")), 1.0f);
    EXPECT_EQ(std::get<bool>(onDisk.at("Ad_Gravity_Bottom")), true);
}

TEST(Launch, ARecreatedSurfaceOnlyRefreshesDrawing) {
    GameHarness h;
    // Moves off the splash first, so that a launch run a second time would show as a changed
    // scene.
    h.goToHome();
    game::GameApplication* app = h.session().application();
    engine::Scene* scene = h.engine().director().getRunningScene();
    const size_t calls = h.host().calls().size();

    zv_on_surface_created(1024, 768);
    // A frame runs before the checks, so a scene change requested by the entry would have taken
    // effect.
    h.frame();
    EXPECT_EQ(h.session().application(), app);
    EXPECT_EQ(h.engine().director().getRunningScene(), scene);
    EXPECT_EQ(h.sceneName(), "HelloWorld");
    const auto& posted = h.engine().notifications().posted();
    // Exactly one: the re-created surface posts the event, and the first surface did not.
    EXPECT_EQ(std::count(posted.begin(), posted.end(), "event_come_to_foreground"), 1);
    EXPECT_EQ(h.host().calls().size(), calls) << "no launch step runs again";
}

// Exact fit: on any surface the scenes see 1024 x 768, and a touch on the
// stretched play sprite still hits it.
TEST(Launch, OtherSurfaceSizesAreStretchedOverTheDesignSpace) {
    // The axes stretch separately: 1280 / 1024 is 1.25 across, while 800 / 768 is about 1.04
    // upwards.
    GameHarness h(HarnessOptions{.surfaceWidth = 1280, .surfaceHeight = 800});
    EXPECT_EQ(h.engine().director().getWinSize(), (engine::Size{1024, 768}));
    EXPECT_EQ(h.engine().sharedView().getFrameSize(), (engine::Size{1280, 800}));
    h.goToHome();
    EXPECT_EQ(h.sceneName(), "HelloWorld");
}

TEST(Launch, ANewProcessStartsWithSoundOnWhateverTheLastOneDid) {
    {
        // The inner scope destroys this harness before the second one is built, as a process
        // ending would.
        GameHarness first;
        first.goToHome();
        testing_support::openSettingPanel(first);
        testing_support::tapSoundItem(first);
        // Fatal because with the sound still on the rest would prove nothing.
        ASSERT_EQ(game::check, 0);
    }
    GameHarness second;
    EXPECT_EQ(game::check, 1);
    EXPECT_FLOAT_EQ(game::ScalePixels, 100.0f);
    second.goToHome();
    // The menu must agree with the flag, so the picture is checked as well as the global.
    EXPECT_NE(testing_support::menuItemShowing(second, "BTN_Soundon.png"), nullptr);
}

// A real host makes no session: the entries make one from the folders it gave.
// Run in a child process so that session does not outlive this test.
TEST(Launch, EntriesMakeTheirOwnSessionFromTheHostsFolders) {
    const std::string data = testing_support::makeTempFolder("zv-own-session").string();
    // The child exits with 2 if a session already exists, 1 if a check fails and 0 on success. The
    // folders are set before the load, and the two expected host calls match the launch steps
    // tested above.
    EXPECT_EXIT(
        {
            if (game::GameSession::current()) std::exit(2);
            testing_support::FakeHost host;
            zv_set_folders(ZV_ASSET_DIR, data.c_str());
            zv_on_load(&host.handle());
            zv_on_surface_created(1024, 768);
            zv_frame(1.0 / 60);
            game::GameSession* s = game::GameSession::current();
            const bool ok = s && s->engine().director().getRunningScene() &&
                            std::filesystem::exists(data + "/" + engine::Context::kSettingsFile) &&
                            host.methodsCalled().size() == 2;
            std::exit(ok ? 0 : 1);
        },
        testing::ExitedWithCode(0), "");
    // Removed by the parent, since the child ends in std::exit and the folder must last until its
    // settings file has been checked.
    std::filesystem::remove_all(data);
}

TEST(Launch, EntriesBeforeTheFirstSurfaceDoNotCrash) {
    GameHarness h(HarnessOptions{.launch = false});
    zv_on_pause();
    zv_on_resume();
    zv_key_back();
    const int id = 0;
    const float x = 10, y = 10;
    zv_touches_begin(1, &id, &x, &y);
    // A negative count with null arrays: the entry must not read through them.
    zv_touches_end(-1, nullptr, nullptr, nullptr);
    h.frame();
    // Nothing may stay queued for a later launch, and none of these entries may create the
    // application.
    EXPECT_EQ(h.session().queue().pending(), 0u);
    EXPECT_EQ(h.session().application(), nullptr);
}

}  // namespace
