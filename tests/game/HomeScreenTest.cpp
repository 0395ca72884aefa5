// The home screen as a player sees it: the settings panel's timing, the sound
// switch (also across background and foreground), the girl, and the share.

#include "support/GameHarness.h"
#include "support/ShellSteps.h"

#include "game/app/Globals.h"

#include <engine/Context.h>
#include <engine/Layer.h>
#include <engine/Menu.h>
#include <engine/Sprite.h>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>

using testing_support::GameHarness;
using testing_support::menuItemShowing;
using testing_support::openSettingPanel;
using testing_support::soundItem;
using testing_support::tapSoundItem;

namespace {

// Drives the home screen by touch and virtual time, then reads the result from the menu items, the
// audio state, the calls recorded by the host, or the drawn pixels. Each test builds its own
// harness and walks to the home screen. Items are found by the image they show, so the sound
// switch has a different image in each state. Sound and share react only once the setting panel
// has been open for a second, which is why most tests open it first. Tests that compare host calls
// after a share clear the record beforehand.
engine::MenuItem* shareItem(const GameHarness& h) { return menuItemShowing(h, "share.png"); }
engine::MenuItem* settingItem(const GameHarness& h) { return menuItemShowing(h, "BTN_Setting.png"); }

void expectVolumes(GameHarness& h, float volume) {
    EXPECT_FLOAT_EQ(h.engine().audio().getBackgroundMusicVolume(), volume);
    EXPECT_FLOAT_EQ(h.engine().audio().getEffectsVolume(), volume);
}

// [SECTION] settings panel

TEST(SettingPanel, StartsClosedWithItsItemsUnderTheSettingButton) {
    GameHarness h;
    h.goToHome();
    ASSERT_NE(settingItem(h), nullptr);
    ASSERT_NE(soundItem(h), nullptr);
    ASSERT_NE(shareItem(h), nullptr);
    // All three items lie on this one point while the panel is closed. Only the setting item is
    // enabled, so a touch here opens the panel and cannot set off sound or share.
    const engine::Vec2 home{80, 140};
    EXPECT_EQ(h.worldPosition(*settingItem(h)), home);
    EXPECT_EQ(h.worldPosition(*soundItem(h)), home);
    EXPECT_EQ(h.worldPosition(*shareItem(h)), home);
    EXPECT_TRUE(settingItem(h)->isEnabled());
    EXPECT_FALSE(soundItem(h)->isEnabled());
    EXPECT_FALSE(shareItem(h)->isEnabled());
}

TEST(SettingPanel, OpensToTheRightAndItsItemsWakeAfterOneSecond) {
    GameHarness h;
    h.goToHome();
    // Effects may have been played on the way to the home screen, so the test counts from here and
    // expects exactly one more.
    const size_t effects = h.engine().audio().effectsPlayed().size();
    ASSERT_TRUE(h.tapImage("BTN_Setting.png"));
    EXPECT_EQ(h.engine().audio().effectsPlayed().size(), effects + 1);
    EXPECT_EQ(h.engine().audio().effectsPlayed().back(), "other buttons.mp3");

    // The checks fall at 0.7 s and 1.1 s after the tap, one on each side of the second the items
    // stay disabled.
    h.advance(0.7);
    EXPECT_FALSE(soundItem(h)->isEnabled()) << "items still sliding must not take touches";
    h.advance(0.4);
    EXPECT_TRUE(soundItem(h)->isEnabled());
    EXPECT_TRUE(shareItem(h)->isEnabled());

    // Side by side on the setting button's row, 15 apart.
    const engine::Rect setting = h.worldBox(*settingItem(h));
    const engine::Rect sound = h.worldBox(*soundItem(h));
    const engine::Rect share = h.worldBox(*shareItem(h));
    EXPECT_FLOAT_EQ(h.worldPosition(*soundItem(h)).y, 140);
    EXPECT_FLOAT_EQ(h.worldPosition(*shareItem(h)).y, 140);
    // Each place is one item width plus 15 further right. If both items were 100 wide, sound would
    // stand at x 195 and share at x 310. Share is worked out from its own width alone, so this
    // holds only while the two are equally wide.
    EXPECT_NEAR(h.worldPosition(*soundItem(h)).x, 80 + sound.width + 15, 1e-3);
    EXPECT_NEAR(h.worldPosition(*shareItem(h)).x, 80 + 2 * (share.width + 15), 1e-3);
    EXPECT_FALSE(setting.intersectsRect(sound));
}

TEST(SettingPanel, SecondTapWithinASecondClosesItAndCancelsTheWaking) {
    GameHarness h;
    h.goToHome();
    ASSERT_TRUE(h.tapImage("BTN_Setting.png"));
    h.advance(0.3);
    ASSERT_TRUE(h.tapImage("BTN_Setting.png"));
    // Runs well past the moment, one second after the first tap, when the items would have been
    // enabled. An enabling that was still pending would show up here.
    h.advance(2.0);
    EXPECT_FALSE(soundItem(h)->isEnabled()) << "the pending enabling must be cancelled";
    EXPECT_FALSE(shareItem(h)->isEnabled());
    EXPECT_EQ(h.worldPosition(*soundItem(h)), (engine::Vec2{80, 140}));
    EXPECT_EQ(h.worldPosition(*shareItem(h)), (engine::Vec2{80, 140}));
}

TEST(SettingPanel, ClosingDisablesTheItemsAtOnceAndSlidesThemBack) {
    GameHarness h;
    h.goToHome();
    openSettingPanel(h);
    ASSERT_TRUE(h.tapImage("BTN_Setting.png"));
    // Checked with no time advanced after the tap: the items must be disabled at once, not when
    // the slide ends.
    EXPECT_FALSE(soundItem(h)->isEnabled());
    EXPECT_FALSE(shareItem(h)->isEnabled());
    h.advance(1.1);
    EXPECT_EQ(h.worldPosition(*soundItem(h)), (engine::Vec2{80, 140}));
    // Reopening works again.
    openSettingPanel(h);
    EXPECT_TRUE(soundItem(h)->isEnabled());
}

// [SECTION] sound

TEST(SoundSwitch, TurnsVolumesOffAndOnWhileTheMusicKeepsPlaying) {
    GameHarness h;
    h.goToHome();
    ASSERT_EQ(h.engine().audio().musicFile(), "MAIN.mp3");
    openSettingPanel(h);

    tapSoundItem(h);
    // 0 is off and 1 is on. The flag, both volumes and the item's image have to change together,
    // while the music file stays the same, since the switch silences the music and does not stop
    // it.
    EXPECT_EQ(game::check, 0);
    expectVolumes(h, 0.0f);
    EXPECT_NE(menuItemShowing(h, "BTN_Soundoff.png"), nullptr);
    EXPECT_EQ(h.engine().audio().musicFile(), "MAIN.mp3");

    tapSoundItem(h);
    EXPECT_EQ(game::check, 1);
    expectVolumes(h, 10.0f);
    EXPECT_NE(menuItemShowing(h, "BTN_Soundon.png"), nullptr);
    EXPECT_EQ(h.engine().audio().musicFile(), "MAIN.mp3");
    EXPECT_TRUE(h.engine().audio().musicLooping());
}

// Back on the home screen after switching the sound off: the animation sits
// still on the corner and the switch shows "off".
TEST(SoundSwitch, HomeMadeWithSoundOffShowsItStill) {
    GameHarness h;
    h.goToHome();
    engine::Node* animation = h.findByImage("soundon1_ipad.png");
    ASSERT_NE(animation, nullptr);
    EXPECT_FALSE(h.onScreen(*animation)) << "with sound on the animation is outside the window";

    openSettingPanel(h);
    tapSoundItem(h);
    ASSERT_TRUE(h.tapImage("play_ipad.png"));
    // Lets the change to the next screen finish before the back key is used.
    h.advance(1.1);
    testing_support::waitForBackKey(h);
    h.back();
    h.frame();
    ASSERT_EQ(h.sceneName(), "HelloWorld");
    h.advance(1.0);

    // Looked up again because returning made a new home screen; the node found at the start
    // belonged to the old one.
    animation = h.findByImage("soundon1_ipad.png");
    ASSERT_NE(animation, nullptr);
    EXPECT_EQ(h.worldPosition(*animation), (engine::Vec2{0, 0}));
    EXPECT_TRUE(h.onScreen(*animation));
    // With no action running, it stays in the corner and does not move away later.
    EXPECT_EQ(animation->getNumberOfRunningActions(), 0u);
    EXPECT_NE(menuItemShowing(h, "BTN_Soundoff.png"), nullptr);
    EXPECT_TRUE(h.logged("check : 0"));
}

// Both volumes are 0 in the background whatever the flag says. Only the volume on return depends
// on it, so coming back must not turn the sound on for a player who switched it off.
struct AwayCase {
    const char* name;
    bool soundOff;
    float volumeAway;
    float volumeBack;
};

const AwayCase kAwayCases[] = {
    {.name = "SoundOn", .soundOff = false, .volumeAway = 0.0f, .volumeBack = 10.0f},
    {.name = "SoundOff", .soundOff = true, .volumeAway = 0.0f, .volumeBack = 0.0f},
};

class BackgroundAndForeground : public testing::TestWithParam<AwayCase> {};

TEST_P(BackgroundAndForeground, StopsTheGameAndSetsTheVolumesBySoundFlag) {
    const AwayCase& c = GetParam();
    GameHarness h;
    h.goToHome();
    if (c.soundOff) {
        openSettingPanel(h);
        tapSoundItem(h);
    }
    zv_on_pause();
    // The frame comes before the checks so that the pause has been handled when they read the
    // state; resuming below is done the same way.
    h.frame();
    expectVolumes(h, c.volumeAway);
    EXPECT_TRUE(h.engine().director().isPaused());
    // Read after the pause has taken hold, so the comparison below can be exact: five seconds in
    // the background must add nothing at all.
    const double gameTime = h.engine().director().getTotalTime();
    h.advance(5.0);
    EXPECT_EQ(h.engine().director().getTotalTime(), gameTime) << "no game time passes in the background";

    zv_on_resume();
    h.frame();
    expectVolumes(h, c.volumeBack);
    EXPECT_FALSE(h.engine().director().isPaused());
    EXPECT_TRUE(h.engine().director().isAnimating());
    // The one frame since resuming is enough to move the clock, which shows that time runs again.
    EXPECT_GT(h.engine().director().getTotalTime(), gameTime);
    EXPECT_EQ(h.sceneName(), "HelloWorld");
}

INSTANTIATE_TEST_SUITE_P(Home, BackgroundAndForeground, testing::ValuesIn(kAwayCases),
                         [](const testing::TestParamInfo<AwayCase>& info) { return std::string(info.param.name); });

// [SECTION] the girl and the host

TEST(HomeScreen, GirlBlinksEveryThreeAndAHalfSeconds) {
    GameHarness h;
    h.goToHome();
    auto* girl = dynamic_cast<engine::Sprite*>(h.findByImage("girl1_ipad.png"));
    ASSERT_NE(girl, nullptr);
    // The checks fall at 3.4, 4.2, 5.0 and 7.7 s. Blinks start at 3.5 and 7.0 s, so the interval
    // runs from start to start; counted from the end of the 1.4 s animation, the second would
    // start only at 8.4 s.
    h.advance(3.4);
    EXPECT_EQ(girl->imageFile(), "girl1_ipad.png");
    h.advance(0.8);  // 0.7 s into the animation: its fourth frame
    EXPECT_EQ(girl->imageFile(), "girl4_ipad.png");
    h.advance(0.8);  // past its 1.4 s
    EXPECT_EQ(girl->imageFile(), "girl1_ipad.png");
    h.advance(2.7);  // the second round, 0.7 s after 7.0 s
    EXPECT_EQ(girl->imageFile(), "girl4_ipad.png");
}

TEST(HomeScreen, TellsTheHostItShowsOneSecondAfterCreation) {
    GameHarness h;
    h.goToHome();
    const std::vector<std::string> atCreation{"setTrackerWithTrackingId", "hideMore", "sendScreen", "showMore"};
    // Compares the whole list, so an extra call or a changed order fails too. Entry 2, read next,
    // is the sendScreen call.
    EXPECT_EQ(h.host().methodsCalled(), atCreation);
    EXPECT_EQ(h.host().calls()[2].text, "Zorvani_HelloWorld");
    h.advance(1.1);
    auto after = atCreation;
    after.push_back("mainScreenTrue");
    EXPECT_EQ(h.host().methodsCalled(), after);
}

// [SECTION] share

struct PngHeader {
    // These defaults are what a missing or too short file returns, so isPng has to be checked
    // before the other fields mean anything.
    bool isPng = false;
    std::uint32_t width = 0, height = 0;
    int colourType = -1;  // 6: RGBA
};

PngHeader readPngHeader(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    // Just long enough for the signature and the header fields read here: the chunk name at byte
    // 12, width at 16, height at 20 and colour type at 25.
    unsigned char b[26] = {};
    PngHeader header;
    if (!in.read(reinterpret_cast<char*>(b), sizeof b)) return header;
    static const unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    header.isPng = std::equal(std::begin(kSignature), std::end(kSignature), b) && std::equal(b + 12, b + 16, "IHDR");
    auto be32 = [&](int at) {
        // The most significant byte comes first: 0, 0, 4, 0 gives 4 * 256 = 1024. Each byte is
        // widened before the shift, so a high first byte cannot run into a sign bit.
        return std::uint32_t(b[at]) << 24 | std::uint32_t(b[at + 1]) << 16 | std::uint32_t(b[at + 2]) << 8 | b[at + 3];
    };
    header.width = be32(16);
    header.height = be32(20);
    header.colourType = b[25];
    return header;
}

// Mean per-channel difference of two pictures inside a design-space box.
double meanDifference(const engine::Image& a, const engine::Image& b, engine::Rect box) {
    // Cuts the box to the picture and rounds inwards, so pixels only partly covered by the box are
    // left out. Both pictures must have the same size, because the limits come from the first one
    // alone.
    const int x0 = std::max(0, int(std::ceil(box.minX()))), x1 = std::min(a.width, int(box.maxX()));
    // Design points count upwards from the bottom and picture rows downwards from the top, so the
    // two edges swap: a box from y 100 to 200 covers rows 568 to 667.
    const int y0 = std::max(0, int(std::ceil(768 - box.maxY()))), y1 = std::min(a.height, int(768 - box.minY()));
    double sum = 0;
    long n = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            const engine::Color p = a.pixel(x, y), q = b.pixel(x, y);
            sum += std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b);
            // Three channels a pixel; alpha is not compared. The result is therefore on the scale
            // of a single channel, 0 to 255.
            n += 3;
        }
    // A box outside the picture gives 0, which would pass as "no difference". The share test also
    // demands a large difference in the same boxes, which such a box could not give.
    return n ? sum / double(n) : 0.0;
}

// The home screen with the play sprite and the panel as the share leaves them,
// and a frame drawn with them hidden: what the screenshot must look like.
struct ShareScene {
    engine::Image shown, withoutControls;
    engine::Rect play, panel;
};

ShareScene drawHomeBothWays(GameHarness& h) {
    ShareScene s;
    engine::Node* play = h.findByImage("play_ipad.png");
    std::vector<engine::Node*> panel = {settingItem(h), soundItem(h), shareItem(h)};
    s.play = h.worldBox(*play);
    s.panel = h.worldBox(*panel[0]);
    for (engine::Node* item : panel) {
        const engine::Rect r = h.worldBox(*item);
        // Grows the panel's box to take in each item. Boxes from x 80 to 130 and from x 150 to 200
        // become one from 80 to 200, including the gap between them.
        const float x0 = std::min(s.panel.minX(), r.minX()), y0 = std::min(s.panel.minY(), r.minY());
        const float x1 = std::max(s.panel.maxX(), r.maxX()), y1 = std::max(s.panel.maxY(), r.maxY());
        s.panel = {x0, y0, x1 - x0, y1 - y0};
    }
    // The order matters: boxes and the normal picture are taken while everything is visible, then
    // the controls are hidden for the second picture and shown again, so the scene is left as it
    // was found.
    s.shown = h.screen();
    play->setVisible(false);
    for (engine::Node* item : panel) item->setVisible(false);
    s.withoutControls = h.screen();
    play->setVisible(true);
    for (engine::Node* item : panel) item->setVisible(true);
    return s;
}

TEST(Share, SavesTheHomeScreenWithoutPlayAndPanelAndHandsItToTheHost) {
    GameHarness h;
    h.goToHome();
    openSettingPanel(h);
    // Drops the calls made while the home screen came up, so that the list below holds only what
    // the share itself caused.
    h.host().clear();
    engine::MenuItem* share = shareItem(h);
    ASSERT_NE(share, nullptr);
    // No time is advanced after this tap, so the picture must be written and handed over by the
    // time it returns. Drawing for the comparison right away also keeps both pictures at the same
    // moment of the scene.
    h.tap(h.centreOf(*share));

    const std::string path = h.writableFolder() + "Image_Save.png";
    const PngHeader header = readPngHeader(path);
    ASSERT_TRUE(header.isPng) << path;
    EXPECT_EQ(header.width, 1024u);
    EXPECT_EQ(header.height, 768u);
    EXPECT_EQ(header.colourType, 6) << "saved with its alpha channel";
    EXPECT_TRUE(h.logged("Image Captured Successfully"));
    ASSERT_EQ(h.host().methodsCalled(), (std::vector<std::string>{"hideMore", "SaveImageAndroidJNI"}));
    EXPECT_EQ(h.host().calls().back().text, "Image_Save.png");
    // One string argument and no return value; the string is the bare file name, without its
    // folder.
    EXPECT_EQ(h.host().calls().back().signature, "(Ljava/lang/String;)V");

    const engine::Image saved = GameHarness::loadPng(path);
    // Both sizes are asserted before any pixel is compared, since the comparison takes its limits
    // from one picture and reads both.
    ASSERT_EQ(saved.width, 1024);
    const ShareScene s = drawHomeBothWays(h);
    ASSERT_EQ(s.shown.width, 1024);
    // Where the play sprite and the panel are on screen, the picture shows what lies under them.
    EXPECT_LT(meanDifference(saved, s.withoutControls, s.play), 2.0);
    EXPECT_LT(meanDifference(saved, s.withoutControls, s.panel), 2.0);
    // Shows that the two boxes really cover something visible. Without this, the small differences
    // above could come from boxes where there is nothing to hide.
    EXPECT_GT(meanDifference(s.shown, s.withoutControls, s.play), 5.0) << "the play sprite must show on screen";
    EXPECT_GT(meanDifference(s.shown, s.withoutControls, s.panel), 5.0) << "the panel must show on screen";
    EXPECT_TRUE(h.onScreen(*h.findByImage("play_ipad.png"))) << "the play sprite comes back after the capture";
}

TEST(Share, LocksTouchAndItemsForTwoSeconds) {
    GameHarness h;
    h.goToHome();
    openSettingPanel(h);
    h.host().clear();
    h.tap(h.centreOf(*shareItem(h)));

    h.advance(0.6);
    EXPECT_EQ(h.host().methodsCalled().back(), "showMore") << "the promotion button returns after 0.5 s";
    ASSERT_TRUE(h.tapImage("play_ipad.png"));
    EXPECT_EQ(h.sceneName(), "HelloWorld") << "play must not work within 2 s of a share";
    EXPECT_FALSE(soundItem(h)->isEnabled());
    EXPECT_FALSE(shareItem(h)->isEnabled());
    // Aimed at a disabled item on purpose: the flag must still be 1 afterwards, as it was before
    // the share.
    tapSoundItem(h);
    EXPECT_EQ(game::check, 1);

    // 0.6 + 1.5 = 2.1 s since the share, just beyond the lock.
    h.advance(1.5);  // past the 2.0 s since the share
    EXPECT_TRUE(soundItem(h)->isEnabled());
    EXPECT_TRUE(shareItem(h)->isEnabled());
    // Presses without releasing, because play has to start its transition on the press alone.
    h.down(h.centreOf(*h.findByImage("play_ipad.png")));
    h.frame();
    EXPECT_TRUE(h.engine().director().isTransitioning());
    h.advance(1.1);
    EXPECT_EQ(h.sceneName(), "LevelScreen");
}

// A capture that fails once opened the share sheet anyway: the host shared the
// picture of the share before and the game logged "Sharing Done".
struct FailedCapture {
    const char* name;
    // A plain function pointer, so the lambdas in the table cannot capture anything; all they need
    // comes through the harness.
    void (*breakCapture)(GameHarness&);
};

const FailedCapture kFailedCaptures[] = {
    // A folder where the picture should go: the write fails.
    {"PictureCannotBeWritten",
     [](GameHarness& h) {
         // The picture of the earlier share is in the way, and a folder cannot be made under the
         // name of an existing file. Once the folder is there, writing a file by that name fails.
         std::filesystem::remove(h.writableFolder() + "Image_Save.png");
         std::filesystem::create_directories(h.writableFolder() + "Image_Save.png");
     }},
    // Nothing to draw the picture with: it comes out empty.
    {"NothingToDrawWith", [](GameHarness& h) { h.engine().director().setRenderer(nullptr); }},
};

class FailedShare : public testing::TestWithParam<FailedCapture> {};

TEST_P(FailedShare, OpensNoShareSheetAndUnlocksThePanelAsAShareWould) {
    GameHarness h;
    h.goToHome();
    openSettingPanel(h);
    // Leaves a valid picture behind. In the case without a renderer it is still there when the
    // second share fails, so the host could be handed an old picture if the failure went
    // unnoticed.
    h.tap(h.centreOf(*shareItem(h)));  // a share that works: an old picture is there
    ASSERT_TRUE(h.logged("Image Captured Successfully"));
    // Outlasts the two-second lock of the first share; within it the second tap would do nothing.
    // The capture is broken only after this, so the first share is unaffected.
    h.advance(2.1);
    GetParam().breakCapture(h);
    h.host().clear();
    h.tap(h.centreOf(*shareItem(h)));
    EXPECT_TRUE(h.logged("Image Capture Failed: Image_Save.png could not be written"));
    EXPECT_EQ(h.host().methodsCalled(), (std::vector<std::string>{"hideMore"})) << "no share sheet";
    EXPECT_FALSE(shareItem(h)->isEnabled());
    h.advance(0.6);
    EXPECT_EQ(h.host().methodsCalled().back(), "showMore") << "the promotion button returns after 0.5 s";
    // The lock runs as long as after a share that worked: 0.6 + 1.5 = 2.1 s, after which both
    // items and touch itself must be back.
    h.advance(1.5);
    EXPECT_TRUE(soundItem(h)->isEnabled());
    EXPECT_TRUE(shareItem(h)->isEnabled());
    EXPECT_TRUE(dynamic_cast<engine::Layer*>(h.layer())->isTouchEnabled());
}

INSTANTIATE_TEST_SUITE_P(Share, FailedShare, testing::ValuesIn(kFailedCaptures),
                         [](const testing::TestParamInfo<FailedCapture>& info) { return std::string(info.param.name); });

}  // namespace
