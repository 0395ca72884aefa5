#pragma once
// A player for the MakeOver facial stage: touches at design points on the
// virtual clock, written down as they happen so that a whole play can be saved
// as a replay for the desktop host. Points come from the sprites themselves
// (their boxes), so the play holds whatever the picture sizes are.

#include "support/GameHarness.h"

#include <engine/Node.h>
#include <engine/Renderer.h>
#include <engine/Sprite.h>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

namespace makeover_test {

using engine::Vec2;

// Where the player touches outside the stage: the splash's play button, the
// home screen's play sprite and story selection's MakeOver button.
inline constexpr Vec2 kSplashPlay{538, 203};
inline constexpr Vec2 kHomePlay{300, 298};
inline constexpr Vec2 kMakeOverButton{720, 210};
// A point on the background that no control of the stage covers.
inline constexpr Vec2 kEmptySpot{500, 650};

// Files the player looks for.
inline constexpr const char* kRedJar = "Makeover2_product8_ipad.png";
inline constexpr const char* kGreenJar = "Makeover2_product1_ipad.png";
inline constexpr const char* kBlueJar = "Makeover2_product7_ipad.png";
inline constexpr const char* kSprayBottle = "Makeover2_product2_ipad.png";
inline constexpr const char* kDotCutterItem = "Makeover2_product4_ipad.png";
inline constexpr const char* kTweezersItem = "Makeover2_product6_ipad.png";
inline constexpr const char* kChipsBowl = "Makeover2_product9_ipad.png";
inline constexpr const char* kBrushImage = "Makeover2_product3_ipad.png";
inline constexpr const char* kTowelImage = "Makeover2_product13_ipad.png";
inline constexpr const char* kChipImage = "Makeover2_product11_ipad.png";
inline constexpr const char* kMenuImage = "Makeover2_btnmenu_ipad.png";
inline constexpr const char* kNextImage = "Makeover2_btnnext_ipad.png";
inline constexpr const char* kArrowImage = "makeover2_arrow_ipad.png";
inline constexpr const char* kSpotImage = "Makeover2_mask8_ipad.png";
inline constexpr const char* kRedLayer = "Makeover2_part2wash_red1_ipad.png";
inline constexpr const char* kGreenLayer = "Makeover2_part3wash_green1_ipad.png";
inline constexpr const char* kBlueLayer = "Makeover2_part1wash_purple1_ipad.png";
inline constexpr const char* kHairImages[] = {"Makeover2_eyebrow5_ipad.png", "Makeover2_eyebrow6_ipad.png",
                                              "Makeover2_eyebrow1_ipad.png", "Makeover2_eyebrow2_ipad.png",
                                              "Makeover2_eyebrow3_ipad.png", "Makeover2_eyebrow4_ipad.png"};
inline constexpr Vec2 kCutterTipOffset{43, 40};  // the dot cutter's and the tweezers' tips

// The image a region shows untreated ("red", "green", "purple"; k = 1..5).
inline std::string regionImage(const std::string& cream, int k) {
    return "Makeover2_part" + std::to_string(k) + "_" + cream + "7_ipad.png";
}
inline std::string regionFrame(const std::string& cream, int k, int i) {
    return "Makeover2_part" + std::to_string(k) + "_" + cream + std::to_string(i) + "_ipad.png";
}

class Player {
public:
    explicit Player(testing_support::GameHarness& h) : h_(h) {}

    // [SECTION] touches, written down with the game time
    // Points are whole design points, as a replay file holds them.
    void down(Vec2 p) { p = whole(p); note("down", p); h_.down(p); }
    void move(Vec2 p) { p = whole(p); note("move", p); h_.move(p); }
    void up(Vec2 p) { p = whole(p); note("up", p); h_.up(p); }
    void back() { line("back"); h_.back(); }
    void frame() { h_.frame(); }
    void wait(double seconds) { h_.advance(seconds); }
    void tap(Vec2 p) { down(p); frame(); up(p); frame(); }
    // A finger that goes down at `from`, slides to `to` in `steps` frames, and lifts.
    void drag(Vec2 from, Vec2 to, int steps = 10) {
        down(from);
        frame();
        for (int i = 1; i <= steps; ++i) {
            move(from + (to - from) * (static_cast<float>(i) / steps));
            frame();
        }
        up(to);
        frame();
    }
    // Marks in the script for the replay (screenshots, comments). With a renderer,
    // the picture is saved as well, into `shotFolder` when one is given.
    void screenshot(const std::string& file) {
        line("screenshot " + file);
        if (!shotFolder.empty()) h_.screen().savePng(shotFolder + "/" + file);
    }
    void comment(const std::string& text) { script_.push_back("# " + text); }

    // Splash, home, story selection, then the MakeOver button and its fade.
    void openMakeOver() {
        wait(0.5);
        tap(kSplashPlay);
        wait(1.5);
        down(kHomePlay);
        frame();
        up(kHomePlay);
        wait(1.5);
        tap(kMakeOverButton);
        wait(1.5);
    }

    // [SECTION] what the player sees
    engine::Sprite* sprite(const std::string& image) const {
        return static_cast<engine::Sprite*>(h_.findByImage(image));
    }
    std::vector<engine::Node*> all(const std::string& image) const { return h_.findAllByImage(image); }
    Vec2 centre(const std::string& image) const {
        engine::Node* n = h_.findByImage(image);
        EXPECT_NE(n, nullptr) << image << " is not in the scene";
        return n ? h_.centreOf(*n) : Vec2{};
    }
    Vec2 centre(const engine::Node& n) const { return h_.centreOf(n); }
    bool onScreen(const std::string& image) const {
        engine::Node* n = h_.findByImage(image);
        return n && h_.onScreen(*n);
    }

    const std::vector<std::string>& script() const { return script_; }
    std::string shotFolder;
    testing_support::GameHarness& harness() { return h_; }

private:
    static Vec2 whole(Vec2 p) { return {std::round(p.x), std::round(p.y)}; }
    void note(const char* what, Vec2 p) {
        char text[96];
        std::snprintf(text, sizeof text, "%s %.0f %.0f", what, p.x, p.y);
        line(text);
    }
    void line(const std::string& event) {
        // Never later than the game time: the event then lands before the same frame.
        char t[32];
        std::snprintf(t, sizeof t, "%.4f ", std::floor(h_.time() * 10000) / 10000);
        script_.push_back(t + event);
    }

    testing_support::GameHarness& h_;
    std::vector<std::string> script_;
};

}  // namespace makeover_test
