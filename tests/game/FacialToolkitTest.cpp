// The facial toolkit's behaviours that the MakeOver stage cannot show by touch
// alone but the other stages rely on: a wipe that waits for all five regions,
// the removal variant that only swaps images, and the two ways the arrow swings.
// Sprites live in a bare layer of a running scene, on the virtual clock.

#include "game/facial/ArrowHint.h"
#include "game/facial/Cream.h"
#include "game/facial/RemovalSet.h"
#include "game/facial/SlideIn.h"
#include "game/facial/Wipe.h"

#include "support/GameHarness.h"

#include <engine/Actions.h>
#include <engine/Context.h>
#include <engine/Layer.h>
#include <engine/Scene.h>
#include <engine/Sprite.h>

#include <gtest/gtest.h>

namespace {

using engine::Vec2;
using game::facial::ArrowHint;
using game::facial::Cream;
using game::facial::RemovalSet;
using game::facial::SwingDef;
using game::facial::Tool;
using game::facial::Wipe;

// Lies far from all the sprites the tests touch, so a tip or tool sent here hits nothing.
constexpr Vec2 kFar{10000, 10000};
constexpr Vec2 kStroke[] = {{100, 100}};

class FacialToolkit : public ::testing::Test {
protected:
    // Built before SetUp makes the scene, and destroyed after the test body is done with the
    // sprites.
    testing_support::GameHarness h{testing_support::HarnessOptions{.renderer = false}};
    engine::Layer* layer = nullptr;

    void SetUp() override {
        auto scene = engine::Scene::create();
        // The scene owns the layer; this plain pointer is taken before the scene is moved into the
        // director.
        layer = scene->addChild(std::make_unique<engine::Layer>());
        engine::director().replaceScene(std::move(scene));
        h.frame();
    }
    // The layer owns the sprite, so tools, creams and removal sets here can hold plain pointers to
    // it.
    engine::Sprite* sprite(Vec2 at, const char* file = "Makeover2_mask8_ipad.png") {
        auto s = engine::Sprite::create(file);
        s->setPosition(at);
        return layer->addChild(std::move(s));
    }
    // A cream of five regions side by side, 200 points apart, its layer at (500, 500).
    Cream cream() {
        Cream c;
        // The centres lie at x = 100, 300, 500, 700 and 900, all at y = 300. Sending the tip to
        // kFar after a hit keeps it from resting on a neighbouring region.
        for (int k = 0; k < Cream::kRegions; ++k)
            c.regions[k] = {.sprite = sprite({100.0f + 200 * k, 300}), .frames = {"a.png", "b.png"},
                            .finalImage = "b.png", .brushPath = kStroke, .tipAfterHit = kFar};
        // The whole layer already lies at its layer point, so a tool at (500, 500) is on it from
        // the start and the painted regions are what readiness waits for.
        c.wholeLayer = sprite({500, 500});
        c.layerPoint = {500, 500};
        c.regionPark = kFar;
        c.pick();
        return c;
    }
};

// Before each stroke the wipe must still refuse, with 0 to 4 regions painted; after the fifth it
// is ready.
TEST_F(FacialToolkit, AWipeWaitsForAllFiveRegionsEvenWithTheToolOnTheLayer) {
    Cream c = cream();
    const Tool brush{.sprite = sprite({0, 0}), .tip = sprite(kFar)};
    const Tool towel{.sprite = sprite({500, 500})};
    const Wipe wipe{.tool = &towel, .cream = &c, .frames = {"x.png"}, .path = kStroke, .toolPark = kFar};
    for (int k = 0; k < Cream::kRegions; ++k) {
        EXPECT_FALSE(wipe.ready()) << k << " regions painted";
        // Moving the tip alone is enough, as the brush sprite stays at (0, 0): the tip decides
        // which region is hit.
        brush.tip->setPosition(c.regions[k].sprite->getPosition());
        EXPECT_EQ(c.paintUnderTip(*layer, brush), k);
        // A region hit turns touch off in the FunMakeup stage test, so it is switched on again
        // before the next stroke.
        layer->setTouchEnabled(true);
    }
    EXPECT_TRUE(wipe.ready());
    towel.sprite->setVisible(false);
    EXPECT_FALSE(wipe.ready()) << "a hidden tool wipes nothing";
}

TEST_F(FacialToolkit, AWipeWithAGuardFiresOnce) {
    Cream c = cream();
    // Marks all five regions as painted without going through the strokes.
    c.painted.fill(1);
    // The wipe holds a pointer to this variable, so it must outlive the wipe.
    int guard = 0;
    const Tool spray{.sprite = sprite({500, 500})};
    const Wipe wipe{.tool = &spray, .cream = &c, .frames = {"x.png"}, .path = kStroke, .toolPark = kFar,
                    .guard = &guard};
    ASSERT_TRUE(wipe.ready());
    wipe.run(*layer);
    EXPECT_EQ(guard, 1);
    // The run moves the tool, so its actions are stopped and it is put back on the layer.
    // Otherwise the wipe could refuse merely because the tool is elsewhere, and the guard would
    // not be tested.
    spray.sprite->stopAllActions();
    spray.sprite->setPosition({500, 500});
    EXPECT_FALSE(wipe.ready());
}

TEST_F(FacialToolkit, TheSwapVariantLeavesTargetsInPlaceAndSwapsAgainOnALaterHit) {
    // With a swap image set, a hit target stays where it is although a park point is given. Two
    // hits complete the set of two targets, even with a flag count of 15.
    RemovalSet dots{.targets = {sprite({300, 300}), sprite({600, 300})}, .flagCount = 15, .park = kFar,
                    .swapImage = "whitedot_ipad.png"};
    const Tool brush{.sprite = sprite({0, 0}), .tip = sprite({300, 300})};
    dots.takeUnderTip(brush);
    EXPECT_EQ(dots.targets[0]->getPosition(), Vec2(300, 300));
    EXPECT_EQ(dots.targets[0]->imageFile(), "whitedot_ipad.png");
    EXPECT_FALSE(dots.allTaken());
    brush.tip->setPosition({600, 300});
    dots.takeUnderTip(brush);
    EXPECT_TRUE(dots.allTaken());
    dots.clear();
    EXPECT_FALSE(dots.allTaken());
}

// Touch goes off and the item jumps to its start point within the call itself, before any time
// passes.
TEST_F(FacialToolkit, ASlideInTakesTouchAwayAndBringsTheItemIntoItsSlotInOneSecond) {
    engine::Sprite* item = sprite(kFar);
    layer->setTouchEnabled(true);
    game::facial::SlideIn::run(*layer, *item, {.tray = 0, .from = {1016, 12}, .slot = {740, 350}});
    EXPECT_FALSE(layer->isTouchEnabled());
    EXPECT_EQ(item->getPosition(), Vec2(1016, 12));
    h.advance(0.5);
    EXPECT_NE(item->getPosition(), Vec2(740, 350)) << "still on its way";
    // Brings the total to 1.05 s, just past the one-second slide, so the check does not hang on
    // the exact last frame.
    h.advance(0.55);
    EXPECT_EQ(item->getPosition(), Vec2(740, 350));
}

struct SwingCase {
    const char* name;
    bool movesAtOnce;
    Vec2 afterOneSecond;
    Vec2 afterTwoSeconds;
};

class FacialArrowSwing : public FacialToolkit, public ::testing::WithParamInterface<SwingCase> {};

// With legs of one second between A (445, 490) and B (485, 490), the pausing arrow is still at A
// after 1 s and at B after 2 s. The one that moves at once is at B after 1 s and back at A after 2
// s.
TEST_P(FacialArrowSwing, StartsAtAAndSwingsOneSecondPerLeg) {
    const ArrowHint arrow{.arrow = sprite({0, 0})};
    // This move lasts 10 s, so if swing left it running it would still pull the arrow away at both
    // checks.
    arrow.arrow->runAction(engine::MoveTo::create(10.0, {900, 900}));  // whatever it did before stops
    arrow.swing(SwingDef{.a = {445, 490}, .b = {485, 490}, .rotation = 0, .movesAtOnce = GetParam().movesAtOnce});
    EXPECT_EQ(arrow.arrow->getPosition(), Vec2(445, 490));
    h.advance(1.0);
    EXPECT_EQ(arrow.arrow->getPosition(), GetParam().afterOneSecond);
    h.advance(1.0);
    EXPECT_EQ(arrow.arrow->getPosition(), GetParam().afterTwoSeconds);
}

// The names become part of the test names, where GoogleTest allows no spaces, unlike the free text
// in a SCOPED_TRACE table.
INSTANTIATE_TEST_SUITE_P(Variants, FacialArrowSwing,
                         ::testing::Values(SwingCase{"PausesFirst", false, {445, 490}, {485, 490}},
                                           SwingCase{"MovesAtOnce", true, {485, 490}, {445, 490}}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
