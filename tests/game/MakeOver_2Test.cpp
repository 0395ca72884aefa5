// The MakeOver dress-up stage as a player meets it: touches at design points,
// time on the virtual clock, and what is on screen afterwards: every button and
// thumbnail where its sheet puts it, every choice on its layer at its point.

#include "support/GameHarness.h"

#include "game/dressup/DressupStage.h"
#include "game/dressup/MakeOver_2Sheet.h"

#include <engine/Context.h>
#include <engine/Node.h>
#include <engine/Sprite.h>

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using engine::Vec2;
using testing_support::GameHarness;

// Only the first "<N>" is replaced, by n in decimal: "a<N>b" with 2 gives "a2b". The pattern must
// contain it, since otherwise find() returns npos and replace() throws std::out_of_range.
std::string numbered(const std::string& pattern, int n) {
    std::string name = pattern;
    name.replace(name.find("<N>"), 3, std::to_string(n));
    return name;
}

// [SECTION] what the stage should show, read off its sheet

namespace sheet = game::MakeOver_2Sheet;

struct LayerCase {
    std::string image;
    std::optional<Vec2> point;  // none: parked until the first choice
};

std::vector<LayerCase> defaultLook() {
    std::vector<LayerCase> look;
    // kParked is the sheet's marker for a layer with no place yet. It becomes an empty optional
    // here, so the tests ask only whether such a layer is off screen and never compare its
    // position.
    for (const game::LayerDef& row : sheet::kLayers)
        look.push_back({row.image, row.point == game::kParked ? std::nullopt : std::optional(row.point)});
    return look;
}
const std::vector<LayerCase> kDefaultLook = defaultLook();

struct CategoryCase {
    const char* name;
    const char* button;
    Vec2 buttonPoint;
    std::string pattern;  // thumbnail image = applied image
    // Both ends are inclusive, and points[n - first] belongs to image n, so points needs last -
    // first + 1 entries.
    int first, last;
    float thumbnailScale;
    std::vector<Vec2> points;
    std::string layerImage;           // the target layer's image at set-up
    std::optional<Vec2> layerPoint;   // none: the layer stays where it is
};

const char* const kNames[] = {"dress", "earrings", "eyes", "eyelashes", "eye shadow", "glow", "hair", "lips", "jewellery"};
// This checks only the number of names. Their order has to follow the sheet's categories by hand;
// the names appear only in failure traces.
static_assert(std::size(kNames) == sheet::kCategoryCount);

std::vector<CategoryCase> categories() {
    std::vector<CategoryCase> out;
    for (int c = 0; c < sheet::kCategoryCount; ++c) {
        const game::CategoryDef& row = sheet::kCategories[c];
        // kButtons and kCategories are parallel tables read with the same index. A thumbnail scale
        // of 0 in the sheet counts as not set and becomes 1, the scale the sprite is then expected
        // to have.
        out.push_back({.name = kNames[c], .button = sheet::kButtons[c].image, .buttonPoint = sheet::kButtons[c].point,
                       .pattern = std::string(row.thumbnails.pattern), .first = row.thumbnails.first,
                       .last = row.thumbnails.last, .thumbnailScale = row.thumbnailScale == 0.0f ? 1.0f : row.thumbnailScale,
                       .points = {row.points.begin(), row.points.end()}, .layerImage = sheet::kLayers[row.target].image,
                       .layerPoint = row.layerPoint});
    }
    return out;
}
// The elements are also identified by address: expectBoxShows() and the pair test compare
// pointers, so pass references into this vector, not copies of its entries.
const std::vector<CategoryCase> kCategories = categories();

const Vec2 kMenuButton = sheet::kTopBar.menuPoint;

// An image that is not in the default look gives false, just like a parked layer.
bool startsOnScreen(const std::string& image) {
    for (const LayerCase& row : kDefaultLook)
        if (row.image == image) return row.point.has_value();
    return false;
}

// [SECTION] fixture

class MakeOver2Test : public ::testing::Test {
protected:
    void SetUp() override { enterStage(); }

    // Also called in mid-test to start a second visit. The frame comes before the name check so
    // that the scene switch can take effect. A failed ASSERT leaves only this helper, not the test
    // that called it.
    void enterStage() {
        engine::director().replaceScene(game::DressupStage::scene(game::MakeOver_2Sheet::kStage));
        game.frame();
        ASSERT_EQ(game.sceneName(), "MakeOver_2");
    }

    // Character layers come before the thumbnails, so the first node with an image is the layer...
    engine::Node* layerShowing(const std::string& image) const { return game.findByImage(image); }
    // ... and the last one is the thumbnail.
    engine::Node* thumbnail(const std::string& image) const {
        // Once an item is chosen, its layer and its thumbnail show the same image, so taking the
        // first match here would return the layer.
        auto all = game.findAllByImage(image);
        return all.empty() ? nullptr : all.back();
    }

    void open(const CategoryCase& c) { game.tap(c.buttonPoint); }

    // The category must be open already, because the tap goes to wherever the thumbnail is now,
    // and that is off screen while its box is closed. n is the number in the image name, from
    // c.first to c.last, not an index from 0.
    void choose(const CategoryCase& c, int n) {
        engine::Node* thumb = thumbnail(numbered(c.pattern, n));
        ASSERT_NE(thumb, nullptr);
        game.tap(game.centreOf(*thumb));
    }

    // Being at the right point is not enough: a node there that is not on screen fails too. The
    // tolerance absorbs float rounding in the world transform.
    void expectAt(const engine::Node& node, Vec2 p) const {
        const Vec2 at = game.worldPosition(node);
        EXPECT_NEAR(at.x, p.x, 0.01f);
        EXPECT_NEAR(at.y, p.y, 0.01f);
        EXPECT_TRUE(game.onScreen(node));
    }

    void expectDefaultLook() {
        expectDefaultLayers();
        expectBoxShows(nullptr);
    }

    // Layers are looked up by their set-up image, so a null result means that no node shows that
    // image any more. The box is left out, which lets tests call this while a category is open.
    void expectDefaultLayers() {
        for (const LayerCase& row : kDefaultLook) {
            SCOPED_TRACE(row.image);
            engine::Node* layer = layerShowing(row.image);
            ASSERT_NE(layer, nullptr);
            if (row.point) expectAt(*layer, *row.point);
            else EXPECT_FALSE(game.onScreen(*layer));
        }
    }

    // Exactly the thumbnails of `open` are on screen, each at its point and scale.
    void expectBoxShows(const CategoryCase* open) {
        // With null no address matches, so every thumbnail of every category must be off screen.
        // For the open category the index starts at its own first number: if first is 2, image 2
        // is expected at points[0] and image 3 at points[1].
        for (const CategoryCase& c : kCategories) {
            for (int n = c.first; n <= c.last; ++n) {
                SCOPED_TRACE(numbered(c.pattern, n));
                engine::Node* thumb = thumbnail(numbered(c.pattern, n));
                ASSERT_NE(thumb, nullptr);
                if (&c != open) {
                    EXPECT_FALSE(game.onScreen(*thumb));
                    continue;
                }
                expectAt(*thumb, c.points[n - c.first]);
                EXPECT_FLOAT_EQ(thumb->getScaleX(), c.thumbnailScale);
                EXPECT_FLOAT_EQ(thumb->getScaleY(), c.thumbnailScale);
            }
        }
    }

    GameHarness game;
};

// [SECTION] set-up

TEST_F(MakeOver2Test, StartsInTheDefaultLookWithTheBarAndAnEmptyBox) {
    expectDefaultLook();
    for (const CategoryCase& c : kCategories) {
        SCOPED_TRACE(c.name);
        engine::Node* button = game.findByImage(c.button);
        ASSERT_NE(button, nullptr);
        expectAt(*button, c.buttonPoint);
    }
    engine::Node* menu = game.findByImage(sheet::kTopBar.menu);
    ASSERT_NE(menu, nullptr);
    expectAt(*menu, kMenuButton);
    EXPECT_FLOAT_EQ(menu->getScaleX(), 0.8f);
    EXPECT_FLOAT_EQ(menu->getScaleY(), 1.0f);
    // These sprites must exist and yet be off screen; a missing one fails at the ASSERT.
    for (const char* hidden : {sheet::kTopBar.home, sheet::kTopBar.share, sheet::kTopBar.soundOn}) {
        SCOPED_TRACE(hidden);
        engine::Node* sprite = game.findByImage(hidden);
        ASSERT_NE(sprite, nullptr);
        EXPECT_FALSE(game.onScreen(*sprite));
    }
}

TEST_F(MakeOver2Test, ReportsItsScreenNameThenTellsTheHostHomeIsNotShowing) {
    std::vector<std::string> calls;
    // Each kept entry is the call's text, or its method name when the text is empty. Only the last
    // two are compared, so matching calls made earlier do not matter; the size check keeps end() -
    // 2 inside the vector.
    for (const auto& call : game.host().calls())
        if (call.text == "Zorvani_MakeOver_2" || call.method.starts_with("mainScreen"))
            calls.push_back(call.text.empty() ? call.method : call.text);
    ASSERT_GE(calls.size(), 2u);
    EXPECT_EQ(std::vector<std::string>(calls.end() - 2, calls.end()),
              (std::vector<std::string>{"Zorvani_MakeOver_2", "mainScreenFalse"}));
}

TEST_F(MakeOver2Test, LipsStartAtImageTwo) {
    // Looked for before and after opening, so that an image 1 created only when the box opens
    // would be noticed as well.
    EXPECT_EQ(game.findByImage("Makeover2_lips1_ipad.png"), nullptr);
    open(kCategories[sheet::kLipItems]);
    expectBoxShows(&kCategories[sheet::kLipItems]);
    EXPECT_EQ(game.findByImage("Makeover2_lips1_ipad.png"), nullptr);
}

// [SECTION] the box

TEST_F(MakeOver2Test, OpeningACategoryShowsOnlyItsThumbnails) {
    for (const CategoryCase& c : kCategories) {
        SCOPED_TRACE(c.name);
        open(c);
        expectBoxShows(&c);
    }
}

TEST_F(MakeOver2Test, OpeningACategoryAfterAnyOtherReplacesTheThumbnails) {
    // Nine categories give 72 ordered pairs, so each switch is tried in both directions.
    for (const CategoryCase& before : kCategories) {
        for (const CategoryCase& after : kCategories) {
            if (&before == &after) continue;
            SCOPED_TRACE(std::string(before.name) + " then " + after.name);
            open(before);
            open(after);
            expectBoxShows(&after);
        }
    }
}

// [SECTION] choosing items

TEST_F(MakeOver2Test, EveryItemPutsItsImageOnItsLayerAtItsPoint) {
    for (const CategoryCase& c : kCategories) {
        SCOPED_TRACE(c.name);
        // The layer is fetched before the first choice and the pointer kept, because a choice
        // changes this sprite's image and a later search for the set-up image could miss it.
        engine::Node* layer = layerShowing(c.layerImage);
        ASSERT_NE(layer, nullptr);
        // Without a layerPoint, the position before any choice is the expected one, so a choice
        // that moves the layer fails.
        const Vec2 point = c.layerPoint ? *c.layerPoint : game.worldPosition(*layer);
        // By now the earlier categories in the loop have had items chosen, so this also shows that
        // those choices neither revealed nor hid this layer.
        EXPECT_EQ(game.onScreen(*layer), startsOnScreen(c.layerImage));
        open(c);
        for (int n = c.first; n <= c.last; ++n) {
            SCOPED_TRACE(n);
            choose(c, n);
            EXPECT_EQ(static_cast<engine::Sprite*>(layer)->imageFile(), numbered(c.pattern, n));
            expectAt(*layer, point);
        }
        expectBoxShows(&c);  // thumbnails stay where they are after a choice
    }
}

TEST_F(MakeOver2Test, LayersThatStartParkedAppearWithTheFirstChoice) {
    // These four need a layerPoint in the sheet, as it is dereferenced below without a check.
    for (const CategoryCase* c : {&kCategories[sheet::kEarringItems], &kCategories[sheet::kEyeshadowItems], &kCategories[sheet::kGlowItems],
                                   &kCategories[sheet::kJewelleryItems]}) {
        SCOPED_TRACE(c->name);
        engine::Node* layer = layerShowing(c->layerImage);
        ASSERT_NE(layer, nullptr);
        EXPECT_FALSE(game.onScreen(*layer));
        open(*c);
        choose(*c, c->last);
        expectAt(*layer, *c->layerPoint);
        choose(*c, c->last);  // the same thumbnail again changes nothing
        expectAt(*layer, *c->layerPoint);
        EXPECT_EQ(static_cast<engine::Sprite*>(layer)->imageFile(), numbered(c->pattern, c->last));
    }
}

TEST_F(MakeOver2Test, TheHairBackPartGoesWithTheFirstHairAndStaysAway) {
    const CategoryCase& hair = kCategories[sheet::kHairItems];
    engine::Node* back = layerShowing(sheet::kLayers[sheet::kHairBack].image);
    ASSERT_NE(back, nullptr);
    open(hair);
    choose(hair, 4);
    EXPECT_FALSE(game.onScreen(*back));
    open(kCategories[sheet::kDressItems]);
    choose(kCategories[sheet::kDressItems], 5);
    open(hair);
    // Hair is chosen again after a dress choice, in no particular order, to show that neither a
    // later hair nor the visit to another category brings the back part back.
    for (int n : {1, 6, 3}) {
        choose(hair, n);
        EXPECT_FALSE(game.onScreen(*back));
    }
    // The same node still carries its set-up image: the back part is off screen, not removed or
    // given another image.
    EXPECT_EQ(game.findByImage(sheet::kLayers[sheet::kHairBack].image), back);
}

TEST_F(MakeOver2Test, ATouchOutsideEveryThumbnailChangesNothing) {
    open(kCategories[sheet::kDressItems]);
    game.tap({600, 700});
    game.tap({600, 20});
    // expectDefaultLook() would fail here, since it wants an empty box and the dress thumbnails
    // are still open.
    expectDefaultLayers();
    expectBoxShows(&kCategories[sheet::kDressItems]);
}

// [SECTION] leaving

TEST_F(MakeOver2Test, MenuButtonLeavesForStorySelectionAtOnce) {
    open(kCategories[sheet::kDressItems]);
    engine::Node* dress = layerShowing(sheet::kLayers[sheet::kDress].image);
    // Only a press, with no lift: the button acts on touch down. No frame() is called before the
    // second finger lands, so that touch meets the stage while it is being left.
    game.down(kMenuButton);
    // A second finger during the switch is not for this stage any more.
    engine::Node* thumb = thumbnail(sheet::kCategories[sheet::kDressItems].thumbnails.image(0));
    game.down(game.centreOf(*thumb), 1);
    // Read before the next frame, because the sprite belongs to the scene being replaced and may
    // be gone afterwards.
    EXPECT_EQ(static_cast<engine::Sprite*>(dress)->imageFile(), sheet::kLayers[sheet::kDress].image);
    game.frame();
    EXPECT_EQ(game.sceneName(), "LevelScreen");
}

TEST_F(MakeOver2Test, BackKeyWorksOnlyAfterOneSecond) {
    // The first press comes at about 0.9 s and must be ignored; the second, at about 1.1 s, must
    // work. The two values bracket the one-second limit closely, with room for the few single
    // frames in between.
    game.advance(0.9);
    game.back();
    game.frame();
    EXPECT_EQ(game.sceneName(), "MakeOver_2");
    game.advance(0.2);
    game.back();
    game.frame();
    EXPECT_EQ(game.sceneName(), "LevelScreen");
}

TEST_F(MakeOver2Test, ANewVisitStartsFromTheDefaultLook) {
    // Every category gets its last item first, so a choice carried over into the new visit would
    // show up as a changed layer.
    for (const CategoryCase& c : kCategories) {
        open(c);
        choose(c, c.last);
    }
    game.tap(kMenuButton);
    ASSERT_EQ(game.sceneName(), "LevelScreen");
    enterStage();
    expectDefaultLook();
}

}  // namespace
