// The BabySitter dress-up stage by touch: the list and pager presentations, the
// counters' quirks, the eye mapping, the dress and set sparkle, the close button.

#include "BabySitterFacial_2Stage.h"

#include <engine/Context.h>

namespace babysitter_test {
namespace {

using testing_support::GameHarness;

// The stage opened straight from story selection's flow: splash, home, story
// selection, then the dress-up scene itself (its facial stage is played elsewhere).
class BabySitterDressUpTest : public ::testing::Test {
protected:
    // Declaration order matters: the player is built on the harness and the dress-up helper on
    // both, so the harness must come first and is destroyed last.
    GameHarness h{testing_support::HarnessOptions{.renderer = false}};
    testing_support::Player p{h};
    DressUp d{h, p};

    void SetUp() override {
        h.goToLevelScreen();
        h.engine().director().replaceScene(game::BabySitterFacial_2::scene());
        p.wait(1.2);
        // A fatal failure here keeps the test body from running. The helpers need that, since they
        // reach sprites by child index and an unchecked cast, which only fit this stage's layer.
        ASSERT_EQ(h.sceneName(), "BabySitterFacial_2");
    }

    // True only when every category button is on the screen, so a false result may mean that just
    // one of them is missing.
    bool barShown() const {
        for (const game::CategoryButtonDef& b : dress::kButtons)
            if (!d.onScreen(b.image)) return false;
        return true;
    }
    bool onPanel(int category, int n) const { return d.thumbnail(thumbnailOf(category, n)) != nullptr; }
    // Counts by item number, not by index: thumbnailOf subtracts the pattern's first number, so
    // the range from 1 to count() fits patterns that start at 1. Copies worn by the girl are left
    // out, because the lookup takes only sprites well to the left of her body.
    int thumbnailsOnPanel(int category) const {
        int shown = 0;
        const int count = dress::kCategories[category].thumbnails.count();
        for (int n = 1; n <= count; ++n) shown += onPanel(category, n);
        return shown;
    }
    // Finds the sprite by its place in the sheet whether it is on the screen or parked, which lets
    // the helpers below ask about a hidden arrow.
    engine::Sprite* panelSprite(int layer) const { return d.layer(layer); }
    // Pager 0 is the dresses; any other number means the sets.
    bool nextShown(int pager) const { return h.onScreen(*panelSprite(pager == 0 ? dress::kDressNext : dress::kSetNext)); }
    bool previousShown(int pager) const {
        return h.onScreen(*panelSprite(pager == 0 ? dress::kDressPrevious : dress::kSetPrevious));
    }
    // Unlike tapOnScreen, this does not check that the arrow is on the screen. A touch that missed
    // shows up only in the page checks that follow it.
    void tapNext(int pager) { p.tap(h.centreOf(*panelSprite(pager == 0 ? dress::kDressNext : dress::kSetNext))); }
    void tapPrevious(int pager) {
        p.tap(h.centreOf(*panelSprite(pager == 0 ? dress::kDressPrevious : dress::kSetPrevious)));
    }
};

// [SECTION] the default look and the bar

TEST_F(BabySitterDressUpTest, StartsWithTheBarAndHerDefaultLook) {
    EXPECT_TRUE(barShown());
    for (int layer : {dress::kBody, dress::kDress, dress::kDefaultHairPiece, dress::kDefaultEyes, dress::kLips})
        EXPECT_TRUE(h.onScreen(*d.layer(layer))) << "layer " << layer;
    // The default eyes and hair piece are layers of their own, so the layers for chosen eyes and
    // hair are still off the screen here.
    for (int layer : {dress::kGlow, dress::kSet, dress::kHair, dress::kEarrings, dress::kEyeShadow, dress::kEyes,
                      dress::kEyeBorder, dress::kEyelashes, dress::kEffect, dress::kPanel})
        EXPECT_FALSE(h.onScreen(*d.layer(layer))) << "layer " << layer << " waits for its first choice";
    EXPECT_FALSE(p.onScreen(dress::kTopBar.home));
    EXPECT_FALSE(p.onScreen(dress::kTopBar.share));
    EXPECT_FALSE(p.onScreen(dress::kTopBar.soundOn));
}

// [SECTION] lists

struct ListCase {
    int category;
    int thumbnail;
    std::string image;  // what the girl shows then
    Vec2 point;
};
// The picture's number need not be the thumbnail's: among the eyes, thumbnail 1 gives eye 2 and
// thumbnail 7 gives eye 1. Earrings have a point for each item, so earring 4 uses index 3, while
// the other rows here share one point per category.
const ListCase kListCases[] = {
    {dress::kEarringItems, 4, "babysitterfacial_earing4_ipad.png", dress::kEarringLayerPoints[3]},
    {dress::kEyeItems, 1, "babysitterfacial_eye2_ipad.png", dress::kEyeLayerPoint},
    {dress::kEyeItems, 7, "babysitterfacial_eye1_ipad.png", dress::kEyeLayerPoint},
    {dress::kEyeBorderItems, 8, "babysitterfacial_eyeborder8_ipad.png", dress::kEyeBorderLayerPoint},
    {dress::kEyelashItems, 5, "babysitterfacial_eyelash5_ipad.png", dress::kEyelashLayerPoint},
    {dress::kEyeShadowItems, 2, "babysitterfacial_eyeshadow2_ipad.png", dress::kEyeShadowLayerPoint},
    {dress::kGlowItems, 6, "babysitterfacial_glow6_ipad.png", dress::kGlowLayerPoint},
    {dress::kHairItems, 5, "babysitterfacial_hair5_ipad.png", dress::kHairLayerPoint},
    {dress::kLipItems, 8, "obj_babysitterfacial_lips8_ipad.png", dress::kLayers[dress::kLips].point},
};

TEST_F(BabySitterDressUpTest, AListOpensOnThePanelAndAThumbnailDressesHer) {
    // All cases run in one visit, so each close must bring the bar back before the next open can
    // find its button. Choices from earlier cases stay on her.
    for (const ListCase& c : kListCases) {
        SCOPED_TRACE(thumbnailOf(c.category, c.thumbnail));
        d.open(c.category);
        EXPECT_FALSE(barShown()) << "the bar is parked while a category is open";
        EXPECT_TRUE(h.onScreen(*d.layer(dress::kPanel)));
        EXPECT_TRUE(h.onScreen(*d.layer(dress::kClose)));
        // A list lays out all its thumbnails at once, where a pager shows one.
        EXPECT_EQ(thumbnailsOnPanel(c.category), dress::kCategories[c.category].thumbnails.count());
        // The fatal check inside this helper ends only the helper. If the thumbnail is missing,
        // the lines below still run and report the target's old picture.
        d.touchThumbnail(c.category, c.thumbnail);
        engine::Sprite* target = d.layer(dress::kCategories[c.category].target);
        EXPECT_EQ(target->imageFile(), c.image);
        EXPECT_EQ(target->getPosition(), c.point);
        EXPECT_TRUE(h.onScreen(*target));
        d.close();
        EXPECT_TRUE(barShown());
        EXPECT_EQ(thumbnailsOnPanel(c.category), 0);
    }
}

TEST_F(BabySitterDressUpTest, TheFirstHairChoiceParksTheDefaultHairPiece) {
    d.open(dress::kHairItems);
    d.touchThumbnail(dress::kHairItems, 2);
    EXPECT_EQ(d.layer(dress::kDefaultHairPiece)->getPosition(), game::kParked);
    // A second choice without closing in between: the default piece must stay parked, not only be
    // parked by the first choice.
    d.touchThumbnail(dress::kHairItems, 4);
    EXPECT_EQ(d.layer(dress::kHair)->imageFile(), "babysitterfacial_hair4_ipad.png");
    EXPECT_EQ(d.layer(dress::kDefaultHairPiece)->getPosition(), game::kParked);
}

TEST_F(BabySitterDressUpTest, TheCloseButtonDoesNotOpenTheCategoryUnderTheFinger) {
    d.open(dress::kEyeItems);
    d.close();  // the eye shadow button comes back under the finger
    EXPECT_TRUE(barShown());
    EXPECT_FALSE(h.onScreen(*d.layer(dress::kPanel)));
    // Goes through every category, so a list opened by the same touch is caught whichever button
    // lay there.
    for (int c = 0; c < dress::kCategoryCount; ++c) EXPECT_EQ(thumbnailsOnPanel(c), 0) << "category " << c;
}

// [SECTION] pagers

TEST_F(BabySitterDressUpTest, TheDressPagerShowsNoPreviousOnPageOneAndNoNextOnPageSeven) {
    d.open(dress::kDressItems);
    EXPECT_TRUE(onPanel(dress::kDressItems, 1));
    EXPECT_TRUE(nextShown(0));
    EXPECT_FALSE(previousShown(0));
    // Page k shows dress k alone, and the counter logged after the touch is also k: the first
    // touch gives page 2. The expected text must match the stage's log line, spacing included.
    for (int k = 2; k <= dress::kDressPages; ++k) {
        tapNext(0);
        EXPECT_TRUE(onPanel(dress::kDressItems, k)) << "page " << k;
        EXPECT_EQ(thumbnailsOnPanel(dress::kDressItems), 1);
        EXPECT_TRUE(h.logged("nextvalue : " + std::to_string(k)));
    }
    EXPECT_FALSE(nextShown(0)) << "no next page after page 7";
    EXPECT_TRUE(previousShown(0));
    tapPrevious(0);
    EXPECT_TRUE(onPanel(dress::kDressItems, 6));
}

TEST_F(BabySitterDressUpTest, AReopenedDressPagerShowsDressOneWhileItsCounterKeepsItsPage) {
    d.open(dress::kDressItems);
    for (int i = 0; i < 3; ++i) tapNext(0);
    ASSERT_TRUE(onPanel(dress::kDressItems, 4));
    d.close();
    d.open(dress::kDressItems);
    EXPECT_TRUE(onPanel(dress::kDressItems, 1)) << "reopening shows dress 1";
    // The arrows follow the dress shown, not the counter: previous is hidden as on page 1 although
    // the counter stands at 4.
    EXPECT_TRUE(nextShown(0));
    EXPECT_FALSE(previousShown(0));
    EXPECT_EQ(d.stage()->wardrobe().page(dress::kDressItems), 4);
    // From counter 4 the touch leads to dress 5, not to dress 2 as the picture on the panel would
    // suggest.
    tapNext(0);
    EXPECT_TRUE(onPanel(dress::kDressItems, 5)) << "the next page touch goes on from the counter";
}

TEST_F(BabySitterDressUpTest, AReopenedSetPagerShowsThePageOfItsCounter) {
    d.open(dress::kSetItems);
    for (int i = 0; i < 3; ++i) tapNext(1);
    ASSERT_TRUE(onPanel(dress::kSetItems, 4));
    d.close();
    d.open(dress::kSetItems);
    EXPECT_TRUE(onPanel(dress::kSetItems, 4));
    EXPECT_EQ(thumbnailsOnPanel(dress::kSetItems), 1);
    // The set pager differs from the dress pager here: both picture and arrows come back for page
    // 4, which has neighbours on both sides.
    EXPECT_TRUE(nextShown(1));
    EXPECT_TRUE(previousShown(1));
}

// [SECTION] dresses, sets and the sparkle

TEST_F(BabySitterDressUpTest, DressSixSitsLowerAndEveryDressSparkles) {
    d.open(dress::kDressItems);
    for (int k = 1; k <= dress::kDressPages; ++k) {
        // The pager opens on dress 1, so the first round needs no step.
        if (k > 1) tapNext(0);
        d.touchThumbnail(dress::kDressItems, k);
        // The girl wears the very picture the thumbnail shows, so the picture alone cannot tell
        // the two sprites apart.
        EXPECT_EQ(d.layer(dress::kDress)->imageFile(), thumbnailOf(dress::kDressItems, k));
        EXPECT_EQ(d.layer(dress::kDress)->getPosition(), dress::kDressLayerPoints[k - 1]) << "dress " << k;
        EXPECT_EQ(d.layer(dress::kEffect)->getPosition(), dress::kDressSparklePoint);
        EXPECT_GT(d.layer(dress::kEffect)->getNumberOfRunningActions(), 0u) << "the sparkle plays";
    }
    // The loop compares with the sheet's own table and would follow any edit to it. This literal
    // pins dress 6, at index 5.
    EXPECT_EQ(dress::kDressLayerPoints[5], Vec2(691, 139));
}

TEST_F(BabySitterDressUpTest, ASetAppearsAtItsPointWithTheSparkleThatStaysOnItsLastFrame) {
    d.open(dress::kSetItems);
    tapNext(1);
    d.touchThumbnail(dress::kSetItems, 2);
    engine::Sprite* set = d.layer(dress::kSet);
    EXPECT_EQ(set->imageFile(), "babysitterfacial_set2_ipad.png");
    EXPECT_EQ(set->getPosition(), dress::kSetLayerPoint);
    engine::Sprite* sparkle = d.layer(dress::kEffect);
    EXPECT_EQ(sparkle->getPosition(), dress::kSetSparklePoint);
    // The wait must outlast the sparkle, or an action would still be running at the next check.
    p.wait(3.0);
    EXPECT_EQ(sparkle->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(sparkle->imageFile(), "animation_29.png") << "the effect keeps its last frame";
    EXPECT_EQ(sparkle->getPosition(), dress::kSetSparklePoint);
}

// [SECTION] every picture a choice loads

TEST_F(BabySitterDressUpTest, EveryItemOfEveryCategoryLoadsItsPicture) {
    for (int c = 0; c < dress::kCategoryCount; ++c) {
        d.open(c);
        const game::CategoryDef& row = dress::kCategories[c];
        for (int n = row.thumbnails.first; n <= row.thumbnails.last; ++n) {
            // Lists need no paging; a pager steps on before each item but the first. This counts
            // on the counters standing at page 1, which holds because the fixture is new for each
            // test and each category is opened once.
            if (row.mode == game::Presentation::Pager && n > row.thumbnails.first) tapNext(c == dress::kDressItems ? 0 : 1);
            d.touchThumbnail(c, n);
        }
        d.close();
    }
    p.wait(3.0);  // the last sparkle runs to its end
    // Reads every line the log holds, so a "not found" from opening the stage fails the test as
    // well.
    for (const engine::LogLine& line : h.engine().log().lines())
        EXPECT_EQ(line.text.find("not found"), std::string::npos) << line.text;
}

// [SECTION] leaving

TEST_F(BabySitterDressUpTest, TheMenuButtonLeavesAndANewVisitShowsTheDefaultLook) {
    // Choosing hair parks the default piece, which gives the new visit a changed look to start
    // over from.
    d.open(dress::kHairItems);
    d.touchThumbnail(dress::kHairItems, 1);
    d.close();
    p.tap(h.centreOf(*h.findByImage(dress::kTopBar.menu)));
    p.frame();
    ASSERT_EQ(h.sceneName(), "LevelScreen");
    h.engine().director().replaceScene(game::BabySitterFacial_2::scene());
    p.wait(0.1);
    // The helper keeps no sprites and looks each layer up again through the harness, so it now
    // reads the new stage.
    EXPECT_TRUE(h.onScreen(*d.layer(dress::kDefaultHairPiece)));
    EXPECT_FALSE(h.onScreen(*d.layer(dress::kHair)));
}

}  // namespace
}  // namespace babysitter_test
