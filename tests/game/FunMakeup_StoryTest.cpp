// The whole FunMakeup story by touch, from launch to a finished look: the facial
// stage to its next button, then one choice in every category of the dress-up
// stage, with a screenshot of every step. The touches are kept as the desktop
// host's replay tests/scenarios/funmakeup_story.replay, which the scenario suite
// plays again and which draws the story's screens next to the contact sheets.

#include "FunMakeup_Play.h"

#include "support/SavedReplay.h"

#include "game/dressup/FunMakeup_3Sheet.h"

#include <cstdlib>
#include <sstream>
#include <vector>

namespace funmakeup_test {
namespace {

namespace dressup = game::FunMakeup_3Sheet;

// Plays the story once from launch to the finished look through a player that records its touches,
// then turns the record into a replay text. That text is compared with the saved replay, or
// written over it when ZV_UPDATE_REPLAYS is set. One table of choices drives the touches, the
// final checks and the expected positions in the replay, so the three stay in step. The facial
// stage has to be played first, because its next button opens the dress-up stage.
constexpr const char* kReplayFile = ZV_SOURCE_DIR "/tests/scenarios/funmakeup_story.replay";

// One choice per category: which page to turn to and which item to take there.
struct Choice {
    int category;
    // Counted from 1, like the item; the category is counted from 0.
    int page;
    int item;
};
// The item must lie on the page named with it: eyes 4 is on page 2 with 5 and 6, and where a page
// holds one item both numbers are equal. The rows are played in this order, so moving one changes
// the recorded touches and the saved replay.
constexpr Choice kChoices[] = {
    {dressup::kDressItems, 3, 3},      {dressup::kEyeItems, 2, 4},   {dressup::kEyeBorderItems, 1, 2},
    {dressup::kEyelashItems, 1, 3},    {dressup::kEyeShadowItems, 2, 5}, {dressup::kGlowItems, 1, 2},
    {dressup::kHairItems, 4, 4},       {dressup::kJewelleryItems, 2, 2}, {dressup::kLipItems, 1, 1},
};

// More finished looks after the story's own, with a screenshot of each, so that every
// hairstyle and many items are seen worn together; the story's own choices follow again,
// so the final dump still shows its look. The pages are found by looking (a pager keeps
// the page it was left on), so a choice here names its item only. Her own hair (hair 7)
// is on no page of the hair panel, so no look can take it; the dress-up stage's first
// screenshot shows it.
struct Look {
    const char* shot;
    std::vector<Choice> choices;
};
const Look kMoreLooks[] = {
    {"look_1_ponytail", {{dressup::kHairItems, 0, 1}, {dressup::kDressItems, 0, 1}, {dressup::kEyeItems, 0, 2}, {dressup::kEyeShadowItems, 0, 1},
                         {dressup::kGlowItems, 0, 1}, {dressup::kLipItems, 0, 3}, {dressup::kJewelleryItems, 0, 1}}},
    {"look_2_bun", {{dressup::kHairItems, 0, 2}, {dressup::kDressItems, 0, 2}, {dressup::kEyeItems, 0, 5}, {dressup::kEyeBorderItems, 0, 4},
                    {dressup::kEyeShadowItems, 0, 3}, {dressup::kGlowItems, 0, 3}, {dressup::kLipItems, 0, 6}, {dressup::kJewelleryItems, 0, 3}}},
    {"look_3_waves", {{dressup::kHairItems, 0, 3}, {dressup::kDressItems, 0, 4}, {dressup::kEyeItems, 0, 6}, {dressup::kEyelashItems, 0, 5},
                      {dressup::kEyeShadowItems, 0, 7}, {dressup::kGlowItems, 0, 4}, {dressup::kLipItems, 0, 2}, {dressup::kJewelleryItems, 0, 4}}},
    {"look_4_curls", {{dressup::kHairItems, 0, 5}, {dressup::kDressItems, 0, 5}, {dressup::kEyeItems, 0, 1}, {dressup::kEyeShadowItems, 0, 2},
                      {dressup::kGlowItems, 0, 6}, {dressup::kLipItems, 0, 4}, {dressup::kJewelleryItems, 0, 5}}},
    {"look_5_braid", {{dressup::kHairItems, 0, 6}, {dressup::kDressItems, 0, 6}, {dressup::kEyeItems, 0, 7}, {dressup::kEyeBorderItems, 0, 6},
                      {dressup::kEyeShadowItems, 0, 6}, {dressup::kGlowItems, 0, 8}, {dressup::kLipItems, 0, 7}, {dressup::kJewelleryItems, 0, 6}}},
    {"look_6_bob", {{dressup::kHairItems, 0, 4}, {dressup::kDressItems, 0, 2}, {dressup::kEyeItems, 0, 3}, {dressup::kEyelashItems, 0, 2},
                    {dressup::kEyeShadowItems, 0, 4}, {dressup::kGlowItems, 0, 7}, {dressup::kLipItems, 0, 1}, {dressup::kJewelleryItems, 0, 5}}},
};

std::string itemImage(int category, int n) { return dressup::kCategories[category].thumbnails.image(n - 1); }

// What the finished look must show, found by image: each chosen item on its layer, at its point.
std::string expectations() {
    std::ostringstream out;
    out << "#expect /scene \"FunMakeup_3\"\n";
    for (const Choice& c : kChoices) {
        const game::CategoryDef& row = dressup::kCategories[c.category];
        // Three sources for the point, each overriding the one before: the layer's own point, the
        // category's point, then the point of the single item. A category with item points needs
        // an entry for the chosen item, since item 2 reads index 1.
        engine::Vec2 at = dressup::kLayers[row.target].point;
        if (row.layerPoint) at = *row.layerPoint;
        if (!row.itemLayerPoints.empty()) at = row.itemLayerPoints[c.item - 1];
        const std::string node = "node(image=" + itemImage(c.category, c.item) + ")";
        out << "#expect " << node << "/x " << at.x << "\n#expect " << node << "/y " << at.y << "\n";
    }
    return out.str();
}

// The saved file is compared as a whole, header included, so even a changed word in this text
// makes it out of date. The expectations come before the touches, which keep the order they were
// made in.
std::string replayText(const std::vector<std::string>& script) {
    std::ostringstream out;
    out << "# The whole FunMakeup story, from launch to a finished look: splash, home, story\n"
           "# selection, the facial stage to its next button, then the dress-up stage with one\n"
           "# choice in every category. Times are seconds on the game clock since launch; points\n"
           "# are design points (origin bottom left). Written by the FunMakeup story test from its\n"
           "# own touches; rerun that test with ZV_UPDATE_REPLAYS=1 after changing the play.\n"
           "#\n"
           "# The girl's layers come before the thumbnails, so the first node showing an item is\n"
           "# its layer, which must stand at its point.\n"
        << expectations();
    for (const std::string& line : script) out << line << "\n";
    return out.str();
}

class FunMakeupStory : public ::testing::Test {
protected:
    // A renderer is set up only when ZV_FACIAL_SHOTS is in the environment. The same steps and
    // touches run either way, so the recorded script does not depend on it.
    GameHarness h{testing_support::HarnessOptions{.renderer = std::getenv("ZV_FACIAL_SHOTS") != nullptr}};
    // The order of these members matters: the player is built on the harness, and the facial steps
    // on both.
    Player p{h};
    FacialPlay play{h, p};

    void shot(const std::string& name) { p.screenshot("funmakeup_story_" + name + ".png"); }

    game::FunMakeup_3* dressUp() const { return dynamic_cast<game::FunMakeup_3*>(h.layer()); }
    engine::Node* thumbnail(const std::string& image) const {
        auto all = h.findAllByImage(image);
        return all.empty() ? nullptr : all.back();
    }

    // The same chain as playToNextButton(), written out so that screenshots fit between the steps.
    // Results of the waits are not checked here; a step that stalls shows up in the test as the
    // wrong scene name afterwards.
    void playFacial() {
        play.waitForProduct(sheet::kGreenJar);
        shot("01_start");
        play.pickUp(sheet::kGreenJar);
        play.paintCream(sheet::kGreenRegion1);
        shot("02_green_cream");
        play.waitForProduct(sheet::kTowelItem);
        play.pickUp(sheet::kTowelItem);
        play.wipe();
        p.wait(1.5);
        shot("03_green_wipe");
        play.waitForProduct(sheet::kDotCutterItem);
        play.pickUp(sheet::kDotCutterItem);
        play.cutSpots();
        shot("04_spots_off");
        play.waitForProduct(sheet::kBlueJar);
        play.pickUp(sheet::kBlueJar);
        play.paintCream(sheet::kBlueRegion1);
        shot("05_blue_cream");
        play.waitForProduct(sheet::kTowelItem);
        play.pickUp(sheet::kTowelItem);
        play.wipe();
        play.waitForProduct(sheet::kSprayItem);
        shot("06_blue_wiped");
        play.pickUp(sheet::kSprayItem);
        p.wait(3.0);
        shot("07_mist");
        play.waitForProduct(sheet::kRedJar);
        play.pickUp(sheet::kRedJar);
        play.paintCream(sheet::kRedRegion1);
        shot("08_red_cream");
        play.waitForProduct(sheet::kChipsBowl);
        play.pickUp(sheet::kChipsBowl);
        p.wait(2.0);
        shot("09_chips_and_watch");
        play.waitForProduct(sheet::kEyebrowCutterItem);
        play.pickUp(sheet::kEyebrowCutterItem);
        shot("10_eyebrow_cutter");
        play.cutBrowHairs();
        play.waitUntil([&] { return play.at(sheet::kNext) == kSlot; }, 3);
        shot("11_next");
        // The next button rests in the tray slot, where the products lay before it. The wait that
        // follows gives the change to the dress-up stage time to finish.
        p.tap(kSlot);
        p.wait(1.5);
    }

    void playDressUp() {
        shot("12_dress_up");
        for (const Choice& c : kChoices) {
            p.tap(dressup::kButtons[c.category].point);
            for (int k = 1; k < c.page; ++k) p.tap(dressup::kNextPagePoint);
            engine::Node* thumb = thumbnail(itemImage(c.category, c.item));
            ASSERT_NE(thumb, nullptr);
            ASSERT_TRUE(h.onScreen(*thumb)) << itemImage(c.category, c.item) << " on page " << c.page;
            p.tap(p.centre(*thumb));
            p.wait(1.0);  // the lash flick and the lipstick stroke play out
            if (c.category == dressup::kHairItems) shot("13_panel");
            // The open category, with the choice made: "facialyoga_eyeborder_ipad.png" gives "open_eyeborder".
            const std::string button = dressup::kButtons[c.category].image;
            shot("open_" + button.substr(button.find('_') + 1, button.rfind("_ipad") - button.find('_') - 1));
            p.tap(dressup::kClosePoint);
        }
        p.wait(0.5);
        shot("14_finished");
    }

    // Opens a category again and pages to the item.
    void chooseAgain(const Choice& c) {
        const std::string image = itemImage(c.category, c.item);
        p.tap(dressup::kButtons[c.category].point);
        auto shown = [&] {
            engine::Node* thumb = thumbnail(image);
            return thumb && h.onScreen(*thumb);
        };
        // The opening shows the first items while the pager may still count the page it was
        // left on: page back to its start, then on to the item.
        for (int i = 0; i < 10 && !shown() && p.onScreen(dressup::kLayers[dressup::kPreviousPage].image); ++i)
            p.tap(dressup::kPreviousPagePoint);
        for (int i = 0; i < 10 && !shown() && p.onScreen(dressup::kLayers[dressup::kNextPage].image); ++i)
            p.tap(dressup::kNextPagePoint);
        ASSERT_TRUE(shown()) << image << " is on no page of its panel";
        p.tap(p.centre(*thumbnail(image)));
        p.wait(1.0);
        p.tap(dressup::kClosePoint);
    }

    void playMoreLooks() {
        for (const Look& look : kMoreLooks) {
            p.comment(std::string("another look: ") + look.shot);
            // A choice that fails leaves its panel open and the grid parked, so every later
            // choice would fail too: stop at the first.
            for (const Choice& c : look.choices) ASSERT_NO_FATAL_FAILURE(chooseAgain(c)) << look.shot;
            p.wait(0.5);
            shot(look.shot);
        }
        p.comment("the story's own look again, which the final dump shows");
        for (const Choice& c : kChoices) ASSERT_NO_FATAL_FAILURE(chooseAgain(c));
        p.wait(0.5);
    }
};

TEST_F(FunMakeupStory, PlaysFromLaunchToAFinishedLook) {
    p.comment("splash, home, story selection, FunMakeup");
    play.open();
    ASSERT_EQ(h.sceneName(), "FunMakeup_2");
    p.comment("the facial stage");
    playFacial();
    ASSERT_EQ(h.sceneName(), "FunMakeup_3");
    p.comment("the dress-up stage: one choice in every category");
    ASSERT_NO_FATAL_FAILURE(playDressUp());
    ASSERT_NO_FATAL_FAILURE(playMoreLooks());
    for (const Choice& c : kChoices) {
        engine::Node* layer = h.findByImage(itemImage(c.category, c.item));
        ASSERT_NE(layer, nullptr);
        EXPECT_TRUE(h.onScreen(*layer)) << itemImage(c.category, c.item) << " is on the girl";
    }

    std::vector<std::string> script = p.script();
    using host::ReplayEventKind;
    using testing_support::Player;
    script.push_back(Player::closingLine({.time = h.time(), .kind = ReplayEventKind::Dump, .text = "funmakeup_story.json"}));
    script.push_back(Player::closingLine({.time = h.time() + 0.1, .kind = ReplayEventKind::Quit}));
    testing_support::expectSavedReplay(kReplayFile, replayText(script));
}

}  // namespace
}  // namespace funmakeup_test
