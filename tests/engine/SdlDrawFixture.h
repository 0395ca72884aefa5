#pragma once
// What the SDL drawing tests share: a fresh engine context on a temporary asset
// folder, PNG fixtures written into it, a 1024 x 768 software surface renderer on
// the director (deterministic, no display), a running scene, and pixel probes in
// design points.

#include "engine/Context.h"
#include "support/TempFolder.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/sdl/SdlRenderer.h"
#include "engine/sdl/SdlVideo.h"

#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>

namespace sdltest {

using engine::Color;
using engine::Image;
using engine::Vec2;

inline constexpr Color kRed{255, 0, 0, 255};
inline constexpr Color kGreen{0, 255, 0, 255};
inline constexpr Color kBlue{0, 0, 255, 255};
inline constexpr Color kWhite{255, 255, 255, 255};

inline bool near(Color a, Color b, int tolerance) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.b - b.b) <= tolerance && std::abs(a.a - b.a) <= tolerance;
}

inline std::string describe(Color c) {
    return "(" + std::to_string(c.r) + ", " + std::to_string(c.g) + ", " + std::to_string(c.b) + ", " +
           std::to_string(c.a) + ")";
}

// The pixel under a design point on an image that the design space maps onto 1:1.
inline Color at(const Image& image, Vec2 design) {
    return image.pixel(static_cast<int>(design.x), static_cast<int>(image.height - design.y));
}

inline ::testing::AssertionResult colorAt(const Image& image, Vec2 design, Color want, int tolerance = 3) {
    const Color got = at(image, design);
    if (near(got, want, tolerance)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "at design (" << design.x << ", " << design.y << ") got "
                                         << describe(got) << ", want " << describe(want);
}

// Two hidden GL windows of `side` x `side` pixels on the offscreen driver, for tests
// that compare what two renderers draw; both null where there are none, and
// `missing` says why (the test skips with it).
struct GlWindowPair {
    std::unique_ptr<engine::sdl::SdlWindow> first{}, second{};
    const char* missing = nullptr;
};
inline GlWindowPair hiddenGlWindows(int side) {
#if defined(__SANITIZE_ADDRESS__)
    // SDL unloads Mesa's driver with the last GL window, before LeakSanitizer looks at
    // the heap: the driver's own allocations could no longer be told from ours.
    (void)side;
    return {.missing = "not under AddressSanitizer: Mesa's GL driver is gone before the leak check"};
#else
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    GlWindowPair pair{engine::sdl::SdlWindow::create({.width = side, .height = side, .hidden = true}),
                      engine::sdl::SdlWindow::create({.width = side, .height = side, .hidden = true})};
    if (!pair.first || !pair.second || std::string(pair.first->renderer().name()) == "software")
        return {.missing = "no GL renderer here"};
    return pair;
#endif
}

class SdlDrawFixture : public ::testing::Test {
protected:
    static constexpr int kWidth = 1024;
    static constexpr int kHeight = 768;

    SdlDrawFixture() : folder_(makeFolder()) {
        context_ = std::make_unique<engine::Context>(
            engine::ContextConfig{.resourceRoot = folder_, .writablePath = folder_ + "/data", .logToStderr = false});
        renderer_ = engine::sdl::createSurfaceRenderer(kWidth, kHeight);
        engine::View& view = context_->sharedView();
        view.setFrameSize(kWidth, kHeight);
        view.setDesignResolutionSize(kWidth, kHeight, engine::ResolutionPolicy::ExactFit);
        director().setOpenGLView(&view);
        director().setRenderer(renderer_.get());
        auto scene = engine::Scene::create();
        scene->setContentSize({kWidth, kHeight});
        scene_ = scene.get();
        director().runWithScene(std::move(scene));
    }

    ~SdlDrawFixture() override {
        director().setRenderer(nullptr);
        renderer_.reset();
        context_.reset();
        std::filesystem::remove_all(folder_);
    }

    engine::Director& director() { return context_->director(); }
    engine::Log& log() { return context_->log(); }

    // Writes a PNG of w x h pixels into the asset folder, coloured by `paint(x, y)`
    // (x, y from the top left).
    void writePng(const std::string& file, int w, int h, const std::function<Color(int, int)>& paint) {
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
        ASSERT_NE(surface, nullptr);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const Color c = paint(x, y);
                auto* p = static_cast<Uint8*>(surface->pixels) + y * surface->pitch + x * 4;
                p[0] = c.r, p[1] = c.g, p[2] = c.b, p[3] = c.a;
            }
        ASSERT_EQ(IMG_SavePNG(surface, path(file).c_str()), 0) << IMG_GetError();
        SDL_FreeSurface(surface);
    }
    void writeFlatPng(const std::string& file, int w, int h, Color color) {
        writePng(file, w, h, [color](int, int) { return color; });
    }
    // Red top left, green top right, blue bottom left, white bottom right: shows
    // position, mirroring and rotation at once.
    void writeQuadrantPng(const std::string& file, int size) {
        writePng(file, size, size, [size](int x, int y) {
            const bool left = x < size / 2, top = y < size / 2;
            return top ? (left ? kRed : kGreen) : (left ? kBlue : kWhite);
        });
    }
    void writeText(const std::string& file, const std::string& text) { std::ofstream(path(file)) << text; }
    std::string path(const std::string& file) const { return folder_ + "/" + file; }

    // The PNG's signature and header only: its size reads, its pixels do not decode.
    void writeTruncatedPng(const std::string& file, int w, int h) {
        writeFlatPng(file, w, h, kGreen);
        std::filesystem::resize_file(path(file), 40);
    }
    // The signature and header chunk of a PNG of any size, with nothing after them:
    // the size of a huge picture without writing its pixels.
    void writePngHeader(const std::string& file, std::uint32_t w, std::uint32_t h) {
        std::string bytes("\x89PNG\r\n\x1a\n", 8);
        auto be32 = [&bytes](std::uint32_t v) {
            for (int shift = 24; shift >= 0; shift -= 8) bytes += static_cast<char>((v >> shift) & 0xff);
        };
        be32(13);
        const size_t chunk = bytes.size();
        bytes += "IHDR";
        be32(w);
        be32(h);
        bytes += std::string("\x08\x06\x00\x00\x00", 5);  // 8-bit RGBA, no interlace
        std::uint32_t crc = 0xffffffffu;                       // over the type and the data
        for (size_t i = chunk; i < bytes.size(); ++i) {
            crc ^= static_cast<std::uint8_t>(bytes[i]);
            for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
        }
        be32(crc ^ 0xffffffffu);
        std::ofstream(path(file), std::ios::binary) << bytes;
    }
    // A sprite in the running scene.
    engine::Sprite* addSprite(const std::string& file, Vec2 position) {
        engine::Sprite* sprite = scene_->addChild(engine::Sprite::create(file));
        sprite->setPosition(position);
        return sprite;
    }
    void removeSprite(engine::Sprite* sprite) { scene_->releaseChild(sprite); }
    Image frame() {
        director().drawScene();
        return renderer_->readOutput();
    }
    bool logMentions(const std::string& word) const {
        for (const engine::LogLine& line : context_->log().lines())
            if (line.text.find(word) != std::string::npos) return true;
        return false;
    }

    std::string folder_;
    std::unique_ptr<engine::Context> context_;
    std::unique_ptr<engine::sdl::SdlRenderer> renderer_;
    engine::Scene* scene_ = nullptr;  // runs from the start, design-sized

private:
    static std::string makeFolder() { return testing_support::makeTempFolder("sdl-draw").string(); }
};

}  // namespace sdltest
