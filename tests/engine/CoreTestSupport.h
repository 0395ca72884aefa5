#pragma once
// Shared fixture of the engine core tests: a fresh Context per test over a fresh
// asset folder and writable folder, PNG fixtures written with stb_image_write,
// the virtual clock, and a renderer that records what it is asked to draw.

#include "engine/Context.h"
#include "support/TempFolder.h"
#include "engine/Layer.h"
#include "engine/Renderer.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/Texture.h"

#include <gtest/gtest.h>
#include <stb/stb_image_write.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace enginetest {

namespace fs = std::filesystem;

inline bool writePng(const fs::path& path, int w, int h, std::uint8_t r = 200, std::uint8_t g = 100,
                     std::uint8_t b = 50, std::uint8_t a = 255) {
    // Widened before multiplying, so the byte count is not computed in int: 100 x 50 gives 20000
    // bytes in rows of 400.
    std::vector<std::uint8_t> px(static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
    for (size_t i = 0; i < px.size(); i += 4) {
        px[i] = r;
        px[i + 1] = g;
        px[i + 2] = b;
        px[i + 3] = a;
    }
    return stbi_write_png(path.string().c_str(), w, h, 4, px.data(), w * 4) != 0;
}

inline void writeText(const fs::path& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
}

// A file that cannot be opened reads as an empty string.
inline std::string readText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Records draws: which texture file at which corners, and the fade overlays.
class RecordingRenderer : public engine::Renderer {
public:
    struct Draw {
        std::string file;
        engine::Vec2 corners[4];
        float alpha;
    };
    void beginFrame(engine::Color) override {
        ++frames;
        // Cleared per frame, so drew() and fills describe the latest frame while frames keeps
        // counting.
        draws.clear();
        fills.clear();
    }
    void drawTexture(engine::Texture& texture, const engine::Vec2 corners[4], float alpha) override {
        // An array parameter is really a pointer, so the four corners are copied one by one.
        Draw d{texture.file(), {corners[0], corners[1], corners[2], corners[3]}, alpha};
        draws.push_back(d);
    }
    void fillOutput(engine::Color color) override { fills.push_back(color); }
    void endFrame() override {}
    void setDesignSize(engine::Size d) override { design = d; }
    bool beginTarget(int, int, engine::Color) override { return false; }
    engine::Image endTarget() override { return {}; }
    engine::Image readOutput() override { return {}; }
    void invalidateStateCache() override {}

    bool drew(const std::string& file) const {
        for (const Draw& d : draws)
            if (d.file == file) return true;
        return false;
    }

    int frames = 0;
    std::vector<Draw> draws;
    std::vector<engine::Color> fills;
    engine::Size design{};
};

class CoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        root_ = testing_support::makeTempFolder("zv-core");
        assets_ = root_ / "assets";
        data_ = root_ / "data";
        fs::create_directories(assets_);
        for (const char* name : {"a.png", "b.png", "c.png", "d.png"}) ASSERT_TRUE(writePng(assets_ / name, 100, 50));
        ASSERT_TRUE(writePng(assets_ / "big.png", 200, 120));
        ASSERT_TRUE(writePng(assets_ / "button.png", 100, 40));
        ASSERT_TRUE(writePng(assets_ / "button_sel.png", 120, 60));
        makeContext();
    }
    void TearDown() override {
        ctx_.reset();
        std::error_code ec;
        fs::remove_all(root_, ec);
    }

    void makeContext() {
        // Contexts stack, so the old one has to go first; the assignment alone would build the new
        // one while the old one still lived.
        ctx_.reset();
        ctx_ = std::make_unique<engine::Context>(
            engine::ContextConfig{assets_.string(), data_.string(), /*logToStderr=*/false});
    }

    engine::Context& ctx() { return *ctx_; }
    engine::Director& director() { return ctx_->director(); }

    // The host's frame loop on the virtual clock.
    void step(int frames = 1, double dt = 1.0 / 60.0) {
        for (int i = 0; i < frames; ++i) director().step(dt);
    }

    // A running scene holding one layer of type L; returns the layer.
    template <class L = engine::Layer>
    L* runSceneWithLayer() {
        auto scene = engine::Scene::create();
        L* layer = scene->addChild(std::make_unique<L>());
        // The scene now belongs to the director, so the returned layer pointer is good just as
        // long as that scene lives.
        director().runWithScene(std::move(scene));
        return layer;
    }

    fs::path root_, assets_, data_;
    std::unique_ptr<engine::Context> ctx_;
};

// Touches in view points of a 1024 x 768 frame without a view: y is flipped.
inline engine::Touch touchAt(int id, float designX, float designY) {
    engine::Touch t;
    t.id = id;
    // touchAt(1, 80, 140) stores y = 768 - 140 = 628, which the director turns back into 140.
    t.locationInView = {designX, 768.0f - designY};
    t.previousLocationInView = t.locationInView;
    return t;
}

}  // namespace enginetest

// The do/while makes both checks one statement, so the macro also fits after an if. v is evaluated
// twice.
#define EXPECT_VEC_NEAR(v, ex, ey, eps)  \
    do {                                 \
        EXPECT_NEAR((v).x, (ex), (eps)); \
        EXPECT_NEAR((v).y, (ey), (eps)); \
    } while (0)
