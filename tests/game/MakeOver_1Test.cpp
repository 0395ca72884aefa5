// The MakeOver facial stage's edge behaviours, played by touch on the virtual clock.

#include "MakeOver_1Stage.h"

#include <optional>

namespace makeover_test {
namespace {

using engine::Rect;

// [SECTION] painting

using MakeOverPainting = StageTest;

// The drag only moves the brush. Painting waits for the next touch, and the hit is judged by where
// the tip lies, so a tap at kEmptySpot still starts region 1.
TEST_F(MakeOverPainting, ADragAlonePaintsNothingTheNextTouchPaintsWhereTheTipWasLeft) {
    p.tap(p.centre(kRedJar));
    engine::Sprite* region = s.red.regions[0];
    p.drag(at(h, s.brush), p.centre(*region));
    p.wait(2.0);
    EXPECT_EQ(region->imageFile(), regionImage("red", 1));

    p.tap(kEmptySpot);  // far from the face: the tip still lies on region 1
    EXPECT_EQ(region->imageFile(), regionFrame("red", 1, 1)) << "the region's frames start";
    p.wait(1.3);
    EXPECT_EQ(region->imageFile(), regionFrame("red", 1, 6));
}

// An overlap point makes the count below a real test: the tip could hit two regions there, and
// still only one may start. Without an overlap the test falls back to the centre of region 1.
TEST_F(MakeOverPainting, OneTouchPaintsOneRegionAndTouchesAreLostUntilTheCheckTicks) {
    p.tap(p.centre(kRedJar));
    // A point where the brush tip meets two unpainted regions, if the pictures have one.
    std::optional<Vec2> onTwo;
    for (int a = 0; a < 5 && !onTwo; ++a)
        for (int b = a + 1; b < 5 && !onTwo; ++b) {
            // The point is the middle of the overlap, from the larger of the two minimums to the
            // smaller of the two maximums: boxes spanning x 100 to 200 and 160 to 260 share 160 to
            // 200, which gives 180.
            const Rect ra = h.worldBox(*s.red.regions[a]), rb = h.worldBox(*s.red.regions[b]);
            if (ra.intersectsRect(rb))
                onTwo = Vec2{(std::max(ra.minX(), rb.minX()) + std::min(ra.maxX(), rb.maxX())) / 2,
                             (std::max(ra.minY(), rb.minY()) + std::min(ra.maxY(), rb.maxY())) / 2};
        }
    const Vec2 target = onTwo ? *onTwo : p.centre(*s.red.regions[0]);
    p.drag(at(h, s.brush), target);
    p.tap(target);
    int painted = 0;
    // A region that was hit runs its frames as an action, so running actions, read straight after
    // the tap, tell which regions the touch started.
    for (engine::Sprite* r : s.red.regions) painted += r->getNumberOfRunningActions() > 0 ? 1 : 0;
    EXPECT_EQ(painted, 1) << "one touch began paints at most one region";

    // Touch is off until the red check's next tick: this drag and touch are lost.
    const Vec2 brushNow = at(h, s.brush);
    const Vec2 other = p.centre(*s.red.regions[4]);
    // The gesture is played step by step because the menu sprite has to be read while the finger
    // is still down: a brush drag that reaches the stage hides it only until the lift.
    p.down(brushNow);
    p.frame();
    p.move(other);
    p.frame();
    EXPECT_TRUE(shown(h, s.menu)) << "no drag reached the stage";
    p.up(other);
    p.frame();
}

TEST_F(MakeOverPainting, TappingTheJarAgainBringsTheBrushBackAndKeepsThePaint) {
    p.tap(p.centre(kRedJar));
    // paintRegion ends with a wait of 1.6 s, so touch is back on when the jar is tapped and the
    // region rests on its sixth frame.
    paintRegion(p, s.brush, s.red, 0);
    const Vec2 jar = p.centre(kRedJar);
    p.tap(jar);
    EXPECT_EQ(at(h, s.brush), jar);
    EXPECT_EQ(s.red.regions[0]->imageFile(), regionFrame("red", 1, 6));
    EXPECT_TRUE(shown(h, s.red.regions[0]));
}

TEST_F(MakeOverPainting, AfterTheRedCreamTheBrushLiesStillUntilTheSprayStepHidesIt) {
    paintAll(s.red);
    EXPECT_TRUE(shown(h, s.red.layer));
    // paintAll returns on the frame the whole cream appears, about a second before the spray step.
    // The drag below must end within that second, or a brush already hidden would prove nothing
    // about the lock.
    const Vec2 left = at(h, s.brush);
    EXPECT_TRUE(shown(h, s.brush)) << "the brush stays where its last stroke left it";
    p.drag(left, kEmptySpot, 4);
    EXPECT_EQ(at(h, s.brush), left) << "the red check locks the brush";
    p.wait(1.0);
    EXPECT_FALSE(shown(h, s.brush));
}

TEST_F(MakeOverPainting, AfterTheGreenCreamTheBrushStillFollowsTheFingerForASecond) {
    paintAll(s.red);
    p.wait(1.1);
    wipe(s.red);
    // paintAll can return while the last stroke still moves the brush. The loop after it lets the
    // stroke end, so that from then on only the finger can change the position.
    paintAll(s.green);
    while (s.brush->getNumberOfRunningActions() > 0) p.frame();  // the last stroke ends
    ASSERT_TRUE(shown(h, s.brush)) << "still before the spray step";
    p.drag(at(h, s.brush), kEmptySpot, 4);
    EXPECT_EQ(at(h, s.brush), kEmptySpot) << "the green check leaves the drag lock open";
    for (int k = 0; k < 5; ++k) EXPECT_FALSE(shown(h, s.green.regions[k]));
}

// [SECTION] wiping

using MakeOverWiping = StageTest;

TEST_F(MakeOverWiping, TouchesDuringTheWipeAreLostAndTheGreenStepFollowsAfter3_7s) {
    paintAll(s.red);
    p.wait(1.1);
    p.tap(p.centre(kSprayBottle));
    const Vec2 onCream = p.centre(*s.red.layer);
    p.drag(at(h, s.towel), onCream);
    p.tap(onCream);
    p.tap(p.centre(*s.menu));
    // The waits lie on both sides of the 3.7 s: 0.2 + 3.4 = 3.6 s still finds the washed layer,
    // and another 0.2 s makes 3.8 s, when the green step has hidden it. The frames played in
    // between must fit in the 0.1 s left before 3.7 s.
    p.wait(0.2);
    EXPECT_EQ(h.sceneName(), "MakeOver_1") << "the menu sprite is lost while touch is off";
    p.wait(3.4);
    EXPECT_EQ(s.red.layer->imageFile(), regionImage("red", 5));
    EXPECT_TRUE(shown(h, s.red.layer)) << "the washed layer stays until the green step";
    p.wait(0.2);
    EXPECT_FALSE(shown(h, s.red.layer));
    p.tap(p.centre(kGreenJar));
    EXPECT_TRUE(shown(h, s.brush)) << "the green jar answers after the wipe";
}

TEST_F(MakeOverWiping, TheTowelOffTheCreamWipesNothing) {
    paintAll(s.red);
    p.wait(1.1);
    p.tap(p.centre(kSprayBottle));
    p.drag(at(h, s.towel), kEmptySpot);
    p.tap(kEmptySpot);
    // This is longer than the 3.7 s of a wipe, so one started by mistake would have changed the
    // layer's image by now.
    p.wait(4.0);
    EXPECT_EQ(s.red.layer->imageFile(), kRedLayer);
    EXPECT_TRUE(shown(h, s.towel));
}

// [SECTION] removal tools

using MakeOverRemoval = StageTest;

TEST_F(MakeOverRemoval, TheDotCutterTakesTheSpotUnderItsTipNotUnderTheFinger) {
    paintAll(s.red);
    p.wait(1.1);
    wipe(s.red);
    paintAll(s.green);
    p.wait(1.1);
    wipe(s.green);
    p.tap(p.centre(kDotCutterItem));
    ASSERT_TRUE(shown(h, s.dotCutter));

    // The finger beside the spot, the tip on it: the spot comes off.
    engine::Sprite* first = s.spots[0];
    // fingerFor takes the offset of (43, 40) off the spot's centre: for a spot at (500, 300) the
    // finger goes to (457, 260) and the tip lands on the spot.
    const Vec2 finger = fingerFor(p, *first);
    // If the finger lay inside the box too, the spot coming off would not tell which of the two
    // points counted.
    ASSERT_FALSE(h.worldBox(*first).containsPoint(finger));
    p.drag(at(h, s.dotCutter), finger);
    EXPECT_EQ(at(h, s.dotCutter), finger);
    p.tap(finger);
    EXPECT_FALSE(shown(h, first));

    // The finger on a spot whose box the tip then misses: the spot stays.
    const Rect spotBox = h.worldBox(*s.spots[0]);  // the tip shows the spot's picture
    for (engine::Sprite* spot : s.spots) {
        if (!shown(h, spot)) continue;
        // With the finger on a spot at (500, 300) the tip is at (543, 340), and a 40 by 40 picture
        // there covers x 523 to 563. The box is tested against all spots, the removed one and this
        // one included.
        const Vec2 c = p.centre(*spot) + kCutterTipOffset;
        const Rect tipBox{c.x - spotBox.width / 2, c.y - spotBox.height / 2, spotBox.width, spotBox.height};
        bool missesAll = true;
        for (engine::Sprite* other : s.spots) missesAll = missesAll && !tipBox.intersectsRect(h.worldBox(*other));
        if (!missesAll) continue;
        p.drag(at(h, s.dotCutter), p.centre(*spot));
        p.tap(p.centre(*spot));
        EXPECT_TRUE(shown(h, spot)) << "the finger lies on the spot, the tip does not";
        return;
    }
    ADD_FAILURE() << "no spot lies clear of the tip when the finger is on it: the tip or spot pictures are too big";
}

// [SECTION] tray items outside their step

struct OutOfStepCase {
    // The generator below makes this the end of the test's name, so gtest needs it unique and made
    // of letters, digits or underscores.
    const char* name;
    const char* trayItem;
};

class MakeOverTrayOutOfStep : public StageTest, public ::testing::WithParamInterface<OutOfStepCase> {};

// The stage opens in the red step, so each listed item belongs to a later one and its tap must
// bring out no tool or chip.
TEST_P(MakeOverTrayOutOfStep, DoesNothingInTheRedStep) {
    const Vec2 hint = s.arrow->getPosition();
    p.tap(p.centre(GetParam().trayItem));
    p.wait(0.1);
    EXPECT_FALSE(shown(h, s.towel));
    EXPECT_FALSE(shown(h, s.dotCutter));
    EXPECT_FALSE(shown(h, s.tweezers));
    for (engine::Sprite* chip : s.chips) EXPECT_FALSE(shown(h, chip));
    EXPECT_EQ(s.arrow->getPosition().x, hint.x) << "the arrow keeps hinting the red jar";
    // The brush still lies on the tray, locked.
    const Vec2 brushAt = at(h, s.brush);
    p.drag(brushAt, kEmptySpot, 4);
    EXPECT_EQ(at(h, s.brush), brushAt);
}

INSTANTIATE_TEST_SUITE_P(Items, MakeOverTrayOutOfStep,
                         ::testing::Values(OutOfStepCase{"green", kGreenJar}, OutOfStepCase{"blue", kBlueJar},
                                           OutOfStepCase{"spray", kSprayBottle},
                                           OutOfStepCase{"dotCutter", kDotCutterItem},
                                           OutOfStepCase{"tweezers", kTweezersItem},
                                           OutOfStepCase{"chips", kChipsBowl}),
                         [](const auto& info) { return std::string(info.param.name); });

// [SECTION] top bar and leaving

using MakeOverTopBar = StageTest;

TEST_F(MakeOverTopBar, TheMenuSpriteHidesWhileAToolIsDraggedAndComesBackOnLift) {
    p.tap(p.centre(kRedJar));
    p.down(at(h, s.brush));
    p.frame();
    p.move(kEmptySpot);
    p.frame();
    EXPECT_FALSE(shown(h, s.menu));
    p.up(kEmptySpot);
    p.frame();
    EXPECT_TRUE(shown(h, s.menu));
}

TEST_F(MakeOverTopBar, ADragWithNoToolOutLeavesTheMenuSprite) {
    p.down(kEmptySpot);
    p.frame();
    p.move(kEmptySpot + Vec2{30, 0});
    p.frame();
    EXPECT_TRUE(shown(h, s.menu));
    p.up(kEmptySpot + Vec2{30, 0});
}

TEST_F(MakeOverTopBar, TheMenuSpriteLeadsToStorySelectionWithoutAFade) {
    p.tap(p.centre(*s.menu));
    EXPECT_EQ(h.sceneName(), "LevelScreen");
    // A fade would still be running right after the tap, with the director in transition.
    EXPECT_FALSE(h.engine().director().isTransitioning());
}

TEST_F(MakeOverTopBar, HomeAndSoundSpritesAreNeverOnScreen) {
    EXPECT_FALSE(p.onScreen(sheet::kTopBar.home));
    EXPECT_FALSE(p.onScreen(sheet::kTopBar.soundOn));
}

TEST_F(MakeOverTopBar, TheBackKeyLeadsToStorySelectionWithoutAFade) {
    p.back();
    p.frame();
    p.frame();
    EXPECT_EQ(h.sceneName(), "LevelScreen");
    EXPECT_FALSE(h.engine().director().isTransitioning());
}

}  // namespace
}  // namespace makeover_test
