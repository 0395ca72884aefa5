// The dress-up toolkit's presentations, each on a fixture stage with a tiny sheet
// of its own, played by touch: box, list, pagers with a button pair and a counter
// each (next wraps, or stays on the last page), and one pager pair and counter
// shared by every category. Each case is a list of moves and what the player sees
// after each: thumbnails and where they lie, the bar, the panel, the close and
// pager buttons, the open category's page.

#include "WardrobeFixtureStage.h"

#include "support/GameHarness.h"

#include <engine/Context.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace wardrobe_test {
namespace {

using engine::Vec2;
using game::CategoryDef;
using game::LayerDef;
using game::Presentation;

// [SECTION] the fixture's sheets

enum Layer : int { kEyes, kLips, kPanel, kClose, kNext0, kPrevious0, kNext1, kPrevious1, kLayerCount };
// These values index kButtons, the category rows of each sheet and the wardrobe itself, so all of
// them list the eyes before the lips.
enum Category : int { kEyeItems, kLipItems, kCategoryCount };

// One row per Layer value, in enum order, which the static_assert below enforces. Both pager pairs
// use the same two pictures, so the tests reach these sprites by layer number and not by picture.
constexpr LayerDef kLayers[] = {
    {.layer = kEyes,      .image = "Makeover2_eyeball1_ipad.png", .point = {800, 500}},
    {.layer = kLips,      .image = "Makeover2_lips1_ipad.png"},          // appears with the first choice
    {.layer = kPanel,     .image = "Makeover2_box_ipad.png"},
    {.layer = kClose,     .image = "Makeover2_btnhome_ipad.png"},
    {.layer = kNext0,     .image = "Makeover2_btnshare_ipad.png"},
    {.layer = kPrevious0, .image = "Makeover2_btnsoundon_ipad.png"},
    {.layer = kNext1,     .image = "Makeover2_btnshare_ipad.png"},
    {.layer = kPrevious1, .image = "Makeover2_btnsoundon_ipad.png"},
};
static_assert(game::tableInOrder(kLayers, &LayerDef::layer));

constexpr game::CategoryButtonDef kButtons[] = {
    {.image = "Makeover2_btntop_ipad.png", .point = {700, 100}},      // eyes
    {.image = "Makeover2_btnlipsstik_ipad.png", .point = {800, 100}}, // lips
};
constexpr Vec2 kLipPoint{800, 300};
constexpr game::PanelDef kPanelDef{.panel = kPanel, .close = kClose, .panelPoint = {250, 400}, .closePoint = {480, 60}};
constexpr game::PagerButtonsDef kPairs[] = {
    {.next = kNext0, .previous = kPrevious0, .nextPoint = {580, 650}, .previousPoint = {460, 650}},
    {.next = kNext1, .previous = kPrevious1, .nextPoint = {580, 520}, .previousPoint = {460, 520}},
};

constexpr Vec2 kEyePoints[] = {{150, 600}, {350, 600}, {150, 450}, {350, 450}, {150, 300}};
constexpr Vec2 kLipPoints[] = {{150, 180}, {350, 180}, {150, 100}, {350, 100}};
constexpr Vec2 kPagePoint[] = {{250, 450}};
// Twenty units below kPagePoint, so a check can tell the thumbnail of a freshly opened category
// from one reached by paging.
constexpr Vec2 kOpenPoint[] = {{250, 430}};
constexpr Vec2 kThreePoints[] = {{250, 600}, {250, 450}, {250, 300}};

constexpr game::ItemPattern kEyeImages{"Makeover2_eyeball<N>_ipad.png", 1, 5};
constexpr game::ItemPattern kLipImages{"Makeover2_lips<N>_ipad.png", 1, 4};

// For the presentations that show the whole category at once, with one point per thumbnail.
// Without a layerPoint the target layer keeps the place it has, as the eyes do; the lips have no
// point in kLayers and get theirs here.
constexpr CategoryDef fixed(Presentation mode, game::ItemPattern images, std::span<const Vec2> points, int target,
                            std::optional<Vec2> layerPoint = std::nullopt) {
    return {.mode = mode, .thumbnails = images, .thumbnailScale = 0.5f, .points = points, .target = target,
            .layerPoint = layerPoint};
}
// Takes its points from the pager instead: one set for a page reached with the buttons and one for
// the page shown on opening.
constexpr CategoryDef paged(game::PagerDef pager, game::ItemPattern images, int target,
                            std::optional<Vec2> layerPoint = std::nullopt) {
    return {.mode = Presentation::Pager, .thumbnails = images, .thumbnailScale = 0.5f, .pager = pager,
            .target = target, .layerPoint = layerPoint};
}

// The same rows as kListRows except for the mode, so differences between those two cases come from
// the presentation and the sheet's panel.
constexpr CategoryDef kBoxRows[] = {fixed(Presentation::Box, kEyeImages, kEyePoints, kEyes),
                                    fixed(Presentation::Box, kLipImages, kLipPoints, kLips, kLipPoint)};
constexpr CategoryDef kListRows[] = {fixed(Presentation::List, kEyeImages, kEyePoints, kEyes),
                                     fixed(Presentation::List, kLipImages, kLipPoints, kLips, kLipPoint)};
// A pair and a counter each; only the eyes log their page.
constexpr CategoryDef kOwnPagerRows[] = {
    paged({.pages = 5, .pagePoints = kPagePoint, .openPoints = kOpenPoint, .buttons = 0, .counter = 0,
           .logsPage = true}, kEyeImages, kEyes),
    paged({.pages = 4, .pagePoints = kPagePoint, .openPoints = kOpenPoint, .buttons = 1, .counter = 1},
          kLipImages, kLips, kLipPoint)};
// One pair and one counter for both; three eyes to a page.
constexpr CategoryDef kSharedPagerRows[] = {
    paged({.pages = 2, .itemsPerPage = 3, .pagePoints = kThreePoints, .openPoints = kThreePoints}, kEyeImages, kEyes),
    paged({.pages = 4, .pagePoints = kPagePoint, .openPoints = kOpenPoint}, kLipImages, kLips, kLipPoint)};

// The stage keeps a reference to its sheet, so the sheets live at namespace scope, where they
// outlast the stages built from them.
const FixtureSheet kBox{.layers = kLayers, .wardrobe = {.categories = kBoxRows, .buttons = kButtons}};
const FixtureSheet kList{.layers = kLayers,
                         .wardrobe = {.categories = kListRows, .buttons = kButtons, .panel = kPanelDef,
                                      .menuParksPanel = true}};
const FixtureSheet kWrappingPagers{
    .layers = kLayers,
    .wardrobe = {.categories = kOwnPagerRows, .buttons = kButtons, .panel = kPanelDef, .pagerButtons = kPairs,
                 .counters = 2, .paging = {.nextWraps = true}, .menuParksPanel = true}};
// Differs from kWrappingPagers in what next does on the last page and in testing the close button
// after the pagers.
const FixtureSheet kStayingPagers{
    .layers = kLayers,
    .wardrobe = {.categories = kOwnPagerRows, .buttons = kButtons, .panel = kPanelDef, .pagerButtons = kPairs,
                 .counters = 2, .paging = {.nextWraps = false}, .menuParksPanel = true},
    .closeBeforePagers = false};
// Only pair 0 is handed over. The sprites of pair 1 still exist as layers, and expectSeen checks
// that they stay off the screen. Five eyes at three to a page make two pages, of three and two.
const FixtureSheet kSharedPager{
    .layers = kLayers,
    .wardrobe = {.categories = kSharedPagerRows, .buttons = kButtons, .panel = kPanelDef,
                 .pagerButtons = std::span(kPairs).first(1), .counters = 1,
                 .paging = {.nextWraps = true, .resetOnOpen = true, .zeroOnClose = true},
                 .closeKeepsPanel = true, .pagePlacesPanel = true}};

// [SECTION] moves and what the player sees

enum class Act { Open, Close, Next, Previous, Choose };

struct Shown {
    int category;
    int item;  // 1-based
    Vec2 at;
};
struct Chosen {
    int layer;
    const char* image;
    Vec2 at;
};
// The defaults describe the closed menu: the bar in place and nothing else out. A move without a
// `seen` therefore still checks something, namely that the thumbnails, panel and buttons have been
// put away.
struct Seen {
    std::vector<Shown> thumbnails{};         // every thumbnail on screen, in category and item order
    bool bar = true;
    bool panel = false;
    bool close = false;
    std::vector<int> pagerLayers{};          // the pager buttons on screen
    int page = 0;                            // the open category's counter (0: not checked)
    std::optional<Chosen> chosen{};
    const char* logLine = nullptr;
};
// `times` repeats the tap, and only the state after the last one is checked: four taps on next
// take the eyes from page 1 to page 5.
struct Move {
    Act act;
    int which = 0;   // category (Open, Choose) or pair (Next, Previous)
    int item = 0;    // Choose: 1-based
    int times = 1;
    Seen seen{};
};
struct Case {
    const char* name;
    const FixtureSheet* sheet;
    std::vector<Move> moves;
};

// `first` is the item at the first point: with the first two of kThreePoints and 4, the result is
// eyes 4 and 5, the short second page.
std::vector<Shown> eyesAt(std::span<const Vec2> points, int first = 1) {
    std::vector<Shown> shown;
    for (std::size_t i = 0; i < points.size(); ++i) shown.push_back({kEyeItems, first + static_cast<int>(i), points[i]});
    return shown;
}
std::vector<Shown> lipsAt(std::span<const Vec2> points) {
    std::vector<Shown> shown;
    for (std::size_t i = 0; i < points.size(); ++i) shown.push_back({kLipItems, 1 + static_cast<int>(i), points[i]});
    return shown;
}

// What an open panel category shows: the bar parked, the panel and close button out.
Seen onPanel(std::vector<Shown> thumbnails, std::vector<int> pagerLayers = {}, int page = 0) {
    return {.thumbnails = std::move(thumbnails), .bar = false, .panel = true, .close = true,
            .pagerLayers = std::move(pagerLayers), .page = page};
}
Shown eye(int item, Vec2 at) { return {kEyeItems, item, at}; }
Shown lip(int item, Vec2 at) { return {kLipItems, item, at}; }

// Both own-pager sheets: the eyes opened, paged to their last page, closed and opened again.
const std::vector<Move> kEyesToTheirLastPageAndBack = {
    {.act = Act::Open, .which = kEyeItems, .seen = onPanel({eye(1, kOpenPoint[0])}, {kNext0}, 1)},
    {.act = Act::Next, .which = 0, .times = 4, .seen = onPanel({eye(5, kPagePoint[0])}, {kPrevious0}, 5)},
    {.act = Act::Close, .seen = {.page = 5}},
    {.act = Act::Open, .which = kEyeItems, .seen = onPanel({eye(1, kOpenPoint[0])}, {kNext0}, 5)},
};

// `first` is a copy, so a shared list can serve two cases unchanged. kEyesToTheirLastPageAndBack
// ends with the counter at 5 while eye 1 is shown, and the next tap then tells the sheets apart:
// wrapping goes to page 1, staying shows eye 5 with the counter still at 5.
std::vector<Move> then(std::vector<Move> first, const std::vector<Move>& more) {
    first.insert(first.end(), more.begin(), more.end());
    return first;
}

// Has to stand above kCases, which copies it while being initialised; objects in one source file
// are initialised from top to bottom.
const Chosen kSecondLips{kLips, "Makeover2_lips2_ipad.png", kLipPoint};

// The moves of a case build on each other: each starts from the state the one before left,
// beginning with the closed menu. Reordering or dropping one changes what the rest should show.
const Case kCases[] = {
    {"BoxSwitchesCategoriesWithTheBarInPlace", &kBox, {
        {.act = Act::Open, .which = kEyeItems, .seen = {.thumbnails = eyesAt(kEyePoints)}},
        {.act = Act::Open, .which = kLipItems, .seen = {.thumbnails = lipsAt(kLipPoints)}},
        {.act = Act::Choose, .which = kLipItems, .item = 2,
         .seen = {.thumbnails = lipsAt(kLipPoints), .chosen = kSecondLips}},
    }},
    {"ListParksTheBarShowsThePanelAndClosesBack", &kList, {
        {.act = Act::Open, .which = kEyeItems, .seen = onPanel(eyesAt(kEyePoints))},
        {.act = Act::Choose, .which = kEyeItems, .item = 3, .seen = [] {
             Seen seen = onPanel(eyesAt(kEyePoints));
             seen.chosen = Chosen{kEyes, "Makeover2_eyeball3_ipad.png", {800, 500}};  // the layer stays
             return seen;
         }()},
        {.act = Act::Close},
        {.act = Act::Open, .which = kLipItems, .seen = onPanel(lipsAt(kLipPoints))},
    }},
    {"OwnPagersWrapFromTheLastPageAndKeepTheirCountersOverAClose", &kWrappingPagers, then({
        {.act = Act::Open, .which = kEyeItems, .seen = onPanel({eye(1, kOpenPoint[0])}, {kNext0}, 1)},
        {.act = Act::Next, .which = 0, .seen = [] {
             // Only the eyes' row sets logsPage, so a page line is expected here and not in the
             // lips' moves.
             Seen seen = onPanel({eye(2, kPagePoint[0])}, {kNext0, kPrevious0}, 2);
             seen.logLine = "nextvalue : 2";
             return seen;
         }()},
        {.act = Act::Previous, .which = 0, .seen = onPanel({eye(1, kPagePoint[0])}, {kNext0}, 1)},
    }, then(kEyesToTheirLastPageAndBack, {
        {.act = Act::Next, .which = 0, .seen = onPanel({eye(1, kPagePoint[0])}, {kNext0}, 1)},
        {.act = Act::Close},
        {.act = Act::Open, .which = kLipItems, .seen = onPanel({lip(1, kOpenPoint[0])}, {kNext1}, 1)},
        {.act = Act::Next, .which = 1, .seen = onPanel({lip(2, kPagePoint[0])}, {kNext1, kPrevious1}, 2)},
        {.act = Act::Choose, .which = kLipItems, .item = 2, .seen = [] {
             Seen seen = onPanel({lip(2, kPagePoint[0])}, {kNext1, kPrevious1});
             seen.chosen = kSecondLips;
             return seen;
         }()},
    }))},
    {"OwnPagersThatStayOnTheLastPage", &kStayingPagers, then(kEyesToTheirLastPageAndBack, {
        {.act = Act::Next, .which = 0, .seen = onPanel({eye(5, kPagePoint[0])}, {kPrevious0}, 5)},
    })},
    {"OneSharedPagerOpensAtPageOneClosesToZeroAndLeavesThePanel", &kSharedPager, {
        {.act = Act::Open, .which = kEyeItems, .seen = onPanel(eyesAt(kThreePoints), {kNext0}, 1)},
        {.act = Act::Next, .which = 0, .seen = onPanel(eyesAt(std::span(kThreePoints).first(2), 4), {kPrevious0}, 2)},
        {.act = Act::Previous, .which = 0, .seen = onPanel(eyesAt(kThreePoints), {kNext0}, 1)},
        {.act = Act::Close, .seen = {.panel = true}},
        {.act = Act::Open, .which = kLipItems, .seen = onPanel({lip(1, kOpenPoint[0])}, {kNext0}, 1)},
        {.act = Act::Next, .which = 0, .seen = onPanel({lip(2, kPagePoint[0])}, {kNext0, kPrevious0}, 2)},
    }},
};

// googletest finds this by argument-dependent lookup, so it has to stay in Case's namespace;
// without it a failing case would be printed as raw bytes.
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

// [SECTION] playing the moves

class WardrobePresentation : public ::testing::TestWithParam<Case> {
protected:
    testing_support::GameHarness h{testing_support::HarnessOptions{.renderer = false}};
    WardrobeFixtureStage* stage = nullptr;

    void SetUp() override {
        auto scene = WardrobeFixtureStage::scene(*GetParam().sheet);
        // The pointer is taken before the scene is handed over and stays valid, since moving the
        // scene's unique_ptr does not move the stage. The cast relies on init() having returned
        // true, which makes the stage the scene's first child.
        stage = static_cast<WardrobeFixtureStage*>(scene->getChildren().front().get());
        engine::director().replaceScene(std::move(scene));
        // The new scene takes over at the next frame; without this one the checks and taps would
        // meet the old scene.
        h.frame();
    }
    bool shown(const engine::Node* n) const { return h.onScreen(*n); }
    engine::Node* button(int category) const { return h.findByImage(kButtons[category].image); }

    void play(const Move& m) {
        // The point is worked out anew for each tap, so it follows a sprite that the tap before
        // has moved.
        for (int i = 0; i < m.times; ++i) h.tap(tapPoint(m));
    }
    // Reads the place from the live sprites rather than from the tables, so a tap lands where the
    // player would see the target. `which` means a category for Open and Choose and a pair for
    // Next and Previous; Close does not use it.
    Vec2 tapPoint(const Move& m) const {
        switch (m.act) {
            case Act::Open: return h.centreOf(*button(m.which));
            case Act::Close: return h.centreOf(*stage->layerSprite(kClose));
            case Act::Next: return h.centreOf(*stage->layerSprite(kPairs[m.which].next));
            case Act::Previous: return h.centreOf(*stage->layerSprite(kPairs[m.which].previous));
            // Items count from 1 in the moves and from 0 in the set, so a Choose must give its
            // item: the default 0 would ask for sprite -1.
            case Act::Choose: return h.centreOf(*stage->wardrobe()[m.which].thumbnails().sprite(m.item - 1));
        }
        return {};
    }
    // Checks every thumbnail and wardrobe button, not just those the move names, so a leftover one
    // fails too. The thumbnails become text such as "0/1 at 150,600" for the first eye, which
    // makes a mismatch readable.
    void expectSeen(const Seen& seen) {
        std::vector<std::string> expected, actual;
        for (const Shown& s : seen.thumbnails)
            expected.push_back(std::to_string(s.category) + "/" + std::to_string(s.item) + " at " +
                               std::to_string(int(s.at.x)) + "," + std::to_string(int(s.at.y)));
        for (std::size_t c = 0; c < stage->wardrobe().size(); ++c) {
            game::ThumbnailSet& set = stage->wardrobe()[c].thumbnails();
            for (int i = 0; i < set.size(); ++i)
                if (shown(set.sprite(i))) {
                    const Vec2 at = h.worldPosition(*set.sprite(i));
                    actual.push_back(std::to_string(c) + "/" + std::to_string(i + 1) + " at " +
                                     std::to_string(int(at.x)) + "," + std::to_string(int(at.y)));
                }
        }
        EXPECT_EQ(actual, expected) << "thumbnails on screen (category/item)";
        // One flag covers both buttons: the bar parks and returns as a whole.
        for (int c = 0; c < kCategoryCount; ++c) EXPECT_EQ(shown(button(c)), seen.bar) << "category button " << c;
        EXPECT_EQ(shown(stage->layerSprite(kPanel)), seen.panel) << "item panel";
        EXPECT_EQ(shown(stage->layerSprite(kClose)), seen.close) << "close button";
        for (int layer : {kNext0, kPrevious0, kNext1, kPrevious1}) {
            const bool expectedOn = std::find(seen.pagerLayers.begin(), seen.pagerLayers.end(), layer) !=
                                    seen.pagerLayers.end();
            EXPECT_EQ(shown(stage->layerSprite(layer)), expectedOn) << "pager button, layer " << layer;
        }
        if (seen.page != 0) {
            EXPECT_EQ(stage->wardrobe().page(stage->wardrobe().openCategory()), seen.page);
        }
        if (seen.chosen) {
            engine::Sprite* target = stage->layerSprite(seen.chosen->layer);
            EXPECT_EQ(target->imageFile(), seen.chosen->image);
            EXPECT_EQ(h.worldPosition(*target), seen.chosen->at);
        }
        // The log is not cleared between moves here, so the line should be one that no earlier
        // move writes, like "nextvalue : 2" at the first tap on next.
        if (seen.logLine) {
            EXPECT_TRUE(h.logged(seen.logLine)) << seen.logLine;
        }
    }
};

TEST_P(WardrobePresentation, ShowsWhatEachMoveLeadsTo) {
    // button() gives a null pointer when no node has the picture, and shown() dereferences what it
    // gets, so both are checked before the first expectSeen.
    for (const engine::Node* b : {button(kEyeItems), button(kLipItems)}) ASSERT_NE(b, nullptr);
    expectSeen({});
    int n = 0;
    for (const Move& m : GetParam().moves) {
        // Counts from 1, and is attached to each failure reported while this move is played and
        // checked.
        SCOPED_TRACE("move " + std::to_string(++n));
        play(m);
        expectSeen(m.seen);
    }
}

INSTANTIATE_TEST_SUITE_P(Presentations, WardrobePresentation, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace wardrobe_test
