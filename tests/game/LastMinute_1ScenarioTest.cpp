// The LastMinute story played as a player plays it: the facial stage's whole
// chain by touch from the story button to the fade into the dress-up stage,
// with what the player sees checked at every step, then a choice in every
// dress-up category. The same touches are kept as the desktop host's replay of
// the whole story (tests/scenarios/lastminute_story.replay).

#include "support/SavedReplay.h"
#include "LastMinute_Play.h"

#include "game/facial/LastMinute_1.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <vector>

namespace lastminute_test {
namespace {

// Built from the source folder, so the file is found whatever the working directory. The macro
// must expand to a string literal, because the two parts are joined at compile time.
constexpr const char* kReplayFile = ZV_SOURCE_DIR "/tests/scenarios/lastminute_story.replay";

// The dress-up choices of the story: category, item number (1-based), and the pager's page turns.
struct Choice {
    // Indexes both kCategories and kButtons, so the two tables must keep the same order.
    int category;
    // Counted from 1, while thumbnails.image() counts from 0, hence the item - 1 wherever a
    // picture is looked up. For a pager it also gives the number of page turns.
    int item;
};
// One row for each of the eleven categories, played in this order. The rows shape both the touches
// and the expectations of the saved replay, so a change here means writing that file again.
constexpr Choice kChoices[] = {
    {dressSheet::kDress, 4},     {dressSheet::kEarrings, 2}, {dressSheet::kEyes, 1},
    {dressSheet::kEyeBorder, 2}, {dressSheet::kEyebrows, 13}, {dressSheet::kEyelashes, 3},
    {dressSheet::kEyeShadow, 5}, {dressSheet::kGlow, 1},     {dressSheet::kHair, 6},
    {dressSheet::kLips, 3},      {dressSheet::kJewellery, 2},
};

// More finished looks after the story's own, with a screenshot of each, so that every
// hairstyle and many items are seen worn together; the story's own choices follow again,
// so the final dump still shows its look.
struct Look {
    const char* shot;
    std::vector<Choice> choices;
};
const Look kMoreLooks[] = {
    {"look_1_ponytail", {{dressSheet::kHair, 1}, {dressSheet::kDress, 1}, {dressSheet::kEyes, 2}, {dressSheet::kEyeShadow, 3},
                         {dressSheet::kGlow, 2}, {dressSheet::kLips, 5}, {dressSheet::kEarrings, 1}, {dressSheet::kJewellery, 1}}},
    {"look_2_bun", {{dressSheet::kHair, 2}, {dressSheet::kDress, 3}, {dressSheet::kEyes, 4}, {dressSheet::kEyeBorder, 4},
                    {dressSheet::kEyelashes, 6}, {dressSheet::kEyeShadow, 7}, {dressSheet::kGlow, 3}, {dressSheet::kLips, 6}, {dressSheet::kEarrings, 4}}},
    {"look_3_waves", {{dressSheet::kHair, 3}, {dressSheet::kDress, 5}, {dressSheet::kEyes, 3}, {dressSheet::kEyebrows, 12},
                      {dressSheet::kEyeShadow, 4}, {dressSheet::kGlow, 4}, {dressSheet::kLips, 9}, {dressSheet::kJewellery, 5}}},
    {"look_4_braid", {{dressSheet::kHair, 4}, {dressSheet::kDress, 7}, {dressSheet::kEyes, 6}, {dressSheet::kEyeShadow, 1},
                      {dressSheet::kGlow, 7}, {dressSheet::kLips, 1}, {dressSheet::kEarrings, 5}}},
    {"look_5_pixie", {{dressSheet::kHair, 5}, {dressSheet::kDress, 8}, {dressSheet::kEyes, 5}, {dressSheet::kEyeBorder, 8},
                      {dressSheet::kEyeShadow, 8}, {dressSheet::kGlow, 8}, {dressSheet::kLips, 2}, {dressSheet::kJewellery, 3}}},
    {"look_6_bunches", {{dressSheet::kHair, 7}, {dressSheet::kDress, 6}, {dressSheet::kEyes, 7}, {dressSheet::kEyeShadow, 2},
                        {dressSheet::kGlow, 5}, {dressSheet::kLips, 7}, {dressSheet::kEarrings, 3}}},
    {"look_7_long", {{dressSheet::kHair, 8}, {dressSheet::kDress, 2}, {dressSheet::kEyes, 8}, {dressSheet::kEyeShadow, 6},
                     {dressSheet::kGlow, 6}, {dressSheet::kLips, 8}, {dressSheet::kEarrings, 7}, {dressSheet::kJewellery, 8}}},
    {"look_8_bob", {{dressSheet::kHair, 9}, {dressSheet::kDress, 4}, {dressSheet::kEyes, 1}, {dressSheet::kEyebrows, 11},
                    {dressSheet::kEyeShadow, 5}, {dressSheet::kGlow, 1}, {dressSheet::kLips, 3}, {dressSheet::kEarrings, 8}}},
};

// Where the layer of a chosen item stands: moved to the row's layer point, or where it always is.
Vec2 layerPointOf(int category) {
    // A row without a layer point of its own falls back to the point in kLayers that its target
    // names.
    const game::CategoryDef& row = dressSheet::kCategories[category];
    return row.layerPoint ? *row.layerPoint : dressSheet::kLayers[row.target].point;
}

// Puts the replay file together: the fixed heading, the expectations for the final dump, then the
// recorded script line by line. The result is compared as a whole, so even a changed word in the
// heading makes the saved file differ.
std::string replayText(const std::vector<std::string>& script) {
    std::ostringstream out;
    out << "# The whole LastMinute story, from launch to a finished look: splash, home, story\n"
           "# selection, the facial stage (purple cream, spray, red cream, spray, the steam,\n"
           "# golden dots, brow hairs, sky-blue cream on the red dots, yellow cream, spray) to its\n"
           "# next button, then the dress-up stage with one choice in every category.\n"
           "# Written by the LastMinute scenario test from its own touches; rerun that test with\n"
           "# ZV_UPDATE_REPLAYS=1 after changing the play. Times are seconds on the game clock.\n"
           "#\n"
           "# The final dump shows the finished look: each chosen item on its layer, at its point\n"
           "# (the girl's layers come before the thumbnails that show the same pictures).\n"
           "#expect /scene \"LastMinute_2\"\n";
    // Two expectations for each choice, x and y, make 22 lines for the eleven rows. Dress 4, for
    // example, looks up image(3) and the point of the dress layer.
    for (const Choice& c : kChoices) {
        const std::string image = dressSheet::kCategories[c.category].thumbnails.image(c.item - 1);
        const Vec2 point = layerPointOf(c.category);
        out << "#expect node(image=" << image << ")/x " << point.x << "\n"
            << "#expect node(image=" << image << ")/y " << point.y << "\n";
    }
    for (const std::string& line : script) out << line << "\n";
    return out.str();
}

void checkReplayFile(std::vector<std::string> script, double endTime) {
    using host::ReplayEventKind;
    using testing_support::Player;
    script.push_back(Player::closingLine({.time = endTime, .kind = ReplayEventKind::Screenshot, .text = "lastminute_finished.png"}));
    script.push_back(Player::closingLine({.time = endTime, .kind = ReplayEventKind::Dump, .text = "lastminute_finished.json"}));
    script.push_back(Player::closingLine({.time = endTime + 0.1, .kind = ReplayEventKind::Quit}));
    testing_support::expectSavedReplay(kReplayFile, replayText(script));
}

// ZV_FACIAL_SHOTS=FOLDER draws every frame and saves a picture of each step there.
const char* shotFolder() { return std::getenv("ZV_FACIAL_SHOTS"); }

class LastMinuteStory : public ::testing::Test {
protected:
    GameHarness h{testing_support::HarnessOptions{.renderer = shotFolder() != nullptr}};
    Player p{h};
    Stage s;
    FacialPlay play{p, h, s};

    void SetUp() override {
        if (shotFolder()) p.shotFolder = shotFolder();
        p.comment("splash, home, story selection, LastMinute");
        play.open();
        // A failed assertion in SetUp keeps the test body from running, and it stands before
        // Stage::find so that no sprites are looked up in a wrong scene.
        ASSERT_EQ(h.sceneName(), "LastMinute_1");
        // The sprites exist only once the stage runs, so this has to follow play.open().
        s = Stage::find(h);
    }

    void shot(const std::string& name) { p.screenshot("lastminute_" + name + ".png"); }
    // Gives null when the current layer is another stage, so it may be followed only while the
    // facial stage runs.
    const game::LastMinute_1* stage() const { return dynamic_cast<const game::LastMinute_1*>(h.layer()); }

    // The thumbnail of `image` on the panel, or null (a parked layer may show the same picture).
    engine::Node* onPanel(const std::string& image) const {
        for (engine::Node* n : h.findAllByImage(image))
            if (h.onScreen(*n) && h.worldPosition(*n).x > 600) return n;
        return nullptr;
    }

    // Where the thumbnail of `image` lies on the panel.
    Vec2 thumbnail(const std::string& image) const {
        if (const engine::Node* n = onPanel(image)) return h.centreOf(*n);
        ADD_FAILURE() << image << " is not on the panel";
        return {};
    }

    // Whether any sprite showing `image` lies on the screen (the three pagers share their buttons' pictures).
    bool anyOnScreen(const std::string& image) const {
        for (engine::Node* n : h.findAllByImage(image))
            if (h.onScreen(*n)) return true;
        return false;
    }

    // As `choose`, for a category opened again: a pager keeps the page it was left on, so it
    // pages on to the item, or back when the item lies behind.
    void chooseAgain(const Choice& c) {
        const game::CategoryDef& row = dressSheet::kCategories[c.category];
        const std::string image = row.thumbnails.image(c.item - 1);
        p.comment("dress-up: " + image);
        p.tap(dressSheet::kButtons[c.category].point);
        bool onwards = true;
        for (int i = 0; i < 20 && !onPanel(image); ++i) {
            onwards = onwards && anyOnScreen(dressSheet::kNextPage);
            if (!onwards && !anyOnScreen(dressSheet::kPreviousPage)) break;
            p.tap(onwards ? dressSheet::kNextPagePoint : dressSheet::kPreviousPagePoint);
        }
        p.tap(thumbnail(image));
        p.tap(dressSheet::kPanelDef.closePoint);
    }

    // Opens a category by its button, takes item `item` (turning pages for a pager), closes.
    void choose(const Choice& c) {
        const game::CategoryDef& row = dressSheet::kCategories[c.category];
        const std::string image = row.thumbnails.image(c.item - 1);
        p.comment("dress-up: " + image);
        p.tap(dressSheet::kButtons[c.category].point);
        if (row.mode == game::Presentation::Pager)
            for (int page = 1; page < c.item; ++page) p.tap(dressSheet::kNextPagePoint);
        p.tap(thumbnail(image));
        // The open category, with the choice made: "lastminute_border_ipad.png" gives "open_border".
        const std::string button = dressSheet::kButtons[c.category].image;
        shot("open_" + button.substr(button.find('_') + 1, button.rfind("_ipad") - button.find('_') - 1));
        p.tap(dressSheet::kPanelDef.closePoint);
    }
};

TEST_F(LastMinuteStory, PlaysTheFacialChainByTouchThenDressesHerUp) {
    EXPECT_TRUE(shown(h, s.menu));
    EXPECT_FALSE(p.onScreen(sheet::kTopBar.home));
    EXPECT_FALSE(p.onScreen(sheet::kTopBar.soundOn));
    EXPECT_EQ(s.purple.tray->getPosition(), kTraySlot) << "the purple bottle slid into the tray slot";
    EXPECT_EQ(s.arrow->getRotation(), 90) << "the arrow hops over the slot, pointing down";
    EXPECT_EQ(s.arrow->getPosition().x, 745);
    shot("01_start");

    p.comment("purple cream");
    play.paint(s.purple);
    EXPECT_EQ(s.arrow->getRotation(), 180) << "the pick-up swings the arrow at the face";
    shot("02_purple_cream");
    p.comment("spray off the purple cream");
    play.spray(s.purple);
    EXPECT_EQ(stage()->sprayLock(), 1) << "the wipe locks the spray: one wipe per spray step";
    p.wait(2.0);
    shot("03_purple_sprayed");
    EXPECT_FALSE(shown(h, p.sprite(fileOf(sheet::kOverlay1)))) << "the dull overlay is parked";
    p.wait(2.7 + kAfterSlideIn);

    p.comment("red cream");
    EXPECT_FALSE(shown(h, s.purple.layer));
    play.paint(s.red);
    shot("04_red_cream");
    p.comment("the red brush still follows the finger until the spray step");
    while (s.red.brush->getNumberOfRunningActions() > 0) p.frame();  // its last stroke ends
    ASSERT_TRUE(shown(h, s.red.brush));
    p.drag(at(h, s.red.brush), {200, 150}, 4);
    EXPECT_EQ(at(h, s.red.brush), Vec2(200, 150));
    p.comment("spray off the red cream");
    play.spray(s.red);
    EXPECT_FALSE(shown(h, s.red.brush));
    p.wait(4.7 + kAfterSlideIn);

    p.comment("the steam");
    EXPECT_EQ(s.hitTray->getPosition(), kTraySlot);
    p.tap(kTraySlot);
    EXPECT_TRUE(shown(h, s.hit));
    EXPECT_EQ(s.hit->getPosition(), sheet::kHitPoint);
    p.wait(3.0);
    shot("05_steam");
    p.wait(4.0);
    EXPECT_FALSE(shown(h, s.hit)) << "the steam is cut off after 7.0 s, before its 10.4 s are up";
    p.wait(kAfterSlideIn);

    p.comment("golden dots with the dot remover");
    play.remove(s.goldenDots, sheet::kDotRemoverTool.tipOffset);
    for (engine::Sprite* dot : s.redDots) EXPECT_TRUE(shown(h, dot)) << "the red dots show under the golden ones";
    shot("06_red_dots");
    p.wait(1.0 + kAfterSlideIn);
    EXPECT_TRUE(h.logged("call dotspotHide"));

    p.comment("brow hairs with the eyebrow cutter");
    play.remove(s.hairs, sheet::kCutterTool.tipOffset);
    p.wait(1.0 + kAfterSlideIn);

    p.comment("sky-blue cream on the red dots");
    play.dabRedDots();
    for (std::size_t i = 0; i < s.redDots.size(); ++i) {
        EXPECT_EQ(s.redDots[i]->imageFile(), sheet::kRedDots.swapImage) << "red dot " << i + 1;
        EXPECT_EQ(s.redDots[i]->getPosition(), pointOf(sheet::kRedDot1 + static_cast<int>(i))) << "the dot turns white where it is";
    }
    shot("07_white_dots");
    p.wait(1.0);
    EXPECT_TRUE(h.logged("test"));
    p.wait(1.0 + kAfterSlideIn);
    for (engine::Sprite* dot : s.redDots) EXPECT_FALSE(shown(h, dot)) << "the yellow step parks the dots";

    p.comment("yellow cream");
    play.paint(s.yellow);
    shot("08_yellow_cream");
    p.comment("spray off the yellow cream");
    play.spray(s.yellow);
    p.wait(4.0 + 1.0 + 0.5);
    EXPECT_TRUE(shown(h, s.next)) << "the next button slides in";
    EXPECT_NE(s.next->getPosition(), kTraySlot) << "it is still on its way from the lower right";
    p.wait(0.6);
    EXPECT_EQ(s.next->getPosition(), kTraySlot);
    EXPECT_FALSE(shown(h, s.arrow));
    shot("09_next");

    p.comment("next: fade to the dress-up stage");
    p.tap(kTraySlot);
    EXPECT_TRUE(h.engine().director().isTransitioning()) << "a fade, not a plain switch";
    p.wait(1.5);
    ASSERT_EQ(h.sceneName(), "LastMinute_2");
    shot("10_dressup");

    for (const Choice& c : kChoices) choose(c);
    p.wait(0.5);
    for (const Look& look : kMoreLooks) {
        for (const Choice& c : look.choices) chooseAgain(c);
        p.wait(0.5);
        shot(look.shot);
    }
    p.comment("the story's own look again, which the final dump shows");
    for (const Choice& c : kChoices) chooseAgain(c);
    p.wait(0.5);
    checkReplayFile(p.script(), h.time());
}

}  // namespace
}  // namespace lastminute_test
