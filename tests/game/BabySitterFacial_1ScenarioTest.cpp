// The BabySitter story played from launch to a finished look, as a player does
// it: the facial stage step by step by touch, with what the player sees checked
// at every step, then one choice in every dress-up category. The same touches
// are kept as the desktop host's replay of the story.

#include "support/SavedReplay.h"
#include "BabySitterFacial_1Stage.h"
#include "BabySitterFacial_2Stage.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <vector>

namespace babysitter_test {
namespace {

// The replay of this play for the desktop host, kept next to the other scenarios.
// The test rewrites it when ZV_UPDATE_REPLAYS is set; otherwise it must match.
constexpr const char* kReplayFile = ZV_SOURCE_DIR "/tests/scenarios/babysitter_story.replay";

// The finished look the replay's last dump must show: each of the girl's layers is
// found by the image it shows (her layers come before the thumbnails in the tree, so
// the first node showing an item is its layer) and must stand at its point.
std::string expectations() {
    std::ostringstream out;
    out << "#expect /scene \"BabySitterFacial_2\"\n";
    for (const FinishedLook& item : kFinishedLook) {
        out << "#expect node(image=" << item.image << ")/x " << item.point.x << "\n";
        out << "#expect node(image=" << item.image << ")/y " << item.point.y << "\n";
    }
    out << "#expect node(image=" << dress::kLayers[dress::kDefaultHairPiece].image << ")/x " << game::kParked.x << "\n";
    return out.str();
}

std::string replayText(const std::vector<std::string>& script) {
    std::ostringstream out;
    out << "# The whole BabySitter story, from launch to a finished look: splash, home, story\n"
           "# selection, the facial stage to its next button, then the dress-up stage with one\n"
           "# choice in every category. Times are seconds on the game clock since launch; points\n"
           "# are design points (origin bottom left).\n"
           "# Written by the BabySitter story scenario test from its own touches; rerun that test\n"
           "# with ZV_UPDATE_REPLAYS=1 after changing the play.\n"
        << expectations();
    for (const std::string& line : script) out << line << "\n";
    return out.str();
}

void checkReplayFile(std::vector<std::string> script, double endTime) {
    using host::ReplayEventKind;
    using testing_support::Player;
    script.push_back(Player::closingLine({.time = endTime, .kind = ReplayEventKind::Dump, .text = "babysitter_finished.json"}));
    script.push_back(Player::closingLine({.time = endTime, .kind = ReplayEventKind::Quit}));
    testing_support::expectSavedReplay(kReplayFile, replayText(script));
}

// ZV_FACIAL_SHOTS=FOLDER draws every frame and saves a picture of each step there.
const char* shotFolder() { return std::getenv("ZV_FACIAL_SHOTS"); }

class BabySitterStory : public ::testing::Test {
protected:
    GameHarness h{testing_support::HarnessOptions{.renderer = shotFolder() != nullptr}};
    Player p{h};
    Stage s;

    void SetUp() override {
        if (shotFolder()) p.shotFolder = shotFolder();
        p.comment("splash, home, story selection, BabySitter");
        openBabySitter(p);
        ASSERT_EQ(h.sceneName(), "BabySitterFacial_1");
        s = Stage::find(p);
    }

    void shot(const std::string& name) { p.screenshot("babysitter_story_" + name + ".png"); }

    // Tap the jar, paint regions 1 to 5, wait for the check to lay the whole cream on.
    void paintCream(const CreamSprites& c) {
        p.comment(c.name + " cream");
        p.tap(p.centre(c.jar));
        EXPECT_TRUE(shown(h, s.brush)) << "the brush comes out at the " << c.name << " jar";
        EXPECT_EQ(s.arrow->getPosition(), sheet::kSwing.a) << "the arrow swings towards the face";
        EXPECT_EQ(s.arrow->getRotation(), sheet::kSwing.rotation);
        for (int k = 0; k < 5; ++k) {
            const std::string untreated = c.regions[k]->imageFile();
            const Vec2 finger = fingerFor(p, *c.regions[k], sheet::kBrushTool);
            p.drag(at(h, s.brush), finger);
            EXPECT_EQ(c.regions[k]->imageFile(), untreated) << "a drag alone paints nothing";
            p.tap(finger);
            p.wait(kAfterPaint);
            if (k < 4) {
                EXPECT_EQ(c.regions[k]->imageFile(), c.finalImages[k]) << c.name << " region " << k + 1;
            }
        }
        for (int i = 0; i < 70 && !shown(h, c.layer); ++i) p.frame();
        EXPECT_TRUE(shown(h, c.layer)) << "the whole " << c.name << " cream lies on the face";
        EXPECT_EQ(c.layer->getPosition(), sheet::kCreams[0].layerPoint);
        for (engine::Sprite* r : c.regions) EXPECT_FALSE(shown(h, r));
    }

    // Tap the spray bottle, drag the spray onto the cream, lift, touch: the cream washes off.
    void wash(const CreamSprites& c, engine::Sprite* faceLayer) {
        p.comment("spray off the " + c.name + " cream");
        p.tap(p.centre(kSprayBottle));
        EXPECT_TRUE(shown(h, s.spray));
        const Vec2 onCream = p.centre(*c.layer);
        p.drag(at(h, s.spray), onCream);
        p.tap(onCream);
        EXPECT_FALSE(shown(h, faceLayer)) << "the wash takes its face layer off at once";
        p.wait(2.6);
        EXPECT_EQ(c.layer->imageFile(), sheet::kCleanFaceImage) << "the cream is washed off";
        p.wait(1.2);  // the next step starts 3.7 s after the wash
        EXPECT_FALSE(shown(h, s.spray));
    }

    // The remover's tip onto each target in turn.
    void removeWith(const std::string& trayItem, const game::facial::ToolRow& tool,
                    const std::vector<engine::Sprite*>& targets) {
        p.tap(p.centre(trayItem));
        Vec2 finger = p.centre(trayItem);
        for (engine::Sprite* t : targets) {
            if (!shown(h, t)) continue;  // taken together with an earlier one
            const Vec2 next = fingerFor(p, *t, tool);
            p.drag(finger, next);
            p.tap(next);
            finger = next;
            EXPECT_FALSE(shown(h, t));
        }
    }

    void playFacialStage();
    void playDressUpStage();
};

void BabySitterStory::playFacialStage() {
    EXPECT_TRUE(shown(h, s.menu));
    EXPECT_FALSE(p.onScreen(sheet::kTopBar.home));
    EXPECT_FALSE(p.onScreen(sheet::kTopBar.soundOn));
    EXPECT_FALSE(shown(h, s.next));
    EXPECT_TRUE(shown(h, s.darkOverlay)) << "her face starts under the dark overlay";
    EXPECT_EQ(s.dots.size(), 10u);
    EXPECT_EQ(s.arrow->getPosition().x, 205) << "the arrow hints the yellow jar, hopping above (205, 590)";
    EXPECT_GE(s.arrow->getPosition().y, 590);
    EXPECT_EQ(s.arrow->getRotation(), 0);
    EXPECT_EQ(stepOf(h), 1);
    shot("01_start");

    paintCream(s.yellow);
    shot("02_yellow_cream");
    p.wait(1.1);
    EXPECT_FALSE(shown(h, s.brush)) << "the spray step puts the brush away";
    EXPECT_EQ(stepOf(h), 2);
    wash(s.yellow, s.darkOverlay);
    shot("03_yellow_washed");
    EXPECT_EQ(stepOf(h), 3);

    p.comment("ten dots with the dot remover");
    removeWith(sheet::kDotRemoverImage, sheet::kDotRemoverTool, s.dots);
    shot("04_dots_off");
    p.wait(1.1);
    EXPECT_TRUE(h.logged("call dotspotHide"));
    EXPECT_EQ(stepOf(h), 4) << "the green cream starts within a second of the last dot";
    EXPECT_FALSE(shown(h, s.dotRemover));
    EXPECT_FALSE(shown(h, s.yellow.layer));

    paintCream(s.green);
    shot("05_green_cream");
    p.wait(1.1);
    EXPECT_EQ(stepOf(h), 2);
    wash(s.green, s.faceLayerA);
    shot("06_green_washed");
    EXPECT_EQ(stepOf(h), 5);

    p.comment("blue cream around the eyes");
    p.tap(p.centre(kBlueJar));
    EXPECT_TRUE(shown(h, s.brush));
    EXPECT_EQ(s.brush->getRotation(), sheet::kBlueBrushRotation);
    EXPECT_TRUE(shown(h, s.blueEffect));
    const Vec2 eyes = sheet::kBlueEffectPoint;
    p.drag(at(h, s.brush), eyes);
    p.tap(eyes);
    EXPECT_FALSE(shown(h, s.brush));
    EXPECT_FALSE(shown(h, s.blueEffect));
    EXPECT_EQ(s.eyeCircleLayer->imageFile(), sheet::kEyeCircleImage) << "the blue circles lie round her eyes";
    shot("07_blue_cream");
    p.wait(3.1);
    EXPECT_EQ(stepOf(h), 7);
    EXPECT_FALSE(shown(h, s.eyeCircleLayer)) << "the circles come off when the chips step starts";

    p.comment("cucumber chips");
    p.tap(p.centre(sheet::kChipsImage));
    EXPECT_TRUE(shown(h, s.chips));
    EXPECT_EQ(s.chips->getPosition(), sheet::kChipsOnEyes[0].onEye);
    shot("08_chips");
    p.wait(2.1);
    EXPECT_EQ(s.faceLayerB->getPosition(), game::kParkedFar) << "the tired look goes with the chips";
    p.wait(1.0);
    EXPECT_EQ(stepOf(h), 8);
    p.wait(2.0);
    EXPECT_FALSE(shown(h, s.chips));

    p.comment("stray brow hairs with the eyebrow remover");
    removeWith(sheet::kBrowRemoverImage, sheet::kBrowRemoverTool, s.browHairs);
    p.wait(1.1);
    EXPECT_TRUE(s.next->getNumberOfRunningActions() > 0 || shown(h, s.next)) << "the next button slides in";
    p.wait(1.0);
    EXPECT_EQ(s.next->getPosition(), sheet::kNextTo);
    EXPECT_FALSE(shown(h, s.browRemover));
    EXPECT_EQ(s.arrow->getPosition(), game::kParked);
    shot("09_next");

    p.comment("next: fade to the dress-up stage");
    p.tap(p.centre(*s.next));
    EXPECT_TRUE(h.engine().director().isTransitioning()) << "a fade, not a plain switch";
    p.wait(1.5);
    ASSERT_EQ(h.sceneName(), "BabySitterFacial_2");
}

// A category's name as its button's file has it: "babysitterfacial_glow_ipad.png" gives "glow".
std::string categoryName(int category) {
    std::string name = dress::kButtons[category].image;
    name = name.substr(name.find('_') + 1);
    return name.substr(0, name.rfind("_ipad"));
}

// More finished looks after the story's own, with a screenshot of each, so that every
// hairstyle and many items are seen worn together; the story's own choices follow again,
// so the final dump still shows its look.
struct Look {
    const char* shot;
    std::vector<Choice> choices;
};
const Look kMoreLooks[] = {
    {"look_1_curls", {{"look 1: hair 1", dress::kHairItems, 0, 1}, {"dress 1", dress::kDressItems, 0, 1}, {"earrings 1", dress::kEarringItems, 0, 1},
                      {"eyes 3", dress::kEyeItems, 0, 3}, {"eye shadow 1", dress::kEyeShadowItems, 0, 1}, {"glow 1", dress::kGlowItems, 0, 1},
                      {"lips 5", dress::kLipItems, 0, 5}}},
    {"look_2_braid", {{"look 2: hair 2", dress::kHairItems, 0, 2}, {"dress 4", dress::kDressItems, 3, 4}, {"eyes 4", dress::kEyeItems, 0, 4},
                      {"eye border 5", dress::kEyeBorderItems, 0, 5}, {"eyelashes 4", dress::kEyelashItems, 0, 4},
                      {"eye shadow 7", dress::kEyeShadowItems, 0, 7}, {"glow 3", dress::kGlowItems, 0, 3}, {"lips 8", dress::kLipItems, 0, 8},
                      {"set 3", dress::kSetItems, 2, 3}}},
    {"look_3_waves", {{"look 3: hair 4", dress::kHairItems, 0, 4}, {"dress 6", dress::kDressItems, 5, 6}, {"eyes 6", dress::kEyeItems, 0, 6},
                      {"eye border 7", dress::kEyeBorderItems, 0, 7}, {"eye shadow 5", dress::kEyeShadowItems, 0, 5}, {"glow 5", dress::kGlowItems, 0, 5},
                      {"lips 6", dress::kLipItems, 0, 6}, {"earrings 6", dress::kEarringItems, 0, 6}}},
    {"look_4_ponytail", {{"look 4: hair 5", dress::kHairItems, 0, 5}, {"dress 2", dress::kDressItems, 1, 2}, {"eyes 5", dress::kEyeItems, 0, 5},
                         {"eye shadow 2", dress::kEyeShadowItems, 0, 2}, {"glow 4", dress::kGlowItems, 0, 4}, {"lips 2", dress::kLipItems, 0, 2},
                         {"set 5", dress::kSetItems, 4, 5}}},
};

void BabySitterStory::playDressUpStage() {
    DressUp d{h, p};
    shot("10_dressup");
    for (const Choice& c : kStoryChoices) {
        p.comment(c.what);
        d.choose(c, [&] { shot("open_" + categoryName(c.category)); });
        if (c.shot) shot(c.shot);
    }
    for (const FinishedLook& item : kFinishedLook) {
        EXPECT_EQ(d.layer(item.layer)->imageFile(), item.image) << "layer " << item.layer;
        EXPECT_EQ(d.layer(item.layer)->getPosition(), item.point) << "layer " << item.layer;
    }
    p.screenshot("babysitter_finished.png");

    // A pager keeps the page it was left on: page on to the item, or back when it lies behind.
    auto chooseFromStart = [&](const Choice& c) {
        p.comment(c.what);
        d.open(c.category);
        bool onwards = true;
        for (int i = 0; i < 20 && !d.thumbnail(thumbnailOf(c.category, c.thumbnail)); ++i) {
            onwards = onwards && d.onScreen(kNextPage);
            if (!onwards && !d.onScreen(kPreviousPage)) break;
            d.tapOnScreen(onwards ? kNextPage : kPreviousPage);
        }
        d.touchThumbnail(c.category, c.thumbnail);
        p.wait(0.5);
        d.close();
        p.wait(0.3);
    };
    for (const Look& look : kMoreLooks) {
        for (const Choice& c : look.choices) chooseFromStart(c);
        shot(look.shot);
    }
    p.comment("the story's own look again, which the final dump shows");
    for (const Choice& c : kStoryChoices) chooseFromStart(c);
}

TEST_F(BabySitterStory, PlaysTheFacialStageByTouchAndDressesHerUp) {
    playFacialStage();
    if (HasFatalFailure()) return;
    playDressUpStage();
    checkReplayFile(p.script(), h.time());
}

}  // namespace
}  // namespace babysitter_test
