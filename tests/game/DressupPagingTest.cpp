// Paging of the dress-up toolkit: the counters of the three stage families and
// the page display of a pager category (which thumbnails and buttons show); and
// what applying an item does as its category row says (images, points, parks,
// per-item thumbnail scales, an effect before the move or after the swap).

#include "support/GameHarness.h"

#include "game/dressup/DressupCategory.h"
#include "game/dressup/PageCounter.h"
#include "game/dressup/PagerButtons.h"

#include <engine/Layer.h>
#include <engine/Sprite.h>

#include <gtest/gtest.h>

#include <vector>

namespace {

using engine::Vec2;
using game::PageCounter;
using game::PagingRules;

// [SECTION] counters

enum class Step { Next, Previous, Open, Close };

// The three stage families' rules.
constexpr PagingRules kBabySitterPaging{.nextWraps = false};
// With nextWraps set, next on the last page goes to page 1; without it the counter stays there.
// Previous wraps from page 1 to the last page under both of these rule sets, as the 7-page and
// 9-page cases expect.
constexpr PagingRules kLastMinutePaging{.nextWraps = true};
// Closing sets the counter to 0, so it holds no valid page until opening sets it to 1 again. With
// 3 pages the case below runs 1, 2, 3, wraps to 1, closes to 0 and reopens at 1.
constexpr PagingRules kFunMakeupPaging{.nextWraps = true, .resetOnOpen = true, .zeroOnClose = true};

// Steps and values run in parallel: values[i] is expected after steps[i], so a new step needs its
// value at the same index.
struct CounterCase {
    const char* name;
    PagingRules rules;
    int pages;
    std::vector<Step> steps;
    std::vector<int> values;  // the counter after each step
};

// Counters start at 1 before the first step. In the first case next gives 2, then 3, then 3 again
// because the last page holds, and previous gives 2.
const CounterCase kCounterCases[] = {
    {"BabySitter next stays on the last page", kBabySitterPaging, 3,
     {Step::Next, Step::Next, Step::Next, Step::Previous}, {2, 3, 3, 2}},
    {"BabySitter previous wraps from page 1", kBabySitterPaging, 7, {Step::Previous, Step::Next}, {7, 7}},
    {"BabySitter keeps the counter over open and close", kBabySitterPaging, 7,
     {Step::Next, Step::Next, Step::Close, Step::Open, Step::Next}, {2, 3, 3, 3, 4}},
    {"LastMinute next wraps from the last page", kLastMinutePaging, 9,
     {Step::Previous, Step::Next, Step::Next}, {9, 1, 2}},
    {"LastMinute keeps the counter over open and close", kLastMinutePaging, 8,
     {Step::Next, Step::Close, Step::Open, Step::Next}, {2, 2, 2, 3}},
    {"FunMakeup opens at page 1 and closes to 0", kFunMakeupPaging, 3,
     {Step::Open, Step::Next, Step::Next, Step::Next, Step::Close, Step::Open}, {1, 2, 3, 1, 0, 1}},
};

TEST(DressupPaging, CountersFollowTheirStageFamily) {
    for (const CounterCase& c : kCounterCases) {
        SCOPED_TRACE(c.name);
        // A fresh counter per case keeps one family's state out of the next.
        PageCounter counter(c.rules);
        EXPECT_EQ(counter.value(), 1);
        // This has to be an ASSERT: with fewer values than steps, the loop would read past the end
        // of values.
        ASSERT_EQ(c.steps.size(), c.values.size());
        for (std::size_t i = 0; i < c.steps.size(); ++i) {
            switch (c.steps[i]) {
                case Step::Next: counter.next(c.pages); break;
                case Step::Previous: counter.previous(c.pages); break;
                // Opening and closing take no page count, since what they do depends on the rules
                // alone.
                case Step::Open: counter.opened(); break;
                case Step::Close: counter.closed(); break;
            }
            EXPECT_EQ(counter.value(), c.values[i]) << "after step " << i;
        }
    }
}

// [SECTION] page display

constexpr Vec2 kPagePoints[] = {{230, 520}, {230, 400}, {230, 270}};
// The opening layout has its own points, read by placeOpening. They equal the page points here, so
// a test may touch an opening item at its page point.
constexpr Vec2 kOpenPoints[] = {{230, 520}, {230, 400}, {230, 270}};
// Eight items at three per page need three pages, and the last one holds just items 7 and 8. The
// target is an index into the layer list handed to create, not an item number.
constexpr game::CategoryDef kThreePerPage{
    .mode = game::Presentation::Pager,
    .thumbnails = {"paging_item<N>.png", 1, 8},
    .pager = {.pages = 3, .itemsPerPage = 3, .pagePoints = kPagePoints, .openPoints = kOpenPoints},
    .target = 0,
};
constexpr game::PagerButtonsDef kButtons{.nextPoint = {398, 405}, .previousPoint = {67, 405}};

class DressupPageDisplay : public ::testing::Test {
protected:
    void SetUp() override {
        layer = std::make_unique<engine::Layer>();
        // The layer owns the sprite after the move, so the pointer to keep is the one addChild
        // returns.
        auto addAt = [&](Vec2 p) {
            auto sprite = engine::Sprite::create("paging_button.png");
            sprite->setPosition(p);
            return layer->addChild(std::move(sprite));
        };
        target = addAt({700, 300});
        // Both buttons start parked, so one found elsewhere was put there by the code under test.
        next = addAt(game::kParked);
        previous = addAt(game::kParked);
        buttons.attach(next, previous, kButtons, game::WindowFactors{{1024, 768}});
        std::vector<engine::Sprite*> layers{target};
        // At this window size the points come out unscaled, which lets the tests compare sprite
        // positions directly with the points in the definitions.
        category.create(*layer, layers, game::WindowFactors{{1024, 768}});
    }

    // Returns 1-based item numbers in rising order, ready to compare with a page's list; sprite(i)
    // itself counts from 0. A thumbnail counts as shown as soon as its box overlaps the window.
    std::vector<int> itemsOnScreen() {
        std::vector<int> shown;
        for (int i = 0; i < category.thumbnails().size(); ++i)
            if (category.thumbnails().sprite(i)->boundingBox().intersectsRect({0, 0, 1024, 768}))
                shown.push_back(i + 1);
        return shown;
    }
    // Compares with the parking point rather than the window bounds, so it suits sprites that are
    // hidden by parking.
    bool onScreen(engine::Sprite* s) { return s->getPosition() != game::kParked; }

    // Declared before the layer and sprites so that it is built first and destroyed last; members
    // go in reverse order of declaration.
    testing_support::GameHarness game{{.launch = false, .renderer = false}};
    std::unique_ptr<engine::Layer> layer;
    engine::Sprite* target = nullptr;
    engine::Sprite* next = nullptr;
    engine::Sprite* previous = nullptr;
    game::PagerButtons buttons;
    game::DressupCategory category{kThreePerPage};
};

// Page 1 comes round again at the end to check that leaving page 3 hides items 7 and 8 and parks
// the previous button. Page numbers are passed in directly; no PageCounter takes part.
TEST_F(DressupPageDisplay, EachPageShowsItsItemsAndOnlyTheButtonsThatLeadSomewhere) {
    struct PageCase { int page; std::vector<int> items; bool next, previous; };
    const PageCase pages[] = {
        {1, {1, 2, 3}, true, false},
        {2, {4, 5, 6}, true, true},
        {3, {7, 8}, false, true},
        {1, {1, 2, 3}, true, false},
    };
    for (const PageCase& p : pages) {
        SCOPED_TRACE(p.page);
        category.showPage(p.page, buttons);
        EXPECT_EQ(itemsOnScreen(), p.items);
        EXPECT_EQ(onScreen(next), p.next);
        EXPECT_EQ(onScreen(previous), p.previous);
        // Items fill the page points from the first one. On page 3, sprites 6 and 7 take points 0
        // and 1, and point 2 stays empty.
        for (std::size_t k = 0; k < p.items.size(); ++k)
            EXPECT_EQ(category.thumbnails().sprite(p.items[k] - 1)->getPosition(), kPagePoints[k]);
    }
}

// Opening takes two calls, one for the thumbnails and one for the next button. Previous stays
// parked because nothing places it.
TEST_F(DressupPageDisplay, OpeningPlacesTheOpeningItemsAndChoosingSwapsTheTarget) {
    category.placeOpening();
    buttons.placeNext();
    EXPECT_EQ(itemsOnScreen(), (std::vector<int>{1, 2, 3}));
    EXPECT_TRUE(onScreen(next));
    EXPECT_FALSE(onScreen(previous));
    // The second point holds item 2. The row names no applied image, so the target takes the
    // thumbnail's own file.
    category.touch(kPagePoints[1]);
    EXPECT_EQ(target->imageFile(), "paging_item2.png");
    EXPECT_EQ(target->getPosition(), (Vec2{700, 300}));  // no layer point: the layer stays
}

}  // namespace

namespace {

// [SECTION] applying an item: images, points, parks and effects as the row gives them

constexpr const char* kApplied[] = {"paging_a.png", "paging_b.png"};
// Indexed by the 0-based item, like the images and scales beside it: choosing item 1 gives
// paging_b.png, the point (200, 200) and thumbnail scale 0.7.
constexpr Vec2 kItemPoints[] = {{100, 100}, {200, 200}};
constexpr float kItemScales[] = {0.0f, 0.7f};
// An index into the layer list, like the target: 0 is the target sprite and 1 the other one.
constexpr int kParkFirst[] = {1};

struct ChoiceCase {
    const char* name;
    game::CategoryDef row;
    int item;                         // 0-based
    const char* image;                // on the target after the choice
    Vec2 at;                          // where the target is then
    bool parksTheOther;
    const char* imageSeenByEffect;    // null: no effect runs
    float thumbnailScale;             // of the chosen item's thumbnail
};

// Items count from 0 while <N> starts at the pattern's first number, so item 0 becomes
// paging_big1.png and item 1 paging_item2.png. The last two rows differ in effect timing alone,
// which shows in the image the effect sees.
const ChoiceCase kChoices[] = {
    {"the thumbnail's own image, the layer stays", {.thumbnails = {"paging_item<N>.png", 1, 2}, .target = 0},
     1, "paging_item2.png", {700, 300}, false, nullptr, 1.0f},
    {"an image pattern and one layer point",
     {.thumbnails = {"paging_item<N>.png", 1, 2}, .target = 0, .appliedPattern = "paging_big<N>.png",
      .layerPoint = Vec2{400, 400}},
     0, "paging_big1.png", {400, 400}, false, nullptr, 1.0f},
    {"an image and a point per item, a layer parked first, scales per item",
     {.thumbnails = {"paging_item<N>.png", 1, 2}, .itemThumbnailScales = kItemScales, .target = 0,
      .appliedImages = kApplied, .itemLayerPoints = kItemPoints, .parks = kParkFirst},
     1, "paging_b.png", {200, 200}, true, nullptr, 0.7f},
    {"an effect before the move sees the old image",
     {.thumbnails = {"paging_item<N>.png", 1, 2}, .target = 0, .effect = game::EffectTiming::BeforeMove},
     1, "paging_item2.png", {700, 300}, false, "paging_button.png", 1.0f},
    {"an effect after the swap sees the new image",
     {.thumbnails = {"paging_item<N>.png", 1, 2}, .target = 0, .effect = game::EffectTiming::AfterSwap},
     1, "paging_item2.png", {700, 300}, false, "paging_item2.png", 1.0f},
};

TEST(DressupChoice, AppliesTheRowsImagePointParksAndEffect) {
    testing_support::GameHarness game{{.launch = false, .renderer = false}};
    for (const ChoiceCase& c : kChoices) {
        SCOPED_TRACE(c.name);
        // Applying an item changes images and positions, so each case gets its own layer and
        // sprites.
        auto layer = std::make_unique<engine::Layer>();
        auto add = [&](Vec2 p) {
            auto sprite = engine::Sprite::create("paging_button.png");
            sprite->setPosition(p);
            return layer->addChild(std::move(sprite));
        };
        engine::Sprite* target = add({700, 300});
        engine::Sprite* other = add({600, 300});
        const std::vector<engine::Sprite*> layers{target, other};
        game::DressupCategory category{c.row};
        category.create(*layer, layers, game::WindowFactors{{1024, 768}});
        const char* seen = nullptr;
        std::string seenImage;
        // Copies the file name at the moment the effect runs, because the target's image may
        // change afterwards. The pointer doubles as a flag: it stays null if the effect never ran.
        // The callback is set for all rows, so rows without an effect prove that it is not called.
        category.setEffect([&](int) { seenImage = target->imageFile(); seen = seenImage.c_str(); });
        category.apply(c.item);
        EXPECT_EQ(target->imageFile(), c.image);
        EXPECT_EQ(target->getPosition(), c.at);
        // Comparing two truth values checks both directions: the other layer must be parked when
        // the row says so and must not be otherwise.
        EXPECT_EQ(other->getPosition() == game::kParked, c.parksTheOther);
        if (c.imageSeenByEffect) EXPECT_EQ(seenImage, c.imageSeenByEffect);
        else EXPECT_EQ(seen, nullptr);
        EXPECT_FLOAT_EQ(category.thumbnails().sprite(c.item)->getScaleX(), c.thumbnailScale);
    }
}

}  // namespace
