// The FunMakeup facial stage played from story selection to the dress-up stage,
// as a player does it, with what the player sees checked at every step.

#include "FunMakeup_Play.h"

#include <engine/Log.h>

#include <cstdlib>

namespace funmakeup_test {
namespace {

// ZV_FACIAL_SHOTS=FOLDER draws every frame and saves a picture of each step there.
const char* shotFolder() { return std::getenv("ZV_FACIAL_SHOTS"); }

class FunMakeupFacialScenario : public ::testing::Test {
protected:
    GameHarness h{testing_support::HarnessOptions{.renderer = shotFolder() != nullptr}};
    Player p{h};
    FacialPlay play{h, p};

    void SetUp() override {
        if (shotFolder()) p.shotFolder = shotFolder();
        play.open();
        ASSERT_EQ(h.sceneName(), "FunMakeup_2");
    }

    bool shown(int row) const { return h.onScreen(*play.sprite(row)); }
    bool parked(int row) const { return play.at(row) == game::kParked; }

    // The hint jump stands over the slot, turned down, and stays there, also after the jump's
    // 5 s cycle starts again: no swing of an earlier pick-up pulls it back to the face.
    void expectHintJumpAlone() {
        ASSERT_TRUE(play.waitUntil([&] { return play.at(sheet::kArrow).x == sheet::kHintPoint.x; }, 2));
        EXPECT_EQ(play.sprite(sheet::kArrow)->getRotation(), sheet::kHintRotation);
        EXPECT_EQ(play.sprite(sheet::kArrow)->getNumberOfRunningActions(), 1u)
            << "the swing of the last pick-up still runs beside the hint jump";
        for (int i = 0; i < 10; ++i) {
            p.wait(0.7);
            EXPECT_EQ(play.at(sheet::kArrow).x, sheet::kHintPoint.x) << "the last pick-up's swing still moves the arrow";
            EXPECT_GE(play.at(sheet::kArrow).y, sheet::kHintPoint.y) << "the jump hops up from the hint point";
        }
    }
};

TEST_F(FunMakeupFacialScenario, PlaysFromTheGreenJarToTheDressUpStage) {
    // Green cream.
    ASSERT_TRUE(play.waitForProduct(sheet::kGreenJar)) << "the green jar slides into the slot";
    play.pickUp(sheet::kGreenJar);
    EXPECT_TRUE(parked(sheet::kGreenJar)) << "a picked-up product leaves the slot";
    EXPECT_TRUE(shown(sheet::kBrush)) << "the brush comes out under the finger";
    EXPECT_TRUE(h.logged("1"));
    p.wait(0.5);
    EXPECT_GT(play.at(sheet::kArrow).x, sheet::kSwing.a.x) << "the swing leaves for B at once";
    const Vec2 forehead = play.centre(sheet::kGreenRegion1);
    p.drag(play.at(sheet::kBrush), forehead - sheet::kBrushTool.tipOffset);
    EXPECT_EQ(play.sprite(sheet::kGreenRegion1)->imageFile(), sheet::kGreenRegionFiles[0]) << "a drag alone paints nothing";
    p.tap(forehead - sheet::kBrushTool.tipOffset);
    EXPECT_FALSE(play.touchOn()) << "a region hit turns touch off until the green check";
    EXPECT_EQ(play.at(sheet::kBrushTip), sheet::kTipRests[0]) << "the tip rests at the region's rest point";
    EXPECT_TRUE(play.waitForTouch());
    for (int k = 1; k < 5; ++k) {
        play.treatWith(sheet::kBrush, sheet::kBrushTool.tipOffset, play.centre(sheet::kGreenRegion1 + k));
        ASSERT_TRUE(play.waitForTouch());
    }
    EXPECT_EQ(play.sprite(sheet::kGreenRegion1 + 3)->imageFile(), sheet::kGreenFinals[3]) << "region 4 shows its final image at once";
    for (const char* line : {"2", "3", "4", "5"}) EXPECT_TRUE(h.logged(line)) << line;
    ASSERT_TRUE(play.waitUntil([&] { return play.at(sheet::kGreenLayer) == sheet::kWholeCreamPoint; }, 3))
        << "the green check lays the whole cream on";
    EXPECT_TRUE(parked(sheet::kGreenRegion1));
    p.screenshot("funmakeup-facial-1-green.png");

    // Towel: the hint jump shows alone over the slot.
    ASSERT_TRUE(play.waitForProduct(sheet::kTowelItem));
    EXPECT_TRUE(parked(sheet::kBrush)) << "the towel's starter puts the brush away";
    expectHintJumpAlone();
    play.pickUp(sheet::kTowelItem);
    EXPECT_TRUE(shown(sheet::kTowel));
    play.wipe();
    EXPECT_FALSE(play.touchOn()) << "the wipe turns touch off until the next product";
    p.wait(3.1);
    EXPECT_EQ(play.sprite(sheet::kGreenLayer)->imageFile(), sheet::kRegionFiles[0]) << "the wipe ends on a clean face";
    EXPECT_TRUE(parked(sheet::kTowel)) << "the towel parks itself after its strokes";

    // Dot cutter: ten spots.
    ASSERT_TRUE(play.waitForProduct(sheet::kDotCutterItem));
    play.pickUp(sheet::kDotCutterItem);
    EXPECT_TRUE(shown(sheet::kDotCutter));
    play.cutSpots();
    for (int i = 0; i < sheet::kSpots; ++i) EXPECT_FALSE(shown(sheet::kSpot1 + i)) << "spot " << i + 1;
    p.screenshot("funmakeup-facial-2-spots.png");

    // Blue cream, within a second of the tenth spot; then the towel again.
    ASSERT_TRUE(play.waitUntil([&] { return !parked(sheet::kBlueJar); }, 1.1)) << "the tenth spot starts the blue cream";
    EXPECT_TRUE(parked(sheet::kGreenLayer));
    EXPECT_FALSE(shown(sheet::kDotCutter));
    ASSERT_TRUE(play.waitForProduct(sheet::kBlueJar));
    play.pickUp(sheet::kBlueJar);
    play.paintCream(sheet::kBlueRegion1);
    ASSERT_TRUE(play.waitUntil([&] { return play.at(sheet::kBlueLayer) == sheet::kWholeCreamPoint; }, 2));
    ASSERT_TRUE(play.waitForProduct(sheet::kTowelItem));
    play.pickUp(sheet::kTowelItem);
    play.wipe();
    EXPECT_TRUE(parked(sheet::kDarkSpots)) << "the blue wipe takes the dark spots away";
    p.screenshot("funmakeup-facial-3-blue-wipe.png");

    // Spray: one tap, her eyes shut while the mist drifts over the face by itself.
    ASSERT_TRUE(play.waitForProduct(sheet::kSprayItem));
    play.pickUp(sheet::kSprayItem);
    EXPECT_EQ(play.sprite(sheet::kEyes)->imageFile(), sheet::kEyesShut);
    EXPECT_TRUE(parked(sheet::kEyeBorder));
    EXPECT_TRUE(shown(sheet::kMist));
    p.wait(2.5);
    p.screenshot("funmakeup-facial-4-mist.png");
    p.wait(6.6);
    EXPECT_TRUE(parked(sheet::kRedJar)) << "the red jar waits until the mist has run its path";

    // Red cream: her eyes open again.
    ASSERT_TRUE(play.waitForProduct(sheet::kRedJar));
    EXPECT_EQ(play.sprite(sheet::kEyes)->imageFile(), sheet::kEyesOpen);
    EXPECT_EQ(play.at(sheet::kEyeBorder), sheet::kEyeBorderPoint);
    play.pickUp(sheet::kRedJar);
    play.paintCream(sheet::kRedRegion1);
    ASSERT_TRUE(play.waitUntil([&] { return play.at(sheet::kRedLayer) == sheet::kWholeCreamPoint; }, 2));

    // Chips and the watch: the red cream and the chips stay 4.0 s, then slide off together.
    ASSERT_TRUE(play.waitForProduct(sheet::kChipsBowl));
    play.pickUp(sheet::kChipsBowl);
    const double laidOn = h.time();
    EXPECT_EQ(play.at(sheet::kChips), sheet::kChipsRow[0].onEye);
    EXPECT_EQ(play.at(sheet::kWatch), sheet::kWatchPoint);
    p.wait(2.0);
    EXPECT_GT(play.sprite(sheet::kWatchHand)->getRotation(), 1.0f) << "the watch hand turns";
    p.screenshot("funmakeup-facial-5-chips.png");
    play.waitUntil([&] { return h.time() >= laidOn + 3.8; }, 4);
    EXPECT_EQ(play.at(sheet::kRedLayer), sheet::kWholeCreamPoint) << "the red cream stays while the chips lie on";
    EXPECT_EQ(play.at(sheet::kChips), sheet::kChipsRow[0].onEye);
    p.wait(0.3);
    EXPECT_NE(play.at(sheet::kRedLayer), sheet::kWholeCreamPoint) << "after 4.0 s the red cream slides off";
    EXPECT_NE(play.at(sheet::kChips), sheet::kChipsRow[0].onEye);
    EXPECT_TRUE(parked(sheet::kWatch));
    EXPECT_TRUE(parked(sheet::kLightSpots)) << "the chips took the puffy spots away";

    // Eyebrow cutter: shown on the face, not under the finger.
    ASSERT_TRUE(play.waitForProduct(sheet::kEyebrowCutterItem));
    play.pickUp(sheet::kEyebrowCutterItem);
    EXPECT_EQ(play.at(sheet::kEyebrowCutter), sheet::kEyebrowCutterOnFace);
    EXPECT_TRUE(shown(sheet::kEyebrowCutter));
    play.cutBrowHairs();
    for (int i = 0; i < sheet::kBrowHairs; ++i) EXPECT_FALSE(shown(sheet::kBrow1 + i)) << "hair " << i + 1;

    // Next button: slides in, and leads through a fade to the dress-up stage.
    ASSERT_TRUE(play.waitUntil([&] { return play.at(sheet::kNext) == kSlot; }, 2.5));
    EXPECT_FALSE(shown(sheet::kEyebrowCutter));
    EXPECT_TRUE(parked(sheet::kArrow));
    p.screenshot("funmakeup-facial-6-next.png");
    p.tap(kSlot);
    p.wait(1.2);
    EXPECT_EQ(h.sceneName(), "FunMakeup_3");
}

TEST_F(FunMakeupFacialScenario, ATouchOnAProductWhileItSlidesInIsLost) {
    ASSERT_TRUE(play.waitForProduct(sheet::kGreenJar));
    play.pickUp(sheet::kGreenJar);
    play.paintCream(sheet::kGreenRegion1);
    // The towel slides in after the green check; touch comes back 1.2 s after it started.
    ASSERT_TRUE(play.waitUntil([&] { return !parked(sheet::kTowelItem); }, 4));
    p.wait(0.5);
    ASSERT_FALSE(play.touchOn());
    p.tap(play.centre(sheet::kTowelItem));
    EXPECT_FALSE(shown(sheet::kTowel)) << "the touch is lost";
    EXPECT_FALSE(parked(sheet::kTowelItem)) << "the towel goes on into the slot";
    ASSERT_TRUE(play.waitForProduct(sheet::kTowelItem));
    play.pickUp(sheet::kTowelItem);
    EXPECT_TRUE(shown(sheet::kTowel));
}

TEST_F(FunMakeupFacialScenario, TheTipLeftOverARegionPaintsItAtTheNextTouchWhereverItLands) {
    ASSERT_TRUE(play.waitForProduct(sheet::kGreenJar));
    play.pickUp(sheet::kGreenJar);
    const Vec2 cheek = play.centre(sheet::kGreenRegion1 + 2);
    p.drag(play.at(sheet::kBrush), cheek - sheet::kBrushTool.tipOffset);
    p.tap({150, 650});  // far from the face
    EXPECT_NE(play.sprite(sheet::kGreenRegion1 + 2)->imageFile(), sheet::kRegionFiles[2]);
    EXPECT_TRUE(h.logged("4"));
}

TEST_F(FunMakeupFacialScenario, MenuAndBackKeyLeaveForStorySelection) {
    p.back();
    p.frame();
    EXPECT_EQ(h.sceneName(), "LevelScreen");
    p.wait(1.2);
    p.tap(kFunMakeupButton);
    p.wait(1.5);
    ASSERT_EQ(h.sceneName(), "FunMakeup_2");
    EXPECT_TRUE(h.onScreen(*play.sprite(sheet::kSpot1))) << "a new visit starts fresh";
    p.tap(sheet::kTopBar.menuPoint);
    p.frame();
    EXPECT_EQ(h.sceneName(), "LevelScreen");
}

}  // namespace
}  // namespace funmakeup_test
