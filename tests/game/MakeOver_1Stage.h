#pragma once
// The MakeOver facial stage as the player finds it: its sprites, looked up once
// by the images they show when the stage opens (frames change images later),
// and the moves of each step played with the Player.

#include "MakeOver_1Player.h"

#include <engine/Sprite.h>

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace makeover_test {

struct CreamSprites {
    std::string name;    // "red", "green", "purple"
    std::string jar;
    engine::Sprite* layer = nullptr;
    std::array<engine::Sprite*, 5> regions{};
};

// The stage's sprites, taken right after it opened.
struct Stage {
    CreamSprites red, green, blue;
    engine::Sprite* brush = nullptr;      // the tool, not its picture in the tray
    engine::Sprite* towel = nullptr;
    engine::Sprite* dotCutter = nullptr;  // the tool
    engine::Sprite* tweezers = nullptr;   // the tool
    engine::Sprite* menu = nullptr;
    engine::Sprite* arrow = nullptr;
    engine::Sprite* next = nullptr;
    std::vector<engine::Sprite*> spots;   // on the face, in spot order
    std::vector<engine::Sprite*> hairs;   // in hair order
    std::vector<engine::Sprite*> chips;

    static engine::Sprite* as(engine::Node* n) { return static_cast<engine::Sprite*>(n); }

    static Stage find(const Player& p) {
        Stage s;
        s.red = cream(p, "red", kRedJar, kRedLayer);
        s.green = cream(p, "green", kGreenJar, kGreenLayer);
        s.blue = cream(p, "purple", kBlueJar, kBlueLayer);
        s.brush = nth(p, kBrushImage, 1);
        s.towel = nth(p, kTowelImage, 0);
        s.dotCutter = nth(p, kDotCutterItem, 1);
        s.menu = nth(p, kMenuImage, 0);
        s.arrow = nth(p, kArrowImage, 0);
        s.next = nth(p, kNextImage, 0);
        s.tweezers = nth(p, file(sheet::kTweezers), 0);
        if (!s.tweezers) s.tweezers = nth(p, kTweezersItem, 1);  // caught on its other frame
        const auto masks = p.all(kSpotImage);                      // the seven spots, then two hidden tips
        for (engine::Node* n : masks)
            if (n->isVisible()) s.spots.push_back(as(n));
        for (const char* hair : kHairImages) s.hairs.push_back(nth(p, hair, 0));
        for (engine::Node* n : p.all(kChipImage)) s.chips.push_back(as(n));
        return s;
    }

    static engine::Sprite* nth(const Player& p, const std::string& image, size_t i) {
        const auto all = p.all(image);
        return i < all.size() ? as(all[i]) : nullptr;
    }

    static CreamSprites cream(const Player& p, const std::string& name, const char* jar, const char* layer) {
        CreamSprites c{.name = name, .jar = jar, .layer = nth(p, layer, 0)};
        for (int k = 1; k <= 5; ++k) c.regions[k - 1] = nth(p, regionImage(name, k), 0);
        return c;
    }
};

inline bool shown(const testing_support::GameHarness& h, const engine::Node* n) { return n && h.onScreen(*n); }

// Where the brush (or any node) is now, in design space.
inline Vec2 at(const testing_support::GameHarness& h, const engine::Node* n) { return h.worldPosition(*n); }

// The point a finger must be at for a tip offset by (43, 40) to lie on `target`.
inline Vec2 fingerFor(const Player& p, const engine::Node& target) { return p.centre(target) - kCutterTipOffset; }

// Touch-back after a region hit comes at the next tick of the check (at most 1 s)
// and the brush's stroke takes up to 1.5 s: wait out both before the next move.
inline constexpr double kAfterPaint = 1.6;

// Drags the brush from where it lies to region k's centre, lifts, and touches again there.
inline void paintRegion(Player& p, engine::Sprite* brush, const CreamSprites& c, int k) {
    const Vec2 target = p.centre(*c.regions[k]);
    p.drag(at(p.harness(), brush), target);
    p.tap(target);
    p.wait(kAfterPaint);
}

}  // namespace makeover_test

namespace makeover_test {

// Opens the stage the way a player does; the Stage's sprites are then taken.
// Nothing is drawn: what the player sees is read from the sprites.
class StageTest : public ::testing::Test {
protected:
    testing_support::GameHarness h{testing_support::HarnessOptions{.renderer = false}};
    Player p{h};
    Stage s;

    void SetUp() override {
        openMakeOver(p);
        ASSERT_EQ(h.sceneName(), "MakeOver_1");
        s = Stage::find(p);
    }

    // The whole cream: jar, five regions, and up to the check's tick that lays the
    // whole cream on the face (the next starter follows 1.0 s later).
    void paintAll(const CreamSprites& c) {
        p.tap(p.centre(c.jar));
        for (int k = 0; k < 4; ++k) paintRegion(p, s.brush, c, k);
        const Vec2 last = p.centre(*c.regions[4]);
        p.drag(at(h, s.brush), last);
        p.tap(last);
        for (int i = 0; i < 70 && !shown(h, c.layer); ++i) p.frame();
        ASSERT_TRUE(shown(h, c.layer)) << "the " << c.name << " check lays the whole cream on";
    }
    // Spray on, towel over the layer, touch, and the 3.7 s to the next step.
    void wipe(const CreamSprites& c) {
        p.tap(p.centre(kSprayBottle));
        const Vec2 onCream = p.centre(*c.layer);
        p.drag(at(h, s.towel), onCream);
        p.tap(onCream);
        p.wait(3.8);
    }
};

}  // namespace makeover_test
