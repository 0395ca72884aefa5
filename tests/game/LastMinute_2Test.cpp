// The LastMinute dress-up stage played by touch: its lists (the fifteen brows
// among them), its three pagers with their own buttons and counters, the page
// ends, a pager opened again, layers that appear with the first choice, and the
// way out.

#include "LastMinute_Play.h"

#include "game/dressup/DressupStage.h"

#include <engine/Context.h>
#include <engine/Layer.h>

namespace lastminute_test {
namespace {

using namespace dressSheet;

// Plays the dress-up stage with simulated taps and reads the outcome from the node tree: picture
// files, positions and what lies on screen. SetUp swaps the stage in straight from the level
// screen, so every test begins with a newly made stage. A test opens a category at its button's
// point, finds the thumbnails through the sheet's tables, taps one or turns a page, then compares
// the girl's layers or the page counter. An open list parks the button bar, so a list has to be
// closed before the next one is opened.
class LastMinuteDressUp : public ::testing::Test {
protected:
    GameHarness h;
    // Holds a reference to the harness, so it must stay declared after h: members are built in
    // declaration order.
    Player p{h};

    void SetUp() override {
        h.goToLevelScreen();
        h.engine().director().replaceScene(game::DressupStage::scene(game::LastMinute_2Sheet::kStage));
        p.wait(0.1);
        // A fatal failure in SetUp keeps the test body from running, so no test reads this stage's
        // layers from another scene.
        ASSERT_EQ(h.sceneName(), "LastMinute_2");
    }

    // Null when the running layer is another class; pageOf does not check for that, so call it
    // only while this stage runs.
    const game::DressupStage* stage() const { return dynamic_cast<const game::DressupStage*>(h.layer()); }
    int pageOf(int category) const { return stage()->wardrobe().page(category); }
    // Depends on the order of the layer's children: five come before the girl's layers, so layer 0
    // is child 5 and layer 3 is child 8. A child added ahead of them shifts every lookup.
    engine::Node* layerSprite(int layer) const {
        return h.layer()->getChildren().at(5 + static_cast<std::size_t>(layer)).get();  // after the top bar
    }
    // The thumbnails of a category that lie on the panel now.
    std::vector<engine::Node*> thumbnailsShown(int category) const {
        std::vector<engine::Node*> out;
        const game::ItemPattern& names = kCategories[category].thumbnails;
        // Goes through the pictures in sheet order, so for a fully shown list entry i of the
        // result is thumbnail i. The tests index by that.
        for (int i = 0; i < names.count(); ++i)
            for (engine::Node* n : h.findAllByImage(names.image(i)))
                if (h.onScreen(*n) && h.worldPosition(*n).x > 600) out.push_back(n);  // not the girl's layer
        return out;
    }
    bool buttonShown(const char* image) const {
        // Checks each node with this picture, so a parked one does not hide another that is out.
        // No match at all also gives false.
        for (engine::Node* n : h.findAllByImage(image))
            if (h.onScreen(*n)) return true;
        return false;
    }
    // The category number indexes kButtons as well as kCategories, so both tables must keep the
    // same order.
    void open(int category) { p.tap(kButtons[category].point); }
    void close() { p.tap(kPanelDef.closePoint); }
    void nextPage() { p.tap(kNextPagePoint); }
    void previousPage() { p.tap(kPreviousPagePoint); }
};

TEST_F(LastMinuteDressUp, EveryListShowsAllItsThumbnailsAtTheirPointsWithTheBarParked) {
    // The three pagers are left out because they show one thumbnail at a time; they have their own
    // test below.
    for (int c : {kEarrings, kEyes, kEyeBorder, kEyebrows, kEyelashes, kEyeShadow, kGlow, kLips}) {
        open(c);
        const game::CategoryDef& row = kCategories[c];
        const std::vector<engine::Node*> shown = thumbnailsShown(c);
        // Fatal because the loop below indexes shown up to the sheet's count.
        ASSERT_EQ(static_cast<int>(shown.size()), row.thumbnails.count()) << row.thumbnails.pattern;
        for (int i = 0; i < row.thumbnails.count(); ++i)
            EXPECT_EQ(shown[i]->getPosition(), row.points[i]) << row.thumbnails.image(i);
        for (const auto& b : kButtons) EXPECT_FALSE(buttonShown(b.image)) << "the bar is parked while a list is open";
        EXPECT_TRUE(buttonShown(kLayers[kPanel].image));
        close();
        EXPECT_TRUE(thumbnailsShown(c).empty());
        for (const auto& b : kButtons) EXPECT_TRUE(buttonShown(b.image)) << "closing brings the bar back";
    }
}

TEST_F(LastMinuteDressUp, TheBrowListShowsFifteenShapesTheLastAloneAtTheBottom) {
    open(kEyebrows);
    const std::vector<engine::Node*> brows = thumbnailsShown(kEyebrows);
    ASSERT_EQ(brows.size(), 15u);
    EXPECT_EQ(brows.back()->getPosition(), Vec2(763, 218));
    // Index 4 is the fifth brow, and the files are numbered from 1, hence eyebro5.
    p.tap(h.centreOf(*brows[4]));
    EXPECT_EQ(static_cast<engine::Sprite*>(layerSprite(kEyebrowLayer))->imageFile(), "lastminute_eyebro5.png");
    EXPECT_EQ(layerSprite(kEyebrowLayer)->getPosition(), Vec2(354, 486)) << "the brows change where they are";
}

// Each pager: the pages in turn by next, the ends, and back by previous.
struct PagerCase {
    int category;
    int pages;
};
// The page counts are written out instead of read from the sheet, so a page added there must be
// added here too.
constexpr PagerCase kPagerCases[] = {{kDress, 8}, {kHair, 9}, {kJewellery, 8}};

TEST_F(LastMinuteDressUp, EachPagerTurnsOnePageAtATimeAndStopsAtItsEnds) {
    for (const PagerCase& c : kPagerCases) {
        const game::CategoryDef& row = kCategories[c.category];
        open(c.category);
        ASSERT_EQ(thumbnailsShown(c.category).size(), 1u);
        EXPECT_EQ(thumbnailsShown(c.category)[0]->getPosition(), kPagePoint[0]);
        EXPECT_FALSE(buttonShown(kPreviousPage)) << "no previous page on page 1";
        // Pages count from 1 and pictures from 0: page 2 shows image(1), and the dress pager ends
        // on page 8 with image(7).
        for (int k = 2; k <= c.pages; ++k) {
            nextPage();
            EXPECT_EQ(pageOf(c.category), k);
            const std::vector<engine::Node*> shown = thumbnailsShown(c.category);
            ASSERT_EQ(shown.size(), 1u);
            EXPECT_EQ(static_cast<engine::Sprite*>(shown[0])->imageFile(), row.thumbnails.image(k - 1));
            EXPECT_TRUE(buttonShown(kPreviousPage));
        }
        EXPECT_FALSE(buttonShown(kNextPage)) << "no next page on the last page, " << c.pages;
        // One press fewer than there are pages: for 8 pages k runs from 7 to 1, seven presses from
        // page 8 back to page 1.
        for (int k = c.pages - 1; k >= 1; --k) previousPage();
        EXPECT_EQ(pageOf(c.category), 1);
        EXPECT_FALSE(buttonShown(kPreviousPage));
        EXPECT_TRUE(buttonShown(kNextPage));
        close();
        EXPECT_FALSE(buttonShown(kNextPage)) << "closing parks the page buttons";
    }
}

TEST_F(LastMinuteDressUp, APagerOpenedAgainShowsItsFirstItemWhileItsCounterKeepsThePage) {
    open(kHair);
    // Eight presses, from page 1 to page 9, the last hair.
    for (int k = 2; k <= 9; ++k) nextPage();
    EXPECT_TRUE(h.logged("nextvalue : 9"));
    close();
    open(kHair);
    ASSERT_EQ(thumbnailsShown(kHair).size(), 1u);
    EXPECT_EQ(static_cast<engine::Sprite*>(thumbnailsShown(kHair)[0])->imageFile(), "lastminute_hair1_ipad.png");
    EXPECT_TRUE(buttonShown(kNextPage)) << "the next-page button is out again";
    EXPECT_FALSE(buttonShown(kPreviousPage));
    EXPECT_EQ(pageOf(kHair), 9) << "the counter kept its page";
    // The press works from the counter, not from the picture on show: the first hair is displayed,
    // yet the counter goes from 9 to 1 and not from 1 to 2.
    nextPage();
    EXPECT_EQ(pageOf(kHair), 1) << "from page 9, next wraps to page 1";
    close();
    EXPECT_EQ(pageOf(kDress), 1) << "each pager has its own counter";
    open(kDress);
    nextPage();
    EXPECT_EQ(pageOf(kDress), 2) << "the first press after opening shows page 2";
    EXPECT_EQ(pageOf(kHair), 1);
}

TEST_F(LastMinuteDressUp, AChoiceMovesAParkedLayerToItsPointOthersOnlyChangeTheirPicture) {
    struct Case {
        int category;
        int layer;
        bool startsParked;
    };
    // Eyebrows are missing here because the brow test covers them; jewellery is a pager and
    // follows after the loop.
    const Case cases[] = {{kEarrings, kEarringLayer, true}, {kEyeBorder, kBorderLayer, true},
                          {kEyelashes, kLashLayer, true},   {kEyeShadow, kShadowLayer, true},
                          {kGlow, kGlowLayer, true},        {kEyes, kEyeLayer, false},
                          {kLips, kLipsLayer, false}};
    for (const Case& c : cases) {
        const game::CategoryDef& row = kCategories[c.category];
        // Has to be read before the tap below, which brings a parked layer out.
        EXPECT_EQ(h.onScreen(*layerSprite(c.layer)), !c.startsParked) << row.thumbnails.pattern;
        open(c.category);
        const std::vector<engine::Node*> shown = thumbnailsShown(c.category);
        ASSERT_GE(shown.size(), 3u);
        p.tap(h.centreOf(*shown[2]));
        auto* layer = static_cast<engine::Sprite*>(layerSprite(c.layer));
        EXPECT_EQ(layer->imageFile(), row.thumbnails.image(2));
        // A category with a layerPoint places its layer there; one without leaves the layer at its
        // own point in the sheet.
        EXPECT_EQ(layer->getPosition(), row.layerPoint ? *row.layerPoint : kLayers[c.layer].point);
        EXPECT_TRUE(h.onScreen(*layer));
        close();
    }
    open(kJewellery);
    nextPage();
    // A pager's single thumbnail lies at the first page point, so after one turn this tap picks
    // the second set.
    p.tap(kPagePoint[0]);
    EXPECT_EQ(static_cast<engine::Sprite*>(layerSprite(kSetLayer))->imageFile(), "lastminute_set2_ipad.png");
    EXPECT_EQ(layerSprite(kSetLayer)->getPosition(), Vec2(339, 203));
}

TEST_F(LastMinuteDressUp, TheMenuButtonAndTheBackKeyLeaveAndANewVisitShowsTheDefaultGirl) {
    open(kLips);
    p.tap(h.centreOf(*thumbnailsShown(kLips)[0]));
    close();
    p.wait(1.0);
    p.tap(kTopBar.menuPoint);
    p.wait(0.1);
    EXPECT_EQ(h.sceneName(), "LevelScreen");
    h.engine().director().replaceScene(game::DressupStage::scene(game::LastMinute_2Sheet::kStage));
    p.wait(0.1);
    EXPECT_EQ(static_cast<engine::Sprite*>(layerSprite(kLipsLayer))->imageFile(), kLayers[kLipsLayer].image);
    EXPECT_EQ(pageOf(kDress), 1);
    // Only about 0.1 s of the new visit has passed. The helper's first key press must fall within
    // the stage's first second, so a long wait added above would break it.
    expectBackKeyWaitsThenLeaves(p, h, "LastMinute_2");
}

}  // namespace
}  // namespace lastminute_test
