// What drawing costs besides the pixels: parked sprites are never decoded, a
// sprite blown up far past the window costs no more than the window, opaque
// images keep their pixels when drawn without blending, and images decoded ahead
// on worker threads arrive a few per frame and never change what a frame shows.

#include "SdlDrawFixture.h"

#include <algorithm>
#include <chrono>
#include <thread>

namespace {

using namespace sdltest;
using engine::Sprite;

class SdlDrawCostTest : public SdlDrawFixture {};

// [SECTION] culling and clipping

TEST_F(SdlDrawCostTest, ParkedSpritesAreNeitherDecodedNorUploaded) {
    writeFlatPng("tool.png", 40, 40, kRed);
    writeFlatPng("home.png", 40, 40, kGreen);
    writeFlatPng("shown.png", 40, 40, kBlue);
    Sprite* parked = addSprite("tool.png", {10000, 10000});
    Sprite* never = addSprite("home.png", {100000000, 100000000});
    Sprite* shown = addSprite("shown.png", {300, 300});
    EXPECT_TRUE(colorAt(frame(), {300, 300}, kBlue));
    EXPECT_EQ(parked->getTexture()->handle(), nullptr);
    EXPECT_EQ(never->getTexture()->handle(), nullptr);
    EXPECT_NE(shown->getTexture()->handle(), nullptr);
    EXPECT_EQ(renderer_->frameCounts().decodes, 1u);
    frame();
    EXPECT_EQ(renderer_->frameCounts().decodes, 0u) << "decoded once, drawn from then on";
}

// A scene squeezed by a huge number from the host once made the software renderer
// allocate for the whole blown-up sprite (gigabytes), or abort under the sanitizers.
TEST_F(SdlDrawCostTest, ASpriteAMillionTimesTheWindowDrawsOnlyTheWindow) {
    writeFlatPng("back.png", 1024, 768, kBlue);
    writeQuadrantPng("quad.png", 40);
    Sprite* back = addSprite("back.png", {512, 384});
    back->setScale(1000000.0f);
    Image image = frame();
    for (Vec2 p : {Vec2{1, 1}, Vec2{512, 384}, Vec2{1022, 766}}) EXPECT_TRUE(colorAt(image, p, kBlue, 0));
    // Cut to the window with its image in place: with its middle on the window's
    // middle, each quarter of the window shows one quadrant.
    Sprite* quad = addSprite("quad.png", {512, 384});
    quad->setScale(100.0f);
    image = frame();
    EXPECT_TRUE(colorAt(image, {256, 576}, kRed));
    EXPECT_TRUE(colorAt(image, {768, 576}, kGreen));
    EXPECT_TRUE(colorAt(image, {256, 192}, kBlue));
    EXPECT_TRUE(colorAt(image, {768, 192}, kWhite));
}

// [SECTION] blending

TEST_F(SdlDrawCostTest, OpaqueAndTranslucentImagesMixAsTheyShould) {
    writeFlatPng("green.png", 200, 200, kGreen);
    writeFlatPng("red.png", 40, 40, kRed);
    writeFlatPng("glass.png", 40, 40, Color{255, 0, 0, 128});
    addSprite("green.png", {300, 300});
    Sprite* opaque = addSprite("red.png", {250, 300});
    Sprite* faded = addSprite("red.png", {300, 300});
    faded->setOpacity(128);
    addSprite("glass.png", {350, 300});
    const Image image = frame();
    EXPECT_TRUE(colorAt(image, {250, 300}, kRed, 0));
    const Color half{128, 127, 0, 255};
    EXPECT_TRUE(colorAt(image, {300, 300}, half, 2)) << "an opaque image drawn half faded is blended";
    EXPECT_TRUE(colorAt(image, {350, 300}, half, 2)) << "a translucent image is blended at full opacity";
    opaque->setOpacity(128);
    EXPECT_TRUE(colorAt(frame(), {250, 300}, half, 2)) << "the same texture, blended once it fades";
}

TEST_F(SdlDrawCostTest, AnOpaqueImageOnAClearTargetStaysOpaque) {
    writeFlatPng("red.png", 40, 40, kRed);
    Sprite* sprite = addSprite("red.png", {20, 20});
    ASSERT_TRUE(renderer_->beginTarget(100, 100, Color{0, 0, 0, 0}));
    sprite->visit(*renderer_, engine::AffineTransform::identity(), 1.0f);
    const Image target = renderer_->endTarget();
    EXPECT_TRUE(colorAt(target, {20, 20}, kRed, 0));
    EXPECT_TRUE(colorAt(target, {70, 70}, Color{0, 0, 0, 0}, 0));
}

// [SECTION] decoding ahead

bool allUploaded(const std::vector<Sprite*>& sprites) {
    for (Sprite* s : sprites)
        if (!s->getTexture()->handle()) return false;
    return true;
}

TEST_F(SdlDrawCostTest, AFadedInSceneIsDecodedAheadAndUploadedAFewAFrame) {
    renderer_->decodeAhead(2);
    auto next = engine::Scene::create();
    std::vector<Sprite*> shown;
    for (int i = 0; i < 10; ++i) {
        const std::string file = "img" + std::to_string(i) + ".png";
        writeFlatPng(file, 64, 64, Color{static_cast<std::uint8_t>(20 * i), 100, 200, 255});
        Sprite* s = next->addChild(Sprite::create(file));
        s->setPosition({50.0f + 90.0f * static_cast<float>(i), 400});
        shown.push_back(s);
    }
    writeFlatPng("parked.png", 64, 64, kRed);
    Sprite* parked = next->addChild(Sprite::create("parked.png"));
    parked->setPosition({10000, 10000});
    director().replaceScene(std::move(next), 1.0);
    // Game time stands still: the old scene stays on screen while the new one's images
    // arrive, the shown ones first, at most a few a frame (as long as 30 s of wall time).
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    int frames = 0;
    while (!parked->getTexture()->handle() && std::chrono::steady_clock::now() < until) {
        director().step(0.0);
        EXPECT_LE(renderer_->frameCounts().uploads, engine::sdl::SdlRenderer::kUploadsPerFrame);
        EXPECT_EQ(renderer_->frameCounts().decodes, 0u) << "nothing decoded on the game thread";
        if (parked->getTexture()->handle()) {
            EXPECT_TRUE(allUploaded(shown)) << "the shown ones come before the parked one";
        }
        ++frames;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_GE(frames, 3) << "eleven images take at least three frames of four uploads";
    EXPECT_TRUE(allUploaded(shown));
    director().step(0.6);  // past half the fade: the new scene shows
    EXPECT_EQ(renderer_->frameCounts().decodes, 0u);
    EXPECT_EQ(renderer_->frameCounts().waits, 0u);
}

// Laying out and uploading a full-window picture takes milliseconds: big ones come a
// couple a frame, however many are ready.
TEST_F(SdlDrawCostTest, BigPicturesDecodedAheadAreUploadedFewerAFrame) {
    renderer_->decodeAhead(2);
    auto next = engine::Scene::create();
    std::vector<Sprite*> shown;
    for (int i = 0; i < 4; ++i) {
        const std::string file = "big" + std::to_string(i) + ".png";
        writeFlatPng(file, 1000, 700, Color{static_cast<std::uint8_t>(40 * i), 90, 160, 255});
        Sprite* s = next->addChild(Sprite::create(file));
        s->setPosition({512, 384});
        shown.push_back(s);
    }
    director().replaceScene(std::move(next), 1.0);
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));  // time to decode them all
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    size_t most = 0;
    int frames = 0;
    while (!allUploaded(shown) && std::chrono::steady_clock::now() < until) {
        director().step(0.0);
        most = std::max<size_t>(most, renderer_->frameCounts().uploads);
        ++frames;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_TRUE(allUploaded(shown));
    EXPECT_LE(most, 2u) << "the first big one always, the next while under the frame's pixels, then no more";
    EXPECT_GE(frames, 2);
}

TEST_F(SdlDrawCostTest, FramesShowTheSameWithOrWithoutDecodingAhead) {
    auto build = [this] {
        auto scene = engine::Scene::create();
        for (int i = 0; i < 12; ++i) {
            Sprite* s = scene->addChild(Sprite::create("quad" + std::to_string(i % 4) + ".png"));
            s->setPosition({80.0f * static_cast<float>(i) + 40, 300.0f + 20.0f * static_cast<float>(i % 3)});
            s->setRotation(static_cast<float>(i * 17));
        }
        return scene;
    };
    for (int i = 0; i < 4; ++i) writeQuadrantPng("quad" + std::to_string(i) + ".png", 60 + 10 * i);
    director().replaceScene(build());
    const Image plain = frame();
    context_->textures().releaseAllHandles();
    context_->textures().removeAllTextures();
    renderer_->decodeAhead(3);
    director().replaceScene(build());  // the first frame needs them at once: taken or waited for
    const Image ahead = frame();
    ASSERT_EQ(plain.rgba.size(), ahead.rgba.size());
    EXPECT_TRUE(plain.rgba == ahead.rgba);
}

TEST_F(SdlDrawCostTest, AScenePassedOverBeforeItShowsLeavesNothingBehind) {
    renderer_->decodeAhead(2);
    for (int round = 0; round < 20; ++round) {
        auto scene = engine::Scene::create();
        for (int i = 0; i < 6; ++i) {
            const std::string file = "r" + std::to_string(round) + "-" + std::to_string(i) + ".png";
            writeFlatPng(file, 128, 128, kGreen);
            scene->addChild(Sprite::create(file))->setPosition({100.0f + 100.0f * static_cast<float>(i), 300});
        }
        director().replaceScene(std::move(scene), 1.0);  // replaces the one still pending
        context_->textures().removeUnusedTextures();
    }
    director().replaceScene(engine::Scene::create());
    for (int i = 0; i < 5; ++i) director().step(1.0 / 60);
    context_->textures().removeUnusedTextures();
    EXPECT_EQ(context_->textures().size(), 0u);
}

}  // namespace
