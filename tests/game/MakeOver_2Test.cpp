// The MakeOver dress-up stage as a player meets it: touches at design points,
// time on the virtual clock, and what is on screen afterwards. The expected
// images and points are written out here independently of the stage's own tables.

#include "support/GameHarness.h"

#include "game/dressup/MakeOver_2.h"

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

std::string numbered(const std::string& pattern, int n) {
    std::string name = pattern;
    name.replace(name.find("<N>"), 3, std::to_string(n));
    return name;
}

// [SECTION] what the stage should show

struct LayerCase {
    const char* image;
    std::optional<Vec2> point;  // none: parked until the first choice
};

const LayerCase kDefaultLook[] = {
    {"Makeover2_hair7back_ipad.png", Vec2{813, 439}},
    {"Makeover2_body_ipad.png", Vec2{732, 318}},
    {"Makeover2_top2_ipad.png", Vec2{738, 128}},
    {"Makeover2_eyebro_ipad.png", Vec2{714, 460}},
    {"Makeover2_hair7_ipad.png", Vec2{751, 438}},
    {"Makeover2_eyeshade1_ipad.png", std::nullopt},
    {"Makeover2_eyeball1_ipad.png", Vec2{715, 426}},
    {"Makeover2_eyelash1_ipad.png", Vec2{714, 458}},
    {"Makeover2_lips2_ipad.png", Vec2{712, 339}},
    {"Makeover2_nacklaces1_ipad.png", std::nullopt},
    {"Makeover2_blush1_ipad.png", std::nullopt},
    {"Makeover2_earring1_ipad.png", std::nullopt},
    {"Makeover2_box_ipad.png", Vec2{269, 388}},
};

const std::vector<Vec2> kSix = {{208, 523}, {367, 486}, {180, 376}, {356, 354}, {196, 228}, {343, 235}};

struct CategoryCase {
    const char* name;
    const char* button;
    Vec2 buttonPoint;
    const char* pattern;  // thumbnail image = applied image
    int first, last;
    float thumbnailScale;
    std::vector<Vec2> points;
    const char* layerImage;           // the target layer's image at set-up
    std::optional<Vec2> layerPoint;   // none: the layer stays where it is
};

const CategoryCase kCategories[] = {
    {"dress", "Makeover2_btntop_ipad.png", {155, 620}, "Makeover2_top<N>_ipad.png", 3, 8, 0.4f, kSix,
     "Makeover2_top2_ipad.png", std::nullopt},
    {"earrings", "Makeover2_btnearring_ipad.png", {83, 504}, "Makeover2_earring<N>_ipad.png", 1, 6, 1.0f, kSix,
     "Makeover2_earring1_ipad.png", Vec2{846, 371}},
    {"eyes", "Makeover2_btneyeball_ipad.png", {56, 366}, "Makeover2_eyeball<N>_ipad.png", 1, 7, 0.7f,
     {{270, 582}, {183, 459}, {373, 455}, {177, 339}, {367, 331}, {208, 223}, {358, 214}},
     "Makeover2_eyeball1_ipad.png", std::nullopt},
    {"eyelashes", "Makeover2_btneyelash_ipad.png", {89, 236}, "Makeover2_eyelash<N>_ipad.png", 1, 6, 0.7f, kSix,
     "Makeover2_eyelash1_ipad.png", std::nullopt},
    {"eye shadow", "Makeover2_btneyeshade_ipad.png", {184, 121}, "Makeover2_eyeshade<N>_ipad.png", 1, 6, 0.7f,
     kSix, "Makeover2_eyeshade1_ipad.png", Vec2{717, 448}},
    {"glow", "Makeover2_btnblush_ipad.png", {391, 128}, "Makeover2_blush<N>_ipad.png", 1, 6, 0.7f, kSix,
     "Makeover2_blush1_ipad.png", Vec2{740, 380}},
    {"hair", "Makeover2_btnhair_ipad.png", {380, 636}, "Makeover2_hair<N>_ipad.png", 1, 6, 0.3f,
     {{211, 491}, {369, 512}, {180, 376}, {397, 346}, {196, 228}, {313, 141}}, "Makeover2_hair7_ipad.png",
     Vec2{782, 443}},
    {"lips", "Makeover2_btnlipsstik_ipad.png", {478, 526}, "Makeover2_lips<N>_ipad.png", 2, 10, 1.0f,
     {{222, 562}, {345, 566}, {184, 469}, {358, 473}, {180, 370}, {364, 370}, {181, 264}, {355, 271}, {262, 187}},
     "Makeover2_lips2_ipad.png", std::nullopt},
    {"jewellery", "Makeover2_btnnacklaces_ipad.png", {482, 250}, "Makeover2_nacklaces<N>_ipad.png", 1, 6, 0.7f,
     {{211, 491}, {369, 512}, {180, 376}, {397, 346}, {196, 228}, {355, 219}}, "Makeover2_nacklaces1_ipad.png",
     Vec2{746, 209}},
};

constexpr Vec2 kMenuButton{200, 715};

bool startsOnScreen(const std::string& image) {
    for (const LayerCase& row : kDefaultLook)
        if (row.image == image) return row.point.has_value();
    return false;
}

// [SECTION] fixture

class MakeOver2Test : public ::testing::Test {
protected:
    void SetUp() override { enterStage(); }

    void enterStage() {
        engine::director().replaceScene(game::MakeOver_2::scene());
        game.frame();
        ASSERT_EQ(game.sceneName(), "MakeOver_2");
    }

    // Character layers come before the thumbnails, so the first node with an image is the layer...
    engine::Node* layerShowing(const std::string& image) const { return game.findByImage(image); }
    // ... and the last one is the thumbnail.
    engine::Node* thumbnail(const std::string& image) const {
        auto all = game.findAllByImage(image);
        return all.empty() ? nullptr : all.back();
    }

    void open(const CategoryCase& c) { game.tap(c.buttonPoint); }

    void choose(const CategoryCase& c, int n) {
        engine::Node* thumb = thumbnail(numbered(c.pattern, n));
        ASSERT_NE(thumb, nullptr);
        game.tap(game.centreOf(*thumb));
    }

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
    engine::Node* menu = game.findByImage("Makeover2_btnmenu_ipad.png");
    ASSERT_NE(menu, nullptr);
    expectAt(*menu, kMenuButton);
    EXPECT_FLOAT_EQ(menu->getScaleX(), 0.8f);
    EXPECT_FLOAT_EQ(menu->getScaleY(), 1.0f);
    for (const char* hidden : {"Makeover2_btnhome_ipad.png", "Makeover2_btnshare_ipad.png",
                               "Makeover2_btnsoundon_ipad.png"}) {
        SCOPED_TRACE(hidden);
        engine::Node* sprite = game.findByImage(hidden);
        ASSERT_NE(sprite, nullptr);
        EXPECT_FALSE(game.onScreen(*sprite));
    }
}

TEST_F(MakeOver2Test, ReportsItsScreenNameThenTellsTheHostHomeIsNotShowing) {
    std::vector<std::string> calls;
    for (const auto& call : game.host().calls())
        if (call.text == "Zorvani_MakeOver_2" || call.method.starts_with("mainScreen"))
            calls.push_back(call.text.empty() ? call.method : call.text);
    ASSERT_GE(calls.size(), 2u);
    EXPECT_EQ(std::vector<std::string>(calls.end() - 2, calls.end()),
              (std::vector<std::string>{"Zorvani_MakeOver_2", "mainScreenFalse"}));
}

TEST_F(MakeOver2Test, LipsStartAtImageTwo) {
    EXPECT_EQ(game.findByImage("Makeover2_lips1_ipad.png"), nullptr);
    open(kCategories[7]);
    expectBoxShows(&kCategories[7]);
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
        engine::Node* layer = layerShowing(c.layerImage);
        ASSERT_NE(layer, nullptr);
        const Vec2 point = c.layerPoint ? *c.layerPoint : game.worldPosition(*layer);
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
    for (const CategoryCase* c : {&kCategories[1], &kCategories[4], &kCategories[5], &kCategories[8]}) {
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
    const CategoryCase& hair = kCategories[6];
    engine::Node* back = layerShowing("Makeover2_hair7back_ipad.png");
    ASSERT_NE(back, nullptr);
    open(hair);
    choose(hair, 4);
    EXPECT_FALSE(game.onScreen(*back));
    open(kCategories[0]);
    choose(kCategories[0], 5);
    open(hair);
    for (int n : {1, 6, 3}) {
        choose(hair, n);
        EXPECT_FALSE(game.onScreen(*back));
    }
    EXPECT_EQ(game.findByImage("Makeover2_hair7back_ipad.png"), back);
}

TEST_F(MakeOver2Test, ATouchOutsideEveryThumbnailChangesNothing) {
    open(kCategories[0]);
    game.tap({600, 700});
    game.tap({600, 20});
    expectDefaultLayers();
    expectBoxShows(&kCategories[0]);
}

// [SECTION] leaving

TEST_F(MakeOver2Test, MenuButtonLeavesForStorySelectionAtOnce) {
    open(kCategories[0]);
    engine::Node* dress = layerShowing("Makeover2_top2_ipad.png");
    game.down(kMenuButton);
    // A second finger during the switch is not for this stage any more.
    engine::Node* thumb = thumbnail("Makeover2_top3_ipad.png");
    game.down(game.centreOf(*thumb), 1);
    EXPECT_EQ(static_cast<engine::Sprite*>(dress)->imageFile(), "Makeover2_top2_ipad.png");
    game.frame();
    EXPECT_EQ(game.sceneName(), "LevelScreen");
}

TEST_F(MakeOver2Test, BackKeyWorksOnlyAfterOneSecond) {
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
