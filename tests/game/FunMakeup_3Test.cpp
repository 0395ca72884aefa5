// The FunMakeup dress-up stage as a player meets it: the 3 x 3 grid, a category
// opened on the panel, its pages turned with the shared buttons, choices on the
// girl, the close button, and the two effects. Touches at design points, time on
// the virtual clock, and what is on screen afterwards.

#include "support/GameHarness.h"

#include "game/dressup/FunMakeup_3.h"
#include "game/dressup/FunMakeup_3Sheet.h"

#include <engine/Context.h>
#include <engine/Node.h>
#include <engine/Sprite.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::Vec2;
using testing_support::GameHarness;
namespace sheet = game::FunMakeup_3Sheet;

// Where the panel's parts show while a category is open.
constexpr Vec2 kPanelAt{234, 385};
constexpr Vec2 kCloseAt{234, 153};
constexpr Vec2 kNextAt{398, 405};
constexpr Vec2 kPreviousAt{67, 405};
// Where a lone thumbnail stands after a page turn. Dress and hair open 23 units lower, at y 385,
// so the opening point is kept per category in CategoryCase and this one is checked from page 2
// on.
constexpr Vec2 kSingleAt{230, 408};
// Top to bottom, in item order. A page of two items, such as {7, 8}, fills the first two points, y
// 520 and 400, and leaves the third empty.
const std::vector<Vec2> kThreeAt = {{230, 520}, {230, 400}, {230, 270}};

// One row of expectations for the paging test. The opening points cover page 1 and the page lists
// cover the thumbnails seen after each turn, with pages[k - 1] standing for page k.
struct CategoryCase {
    const char* name;
    int category;              // index in the grid
    std::vector<Vec2> opening; // where opening puts items 1, 2 ...
    std::vector<std::vector<int>> pages;  // the items each page shows
};

const CategoryCase kCases[] = {
    {"dress", sheet::kDressItems, {{230, 385}}, {{1}, {2}, {3}, {4}, {5}, {6}, {7}}},
    {"eyes", sheet::kEyeItems, kThreeAt, {{1, 2, 3}, {4, 5, 6}, {7, 8}}},
    {"eye border", sheet::kEyeBorderItems, kThreeAt, {{1, 2, 3}, {4, 5, 6}, {7, 8}}},
    {"eyelashes", sheet::kEyelashItems, kThreeAt, {{1, 2, 3}, {4, 5, 6}, {7, 8}}},
    {"eye shadow", sheet::kEyeShadowItems, kThreeAt, {{1, 2, 3}, {4, 5, 6}, {7, 8}}},
    {"glow", sheet::kGlowItems, kThreeAt, {{1, 2, 3}, {4, 5, 6}, {7, 8}}},
    {"hair", sheet::kHairItems, {{230, 385}}, {{1}, {2}, {3}, {4}, {5}, {6}}},  // never hair 7
    {"jewellery", sheet::kJewelleryItems, {{230, 408}}, {{1}, {2}, {3}, {4}, {5}, {6}}},
    {"lips", sheet::kLipItems, kThreeAt, {{1, 2, 3}, {4, 5, 6}, {7, 8}}},
};

class FunMakeup3Test : public ::testing::Test {
protected:
    GameHarness game{testing_support::HarnessOptions{.renderer = false}};

    void SetUp() override { enter(); }

    // Puts a fresh stage on the director and runs a frame before the scene name is read. The
    // ASSERT returns from this helper alone: under SetUp a failure skips the test body, but a test
    // that calls enter() itself carries on after it.
    void enter() {
        engine::director().replaceScene(game::FunMakeup_3::scene());
        game.frame();
        ASSERT_EQ(game.sceneName(), "FunMakeup_3");
    }

    // Valid only while FunMakeup_3 is the running layer. On another scene the cast gives null and
    // the dereference is undefined, so tests that have left the stage ask for the scene name
    // instead.
    game::FunMakeup_3& stage() const { return *dynamic_cast<game::FunMakeup_3*>(game.layer()); }
    // The open category's number (1 to 9; 0 before the first) and the shared page counter.
    int openCategory() const { return stage().wardrobe().openCategory() + 1; }
    int page() const { return stage().wardrobe().page(0); }

    // Items count from 1 as in the page lists, while the sheet's images count from 0: item 3 reads
    // image(2).
    static std::string item(int category, int n) { return sheet::kCategories[category].thumbnails.image(n - 1); }
    // The girl's layers come before the thumbnails: the first node with an image is the layer,
    // the last one the thumbnail.
    engine::Node* layer(const std::string& image) const { return game.findByImage(image); }
    // Gives null when no node carries the image. choose() and thumbnailsShown() dereference the
    // result unchecked, so they need an item number the sheet really has.
    engine::Node* thumbnail(const std::string& image) const {
        auto all = game.findAllByImage(image);
        return all.empty() ? nullptr : all.back();
    }
    engine::Node* node(const char* image) const { return game.findByImage(image); }

    // Compares world positions, so a node's parent doesn't matter. The 0.01 margin absorbs float
    // rounding, and a missing or off-screen node counts as not shown.
    bool shownAt(const engine::Node* n, Vec2 p) const {
        if (!n || !game.onScreen(*n)) return false;
        const Vec2 at = game.worldPosition(*n);
        return std::abs(at.x - p.x) < 0.01f && std::abs(at.y - p.y) < 0.01f;
    }
    // On screen within `tolerance` of p (an effect caught between two of its moves).
    bool near(const engine::Node* n, Vec2 p, float tolerance) const {
        if (!n || !game.onScreen(*n)) return false;
        const Vec2 at = game.worldPosition(*n);
        return std::abs(at.x - p.x) <= tolerance && std::abs(at.y - p.y) <= tolerance;
    }
    // A missing node is not parked, so an expectation that something is parked also fails when its
    // image can't be found.
    bool parked(const engine::Node* n) const { return n && game.worldPosition(*n) == game::kParked; }

    // Taps the grid button, so the grid has to be on screen: after one category is open, close()
    // comes before the next open(). The same index picks the button and the category's thumbnails.
    void open(int category) { game.tap(sheet::kButtons[category].point); }
    // Taps the thumbnail where it stands at that moment, so the page holding item n must be
    // showing first. Jewellery 3, for instance, takes two next() calls after opening.
    void choose(int category, int n) { game.tap(game.centreOf(*thumbnail(item(category, n)))); }
    void next() { game.tap(kNextAt); }
    void previous() { game.tap(kPreviousAt); }
    void close() { game.tap(kCloseAt); }

    // The thumbnails of `category` on screen, by item number.
    std::vector<int> thumbnailsShown(int category) const {
        // Filled in ascending item order, which lets the result be compared directly with a page
        // list such as {4, 5, 6}.
        std::vector<int> shown;
        for (int n = 1; n <= sheet::kCategories[category].thumbnails.count(); ++n)
            if (game.onScreen(*thumbnail(item(category, n)))) shown.push_back(n);
        return shown;
    }
};

TEST_F(FunMakeup3Test, StartsWithTheGridAndHerDefaultLook) {
    for (const auto& b : sheet::kButtons) EXPECT_TRUE(game.onScreen(*game.findByImage(b.image))) << b.image;
    for (const char* image : {"facialyoga_character_ipad.png", "facialyoga_dress7_ipad.png", "facialyoga_hair7_ipad.png",
                              "facialyoga_eye8_ipad.png", "facialyoga_eyelash8_ipad.png", "facialyoga_eyeborder8_ipad.png",
                              "facialyoga_lips8_ipad.png"})
        EXPECT_TRUE(game.onScreen(*layer(image))) << image;
    // Jewellery, shadow and glow have no default, so their layers wait parked although they
    // already carry item 1's image. The first node found is that layer, not the thumbnail.
    for (const char* image : {"facialyoga_jwelary1_ipad.png", "facialyoga_shadow1_ipad.png", "facialyoga_glow1_ipad.png",
                              "facialyoga_sideveiw_ipad.png", "facialyoga_close_ipad.png", "facial_next.png", "facial_pre.png"})
        EXPECT_TRUE(parked(layer(image))) << image << " waits parked";
    EXPECT_EQ(openCategory(), 0);
    EXPECT_EQ(page(), 1);
}

class FunMakeup3Pages : public FunMakeup3Test, public testing::WithParamInterface<CategoryCase> {};

// Walks forward from page 1 to the last page and then back. With three pages the first loop checks
// 2 and 3 and the second checks 2 and 1, so each arrow is tapped pages - 1 times.
TEST_P(FunMakeup3Pages, OpensOnItsPanelAndPagesOneWayAndBack) {
    const CategoryCase& c = GetParam();
    open(c.category);
    EXPECT_EQ(openCategory(), c.category + 1);
    EXPECT_EQ(page(), 1);
    for (const auto& b : sheet::kButtons) EXPECT_FALSE(game.onScreen(*game.findByImage(b.image))) << "the grid goes";
    EXPECT_TRUE(shownAt(node("facialyoga_sideveiw_ipad.png"), kPanelAt));
    EXPECT_TRUE(shownAt(node("facialyoga_close_ipad.png"), kCloseAt));
    EXPECT_TRUE(shownAt(node("facial_next.png"), kNextAt));
    EXPECT_TRUE(parked(node("facial_pre.png"))) << "no previous page on opening";
    for (size_t i = 0; i < c.opening.size(); ++i)
        EXPECT_TRUE(shownAt(thumbnail(item(c.category, int(i) + 1)), c.opening[i])) << "item " << i + 1;

    const int pages = int(c.pages.size());
    for (int k = 2; k <= pages; ++k) {
        next();
        EXPECT_EQ(page(), k);
        EXPECT_EQ(thumbnailsShown(c.category), c.pages[k - 1]) << "page " << k;
        // Turned pages place their items by page size, not by the category's opening points: dress
        // 1 opens at y 385, but dress 2 is expected at 408.
        const std::vector<Vec2> points = c.pages[k - 1].size() == 1 ? std::vector<Vec2>{kSingleAt} : kThreeAt;
        for (size_t i = 0; i < c.pages[k - 1].size(); ++i)
            EXPECT_TRUE(shownAt(thumbnail(item(c.category, c.pages[k - 1][i])), points[i]));
        EXPECT_TRUE(shownAt(node("facial_pre.png"), kPreviousAt));
        EXPECT_EQ(game.onScreen(*node("facial_next.png")), k < pages) << "no next page on the last one";
    }
    for (int k = pages - 1; k >= 1; --k) {
        previous();
        EXPECT_EQ(thumbnailsShown(c.category), c.pages[k - 1]) << "back on page " << k;
    }
    EXPECT_TRUE(parked(node("facial_pre.png"))) << "no previous page on page 1";
}

// GoogleTest accepts only letters, digits and underscores in a parameter's test name, so "eye
// border" becomes "eye_border".
INSTANTIATE_TEST_SUITE_P(FunMakeup3, FunMakeup3Pages, testing::ValuesIn(kCases), [](const auto& info) {
    std::string name = info.param.name;
    for (char& ch : name)
        if (ch == ' ') ch = '_';
    return name;
});

TEST_F(FunMakeup3Test, HerOwnHairIsNeverOffered) {
    open(sheet::kHairItems);
    // Six pages need five turns. Stopping at the sixth leaves item 6 showing for the choice below.
    for (int k = 1; k <= 6; ++k) {
        EXPECT_FALSE(game.onScreen(*thumbnail("facialyoga_hair7_ipad.png"))) << "page " << k;
        if (k < 6) next();
    }
    EXPECT_FALSE(game.onScreen(*node("facial_next.png")));
    choose(sheet::kHairItems, 6);
    EXPECT_TRUE(game.onScreen(*layer("facialyoga_hair6_ipad.png")));
    // Two nodes start with this image, her hair layer and the thumbnail. Choosing hair 6 gives the
    // layer another image, which leaves one.
    EXPECT_EQ(game.findAllByImage("facialyoga_hair7_ipad.png").size(), 1u) << "only the parked thumbnail shows hair 7 now";
}

TEST_F(FunMakeup3Test, AChoiceChangesOnlyItsLayerAndLayersThatStartParkedAppearAtTheirPoint) {
    open(sheet::kEyeBorderItems);
    choose(sheet::kEyeBorderItems, 1);
    // The layer is looked up by its new image. Had the choice not reached it, the first match
    // would be the thumbnail on the panel at {230, 520}, and the position check would fail.
    EXPECT_TRUE(shownAt(layer("facialyoga_eyeborder1_ipad.png"), {689, 511}));
    EXPECT_TRUE(game.onScreen(*layer("facialyoga_eye8_ipad.png"))) << "the eye colour stays";
    close();
    open(sheet::kEyeShadowItems);
    choose(sheet::kEyeShadowItems, 2);
    EXPECT_TRUE(shownAt(layer("facialyoga_shadow2_ipad.png"), {688, 512}));
    close();
    open(sheet::kJewelleryItems);
    next();
    next();
    choose(sheet::kJewelleryItems, 3);
    EXPECT_TRUE(shownAt(layer("facialyoga_jwelary3_ipad.png"), {712, 300}));
    close();
    open(sheet::kGlowItems);
    choose(sheet::kGlowItems, 1);
    // The glow layer carries glow 1 from the start, so its move from the parking place to the face
    // is what shows that the choice worked.
    EXPECT_TRUE(shownAt(layer("facialyoga_glow1_ipad.png"), {701, 487}));
}

TEST_F(FunMakeup3Test, CloseBringsTheGridBackAndLeavesThePanelBehindIt) {
    open(sheet::kGlowItems);
    next();
    close();
    EXPECT_EQ(page(), 0) << "closing sets the shared counter to 0";
    for (const auto& b : sheet::kButtons) EXPECT_TRUE(game.onScreen(*game.findByImage(b.image))) << b.image;
    EXPECT_TRUE(shownAt(node("facialyoga_sideveiw_ipad.png"), kPanelAt)) << "the panel stays";
    for (const char* image : {"facialyoga_close_ipad.png", "facial_next.png", "facial_pre.png"})
        EXPECT_TRUE(parked(node(image))) << image;
    // Goes through the whole sheet, not just glow, so a thumbnail left behind by any category
    // would be caught.
    for (int c = 0; c < sheet::kCategoryCount; ++c) EXPECT_TRUE(thumbnailsShown(c).empty()) << c;
    open(sheet::kLipItems);
    EXPECT_EQ(page(), 1) << "opening any category starts at page 1 again";
}

TEST_F(FunMakeup3Test, EyelashesFlickAndLipsGetTheirStroke) {
    // Both wands share one image and are told apart by their order in the scene, left first. The
    // pointers are taken once and stay usable because the scene isn't replaced during this test.
    engine::Node* left = game.findAllByImage("facialyoga_eyelash_1_ipad.png").at(0);
    engine::Node* right = game.findAllByImage("facialyoga_eyelash_1_ipad.png").at(1);
    open(sheet::kEyelashItems);
    choose(sheet::kEyelashItems, 2);
    EXPECT_TRUE(game.onScreen(*layer("facialyoga_eyelash2_ipad.png")));
    // The advances add up to 0.08, 0.58, 0.73 and 1.23 s after the choice. They catch the left
    // wand in flight, then parked, then the right wand out after its 0.6 s delay, then parked too.
    // Changing one step shifts all later checks.
    game.advance(0.08);
    EXPECT_TRUE(near(left, {565, 484}, 12)) << "the left wand flies in to the left eye with its first move";
    EXPECT_TRUE(parked(right));
    game.advance(0.5);
    EXPECT_TRUE(parked(left));
    game.advance(0.15);
    EXPECT_TRUE(game.onScreen(*right)) << "the right wand follows 0.6 s later";
    game.advance(0.5);
    EXPECT_TRUE(parked(right));
    close();

    engine::Node* lipstick = node("facialyoga_lips_1_ipad.png");
    open(sheet::kLipItems);
    choose(sheet::kLipItems, 1);
    EXPECT_TRUE(game.onScreen(*layer("facialyoga_lips1_ipad.png")));
    // Checked in mid-stroke, hence the wide margin of 16. By 0.98 s in all the stroke is expected
    // to be over and the lipstick parked.
    game.advance(0.28);
    EXPECT_TRUE(near(lipstick, {670, 385}, 16)) << "the lipstick comes onto her lips";
    game.advance(0.7);
    EXPECT_TRUE(parked(lipstick));
}

TEST_F(FunMakeup3Test, MenuAndBackKeyLeaveAndANewVisitStartsFresh) {
    open(sheet::kDressItems);
    choose(sheet::kDressItems, 1);
    game.tap(game::FunMakeup_2Sheet::kTopBar.menuPoint);
    game.frame();
    EXPECT_EQ(game.sceneName(), "LevelScreen");
    enter();
    // Dress 1 was chosen before leaving. If that choice had survived, the first node with dress 7
    // would be its thumbnail, which is off screen while no category is open.
    EXPECT_TRUE(game.onScreen(*layer("facialyoga_dress7_ipad.png"))) << "her default dress again";
    game.advance(1.1);
    game.back();
    game.frame();
    EXPECT_EQ(game.sceneName(), "LevelScreen");
}

}  // namespace
