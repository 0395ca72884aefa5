#pragma once
// The tests' player: touches at design points on the virtual clock, written down as
// they happen so that a whole play can be saved as a replay for the desktop host.
// Points come from the sprites themselves (their boxes), so the play holds whatever
// the picture sizes are.

#include "game/screens/HelloWorldSheet.h"
#include "hosts/core/ReplayLine.h"
#include "support/GameHarness.h"

#include <engine/Geometry.h>
#include <engine/Node.h>
#include <engine/Renderer.h>
#include <engine/Sprite.h>

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace testing_support {

using engine::Vec2;

// Where the player touches outside the stages: the splash's play button and the home
// screen's play sprite.
inline constexpr Vec2 kSplashPlay{538, 203};
inline constexpr Vec2 kHomePlay = game::HelloWorldSheet::kPlayOnDesign;

class Player {
public:
    explicit Player(testing_support::GameHarness& h) : h_(h) {}

    // [SECTION] touches, written down with the game time
    // Points are whole design points, as a replay file holds them.
    void down(Vec2 p) { p = whole(p); touch(host::ReplayEventKind::Down, p); h_.down(p); }
    void move(Vec2 p) { p = whole(p); touch(host::ReplayEventKind::Move, p); h_.move(p); }
    void up(Vec2 p) { p = whole(p); touch(host::ReplayEventKind::Up, p); h_.up(p); }
    void back() { line({.kind = host::ReplayEventKind::Back}); h_.back(); }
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
        line({.kind = host::ReplayEventKind::Screenshot, .text = file});
        if (!shotFolder.empty()) h_.screen().savePng(shotFolder + "/" + file);
    }
    void comment(const std::string& text) { script_.push_back(host::replayComment(text)); }
    // A line to close a script with (a dump, a quit), at the time the test gives;
    // written as the player's lines are, the time rounded.
    static std::string closingLine(const host::ReplayEvent& event) {
        return host::formatReplayLine(event, {.timeDecimals = kTimeDecimals, .pointDecimals = 0});
    }

    // Splash, home, story selection, then a story's button and `settle` seconds for
    // its fade (and whatever its stage does first).
    void openStory(Vec2 storyButton, double settle = 1.5) {
        wait(0.5);
        tap(kSplashPlay);
        wait(1.5);
        down(kHomePlay);
        frame();
        up(kHomePlay);
        wait(1.5);
        tap(storyButton);
        wait(settle);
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
    static constexpr int kTimeDecimals = 4;
    static Vec2 whole(Vec2 p) { return {std::round(p.x), std::round(p.y)}; }
    void touch(host::ReplayEventKind kind, Vec2 p) { line({.kind = kind, .x = p.x, .y = p.y}); }
    void line(host::ReplayEvent event) {
        // Never later than the game time: the event then lands before the same frame.
        event.time = h_.time();
        script_.push_back(host::formatReplayLine(
            event, {.timeDecimals = kTimeDecimals, .pointDecimals = 0, .floorTime = true}));
    }

    testing_support::GameHarness& h_;
    std::vector<std::string> script_;
};

}  // namespace testing_support
