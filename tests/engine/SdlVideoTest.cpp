// Video set-up without a display: SDL ends on its offscreen driver by itself, a
// window with a software renderer draws and reads back, and a surface renderer
// needs no video driver at all.

#include "engine/sdl/SdlRenderer.h"
#include "engine/sdl/SdlVideo.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>

namespace {

using engine::Color;

// Each case leaves SDL's video as it found it: not started, no driver hint.
class SdlVideoTest : public ::testing::Test {
protected:
    SdlVideoTest() {
        unsetenv("DISPLAY");
        unsetenv("WAYLAND_DISPLAY");
        unsetenv("SDL_VIDEODRIVER");
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    }
    ~SdlVideoTest() override {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    }
};

TEST_F(SdlVideoTest, NoDisplayGivesTheOffscreenDriver) {
    ASSERT_TRUE(engine::sdl::initVideo());
    EXPECT_STREQ(SDL_GetCurrentVideoDriver(), "offscreen");
    EXPECT_FALSE(engine::sdl::hasRealDisplay());
}

TEST_F(SdlVideoTest, AChosenDriverIsKept) {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    ASSERT_TRUE(engine::sdl::initVideo());
    EXPECT_STREQ(SDL_GetCurrentVideoDriver(), "dummy");
}

TEST_F(SdlVideoTest, HiddenSoftwareWindowDrawsAndReadsBack) {
    auto window = engine::sdl::SdlWindow::create({.width = 320, .height = 240, .hidden = true, .software = true});
    ASSERT_NE(window, nullptr);
    int w = 0, h = 0;
    window->drawableSize(w, h);
    EXPECT_EQ(w, 320);
    EXPECT_EQ(h, 240);
    engine::sdl::SdlRenderer& renderer = window->renderer();
    EXPECT_STREQ(renderer.name(), "software");
    renderer.present(false);
    renderer.beginFrame({0, 0, 255, 255});
    renderer.endFrame();
    const engine::Image image = renderer.readOutput();
    ASSERT_EQ(image.width, 320);
    const Color got = image.pixel(160, 120);
    EXPECT_EQ(got.b, 255);
    EXPECT_EQ(got.r, 0);
}

TEST_F(SdlVideoTest, SurfaceRendererNeedsNoVideo) {
    ASSERT_EQ(SDL_WasInit(SDL_INIT_VIDEO), 0u);
    auto renderer = engine::sdl::createSurfaceRenderer(16, 8);
    ASSERT_NE(renderer, nullptr);
    renderer->beginFrame({10, 20, 30, 255});
    renderer->endFrame();
    const engine::Image image = renderer->readOutput();
    ASSERT_EQ(image.width, 16);
    ASSERT_EQ(image.height, 8);
    const Color got = image.pixel(15, 7);
    EXPECT_EQ(got.r, 10);
    EXPECT_EQ(got.g, 20);
    EXPECT_EQ(got.b, 30);
    EXPECT_EQ(SDL_WasInit(SDL_INIT_VIDEO), 0u);
}

}  // namespace
