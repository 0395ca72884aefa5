// Sprites drawn through the director on the software surface renderer land on
// the right pixels: placement with y flipped, mirroring, rotation, opacity, the
// squeezed scene, letterboxing, placeholders, and texture handles.

#include "SdlDrawFixture.h"

#include <SDL.h>

namespace {

using namespace sdltest;
using engine::Sprite;

// Tests use the fixture's objects directly. Design space and output are both 1024 x 768 here, so a
// probe in design points maps to one pixel once y is flipped. That stops holding as soon as a test
// changes the viewport.
class SdlRendererTest : public SdlDrawFixture {};

// [SECTION] placement

struct PlacementCase {
    // Goes into the scoped trace, so a failed probe names its row.
    const char* name;
    Vec2 position;
    // A fraction of the sprite's size counted from its bottom left: {0, 0} at (100, 100) puts the
    // middle of a 40-point sprite at (120, 120), and {0.5, 1} at (700, 600) puts it at (700, 580).
    Vec2 anchor;
    float scaleX, scaleY;
    // Degrees, positive clockwise, turning about the anchor. In cornerTurned the middle starts 20
    // right and 20 up of (400, 400); a quarter turn makes that 20 right and 20 down, hence (420,
    // 380).
    float rotation;
    Vec2 centre;       // where the sprite's middle lands, design points
    float reach;       // half its drawn extent along x and y
    Color upperLeft, upperRight, lowerLeft, lowerRight;  // on screen
};

// The 40 x 40 quadrant image: red top left, green top right, blue bottom left, white bottom right.
const PlacementCase kPlacements[] = {
    {"upright",        {200, 300}, {0.5f, 0.5f},  1,  1,    0, {200, 300}, 20, kRed,   kGreen, kBlue,  kWhite},
    {"anchorAtCorner", {100, 100}, {0.0f, 0.0f},  1,  1,    0, {120, 120}, 20, kRed,   kGreen, kBlue,  kWhite},
    {"anchorAtTop",    {700, 600}, {0.5f, 1.0f},  1,  1,    0, {700, 580}, 20, kRed,   kGreen, kBlue,  kWhite},
    {"doubled",        {500, 400}, {0.5f, 0.5f},  2,  2,    0, {500, 400}, 40, kRed,   kGreen, kBlue,  kWhite},
    {"mirroredX",      {300, 200}, {0.5f, 0.5f}, -1,  1,    0, {300, 200}, 20, kGreen, kRed,   kWhite, kBlue},
    {"mirroredY",      {300, 500}, {0.5f, 0.5f},  1, -1,    0, {300, 500}, 20, kBlue,  kWhite, kRed,   kGreen},
    {"clockwise90",    {800, 200}, {0.5f, 0.5f},  1,  1,   90, {800, 200}, 20, kBlue,  kRed,   kWhite, kGreen},
    {"half-turn",      {800, 500}, {0.5f, 0.5f},  1,  1,  180, {800, 500}, 20, kWhite, kBlue,  kGreen, kRed},
    {"anticlockwise",  {600, 300}, {0.5f, 0.5f},  1,  1,  -90, {600, 300}, 20, kGreen, kWhite, kRed,   kBlue},
    {"cornerTurned",   {400, 400}, {0.0f, 0.0f},  1,  1,   90, {420, 380}, 20, kBlue,  kRed,   kWhite, kGreen},
};

// Draws each row alone, then probes the middle of each quadrant for its colour and a point beyond
// each edge for background, so position, size and orientation are all checked.
TEST_F(SdlRendererTest, SpritesLandWherePlacedWithYUp) {
    writeQuadrantPng("quad.png", 40);
    for (const PlacementCase& c : kPlacements) {
        SCOPED_TRACE(c.name);
        Sprite* sprite = addSprite("quad.png", c.position);
        sprite->setAnchorPoint(c.anchor);
        sprite->setScaleX(c.scaleX);
        sprite->setScaleY(c.scaleY);
        sprite->setRotation(c.rotation);
        const Image image = frame();
        ASSERT_EQ(image.width, kWidth);
        // Sampled from the frame, so the test does not depend on the clear colour. A new row in
        // the table must stay clear of this bottom left corner.
        const Color background = at(image, {2, 2});
        // With a reach of 20 the probes sit 10 from the middle, well away from the seams between
        // quadrants, and 23 from it, just past the edge.
        const float in = c.reach / 2, out = c.reach + 3;
        const Vec2 m = c.centre;
        EXPECT_TRUE(colorAt(image, {m.x - in, m.y + in}, c.upperLeft));
        EXPECT_TRUE(colorAt(image, {m.x + in, m.y + in}, c.upperRight));
        EXPECT_TRUE(colorAt(image, {m.x - in, m.y - in}, c.lowerLeft));
        EXPECT_TRUE(colorAt(image, {m.x + in, m.y - in}, c.lowerRight));
        for (Vec2 outside : {Vec2{m.x - out, m.y}, Vec2{m.x + out, m.y}, Vec2{m.x, m.y - out}, Vec2{m.x, m.y + out}})
            EXPECT_TRUE(colorAt(image, outside, background, 0));
        // Without this, sprites of earlier rows would still be drawn in the frames of later ones.
        removeSprite(sprite);
    }
}

TEST_F(SdlRendererTest, EdgesOfAnUnturnedSpriteFallOnWholePixels) {
    writeFlatPng("red.png", 10, 10, kRed);
    Sprite* sprite = addSprite("red.png", {0, 0});
    sprite->setAnchorPoint({0, 0});
    const Image image = frame();
    const Color background = at(image, {500, 500});
    // Design (0, 0)..(10, 10) is pixel columns 0..9 of the bottom ten rows.
    EXPECT_TRUE(colorAt(image, {0.5f, 0.5f}, kRed, 0));
    // Half points pick pixels unambiguously: y = 9.5 gives 768 - 9.5 = 758.5, cut to row 758, the
    // top row of the sprite. A whole y of 0 would give row 768, below the image.
    EXPECT_TRUE(colorAt(image, {9.5f, 9.5f}, kRed, 0));
    EXPECT_TRUE(colorAt(image, {10.5f, 5}, background, 0));
    EXPECT_TRUE(colorAt(image, {5, 10.5f}, background, 0));
}

TEST_F(SdlRendererTest, RotatedSpriteIsTurnedNotBoxed) {
    writeFlatPng("red.png", 100, 100, kRed);
    Sprite* sprite = addSprite("red.png", {512, 384});
    sprite->setRotation(45);
    const Image image = frame();
    const Color background = at(image, {2, 2});
    // A diamond reaching 70.7 points from the middle along both axes.
    EXPECT_TRUE(colorAt(image, {512 + 65, 384}, kRed));
    // 65 is past the 50 an unturned square would reach, so these probes fail if the rotation is
    // ignored.
    EXPECT_TRUE(colorAt(image, {512, 384 - 65}, kRed));
    EXPECT_TRUE(colorAt(image, {512 + 30, 384 + 30}, kRed));
    // On a diagonal the diamond ends where the x and y distances add up to 70.7: 30 + 30 is
    // inside, 45 + 45 outside. The point (45, 45) is still within both the unturned square and the
    // turned sprite's bounding box, so filling either one fails here.
    EXPECT_TRUE(colorAt(image, {512 + 45, 384 + 45}, background, 0));
    EXPECT_TRUE(colorAt(image, {512 - 45, 384 - 45}, background, 0));
}

TEST_F(SdlRendererTest, OpacityHalvesTheSpritesWeight) {
    writeFlatPng("red.png", 40, 40, kRed);
    Sprite* sprite = addSprite("red.png", {300, 300});
    sprite->setOpacity(128);
    const Image image = frame();
    const Color background = at(image, {2, 2});
    // Source times 128/255 plus background times 127/255; red gives 255 * 128 / 255 = 128. The
    // casts are needed because braces reject narrowing from int, and the tolerance below absorbs
    // rounding.
    const Color blended{static_cast<std::uint8_t>(128 + background.r * 127 / 255),
                        static_cast<std::uint8_t>(background.g * 127 / 255),
                        static_cast<std::uint8_t>(background.b * 127 / 255), background.a};
    EXPECT_TRUE(colorAt(image, {300, 300}, blended, 3));
}

TEST_F(SdlRendererTest, FullyTransparentSpriteIsSkippedAndNotDecoded) {
    writeFlatPng("red.png", 40, 40, kRed);
    Sprite* sprite = addSprite("red.png", {300, 300});
    sprite->setOpacity(0);
    const Image image = frame();
    EXPECT_TRUE(colorAt(image, {300, 300}, at(image, {2, 2}), 0));
    // The handle is set when a texture is first drawn, so null after a frame shows the sprite was
    // passed over before its image was loaded.
    EXPECT_EQ(sprite->getTexture()->handle(), nullptr);
}

// [SECTION] squeeze and letterbox

TEST_F(SdlRendererTest, SceneSqueezedAboutItsTopDrawsInTheTopHalf) {
    writeFlatPng("red.png", 64, 48, kRed);
    writeFlatPng("green.png", 20, 20, kGreen);
    // Scaling works about the anchor, so the top edge at y = 768 stays put and the bottom edge
    // rises from 0 to 384. The probes at 390 and 378 lie on either side of that new edge.
    scene_->setAnchorPoint({0.5f, 1.0f});
    scene_->setScaleY(0.5f);
    addSprite("red.png", {512, 384})->setScale(16);  // fills the design space
    // Added after the red sprite so that it is drawn over it.
    addSprite("green.png", {300, 100});
    const Image image = frame();
    const Color background = at(image, {2, 2});
    EXPECT_TRUE(colorAt(image, {512, 700}, kRed));
    EXPECT_TRUE(colorAt(image, {512, 390}, kRed));
    EXPECT_TRUE(colorAt(image, {512, 378}, background, 0));
    EXPECT_TRUE(colorAt(image, {512, 100}, background, 0));
    // y = 100 moves to 768 - (768 - 100) / 2 = 434; x stays; height halves.
    EXPECT_TRUE(colorAt(image, {300, 434}, kGreen));
    // The 20 x 20 sprite now covers x 290 to 310 and y 429 to 439, so (308, 438) is just inside.
    // At full height it would reach 444, and the red expected at 441 would be green.
    EXPECT_TRUE(colorAt(image, {308, 438}, kGreen));
    EXPECT_TRUE(colorAt(image, {300, 441}, kRed));
}

TEST_F(SdlRendererTest, LetterboxViewportTakesTheDesignSpace) {
    writeFlatPng("red.png", 64, 48, kRed);
    writeQuadrantPng("quad.png", 40);
    addSprite("red.png", {512, 384})->setScale(16);
    addSprite("quad.png", {100, 100});
    // In output pixels: 112 + 800 + 112 = 1024 across and 84 + 600 + 84 = 768 down, which leaves
    // equal bars on opposite sides.
    renderer_->setViewport(112, 84, 800, 600);
    const Image image = frame();
    ASSERT_EQ(image.width, kWidth);
    ASSERT_EQ(image.height, kHeight);
    // Pixels are read directly from here on, since design points no longer match output pixels one
    // to one.
    const Color bar = image.pixel(50, 384);
    EXPECT_FALSE(near(bar, kRed, 10)) << "the bars stay clear";
    EXPECT_FALSE(near(image.pixel(512, 40), kRed, 10));
    EXPECT_TRUE(near(image.pixel(120, 100), kRed, 3));
    // Design (100, 100) scales by 800/1024 and 600/768 into the viewport: pixel (190, 606).
    const int x = 112 + 100 * 800 / 1024, y = 84 + 600 - 100 * 600 / 768;
    // The 40-point sprite shrinks to about 31 pixels, so 6 pixels from its middle stays inside a
    // quadrant. The white corner is the probe that tells it apart from the red backdrop.
    EXPECT_TRUE(near(image.pixel(x - 6, y - 6), kRed, 3)) << describe(image.pixel(x - 6, y - 6));
    EXPECT_TRUE(near(image.pixel(x + 6, y + 6), kWhite, 3)) << describe(image.pixel(x + 6, y + 6));
}

TEST(SdlRendererMapping, DesignSpaceStretchesOverASmallerOutput) {
    std::unique_ptr<engine::sdl::SdlRenderer> renderer = engine::sdl::createSurfaceRenderer(512, 384);
    ASSERT_NE(renderer, nullptr);
    // The path does not exist, so what gets drawn is the placeholder; no asset folder or context
    // is needed.
    engine::Texture checker("none.png", "/nonexistent/none.png", 8, 8, true);
    // The top right quarter of the design space.
    const Vec2 corners[4] = {{512, 384}, {1024, 384}, {512, 768}, {1024, 768}};
    renderer->beginFrame({0, 0, 0, 255});
    renderer->drawTexture(checker, corners, 1.0f);
    renderer->endFrame();
    const Image image = renderer->readOutput();
    ASSERT_EQ(image.width, 512);
    ASSERT_EQ(image.height, 384);
    const Color black{0, 0, 0, 255};
    // Design points are halved, so the quarter lands on columns 256 to 511 and rows 0 to 191. The
    // first two probes are just inside opposite corners, the last two just past the left and
    // bottom edges.
    EXPECT_FALSE(near(image.pixel(260, 2), black, 20));
    EXPECT_FALSE(near(image.pixel(509, 189), black, 20));
    EXPECT_TRUE(near(image.pixel(252, 2), black, 0));
    EXPECT_TRUE(near(image.pixel(260, 194), black, 0));
}

// [SECTION] bad images

enum class BadImage { Missing, NotAPng, Truncated };

struct BadImageCase {
    const char* file;
    // Chooses what is written to the asset folder before drawing; Missing writes nothing.
    BadImage kind;
    int width, height;  // drawn size: the header's, or the fixed placeholder size
};

// Used where no header can give a size. The truncated file keeps its header, so its placeholder
// takes the picture's own 50 x 30.
constexpr int kFixed = engine::Texture::kPlaceholderSize;
const BadImageCase kBadImages[] = {
    {"missing.png", BadImage::Missing,   kFixed, kFixed},
    {"notapng.png", BadImage::NotAPng,   kFixed, kFixed},
    {"cut.png",     BadImage::Truncated, 50,     30},
};

TEST_F(SdlRendererTest, BrokenImagesShowAVisiblePlaceholder) {
    for (const BadImageCase& c : kBadImages) {
        SCOPED_TRACE(c.file);
        if (c.kind == BadImage::NotAPng) writeText(c.file, "hello");
        if (c.kind == BadImage::Truncated) writeTruncatedPng(c.file, c.width, c.height);
        Sprite* sprite = addSprite(c.file, {512, 384});
        const Image image = frame();
        const Color background = at(image, {2, 2});
        const float halfW = c.width / 2.0f, halfH = c.height / 2.0f;
        // The middle, then points 2 in from the top left and bottom right corners, so the
        // placeholder has to fill its full size. Only a difference from the background is
        // required, not a particular colour.
        for (Vec2 inside : {Vec2{512, 384}, Vec2{512 - halfW + 2, 384 + halfH - 2}, Vec2{512 + halfW - 2, 384 - halfH + 2}}) {
            const Color got = at(image, inside);
            EXPECT_FALSE(near(got, background, 20)) << "placeholder not visible at " << inside.x << ", " << inside.y;
            EXPECT_EQ(got.a, 255);
        }
        // Three points past the right and top edges; for cut.png these are (540, 384) and (512,
        // 402).
        EXPECT_TRUE(colorAt(image, {512 + halfW + 3, 384}, background, 0));
        EXPECT_TRUE(colorAt(image, {512, 384 + halfH + 3}, background, 0));
        removeSprite(sprite);
    }
    EXPECT_TRUE(logMentions("cut.png")) << "the undecodable file is named in the log";
}

// [SECTION] pictures too large to draw

struct PictureSizeCase {
    const char* file;
    int width, height;
    bool headerOnly;  // too large to write its pixels in a test
    // Drives the log, handle, flag and pixel expectations together.
    bool refused;
};

// Up to 8192 a side is drawn; past it the picture is refused before any decoder
// sees it (24000 x 24000 crashed inside the PNG decoder).
const PictureSizeCase kPictureSizes[] = {
    {"wide-8192.png",  8192,  4,     false, false},
    {"tall-8192.png",  4,     8192,  false, false},
    {"wide-8193.png",  8193,  4,     false, true},
    {"tall-8193.png",  4,     8193,  false, true},
    {"huge.png",       24000, 24000, true,  true},
    {"largest.png",    65536, 65536, true,  true},
};

TEST_F(SdlRendererTest, APictureTooLargeToDrawIsRefusedOnceAndDrawnAsNothing) {
    for (const PictureSizeCase& c : kPictureSizes) {
        SCOPED_TRACE(c.file);
        // At four bytes a pixel, 24000 x 24000 would take about 2.3 GB. 65536 x 65536 is 2^32
        // pixels, one more than a 32-bit unsigned count can hold.
        if (c.headerOnly) writePngHeader(c.file, c.width, c.height);
        else writeFlatPng(c.file, c.width, c.height, kGreen);
        Sprite* sprite = addSprite(c.file, {512, 384});
        // Checked before any frame is drawn: the size is known without decoding, for refused
        // pictures too.
        EXPECT_EQ(sprite->getContentSize(), (engine::Size{float(c.width), float(c.height)})) << "the header's size";
        const Image image = frame();
        // A second draw of the same sprite, so that the count below tells a refusal logged once
        // from one logged every frame.
        frame();
        // Spells out the renderer's message in full, so rewording it there means changing it here.
        const std::string line = "image '" + std::string(c.file) + "' is " + std::to_string(c.width) + " x " +
                                 std::to_string(c.height) + " pixels, more than the 8192 a side that can be drawn: it is not drawn";
        EXPECT_EQ(log().count(line), c.refused ? 1u : 0u);
        EXPECT_EQ(sprite->getTexture()->isRefused(), c.refused);
        EXPECT_EQ(sprite->getTexture()->handle() == nullptr, c.refused) << "a refused picture is never decoded";
        EXPECT_EQ(near(at(image, {512, 384}), kGreen, 3), !c.refused);
        removeSprite(sprite);
    }
}

// [SECTION] texture handles

TEST_F(SdlRendererTest, PixelsAreDecodedAtFirstDrawAndAgainAfterARelease) {
    writeFlatPng("red.png", 40, 40, kRed);
    Sprite* sprite = addSprite("red.png", {300, 300});
    EXPECT_EQ(sprite->getTexture()->handle(), nullptr) << "made, not yet drawn";
    EXPECT_TRUE(colorAt(frame(), {300, 300}, kRed));
    EXPECT_NE(sprite->getTexture()->handle(), nullptr);
    // The sprite keeps its texture and loses only the handle, so the next frame has to read the
    // file again.
    context_->textures().releaseAllHandles();
    EXPECT_EQ(sprite->getTexture()->handle(), nullptr);
    EXPECT_TRUE(colorAt(frame(), {300, 300}, kRed));
}

TEST_F(SdlRendererTest, ANewRendererDecodesTexturesTheOldOneMade) {
    writeQuadrantPng("quad.png", 40);
    Sprite* sprite = addSprite("quad.png", {300, 300});
    EXPECT_TRUE(colorAt(frame(), {290, 310}, kRed));
    // The director holds a plain pointer, so it must let go before the renderer is destroyed.
    director().setRenderer(nullptr);
    renderer_ = engine::sdl::createSurfaceRenderer(kWidth, kHeight);  // the old one goes first
    director().setRenderer(renderer_.get());
    // A non-null handle therefore does not prove that a texture is usable; the new renderer has to
    // notice that the handle is not its own and decode again.
    EXPECT_NE(sprite->getTexture()->handle(), nullptr) << "still holds the dead renderer's handle";
    const Image image = frame();
    EXPECT_TRUE(colorAt(image, {290, 310}, kRed));
    EXPECT_TRUE(colorAt(image, {310, 290}, kWhite));
}

TEST_F(SdlRendererTest, TexturesMayOutliveOrPredeceaseTheRenderer) {
    writeFlatPng("red.png", 40, 40, kRed);
    // The sprite below names the same file, and the handle check after the frame relies on both
    // sharing one texture.
    auto kept = context_->textures().addImage("red.png");
    addSprite("red.png", {300, 300});
    frame();
    ASSERT_NE(kept->handle(), nullptr);
    director().setRenderer(nullptr);
    renderer_.reset();
    kept->releaseHandle();  // after its renderer: must not touch the freed SDL texture
    EXPECT_EQ(kept->handle(), nullptr);
}

// [SECTION] render targets on the renderer

TEST_F(SdlRendererTest, OneTargetAtATimeAndTheOutputIsKept) {
    renderer_->beginFrame({0, 0, 255, 255});
    renderer_->endFrame();
    ASSERT_TRUE(renderer_->beginTarget(8, 4, {255, 0, 0, 255}));
    // This refused call asks for a transparent clear; the red pixel read later from the last
    // column and row shows that the bound target was left untouched.
    EXPECT_FALSE(renderer_->beginTarget(8, 4, {0, 0, 0, 0}));
    EXPECT_TRUE(renderer_->readOutput().rgba.empty()) << "no output read while a target is bound";
    const Image target = renderer_->endTarget();
    ASSERT_EQ(target.width, 8);
    ASSERT_EQ(target.height, 4);
    EXPECT_TRUE(near(target.pixel(7, 3), kRed, 0));
    EXPECT_TRUE(renderer_->endTarget().rgba.empty()) << "nothing bound any more";
    // Still the blue from the frame drawn before the target was bound.
    EXPECT_TRUE(near(renderer_->readOutput().pixel(100, 100), kBlue, 0));
}

TEST_F(SdlRendererTest, ZeroSizedTargetIsRefused) {
    // One side of zero or less is enough to refuse, even when the other is valid.
    EXPECT_FALSE(renderer_->beginTarget(0, 10, {}));
    EXPECT_FALSE(renderer_->beginTarget(10, -1, {}));
}

}  // namespace
