// The texture cache: header-only sizes, placeholders for missing or broken files,
// purging unused textures, and texture swaps on sprites.

#include "CoreTestSupport.h"

#include "engine/PngInfo.h"

using namespace engine;
using enginetest::CoreTest;
using enginetest::writeText;

// Wrong content, a cut-off file and a missing file all come back as an empty optional, so a caller
// has one check to make before it uses the size.
TEST_F(CoreTest, PngInfoReadsTheSizeFromTheHeader) {
    auto info = readPngInfo((assets_ / "big.png").string());
    // ASSERT rather than EXPECT: reading through an empty optional below would be undefined
    // behaviour.
    ASSERT_TRUE(info.has_value());
    EXPECT_EQ(info->width, 200);
    EXPECT_EQ(info->height, 120);
    writeText(assets_ / "fake.png", "GIF89a not a png at all, but long enough");
    EXPECT_FALSE(readPngInfo((assets_ / "fake.png").string()).has_value());
    // Begins as a real PNG does but stops after four of the signature's eight bytes, so a reader
    // that trusts the first bytes alone would run past the end.
    writeText(assets_ / "short.png", "\x89PNG");
    EXPECT_FALSE(readPngInfo((assets_ / "short.png").string()).has_value());
    EXPECT_FALSE(readPngInfo((assets_ / "absent.png").string()).has_value());
}

TEST_F(CoreTest, ImagesAreCachedByFileName) {
    auto t1 = ctx().textures().addImage("a.png");
    auto t2 = ctx().textures().addImage("a.png");
    // Compares the pointers, not the contents: the second request must hand back the very same
    // texture object.
    EXPECT_EQ(t1, t2);
    EXPECT_FALSE(t1->isPlaceholder());
    EXPECT_EQ(t1->width(), 100);
    EXPECT_EQ(t1->file(), "a.png");
    EXPECT_EQ(t1->fullPath(), (assets_ / "a.png").string());
    EXPECT_TRUE(ctx().textures().contains("a.png"));
    EXPECT_EQ(ctx().textures().size(), 1u);
}

TEST_F(CoreTest, MissingOrBrokenImageLogsOnceAndGivesAPlaceholder) {
    writeText(assets_ / "broken.png", "this is text, not a picture");
    auto s = Sprite::create("nothere.png");
    auto again = Sprite::create("nothere.png");
    auto broken = Sprite::create("broken.png");
    // The name climbs out of the asset folder, and it gets a placeholder just like a missing file.
    auto escaping = Sprite::create("../a.png");
    const std::string line = "image 'nothere.png' not found or not a PNG in " + assets_.string() + ": run the asset build";
    EXPECT_EQ(ctx().log().count(line), 1u);
    EXPECT_EQ(ctx().log().count("image 'broken.png' not found or not a PNG in " + assets_.string() + ": run the asset build"), 1u);
    EXPECT_TRUE(s->getTexture()->isPlaceholder());
    EXPECT_TRUE(broken->getTexture()->isPlaceholder());
    EXPECT_TRUE(escaping->getTexture()->isPlaceholder());
    // With no picture to measure, a sprite made from a placeholder takes the fixed placeholder
    // size as its content size.
    EXPECT_EQ(s->getContentSize(), (Size{Texture::kPlaceholderSize, Texture::kPlaceholderSize}));
    EXPECT_EQ(s->imageFile(), "nothere.png");
    // Still once after the cache dropped it.
    s.reset();
    again.reset();
    // With both sprites of this file gone and the cache emptied, the next create has to look the
    // file up afresh. The count staying at 1 shows that the record of what was logged outlives the
    // cache entry.
    ctx().textures().removeAllTextures();
    auto third = Sprite::create("nothere.png");
    EXPECT_EQ(ctx().log().count(line), 1u);
}

TEST_F(CoreTest, PurgeKeepsTexturesThatSpritesStillShow) {
    Layer* layer = runSceneWithLayer();
    Sprite* shown = layer->addChild(Sprite::create("a.png"));
    Sprite* swapped = layer->addChild(Sprite::create("b.png"));
    Sprite* animated = layer->addChild(Sprite::create("c.png"));
    swapped->setImage("d.png");        // b.png is now held by the cache only
    animated->setImage("big.png");     // so is c.png
    // The returned texture is dropped at once, so the cache is its only holder and the purge may
    // take it.
    ctx().textures().addImage("button.png");
    // Swapping a sprite's image leaves the old entry behind: a, b, c, d, big and button make six,
    // of which the purge keeps three.
    EXPECT_EQ(ctx().textures().size(), 6u);
    ctx().textures().removeUnusedTextures();
    EXPECT_TRUE(ctx().textures().contains("a.png"));
    EXPECT_TRUE(ctx().textures().contains("d.png"));
    EXPECT_TRUE(ctx().textures().contains("big.png"));
    EXPECT_FALSE(ctx().textures().contains("b.png"));
    EXPECT_FALSE(ctx().textures().contains("c.png"));
    EXPECT_FALSE(ctx().textures().contains("button.png"));
    // Remove-all drops every entry, but the sprites keep what they show.
    ctx().textures().removeAllTextures();
    EXPECT_EQ(ctx().textures().size(), 0u);
    EXPECT_EQ(shown->imageFile(), "a.png");
    EXPECT_EQ(shown->getTexture()->width(), 100);
    // A new sprite of the same file gets a new cache entry.
    auto fresh = Sprite::create("a.png");
    EXPECT_TRUE(ctx().textures().contains("a.png"));
}

TEST_F(CoreTest, TextureSwapKeepsSizePositionScaleRotationAndVisibility) {
    Layer* layer = runSceneWithLayer();
    Sprite* s = layer->addChild(Sprite::create("a.png"));  // 100 x 50
    s->setPosition(321, 123);
    s->setScaleX(0.8f);
    s->setScaleY(1.2f);
    s->setRotation(33);
    s->setVisible(false);
    s->setAnchorPoint({0.25f, 0.75f});
    // The box follows from size, scale, rotation, anchor and position together. Before rotation it
    // measures 100 * 0.8 by 50 * 1.2, so 80 x 60; had the swap taken over the new picture's size,
    // it would be 160 x 144.
    const Rect before = s->boundingBox();
    s->setImage("big.png");  // 200 x 120
    EXPECT_EQ(s->imageFile(), "big.png");
    EXPECT_EQ(s->getContentSize(), (Size{100, 50}));
    EXPECT_EQ(s->getPosition(), Vec2(321, 123));
    EXPECT_EQ(s->getScaleX(), 0.8f);
    EXPECT_EQ(s->getScaleY(), 1.2f);
    EXPECT_EQ(s->getRotation(), 33.0f);
    EXPECT_FALSE(s->isVisible());
    EXPECT_EQ(s->getAnchorPoint(), Vec2(0.25f, 0.75f));
    EXPECT_EQ(s->boundingBox(), before);
    // A placeholder swapped in keeps the size as well, unlike one given to a sprite at creation.
    s->setTexture(ctx().textures().addImage("nothere.png"));
    EXPECT_EQ(s->getContentSize(), (Size{100, 50}));
}

TEST_F(CoreTest, ForegroundNotificationReleasesGpuHandlesAlsoOfTexturesThatLeftTheCache) {
    auto s = Sprite::create("a.png");
    auto cached = ctx().textures().addImage("b.png");
    int released = 0;
    // The handles are made-up non-null values that are never dereferenced; the callback only
    // counts its calls.
    s->getTexture()->setHandle(reinterpret_cast<void*>(0x1), [&](void*) { ++released; });
    cached->setHandle(reinterpret_cast<void*>(0x2), [&](void*) { ++released; });
    // Has to come before the notification: from here on only the sprite and the local pointer hold
    // the textures, so a release that walked just the cache entries would reach neither.
    ctx().textures().removeAllTextures();
    ctx().notifications().postNotification("event_come_to_foreground");
    EXPECT_EQ(released, 2);
    EXPECT_EQ(s->getTexture()->handle(), nullptr);
    EXPECT_EQ(cached->handle(), nullptr);
}

// A renderer whose textures are smaller than the engine's own limit.
class SmallTextureRenderer : public enginetest::RecordingRenderer {
public:
    // A low limit lets small files stand on either side of it. It is inclusive: 1024 passes, 1025
    // is refused.
    int largestTextureSide() const override { return 1024; }
};

TEST_F(CoreTest, PicturesLargerThanTheRenderersTexturesAreRefused) {
    ASSERT_TRUE(enginetest::writePng(assets_ / "1024.png", 1024, 2));
    ASSERT_TRUE(enginetest::writePng(assets_ / "1025.png", 1025, 2));
    // Only the height is over 1024, so one side too long is enough for a refusal.
    ASSERT_TRUE(enginetest::writePng(assets_ / "early.png", 2, 2000));
    auto early = ctx().textures().addImage("early.png");  // before any renderer: only the engine's limit
    EXPECT_FALSE(early->isRefused());
    SmallTextureRenderer renderer;
    director().setRenderer(&renderer);
    EXPECT_EQ(ctx().textures().largestSide(), 1024);
    EXPECT_TRUE(early->isRefused()) << "checked again when the renderer came";
    EXPECT_FALSE(ctx().textures().addImage("1024.png")->isRefused());
    EXPECT_TRUE(ctx().textures().addImage("1025.png")->isRefused());
    EXPECT_TRUE(ctx().log().contains(
        "image '1025.png' is 1025 x 2 pixels, more than the 1024 a side that can be drawn: it is not drawn"));
    // The renderer is a local object, so the director must let go of its pointer before the test
    // returns. Detaching also brings back the engine's own limit.
    director().setRenderer(nullptr);
    EXPECT_EQ(ctx().textures().largestSide(), TextureCache::kLargestSide);
}
