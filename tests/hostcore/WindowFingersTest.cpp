// Fingers through SDL itself on windows of phone, tablet and desktop shapes: a host
// fits the surface (the touch input's resize, then its renderer's viewport set to
// the area, as the desktop and web hosts do), SDL's renderer re-maps each finger
// onto that viewport, and a finger put where a design point shows must reach the
// game at that design point.

#include "hosts/core/TouchInput.h"

#include <engine/sdl/SdlRenderer.h>
#include <engine/sdl/SdlVideo.h>

#include <SDL.h>
#include <gtest/gtest.h>

#include <vector>

namespace host {
namespace {

struct Shape {
    int w, h;
};
constexpr Shape kShapes[] = {
    {1024, 768},  // the design size
    {740, 360},   // phones, landscape
    {915, 412},
    {1180, 820},  // a tablet, landscape
    {820, 1180},  // the tablet and a phone upright
    {360, 740},
    {1366, 768},  // a laptop
};

// Design points (origin bottom left): the home screen's play button, the splash's,
// and points near the surface's corners.
constexpr engine::Vec2 kDesignPoints[] = {{300, 298}, {538, 203}, {4, 4}, {1020, 764}, {720, 210}};

struct Delivered {
    TouchPhase phase;
    engine::Vec2 at;
};

class WindowFingers : public ::testing::TestWithParam<Shape> {
protected:
    void SetUp() override {
        engine::sdl::WindowConfig config;
        config.width = GetParam().w;
        config.height = GetParam().h;
        config.hidden = true;
        config.software = true;
        window_ = engine::sdl::SdlWindow::create(config);
        if (!window_) GTEST_SKIP() << "no window: " << SDL_GetError();
        int ww = 0, wh = 0;
        SDL_GetWindowSize(window_->window(), &ww, &wh);
        window_->drawableSize(drawableW_, drawableH_);
        input_.resize(ww, wh, drawableW_, drawableH_, 1024, 768);
        const Area area = input_.area();
        window_->renderer().setViewport(area.x, area.y, area.w, area.h);
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    }
    void TearDown() override { SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT); }

    // A finger event at a drawable pixel, as the screen reports it: a fraction of the window.
    void finger(Uint32 type, SDL_FingerID id, engine::Vec2 drawablePixel) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.touchId = 1;
        e.tfinger.fingerId = id;
        e.tfinger.x = drawablePixel.x / static_cast<float>(drawableW_);
        e.tfinger.y = drawablePixel.y / static_cast<float>(drawableH_);
        e.tfinger.windowID = SDL_GetWindowID(window_->window());
        ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
        SDL_Event got;
        while (SDL_PollEvent(&got)) input_.handle(got);
    }
    // Where a design point shows in the window, in drawable pixels.
    engine::Vec2 shown(engine::Vec2 design) const {
        const Area a = input_.area();
        return {static_cast<float>(a.x) + design.x * static_cast<float>(a.w) / 1024.0f,
                static_cast<float>(a.y) + (768.0f - design.y) * static_cast<float>(a.h) / 768.0f};
    }

    std::unique_ptr<engine::sdl::SdlWindow> window_;
    int drawableW_ = 0, drawableH_ = 0;
    std::vector<Delivered> got_;
    TouchInput input_{10, false, [this](TouchPhase phase, int, engine::Vec2 at) { got_.push_back({phase, at}); }};
};

TEST_P(WindowFingers, AFingerReachesTheDesignPointItIsOn) {
    for (const engine::Vec2 design : kDesignPoints) {
        got_.clear();
        const engine::Vec2 towardsCentre{(design.x + 512) / 2, (design.y + 384) / 2};
        finger(SDL_FINGERDOWN, 1, shown(design));
        finger(SDL_FINGERMOTION, 1, shown(towardsCentre));
        finger(SDL_FINGERUP, 1, shown(towardsCentre));
        ASSERT_EQ(got_.size(), 3u) << "design point " << design.x << ", " << design.y;
        EXPECT_EQ(got_[0].phase, TouchPhase::Down);
        EXPECT_NEAR(got_[0].at.x, design.x, 0.5f) << design.x << ", " << design.y;
        EXPECT_NEAR(got_[0].at.y, 768.0f - design.y, 0.5f) << design.x << ", " << design.y;
        EXPECT_NEAR(got_[2].at.x, towardsCentre.x, 0.5f);
        EXPECT_NEAR(got_[2].at.y, 768.0f - towardsCentre.y, 0.5f);
    }
}

TEST_P(WindowFingers, AFingerOnABarIsNoTouchAndOneThatStraysThereStopsAtTheEdge) {
    const Area a = input_.area();
    const bool barsLeftRight = a.x > 0, barsAboveBelow = a.y > 0;
    if (!barsLeftRight && !barsAboveBelow) GTEST_SKIP() << "no bars on this shape";
    const engine::Vec2 onBar = barsLeftRight ? engine::Vec2{a.x / 2.0f, drawableH_ / 2.0f}
                                             : engine::Vec2{drawableW_ / 2.0f, a.y / 2.0f};
    finger(SDL_FINGERDOWN, 1, onBar);
    finger(SDL_FINGERUP, 1, onBar);
    EXPECT_TRUE(got_.empty());

    finger(SDL_FINGERDOWN, 2, shown({512, 384}));
    finger(SDL_FINGERMOTION, 2, onBar);
    ASSERT_EQ(got_.size(), 2u);
    if (barsLeftRight) EXPECT_FLOAT_EQ(got_[1].at.x, 0.0f);
    else EXPECT_FLOAT_EQ(got_[1].at.y, 0.0f);
}

INSTANTIATE_TEST_SUITE_P(Shapes, WindowFingers, ::testing::ValuesIn(kShapes),
                         [](const ::testing::TestParamInfo<Shape>& info) {
                             return std::to_string(info.param.w) + "x" + std::to_string(info.param.h);
                         });

}  // namespace
}  // namespace host
