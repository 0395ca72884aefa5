// Texture layout for one shared GL shader: the part of a picture that needs filling,
// the column or row that takes a power-of-two side off, and, on a real GL renderer,
// that a scene drawn so is the same to the bit as with SDL's own texture layout.

#include "SdlDrawFixture.h"

#include "engine/sdl/ImageDecoder.h"
#include "engine/sdl/ShaderSharingPixels.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdlib>

namespace {

using engine::sdl::ImageDecoder;
using engine::sdl::ShaderSharingPixels;
using engine::sdl::SurfacePtr;
using namespace sdltest;

SurfacePtr surfaceOf(int w, int h, SDL_Rect opaquePart) {
    SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32));
    SDL_FillRect(s.get(), nullptr, 0);
    // Colours that change along x and y, so a copied column or row is told apart.
    for (int y = opaquePart.y; y < opaquePart.y + opaquePart.h; ++y)
        for (int x = opaquePart.x; x < opaquePart.x + opaquePart.w; ++x) {
            auto* p = static_cast<Uint8*>(s->pixels) + y * s->pitch + x * 4;
            p[0] = static_cast<Uint8>(x * 3), p[1] = static_cast<Uint8>(y * 5), p[2] = 77, p[3] = 255;
        }
    return s;
}

Uint32 pixel(SDL_Surface* s, int x, int y) {
    return reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch)[x];
}

struct LayoutCase {
    const char* name;
    int w, h;
    SDL_Rect opaquePart;
    SDL_Rect drawn;          // the visible box and one texel around it, inside the picture
    int textureW, textureH;  // no side a power of two
};

const LayoutCase kLayouts[] = {
    {"whole picture, power-of-two width", 64, 50, {0, 0, 64, 50}, {0, 0, 64, 50}, 65, 50},
    {"both sides powers of two", 32, 16, {0, 0, 32, 16}, {0, 0, 32, 16}, 33, 17},
    {"neither side a power of two", 30, 20, {0, 0, 30, 20}, {0, 0, 30, 20}, 30, 20},
    {"transparent margins, one texel kept around", 100, 100, {10, 20, 30, 40}, {9, 19, 32, 42}, 100, 100},
    {"visible part at the picture's corner", 50, 50, {0, 0, 10, 10}, {0, 0, 11, 11}, 50, 50},
    {"a single texel with its border", 10, 10, {4, 4, 1, 1}, {3, 3, 3, 3}, 10, 10},
};

TEST(ShaderSharingPixels, FindsThePartToFillAndLeavesNoPowerOfTwoSide) {
    for (const LayoutCase& c : kLayouts) {
        SCOPED_TRACE(c.name);
        SurfacePtr picture = surfaceOf(c.w, c.h, c.opaquePart);
        const SDL_Rect visible = ImageDecoder::visibleBox(picture.get());
        EXPECT_TRUE(SDL_RectEquals(&visible, &c.opaquePart));
        const ShaderSharingPixels laid = ShaderSharingPixels::of(picture.get(), visible);
        ASSERT_NE(laid.pixels, nullptr);
        EXPECT_TRUE(SDL_RectEquals(&laid.layout.drawn, &c.drawn))
            << laid.layout.drawn.x << "," << laid.layout.drawn.y << " " << laid.layout.drawn.w << "x" << laid.layout.drawn.h;
        EXPECT_EQ(laid.pixels->w, c.textureW);
        EXPECT_EQ(laid.pixels->h, c.textureH);
        EXPECT_EQ(laid.pixels->format->format, SDL_PIXELFORMAT_ARGB8888);
        EXPECT_FLOAT_EQ(laid.layout.uScale, static_cast<float>(c.w) / c.textureW);
        EXPECT_FLOAT_EQ(laid.layout.vScale, static_cast<float>(c.h) / c.textureH);
        // The picture comes over texel for texel; an added column or row repeats the last one.
        SurfacePtr expected(SDL_ConvertSurfaceFormat(picture.get(), SDL_PIXELFORMAT_ARGB8888, 0));
        for (int y = 0; y < laid.pixels->h; ++y)
            for (int x = 0; x < laid.pixels->w; ++x) {
                const int sx = std::min(x, c.w - 1), sy = std::min(y, c.h - 1);
                ASSERT_EQ(pixel(laid.pixels.get(), x, y), pixel(expected.get(), sx, sy)) << "texel " << x << "," << y;
            }
    }
}

// Pictures come from the decoder as RGBA32 or RGB24 (copied by the layout's own
// loops) or, rarely, in other formats (left to SDL's blitter): all come over as SDL
// itself converts them.
TEST(ShaderSharingPixels, EverySourceFormatComesOverAsSdlConvertsIt) {
    const Uint32 kFormats[] = {SDL_PIXELFORMAT_RGBA32, SDL_PIXELFORMAT_RGB24, SDL_PIXELFORMAT_ARGB8888,
                               SDL_PIXELFORMAT_BGRA32, SDL_PIXELFORMAT_RGB888, SDL_PIXELFORMAT_RGB565};
    SurfacePtr painted(SDL_CreateRGBSurfaceWithFormat(0, 37, 23, 32, SDL_PIXELFORMAT_RGBA32));
    for (int y = 0; y < painted->h; ++y)
        for (int x = 0; x < painted->w; ++x) {
            auto* p = static_cast<Uint8*>(painted->pixels) + y * painted->pitch + x * 4;
            p[0] = static_cast<Uint8>(x * 7), p[1] = static_cast<Uint8>(y * 11), p[2] = static_cast<Uint8>(x * y);
            p[3] = static_cast<Uint8>(255 - x - y);
        }
    for (const Uint32 format : kFormats) {
        SCOPED_TRACE(SDL_GetPixelFormatName(format));
        SurfacePtr source(SDL_ConvertSurfaceFormat(painted.get(), format, 0));
        ASSERT_NE(source, nullptr);
        const SDL_Rect whole{0, 0, source->w, source->h};
        const ShaderSharingPixels laid = ShaderSharingPixels::of(source.get(), whole);
        ASSERT_NE(laid.pixels, nullptr);
        SurfacePtr expected(SDL_ConvertSurfaceFormat(source.get(), SDL_PIXELFORMAT_ARGB8888, 0));
        for (int y = 0; y < source->h; ++y)
            for (int x = 0; x < source->w; ++x)
                ASSERT_EQ(pixel(laid.pixels.get(), x, y), pixel(expected.get(), x, y)) << "texel " << x << "," << y;
    }
}

TEST(ShaderSharingPixels, APictureWithNothingVisibleMakesNoTexture) {
    SurfacePtr clear = surfaceOf(16, 16, {0, 0, 0, 0});
    const SDL_Rect visible = ImageDecoder::visibleBox(clear.get());
    EXPECT_TRUE(SDL_RectEmpty(&visible));
    EXPECT_EQ(ShaderSharingPixels::of(clear.get(), visible).pixels, nullptr);
}

TEST(ShaderSharingPixels, PicturesWithoutAnAlphaChannelAreVisibleWhole) {
    SurfacePtr rgb(SDL_CreateRGBSurfaceWithFormat(0, 12, 7, 24, SDL_PIXELFORMAT_RGB24));
    SDL_FillRect(rgb.get(), nullptr, 0);
    const SDL_Rect visible = ImageDecoder::visibleBox(rgb.get());
    const SDL_Rect whole{0, 0, 12, 7};
    EXPECT_TRUE(SDL_RectEquals(&visible, &whole));
}

// [SECTION] on a real GL renderer

// The same scene on two hidden GL windows, one laying textures out for the shared
// shader and one leaving it to SDL: what a player sees must not change.
class SharedShaderDrawing : public SdlDrawFixture {
protected:
    static constexpr int kSide = 256;

    void SetUp() override {
        // No GL windows under AddressSanitizer: the layout itself is checked above,
        // under the sanitizers too.
        GlWindowPair windows = hiddenGlWindows(kSide);
        if (!windows.first) GTEST_SKIP() << windows.missing;
        shared_ = std::move(windows.first);
        own_ = std::move(windows.second);
        own_->renderer().shareShaders(false);
        for (auto* window : {shared_.get(), own_.get()}) {
            window->renderer().present(false);
            window->renderer().setDesignSize({kWidth, kHeight});
        }
    }
    void TearDown() override { director().setRenderer(renderer_.get()); }

    Image drawOn(engine::sdl::SdlWindow& window) {
        director().setRenderer(&window.renderer());
        director().drawScene();
        window.renderer().fillOutput({0, 0, 0, 90});  // a fade over it all
        return window.renderer().readOutput();
    }

    void buildScene() {
        // Power-of-two sides, transparent margins, soft edges, opaque and fully clear pictures.
        writePng("margins.png", 64, 64, [](int x, int y) {
            const bool inside = x >= 12 && x < 50 && y >= 8 && y < 40;
            return inside ? Color{static_cast<std::uint8_t>(x * 4), static_cast<std::uint8_t>(y * 6), 90, 255}
                          : Color{0, 0, 0, 0};
        });
        writePng("soft.png", 128, 30, [](int x, int y) {
            return Color{200, static_cast<std::uint8_t>(y * 8), 40, static_cast<std::uint8_t>(x * 2)};
        });
        writePng("opaque.png", 1024, 300, [](int x, int y) {
            return Color{static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y), 128, 255};
        });
        writeFlatPng("clear.png", 16, 16, {255, 0, 0, 0});
        writeRgbPng("rgb.png", 200, 120);
        addSprite("opaque.png", {512, 150});
        addSprite("rgb.png", {150, 250})->setRotation(8);
        addSprite("margins.png", {300, 400})->setRotation(30);
        addSprite("margins.png", {600, 500})->setScale(0.3f);
        engine::Sprite* big = addSprite("margins.png", {800, 300});
        big->setScale(2.5f);
        big->setRotation(-12);
        addSprite("soft.png", {400, 650})->setOpacity(128);
        addSprite("soft.png", {560, 330})->setScale(7.0f);  // its last column and row magnified
        addSprite("clear.png", {100, 100});
        addSprite("margins.png", {1000, 40})->setScaleX(-1.5f);  // mirrored and cut by the edge
    }

    // A PNG without an alpha channel, as the game's backgrounds are.
    void writeRgbPng(const std::string& file, int w, int h) {
        SurfacePtr rgb(SDL_CreateRGBSurfaceWithFormat(0, w, h, 24, SDL_PIXELFORMAT_RGB24));
        ASSERT_NE(rgb, nullptr);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                auto* p = static_cast<Uint8*>(rgb->pixels) + y * rgb->pitch + x * 3;
                p[0] = static_cast<Uint8>(x), p[1] = 40, p[2] = static_cast<Uint8>(y * 2);
            }
        ASSERT_EQ(IMG_SavePNG(rgb.get(), path(file).c_str()), 0) << IMG_GetError();
    }

    static void expectAlike(const Image& a, const Image& b) {
        ASSERT_EQ(a.width, b.width);
        ASSERT_EQ(a.height, b.height);
        ASSERT_EQ(a.rgba.size(), b.rgba.size());
        int differing = 0, largest = 0;
        for (size_t i = 0; i < a.rgba.size(); ++i) {
            const int d = std::abs(static_cast<int>(a.rgba[i]) - static_cast<int>(b.rgba[i]));
            differing += d != 0;
            largest = std::max(largest, d);
        }
        EXPECT_EQ(differing, 0) << "largest difference " << largest;
    }

    std::unique_ptr<engine::sdl::SdlWindow> shared_, own_;
};

TEST_F(SharedShaderDrawing, LooksAsWithSdlsOwnTextureLayout) {
    buildScene();
    expectAlike(drawOn(*shared_), drawOn(*own_));
}

// Decoding ahead, the workers lay the pixels out, and the game thread only uploads them.
TEST_F(SharedShaderDrawing, LooksTheSameWhenTheWorkersLayThePicturesOut) {
    buildScene();
    engine::sdl::SdlRenderer& ahead = shared_->renderer();
    ahead.decodeAhead(2);
    for (const auto& child : scene_->getChildren())
        if (auto* sprite = dynamic_cast<engine::Sprite*>(child.get())) ahead.prepare(sprite->getTexture());
    expectAlike(drawOn(*shared_), drawOn(*own_));
    ahead.decodeAhead(0);
}

// The host draws its overlay with SDL itself once the frame is done: no clip of the
// last sprite may be left on the renderer.
TEST_F(SharedShaderDrawing, WhatTheHostDrawsAfterTheFrameIsNotClipped) {
    buildScene();  // its last sprite has transparent margins, so it is drawn clipped
    engine::sdl::SdlRenderer& renderer = shared_->renderer();
    director().setRenderer(&renderer);
    director().drawScene();
    SDL_SetRenderDrawBlendMode(renderer.sdl(), SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer.sdl(), 10, 200, 30, 255);
    SDL_RenderFillRect(renderer.sdl(), nullptr);
    const Image out = renderer.readOutput();
    int other = 0;
    for (size_t i = 0; i + 3 < out.rgba.size(); i += 4)
        other += out.rgba[i] != 10 || out.rgba[i + 1] != 200 || out.rgba[i + 2] != 30;
    EXPECT_EQ(other, 0);
}

}  // namespace
