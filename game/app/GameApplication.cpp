/*
 * Launches the game and handles its trips to the background. run() sets up analytics, the view and
 * the frame interval, stores the launch settings and only then starts the splash scene. The
 * background and foreground handlers are a pair: both drive the director, and both touch the
 * volumes only while the global sound flag is 1.
 */
#include "game/app/GameApplication.h"

#include "game/app/Globals.h"
#include "game/platform/GoogleAnalytics.h"
#include "game/screens/SplashActivity.h"

#include <engine/Context.h>

#ifndef ZV_TRACKING_ID
#define ZV_TRACKING_ID "UA-00000000-1"
#endif

namespace game {

namespace {
constexpr float kDesignWidth = 1024.0f;
constexpr float kDesignHeight = 768.0f;
constexpr double kFrameInterval = 1.0 / 60;
constexpr float kVolumeOn = 10.0f;
constexpr float kVolumeOff = 0.0f;

// Overwrites both keys at each launch, so values left by an earlier run do not last.
void storeLaunchSettings() {
    engine::Settings& store = engine::settings();
    store.setFloatForKey("Scale_Ratio", 1.0f);
    store.flush();
    store.setBoolForKey("Ad_Gravity_Bottom", true);
    store.flush();
}

void setVolumes(float volume) {
    engine::audio().setBackgroundMusicVolume(volume);
    engine::audio().setEffectsVolume(volume);
}
}  // namespace

const char* GameApplication::trackingId() { return ZV_TRACKING_ID; }

bool GameApplication::run() { return applicationDidFinishLaunching(); }

bool GameApplication::applicationDidFinishLaunching() {
    GoogleAnalytics::setTrackerWithTrackingId(trackingId());
    engine::Director& director = engine::director();
    engine::View& view = engine::Context::current().sharedView();
    // Once the director has a view, zv_on_surface_created treats a new surface as a recreated one
    // and does not launch again.
    director.setOpenGLView(&view);
    // Exact fit: the design space is stretched over the whole surface, so every
    // scene sees a 1024 x 768 window whatever the device.
    view.setDesignResolutionSize(kDesignWidth, kDesignHeight, engine::ResolutionPolicy::ExactFit);
    director.setDisplayStats(false);
    director.setAnimationInterval(kFrameInterval);
    storeLaunchSettings();
    director.runWithScene(SplashActivity::scene());
    return true;
}

void GameApplication::applicationDidEnterBackground() {
    engine::director().stopAnimation();
    engine::director().pause();
    // With sound off the volumes are already 0.
    if (check == 1) setVolumes(kVolumeOff);
}

void GameApplication::applicationWillEnterForeground() {
    engine::director().stopAnimation();
    engine::director().resume();
    engine::director().startAnimation();
    // With sound off the volumes stay as they are, so coming back does not switch it on.
    if (check == 1) setVolumes(kVolumeOn);
}

}  // namespace game
