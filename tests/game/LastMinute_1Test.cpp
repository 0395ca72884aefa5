// The LastMinute facial stage's edge cases, played by touch: touches lost while
// a product slides in, the wipe's one-shot guard, the dots, the menu button and
// the back key, and a new visit starting fresh.

#include "LastMinute_Play.h"

#include "game/facial/LastMinute_1.h"

#include <engine/Context.h>
#include <engine/Layer.h>

#include <array>
#include <filesystem>
#include <string>
#include <vector>

namespace lastminute_test {
namespace {

// Leaves the opening to each test, because the slide-in test enters the stage by another way,
// without the fade.
class LastMinuteFacial : public ::testing::Test {
protected:
    GameHarness h;
    Player p{h};
    Stage s;
    FacialPlay play{p, h, s};

    // Story selection, then the LastMinute button; returns once the stage runs, before its
    // purple bottle has arrived.
    void openStage() {
        h.goToLevelScreen();
        p.tap(kLastMinuteButton);
        // Long enough for the stage to be the current scene, too short for the bottle to arrive.
        // Tests that want the bottle in the slot therefore wait another 1.1 s.
        p.wait(0.2);
        ASSERT_EQ(h.sceneName(), "LastMinute_1");
        s = Stage::find(h);
    }
    const game::LastMinute_1* stage() const { return dynamic_cast<const game::LastMinute_1*>(h.layer()); }
    // Reads the layer's touch switch itself, so a test can tell touch being off from a tap that
    // simply missed.
    bool touchOn() const { return static_cast<const engine::Layer*>(h.layer())->isTouchEnabled(); }
};

TEST_F(LastMinuteFacial, ATapOnTheProductWhileItSlidesInIsLost) {
    h.goToLevelScreen();
    h.engine().director().replaceScene(game::LastMinute_1::scene());  // no fade: the slide starts now
    // One frame makes the new scene current, so that Stage::find searches the right one.
    p.frame();
    s = Stage::find(h);
    p.wait(0.6);  // the bottle is on its way
    // Taken from the moving bottle just before the tap, so that the tap lies on it and is lost
    // because touch is off, not because it missed.
    const Vec2 onBottle = h.centreOf(*s.purple.tray);
    EXPECT_NE(s.purple.tray->getPosition(), kTraySlot);
    EXPECT_FALSE(touchOn());
    p.tap(onBottle);
    EXPECT_FALSE(shown(h, s.purple.brush)) << "touch is off for 1.2 s from the slide-in";
    EXPECT_TRUE(shown(h, s.purple.tray));
    // With the 0.6 s before the tap this passes the 1.2 s during which touch is off: 0.6 + 0.7 =
    // 1.3.
    p.wait(0.7);
    EXPECT_TRUE(touchOn()) << "touchChecked gives touch back 1.2 s after the slide-in";
    EXPECT_EQ(s.purple.tray->getPosition(), kTraySlot);
    p.tap(kTraySlot);
    EXPECT_TRUE(shown(h, s.purple.brush));
    EXPECT_EQ(at(h, s.purple.brush), kTraySlot) << "the brush comes out under the finger";
}

TEST_F(LastMinuteFacial, TheSprayWipesOnceAndIsArmedAgainByTheRedBottle) {
    openStage();
    p.wait(1.1);
    play.paint(s.purple);
    play.spray(s.purple);
    EXPECT_EQ(stage()->sprayLock(), 1) << "the wipe locks the spray";
    EXPECT_FALSE(touchOn()) << "touch is off through the wipe";
    // A copy of the file name, kept to show later that the wipe has moved the layer on to another
    // picture.
    const std::string frameNow = s.purple.layer->imageFile();
    p.wait(2.0);
    EXPECT_NE(s.purple.layer->imageFile(), frameNow) << "the purple cream is sprayed off";
    p.wait(2.7);
    EXPECT_FALSE(shown(h, s.spray)) << "the red step puts the spray away";
    // Checked before the slide-in wait, while the bottle is still near its start on the right.
    EXPECT_GT(s.red.tray->getPosition().x, 900) << "the red bottle comes in from the lower right";
    p.wait(kAfterSlideIn);
    // The lock was 1 after the wipe and must read 0 after this tap.
    p.tap(kTraySlot);
    EXPECT_EQ(stage()->sprayLock(), 0) << "picking up the red bottle arms the second wipe";
}

TEST_F(LastMinuteFacial, ADragAlonePaintsNothingTheNextTouchPaintsWhereTheTipWasLeft) {
    openStage();
    p.wait(1.1);
    p.tap(kTraySlot);
    const Vec2 forehead = p.centre(*s.purple.regions[0]);
    p.drag(kTraySlot, forehead);
    EXPECT_EQ(s.purple.regions[0]->imageFile(), fileOf(sheet::kPurpleRegion1)) << "a drag alone paints nothing";
    p.tap({600, 650});  // anywhere: the tip lies on the forehead
    EXPECT_FALSE(touchOn()) << "a region's hit switches touch off";
    p.wait(kAfterPaint + 0.3);
    EXPECT_TRUE(touchOn()) << "the purple check gives it back at its next tick";
    EXPECT_EQ(s.purple.regions[0]->imageFile(), "lastminute_darkblue1part7_ipad.png") << "seven frames, the last stays";
}

// Each region plays the pictures of its own number, "<colour><region>part<frame>", frame by frame.
TEST_F(LastMinuteFacial, EachPurpleRegionPlaysItsOwnFramesInOrder) {
    openStage();
    p.wait(1.1);
    p.tap(kTraySlot);
    Vec2 finger = kTraySlot;
    const int frameCounts[] = {7, 5, 6, 6, 5};
    for (int k = 0; k < 5; ++k) {
        engine::Sprite* region = s.purple.regions[k];
        const Vec2 target = p.centre(*region);
        p.drag(finger, target);
        finger = target;
        p.tap(target);
        std::vector<std::string> shownFrames{region->imageFile()};
        for (int i = 0; i < 120; ++i) {
            p.frame();
            if (region->imageFile() != shownFrames.back()) shownFrames.push_back(region->imageFile());
        }
        std::vector<std::string> expected;
        for (int i = 1; i <= frameCounts[k]; ++i)
            expected.push_back("lastminute_darkblue" + std::to_string(k + 1) + "part" + std::to_string(i) + "_ipad.png");
        // The check parks the regions at its next tick after the fifth: its run may end early.
        if (k == 4 && shownFrames.size() < expected.size()) expected.resize(shownFrames.size());
        EXPECT_EQ(shownFrames, expected) << "region " << k + 1;
    }
}

// Every region frame of the three creams, by the names the stage's pictures carry: the colour,
// the region number, "part", the frame number. Each is loaded from the asset folder.
TEST(LastMinuteFacialFrames, EveryRegionFrameIsNamedRegionFirstAndIsInTheAssets) {
    struct CreamNames {
        sheet::Cream cream;
        const char* colour;
        std::array<int, 5> frames;
    };
    const CreamNames kNames[] = {
        {sheet::kPurpleCream, "darkblue", {7, 5, 6, 6, 5}},
        {sheet::kRedCream, "red", {6, 5, 5, 4, 4}},
        {sheet::kYellowCream, "yellow", {6, 3, 4, 5, 4}},
    };
    for (const CreamNames& c : kNames) {
        for (int k = 0; k < 5; ++k) {
            const game::ItemPattern run = sheet::kCreams[c.cream].frames[k].pattern();
            ASSERT_EQ(run.count(), c.frames[k]) << c.colour << " region " << k + 1;
            for (int i = 0; i < run.count(); ++i) {
                const std::string name = std::string("lastminute_") + c.colour + std::to_string(k + 1) + "part" +
                                         std::to_string(i + 1) + "_ipad.png";
                EXPECT_EQ(run.image(i), name);
                EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(ZV_ASSET_DIR) / name)) << name;
            }
        }
    }
}

TEST_F(LastMinuteFacial, TheMenuButtonLeavesForStorySelectionAndANewVisitStartsFresh) {
    openStage();
    p.wait(1.1);
    // The brush is taken out before leaving, so that the new visit has something it could wrongly
    // carry over.
    p.tap(kTraySlot);
    p.tap(p.centre(*s.menu));
    p.wait(0.1);
    EXPECT_EQ(h.sceneName(), "LevelScreen") << "plainly, with no fade";
    p.wait(1.1);
    p.tap(kLastMinuteButton);
    p.wait(2.5);
    ASSERT_EQ(h.sceneName(), "LastMinute_1");
    // The sprites found before belong to the scene that was left, so they must be looked up again
    // before any check.
    s = Stage::find(h);
    EXPECT_FALSE(shown(h, s.purple.brush)) << "the new stage starts with the purple bottle in the slot";
    EXPECT_EQ(s.purple.tray->getPosition(), kTraySlot);
    // The full numbers of dots and hairs show that the later steps start afresh too, not just the
    // purple one.
    EXPECT_EQ(s.goldenDots.size(), 15u);
    EXPECT_EQ(s.hairs.size(), 8u);
}

TEST_F(LastMinuteFacial, TheBackKeyWaitsASecondThenLeavesForStorySelection) {
    openStage();
    expectBackKeyWaitsThenLeaves(p, h, "LastMinute_1");
}

}  // namespace
}  // namespace lastminute_test
