// The MakeOver facial stage played from story selection to the dress-up stage,
// as a player does it, with what the player sees checked at every step. The
// same touches are kept as the desktop host's replay of the stage.

#include "support/SavedReplay.h"
#include "MakeOver_1Stage.h"

#include "game/facial/MakeOver_1.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace makeover_test {
namespace {

using testing_support::GameHarness;

constexpr Vec2 kSwingA{445, 490};

// The replay of this play for the desktop host, kept next to the other scenarios.
// The test rewrites it when ZV_UPDATE_REPLAYS is set; otherwise it must match.
constexpr const char* kReplayFile = ZV_SOURCE_DIR "/tests/scenarios/makeover_facial.replay";

std::string replayText(const std::vector<std::string>& script) {
    std::ostringstream out;
    out << "# The MakeOver facial stage, played from launch to its next button.\n"
           "# Written by the MakeOver facial scenario test from its own touches; rerun that\n"
           "# test with ZV_UPDATE_REPLAYS=1 after changing the play.\n"
           "#expect /scene \"MakeOver_2\"\n";
    for (const std::string& line : script) out << line << "\n";
    return out.str();
}

void checkReplayFile(std::vector<std::string> script, double endTime) {
    using host::ReplayEventKind;
    using testing_support::Player;
    script.push_back(Player::closingLine({.time = endTime, .kind = ReplayEventKind::Dump, .text = "makeover_facial.json"}));
    script.push_back(Player::closingLine({.time = endTime, .kind = ReplayEventKind::Quit}));
    testing_support::expectSavedReplay(kReplayFile, replayText(script));
}

// ZV_FACIAL_SHOTS=FOLDER draws every frame and saves a picture of each step there.
const char* shotFolder() { return std::getenv("ZV_FACIAL_SHOTS"); }

class MakeOverFacialScenario : public ::testing::Test {
protected:
    GameHarness h{testing_support::HarnessOptions{.renderer = shotFolder() != nullptr}};
    Player p{h};
    Stage s;

    void SetUp() override {
        if (shotFolder()) p.shotFolder = shotFolder();
        p.comment("splash, home, story selection, MakeOver");
        openMakeOver(p);
        ASSERT_EQ(h.sceneName(), "MakeOver_1");
        s = Stage::find(p);
    }

    // Tap the jar, paint regions 1 to 5, wait for the check and the spray step.
    void paintCream(const CreamSprites& c) {
        p.comment(c.name + " cream");
        p.tap(p.centre(c.jar));
        EXPECT_TRUE(shown(h, s.brush)) << "the brush comes out at the " << c.name << " jar";
        EXPECT_EQ(s.arrow->getPosition(), kSwingA) << "the arrow swings towards the face";
        for (int k = 0; k < 5; ++k) {
            const Vec2 target = p.centre(*c.regions[k]);
            p.drag(at(h, s.brush), target);
            EXPECT_EQ(c.regions[k]->imageFile(), regionImage(c.name, k + 1)) << "a drag alone paints nothing";
            p.tap(target);
            p.wait(kAfterPaint);
            if (k < 4) {
                EXPECT_EQ(c.regions[k]->imageFile(), regionFrame(c.name, k + 1, 6)) << c.name << " region " << k + 1;
            }
        }
        // The fifth region's frames are cut short: the check parks all five at its next tick.
        EXPECT_TRUE(shown(h, c.layer)) << "the whole " << c.name << " cream lies on the face";
        for (engine::Sprite* r : c.regions) EXPECT_FALSE(shown(h, r));
    }

    // Tap the spray, drag the towel over the cream, touch: the cream comes off.
    void wipeCream(const CreamSprites& c, const std::string& cleanFrame) {
        p.comment("spray off the " + c.name + " cream");
        p.tap(p.centre(kSprayBottle));
        EXPECT_TRUE(shown(h, s.towel));
        const Vec2 onCream = p.centre(*c.layer);
        p.drag(at(h, s.towel), onCream);
        p.tap(onCream);
        p.wait(1.7);
        EXPECT_EQ(c.layer->imageFile(), cleanFrame) << "the cream is washed off";
        p.wait(2.1);  // the next step starts 3.7 s after the wipe
        EXPECT_FALSE(shown(h, s.towel));
    }

    // The dot cutter's or tweezers' tip onto each target in turn.
    void removeWith(const std::string& trayItem, const std::vector<engine::Sprite*>& targets) {
        p.tap(p.centre(trayItem));
        Vec2 finger = p.centre(trayItem);
        for (engine::Sprite* t : targets) {
            if (!shown(h, t)) continue;  // taken together with an earlier one
            const Vec2 next = fingerFor(p, *t);
            p.drag(finger, next);
            p.tap(next);
            finger = next;
            EXPECT_FALSE(shown(h, t));
        }
    }

    void writeScreenshot(const std::string& name) { p.screenshot("makeover_facial_" + name + ".png"); }

    // The step the stage is in, for the chain 1, 2, 3, 2, 4, 5, 6, 2, 7.
    int step() const {
        const auto* stage = dynamic_cast<const game::MakeOver_1*>(h.layer());
        return stage ? stage->stepNumber() : -1;
    }
};

TEST_F(MakeOverFacialScenario, PlaysEveryStepFromRedCreamToTheDressUpStage) {
    EXPECT_TRUE(p.onScreen(kMenuImage));
    EXPECT_FALSE(p.onScreen(sheet::kTopBar.home));
    EXPECT_FALSE(p.onScreen(sheet::kTopBar.soundOn));
    EXPECT_FALSE(shown(h, s.next));
    EXPECT_EQ(s.arrow->getPosition().x, 110) << "the arrow hints the red jar, hopping above (110, 310)";
    EXPECT_GE(s.arrow->getPosition().y, 310);
    EXPECT_EQ(s.arrow->getRotation(), 90);
    writeScreenshot("01_start");
    EXPECT_EQ(step(), 1);

    paintCream(s.red);
    writeScreenshot("02_red_cream");
    p.wait(1.1);
    EXPECT_FALSE(shown(h, s.brush)) << "the spray step puts the brush away";
    EXPECT_EQ(step(), 2);
    wipeCream(s.red, regionImage("red", 5));
    writeScreenshot("03_red_washed");
    EXPECT_FALSE(shown(h, s.red.layer));
    EXPECT_EQ(step(), 3);

    paintCream(s.green);
    writeScreenshot("04_green_cream");
    p.wait(1.1);
    EXPECT_EQ(step(), 2);
    wipeCream(s.green, regionImage("green", 5));
    EXPECT_EQ(step(), 4);
    writeScreenshot("05_green_washed");

    p.comment("spots with the dot cutter");
    removeWith(kDotCutterItem, s.spots);
    p.wait(1.1);
    EXPECT_TRUE(h.logged("call dotspotHide"));
    EXPECT_FALSE(shown(h, s.dotCutter)) << "the blue step puts the dot cutter away";
    writeScreenshot("06_spots_off");
    EXPECT_EQ(step(), 5);

    paintCream(s.blue);
    writeScreenshot("07_blue_cream");
    p.wait(1.1);

    EXPECT_EQ(step(), 6);
    p.comment("cucumber chips");
    p.tap(p.centre(kChipsBowl));
    ASSERT_EQ(s.chips.size(), 2u);
    EXPECT_EQ(s.chips[0]->getPosition(), Vec2(648, 449));
    EXPECT_EQ(s.chips[1]->getPosition(), Vec2(770, 446));
    writeScreenshot("08_chips");
    p.wait(1.1);
    EXPECT_TRUE(shown(h, s.chips[0])) << "the spray step starts while the chips are still on";
    EXPECT_EQ(step(), 2);
    p.wait(4.0);
    EXPECT_FALSE(shown(h, s.chips[0]));
    EXPECT_FALSE(shown(h, s.chips[1]));

    wipeCream(s.blue, regionImage("purple", 5));
    EXPECT_TRUE(shown(h, s.blue.layer)) << "the washed blue layer stays, showing the clean face";
    writeScreenshot("09_blue_washed");
    EXPECT_EQ(step(), 7);

    p.comment("eyebrow hairs with the tweezers");
    removeWith(kTweezersItem, s.hairs);
    for (engine::Sprite* hair : s.hairs) EXPECT_FALSE(shown(h, hair));
    p.wait(1.1);
    EXPECT_TRUE(shown(h, s.next));
    EXPECT_EQ(s.next->getPosition(), Vec2(512, 384));
    EXPECT_FALSE(shown(h, s.tweezers));
    EXPECT_FALSE(shown(h, s.arrow));
    writeScreenshot("10_next");
    EXPECT_EQ(step(), 7);

    p.comment("next: fade to the dress-up stage");
    p.tap(p.centre(*s.next));
    EXPECT_TRUE(h.engine().director().isTransitioning()) << "a fade, not a plain switch";
    p.wait(1.5);
    EXPECT_EQ(h.sceneName(), "MakeOver_2");

    checkReplayFile(p.script(), h.time());
}

}  // namespace
}  // namespace makeover_test
