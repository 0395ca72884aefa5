// The BabySitter facial stage's edge behaviours, played by touch on the virtual clock.

#include "BabySitterFacial_1Stage.h"

#include <engine/Layer.h>

#include <algorithm>

namespace babysitter_test {
namespace {

// Opens the stage the way a player does; the Stage's sprites are then taken.
class BabySitterFacialTest : public ::testing::Test {
protected:
    // Members are built in the order they are declared, and the player is made from the harness,
    // so the harness must stay first. The tests read sprite state and take no pictures, so no
    // renderer is asked for.
    GameHarness h{testing_support::HarnessOptions{.renderer = false}};
    Player p{h};
    // Holds plain pointers into the open stage. They are null until SetUp fills them and must not
    // be used once that scene has been left.
    Stage s;

    void SetUp() override {
        openBabySitter(p);
        ASSERT_EQ(h.sceneName(), "BabySitterFacial_1");
        // Has to run before any touch: the sprites are found by the images they show at the start,
        // and a painted region shows another one.
        s = Stage::find(p);
    }

    void paintAll(const CreamSprites& c) {
        p.tap(p.centre(c.jar));
        for (int k = 0; k < 5; ++k) paintRegion(p, s.brush, c, k);
        for (int i = 0; i < 70 && !shown(h, c.layer); ++i) p.frame();
        ASSERT_TRUE(shown(h, c.layer));
        p.wait(1.1);  // the spray step
    }
    // Paints the cream and returns on the frame its spray step begins.
    void paintUntilTheSprayStep(const CreamSprites& c) {
        p.tap(p.centre(c.jar));
        for (int k = 0; k < 4; ++k) paintRegion(p, s.brush, c, k);
        const Vec2 finger = fingerFor(p, *c.regions[4], sheet::kBrushTool);
        p.drag(at(h, s.brush), finger);
        p.tap(finger);
        for (int i = 0; i < 180 && stepOf(h) != 2; ++i) p.frame();
        ASSERT_EQ(stepOf(h), 2);
    }
    void wash(const CreamSprites& c) {
        p.tap(p.centre(kSprayBottle));
        const Vec2 onCream = p.centre(*c.layer);
        p.drag(at(h, s.spray), onCream);
        p.tap(onCream);
    }
    void removeAll(const std::string& trayItem, const game::facial::ToolRow& tool, std::vector<engine::Sprite*> targets) {
        p.tap(p.centre(trayItem));
        Vec2 finger = p.centre(trayItem);
        for (engine::Sprite* t : targets) {
            if (!shown(h, t)) continue;
            const Vec2 next = fingerFor(p, *t, tool);
            p.drag(finger, next);
            p.tap(next);
            finger = next;
        }
    }
    // Plays the chain up to the start of step `step` (3: dots, 5: blue cream, 7: chips).
    void playTo(int step) {
        paintAll(s.yellow);
        wash(s.yellow);
        p.wait(3.8);
        if (step == 3) return;
        removeAll(sheet::kDotRemoverImage, sheet::kDotRemoverTool, s.dots);
        p.wait(1.1);
        paintAll(s.green);
        wash(s.green);
        p.wait(3.8);
        if (step == 5) return;
        blueCream();
        p.wait(3.1);
    }
    void blueCream() {
        p.tap(p.centre(kBlueJar));
        const Vec2 eyes = sheet::kBlueEffectPoint;
        p.drag(at(h, s.brush), eyes);
        p.tap(eyes);
    }
    bool touchOn() const { return static_cast<const engine::Layer*>(h.layer())->isTouchEnabled(); }

    // The spray used the moment its step begins, before the hint's first jump (0.5 s in):
    // touch stays off to the end of the wash whatever the jump does, touches in the wash are
    // lost (the spray over the face, then parked where the other cream's layer lies parked),
    // the cream washes off once, and the step after it comes and stays.
    void washBeforeTheHintJump(const CreamSprites& c, int nextStep) {
        paintUntilTheSprayStep(c);
        const double stepAt = h.time();
        wash(c);
        ASSERT_LT(h.time() - stepAt, 0.5) << "the wash comes before the hint jump";
        const double washAt = h.time();
        for (double t : {0.7, 1.6, 2.5, 3.2, 3.6}) {
            p.wait(washAt + t - h.time());
            EXPECT_FALSE(touchOn()) << c.name << " wash, " << t << " s in";
            if (t >= 2.5) {
                EXPECT_EQ(c.layer->imageFile(), sheet::kCleanFaceImage) << c.name << " washed off once";
            }
            p.tap(p.centre(*c.layer));
        }
        p.wait(washAt + 3.8 - h.time());
        EXPECT_TRUE(touchOn());
        EXPECT_EQ(stepOf(h), nextStep);
        p.wait(4.0);
        EXPECT_EQ(stepOf(h), nextStep) << "no second wash sets the chain back";
    }
};

// [SECTION] tray items answer only in their own step

struct OutOfStep {
    const char* item;
    // Index into the sheet's sprite table, from which the test takes the image to look for.
    sheet::Row tray;
};
// The yellow jar is left out because it is the one item that answers in step 1.
const OutOfStep kOutOfStep[] = {
    {"spray bottle", sheet::kSprayBottle},     {"dot remover", sheet::kDotRemoverTray},
    {"green jar", sheet::kGreenJar},           {"blue jar", sheet::kBlueJar},
    {"chips bowl", sheet::kChipsBowl},         {"eyebrow remover", sheet::kBrowRemoverTray},
};

TEST_F(BabySitterFacialTest, RightAfterCreationOnlyTheYellowJarAnswers) {
    for (const OutOfStep& item : kOutOfStep) {
        const auto all = p.all(sheet::kSprites[item.tray].file);
        ASSERT_FALSE(all.empty()) << item.item;
        // A tool and its tray picture can show the same image. Stage takes the second match as the
        // tool, so the first is the one in the tray.
        p.tap(h.centreOf(*all.front()));
        EXPECT_FALSE(shown(h, s.brush)) << item.item;
        EXPECT_FALSE(shown(h, s.spray)) << item.item;
        EXPECT_FALSE(shown(h, s.dotRemover)) << item.item;
        EXPECT_FALSE(shown(h, s.browRemover)) << item.item;
        EXPECT_FALSE(shown(h, s.chips)) << item.item;
        EXPECT_FALSE(shown(h, s.blueEffect)) << item.item;
        EXPECT_EQ(stepOf(h), 1) << item.item;
    }
    // Comes last to show that the six ignored taps have not blocked the right one.
    p.tap(p.centre(kYellowJar));
    EXPECT_TRUE(shown(h, s.brush)) << "the yellow jar answers in step 1";
}

// [SECTION] painting

TEST_F(BabySitterFacialTest, APaintedRegionKeepsItsLastFrameWhenTouchedAgain) {
    p.tap(p.centre(kYellowJar));
    paintRegion(p, s.brush, s.yellow, 0);
    EXPECT_EQ(s.yellow.regions[0]->imageFile(), s.yellow.finalImages[0]);
    const Vec2 finger = fingerFor(p, *s.yellow.regions[0], sheet::kBrushTool);
    p.drag(at(h, s.brush), finger);
    p.tap(finger);
    // Read straight after the tap, with no wait: a second run would end on the same last frame,
    // and the image alone could not tell it from no run.
    EXPECT_EQ(s.yellow.regions[0]->getNumberOfRunningActions(), 0u) << "no second run of its frames";
    EXPECT_EQ(s.yellow.regions[0]->imageFile(), s.yellow.finalImages[0]);
}

// [SECTION] the wash and touch

TEST_F(BabySitterFacialTest, TheWashTakesTheDarkOverlayOffAndTouchesAreLostUntilTheNextStep) {
    paintAll(s.yellow);
    EXPECT_TRUE(shown(h, s.darkOverlay));
    wash(s.yellow);
    EXPECT_FALSE(shown(h, s.darkOverlay)) << "after the yellow wash her dark face overlay is gone";
    // The tap comes about 3.0 s after the wash, inside the 3.7 s gap. The 0.8 s waited later
    // brings the clock to about 3.8 s, when step 3 has begun.
    p.wait(3.0);
    p.tap(p.centre(sheet::kDotRemoverImage));  // still in the 3.7 s after the wash
    EXPECT_FALSE(shown(h, s.dotRemover)) << "touch stays off until the next starter";
    EXPECT_EQ(stepOf(h), 2);
    p.wait(0.8);
    EXPECT_EQ(stepOf(h), 3);
    p.tap(p.centre(sheet::kDotRemoverImage));
    EXPECT_TRUE(shown(h, s.dotRemover));
}

TEST_F(BabySitterFacialTest, ASprayUsedBeforeTheHintJumpWashesOnceAndTheChainGoesOn) {
    washBeforeTheHintJump(s.yellow, 3);
    removeAll(sheet::kDotRemoverImage, sheet::kDotRemoverTool, s.dots);
    p.wait(1.1);
    ASSERT_EQ(stepOf(h), 4);
    washBeforeTheHintJump(s.green, 5);
    p.tap(p.centre(kBlueJar));
    EXPECT_TRUE(shown(h, s.brush)) << "the blue jar answers";
    EXPECT_TRUE(shown(h, s.blueEffect));
}

// [SECTION] dots

TEST_F(BabySitterFacialTest, TheDotsComeOffInAnyOrderAndTheGreenCreamFollowsWithinASecond) {
    playTo(3);
    std::vector<engine::Sprite*> backwards(s.dots.rbegin(), s.dots.rend());
    // With dots numbered 1 to 10, reversing gives 10 to 1 and the rotation by three gives 7, 6, 5,
    // 4, 3, 2, 1, 10, 9, 8: neither forwards nor plainly backwards.
    std::rotate(backwards.begin(), backwards.begin() + 3, backwards.end());
    removeAll(sheet::kDotRemoverImage, sheet::kDotRemoverTool, backwards);
    for (engine::Sprite* dot : s.dots) EXPECT_FALSE(shown(h, dot));
    // The last dot does not change the step by itself; the change follows within the next second.
    EXPECT_EQ(stepOf(h), 3);
    p.wait(1.05);
    EXPECT_EQ(stepOf(h), 4);
    EXPECT_FALSE(shown(h, s.dotRemover));
}

// [SECTION] blue cream

TEST_F(BabySitterFacialTest, TheBlueCreamAnswersOnce) {
    playTo(5);
    ASSERT_EQ(stepOf(h), 5);
    blueCream();
    const Vec2 eyes = sheet::kBlueEffectPoint;
    ASSERT_FALSE(shown(h, s.brush));
    const double hitAt = h.time();

    // The jar is tapped again and the brush taken back to the eyes: nothing comes back.
    p.wait(1.0);
    p.tap(p.centre(kBlueJar));
    EXPECT_FALSE(shown(h, s.brush)) << "no brush that nothing would put away";
    EXPECT_FALSE(shown(h, s.blueEffect)) << "no effect that nothing would put away";
    p.drag(p.centre(kBlueJar), eyes);
    p.tap(eyes);
    EXPECT_EQ(s.eyeCircleLayer->imageFile(), sheet::kEyeCircleImage);

    // The chips step comes 3.0 s after the one hit, and only once.
    p.wait(hitAt + 2.9 - h.time());
    EXPECT_EQ(stepOf(h), 5);
    p.wait(0.2);
    EXPECT_EQ(stepOf(h), 7);
    EXPECT_FALSE(shown(h, s.eyeCircleLayer));
    p.tap(p.centre(sheet::kChipsImage));
    EXPECT_TRUE(shown(h, s.chips));
    p.wait(3.1);
    EXPECT_EQ(stepOf(h), 8) << "one chips step, then the eyebrow remover";
    p.wait(3.0);
    EXPECT_EQ(stepOf(h), 8);
}

// [SECTION] chips

TEST_F(BabySitterFacialTest, TheChipsBowlAnswersOnceSoTheNextButtonIsTheEnd) {
    playTo(7);
    ASSERT_EQ(stepOf(h), 7);
    p.tap(p.centre(sheet::kChipsImage));
    const double laidAt = h.time();
    ASSERT_TRUE(shown(h, s.chips));
    p.wait(2.8);
    p.tap(p.centre(sheet::kChipsImage));  // the chips are sliding off; the eyebrow step is near
    p.wait(laidAt + 3.1 - h.time());
    ASSERT_EQ(stepOf(h), 8);
    removeAll(sheet::kBrowRemoverImage, sheet::kBrowRemoverTool, s.browHairs);
    p.wait(2.2);
    ASSERT_EQ(s.next->getPosition(), sheet::kNextTo);
    p.wait(5.0);
    EXPECT_FALSE(shown(h, s.arrow)) << "no second eyebrow step brings the arrow back";
    EXPECT_EQ(s.next->getPosition(), sheet::kNextTo);
    EXPECT_FALSE(shown(h, s.chips));
}

// [SECTION] leaving

TEST_F(BabySitterFacialTest, TheMenuSpriteLeavesForStorySelectionWithoutAFade) {
    p.tap(p.centre(*s.menu));
    EXPECT_FALSE(h.engine().director().isTransitioning());
    // One frame is enough for the switch, as no fade has to run.
    p.frame();
    EXPECT_EQ(h.sceneName(), "LevelScreen");
}

TEST(BabySitterFacialBackKey, DoesNothingInTheFirstSecondThenGoesToStorySelection) {
    GameHarness h{testing_support::HarnessOptions{.renderer = false}};
    Player p{h};
    p.wait(0.5);
    p.tap(testing_support::kSplashPlay);
    p.wait(1.5);
    p.tap(testing_support::kHomePlay);
    p.wait(1.5);
    p.tap(kBabySitterButton);  // the stage is made now; its back key waits 1.0 s
    p.wait(0.8);
    ASSERT_EQ(h.sceneName(), "BabySitterFacial_1");
    p.back();
    p.frame();
    EXPECT_EQ(h.sceneName(), "BabySitterFacial_1");
    p.wait(0.5);
    p.back();
    p.frame();
    EXPECT_EQ(h.sceneName(), "LevelScreen");
}

TEST(BabySitterFacialVisit, ANewVisitStartsFresh) {
    GameHarness h{testing_support::HarnessOptions{.renderer = false}};
    Player p{h};
    openBabySitter(p);
    Stage s = Stage::find(p);
    p.tap(p.centre(kYellowJar));
    // Leaves the first visit with the brush out and one region painted, the two things checked
    // again on the second.
    paintRegion(p, s.brush, s.yellow, 0);
    p.tap(p.centre(*s.menu));
    p.wait(1.5);
    ASSERT_EQ(h.sceneName(), "LevelScreen");
    p.tap(kBabySitterButton);
    p.wait(1.5);
    ASSERT_EQ(h.sceneName(), "BabySitterFacial_1");
    // The pointers from the first visit belong to the scene that was left, so the sprites must be
    // looked up again.
    s = Stage::find(p);
    EXPECT_EQ(stepOf(h), 1);
    EXPECT_FALSE(shown(h, s.brush));
    EXPECT_EQ(s.yellow.regions[0]->imageFile(), sheet::kSprites[sheet::kYellowRegion1].file);
}

}  // namespace
}  // namespace babysitter_test
