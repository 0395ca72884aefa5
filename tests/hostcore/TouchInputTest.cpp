// SDL's pointer events as the game's touches: fingers and the mouse, the doubles SDL
// sends for each, the bars around the surface, several fingers and their ids.
// Finger coordinates here are as SDL's renderer hands them on: fractions of its
// viewport, the letterboxed area, clamped to 0 or 1 on the bars.

#include "hosts/core/TouchInput.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <limits>
#include <vector>

namespace host {
namespace {

// Builds SDL events by hand, passes them to TouchInput::handle() and collects what its callback
// delivers in got_, in order. An event that is dropped leaves no entry, so the size of got_ is
// checked as closely as its contents. Positions go through the fixture's single geometry, from
// window units or finger fractions to drawable pixels, less the bar, onto the first surface.
// touching() shows beside this how many touches are still held.
struct Delivered {
    TouchPhase phase;
    int id;
    engine::Vec2 at;
};

class TouchInputTest : public ::testing::Test {
protected:
    // A 1280 x 768 window of 2560 x 1536 drawable pixels (a high-density screen):
    // bars of 256 pixels left and right of a 2048 x 1536 surface area, mapped onto
    // a first surface of 1024 x 768.
    explicit TouchInputTest(int fingers = 3)
        : input_(fingers, false, [this](TouchPhase p, int id, engine::Vec2 at) { got_.push_back({p, id, at}); }) {
        // A mouse x becomes (2x - 256) / 2: doubled to drawable pixels, less the left bar, halved
        // onto the 1024 wide surface. The centre, 640, gives 512.
        input_.resize(1280, 768, 2560, 1536, 1024, 768);
    }

    // The default 0 stands for an ordinary mouse; SDL_TOUCH_MOUSEID marks a mouse event that SDL
    // made from a finger.
    static SDL_Event mouseButton(Uint32 type, int x, int y, Uint32 which = 0) {
        SDL_Event e{};
        e.type = type;
        e.button.which = which;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = x;
        e.button.y = y;
        return e;
    }
    static SDL_Event mouseMotion(int x, int y) {
        SDL_Event e{};
        e.type = SDL_MOUSEMOTION;
        e.motion.x = x;
        e.motion.y = y;
        return e;
    }
    // SDL gives finger positions as fractions of the window from 0 to 1, not as pixels. The
    // default device only has to differ from SDL_MOUSE_TOUCHID.
    static SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y, SDL_TouchID device = 1) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.touchId = device;
        e.tfinger.fingerId = id;
        e.tfinger.x = x;
        e.tfinger.y = y;
        return e;
    }

    // Constructed before got_, which its callback fills, so it must not deliver anything from its
    // constructor.
    TouchInput input_;
    std::vector<Delivered> got_;
};

TEST_F(TouchInputTest, MouseInWindowUnitsBecomesOneTouchInSurfacePixels) {
    input_.handle(mouseButton(SDL_MOUSEBUTTONDOWN, 640, 384));  // the window's centre
    // 1200 is drawable pixel 2400, beyond the area's right edge at 2304; unclamped it would map to
    // 1072.
    input_.handle(mouseMotion(1200, 10));                        // over the right bar
    input_.handle(mouseButton(SDL_MOUSEBUTTONUP, 1200, 10));
    ASSERT_EQ(got_.size(), 3u);
    EXPECT_EQ(got_[0].phase, TouchPhase::Down);
    EXPECT_FLOAT_EQ(got_[0].at.x, 512);
    EXPECT_FLOAT_EQ(got_[0].at.y, 384);
    EXPECT_EQ(got_[1].phase, TouchPhase::Move);
    EXPECT_FLOAT_EQ(got_[1].at.x, 1024) << "clamped to the surface's edge";
    EXPECT_EQ(got_[2].phase, TouchPhase::Up);
    EXPECT_EQ(input_.touching(), 0);
}

TEST_F(TouchInputTest, PressOnTheBarsAndMotionWithoutPressAreNoTouch) {
    input_.handle(mouseMotion(640, 384));
    input_.handle(mouseButton(SDL_MOUSEBUTTONDOWN, 50, 384));
    input_.handle(finger(SDL_FINGERDOWN, 7, 0.0f, 0.5f));  // the left bar
    input_.handle(finger(SDL_FINGERDOWN, 8, 1.0f, 0.3f));  // the right bar
    input_.handle(finger(SDL_FINGERMOTION, 7, 0.5f, 0.5f));
    input_.handle(mouseButton(SDL_MOUSEBUTTONUP, 640, 384));
    EXPECT_TRUE(got_.empty());
}

TEST_F(TouchInputTest, DoublesSdlSendsAreDropped) {
    // A finger's mouse double and the mouse's finger double.
    input_.handle(mouseButton(SDL_MOUSEBUTTONDOWN, 640, 384, SDL_TOUCH_MOUSEID));
    // Both doubles sit at the centre, where a real press would count, so only their device id can
    // rule them out.
    input_.handle(finger(SDL_FINGERDOWN, 1, 0.5f, 0.5f, SDL_MOUSE_TOUCHID));
    EXPECT_TRUE(got_.empty());
}

TEST_F(TouchInputTest, AFingerOnTheSurfaceEdgeWithoutABarIsATouch) {
    input_.handle(finger(SDL_FINGERDOWN, 1, 0.5f, 0.0f));  // the top edge: no bar above
    input_.handle(finger(SDL_FINGERUP, 1, 0.5f, 0.0f));
    ASSERT_EQ(got_.size(), 2u);
    EXPECT_FLOAT_EQ(got_[0].at.x, 512);
    EXPECT_FLOAT_EQ(got_[0].at.y, 0);
}

TEST_F(TouchInputTest, SeveralFingersGetTheLowestFreeIds) {
    input_.handle(finger(SDL_FINGERDOWN, 100, 0.5f, 0.5f));
    input_.handle(finger(SDL_FINGERDOWN, 200, 0.25f, 0.5f));
    input_.handle(finger(SDL_FINGERUP, 100, 0.5f, 0.5f));
    input_.handle(finger(SDL_FINGERDOWN, 300, 0.75f, 0.5f));  // takes id 0 again
    input_.handle(finger(SDL_FINGERMOTION, 200, 0.3f, 0.5f));
    input_.handle(mouseButton(SDL_MOUSEBUTTONDOWN, 640, 384));  // ignored: fingers touch
    ASSERT_EQ(got_.size(), 5u);
    const int ids[] = {0, 1, 0, 0, 1};
    for (size_t i = 0; i < got_.size(); ++i) EXPECT_EQ(got_[i].id, ids[i]) << i;
    EXPECT_FLOAT_EQ(got_[1].at.x, 256) << "a quarter of the surface";
    EXPECT_EQ(input_.touching(), 2);
}

TEST_F(TouchInputTest, FingersBeyondTheMostAreIgnoredUntilOneLifts) {
    for (SDL_FingerID f = 1; f <= 4; ++f) input_.handle(finger(SDL_FINGERDOWN, f, 0.5f, 0.5f));
    // Finger 4 got no id when it pressed, so its motion is dropped as well and three deliveries
    // remain.
    input_.handle(finger(SDL_FINGERMOTION, 4, 0.6f, 0.5f));
    EXPECT_EQ(got_.size(), 3u);
    input_.handle(finger(SDL_FINGERUP, 2, 0.5f, 0.5f));
    input_.handle(finger(SDL_FINGERDOWN, 5, 0.5f, 0.5f));
    ASSERT_EQ(got_.size(), 5u);
    // Finger 2 held id 1, the only one free when finger 5 presses.
    EXPECT_EQ(got_[4].id, 1);
}

// NaN finger points once reached the game and the recorder ("move nan 384.00").
TEST_F(TouchInputTest, FingerPointsWithNoNumberAreDroppedAndInfinitiesClamped) {
    const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
    input_.handle(finger(SDL_FINGERDOWN, 1, nan, 0.5f));
    EXPECT_TRUE(got_.empty());
    input_.handle(finger(SDL_FINGERDOWN, 1, 0.5f, 0.5f));
    input_.handle(finger(SDL_FINGERMOTION, 1, 0.5f, nan));
    ASSERT_EQ(got_.size(), 1u);
    input_.handle(finger(SDL_FINGERMOTION, 1, inf, -inf));  // the window's right and top edges
    ASSERT_EQ(got_.size(), 2u);
    EXPECT_FLOAT_EQ(got_[1].at.x, 1024);
    EXPECT_FLOAT_EQ(got_[1].at.y, 0);
    input_.handle(finger(SDL_FINGERUP, 1, nan, nan));
    ASSERT_EQ(got_.size(), 3u) << "a lift with no point still ends the touch, where it last was";
    EXPECT_EQ(got_[2].phase, TouchPhase::Up);
    EXPECT_FLOAT_EQ(got_[2].at.x, 1024);
    EXPECT_EQ(input_.touching(), 0);
}

TEST_F(TouchInputTest, CancelAllEndsEveryTouchWhereItLastWas) {
    input_.handle(finger(SDL_FINGERDOWN, 1, 0.5f, 0.5f));
    input_.handle(finger(SDL_FINGERDOWN, 2, 0.25f, 0.5f));
    got_.clear();
    input_.cancelAll();
    ASSERT_EQ(got_.size(), 2u);
    EXPECT_EQ(got_[0].phase, TouchPhase::Cancel);
    EXPECT_FLOAT_EQ(got_[1].at.x, 256);
    EXPECT_EQ(input_.touching(), 0);
    input_.handle(finger(SDL_FINGERUP, 1, 0.5f, 0.5f));
    EXPECT_EQ(got_.size(), 2u) << "a lift after the cancel is no touch";
}

}  // namespace
}  // namespace host
