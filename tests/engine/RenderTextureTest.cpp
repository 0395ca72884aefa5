// Render-to-texture on the software renderer: real pixels the right way up,
// transparent where nothing was drawn, a PNG that keeps its alpha, and the
// output left as it was.

#include "SdlDrawFixture.h"

#include "engine/RenderTexture.h"

namespace {

using namespace sdltest;

// Draws a small sprite into an off-screen picture and compares single pixels, read back from
// memory or from a saved PNG. A picture is filled between begin and end, with visit in the middle,
// and only then read through newImage or saveToFile. Node space has y pointing up while image rows
// count from the top, so the sprite is placed off-centre to make a flipped result visible. The
// last two tests check that the picture and the screen output do not disturb each other.
class RenderTextureTest : public SdlDrawFixture {
protected:
    // A 16 x 16 red sprite with its bottom-left corner at (4, 28) of a 64 x 48 picture:
    // pixel columns 4..19, rows 4..19 from the top.
    std::unique_ptr<engine::Sprite> redSquare() {
        writeFlatPng("red.png", 16, 16, kRed);
        auto sprite = engine::Sprite::create("red.png");
        sprite->setAnchorPoint({0, 0});
        // The sprite covers y 28 to 44 of 48, so its top row is 48 - 44 = 4 and the first clear
        // row below it is 48 - 28 = 20.
        sprite->setPosition(4, 28);
        return sprite;
    }
    Image render(engine::Node& node) {
        engine::RenderTexture picture(64, 48);
        picture.begin();
        picture.visit(node);
        picture.end();
        // The picture is destroyed on return, so callers work with the returned image alone.
        return picture.newImage();
    }
};

const Color kClear{0, 0, 0, 0};

TEST_F(RenderTextureTest, SpriteOnTransparentIsRedWhereDrawnAndClearElsewhere) {
    auto sprite = redSquare();
    const Image image = render(*sprite);
    ASSERT_EQ(image.width, 64);
    ASSERT_EQ(image.height, 48);
    EXPECT_TRUE(near(image.pixel(4, 4), kRed, 0));
    // (4, 4) and (19, 19) are opposite corner pixels of the square; the next two checks look one
    // column and one row beyond it.
    EXPECT_TRUE(near(image.pixel(19, 19), kRed, 0));
    EXPECT_EQ(image.pixel(20, 10).a, 0);
    EXPECT_EQ(image.pixel(10, 20).a, 0);
    // A flipped picture would put the square in rows 28 to 43, and row 40 would then be red.
    EXPECT_EQ(image.pixel(10, 40).a, 0) << "drawn upside down";
    EXPECT_EQ(image.pixel(63, 47).a, 0);
}

TEST_F(RenderTextureTest, HalfOpacityStoresStraightAlpha) {
    auto sprite = redSquare();
    sprite->setOpacity(128);
    const Color got = render(*sprite).pixel(10, 10);
    // The colour stays full; only alpha halves (straight, not premultiplied).
    EXPECT_TRUE(near(got, {255, 0, 0, 128}, 2)) << describe(got);
}

TEST_F(RenderTextureTest, SavedPngKeepsPixelsAndAlpha) {
    auto sprite = redSquare();
    engine::RenderTexture picture(64, 48);
    picture.begin();
    picture.visit(*sprite);
    picture.end();
    ASSERT_TRUE(picture.saveToFile("picture.png"));

    SDL_Surface* loaded = IMG_Load(context_->files().writablePathFor("picture.png").c_str());
    ASSERT_NE(loaded, nullptr) << IMG_GetError();
    // RGBA32 means the bytes R, G, B, A in memory order on either endianness, which the lambda
    // below relies on. The conversion makes a new surface, so the loaded one can be freed straight
    // away.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    ASSERT_NE(rgba, nullptr);
    EXPECT_EQ(rgba->w, 64);
    EXPECT_EQ(rgba->h, 48);
    auto pixel = [rgba](int x, int y) {
        // Rows are pitch bytes apart, which may be more than width * 4.
        const auto* p = static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch + x * 4;
        return Color{p[0], p[1], p[2], p[3]};
    };
    EXPECT_TRUE(near(pixel(10, 10), kRed, 0)) << describe(pixel(10, 10));
    EXPECT_TRUE(near(pixel(40, 30), kClear, 0)) << describe(pixel(40, 30));
    SDL_FreeSurface(rgba);
}

TEST_F(RenderTextureTest, OutputIsUntouchedAndDrawsOnAfterwards) {
    writeFlatPng("green.png", 40, 40, kGreen);
    addSprite("green.png", {300, 300});
    const Image before = frame();
    auto sprite = redSquare();
    render(*sprite);
    // The output is read before another frame is drawn, because a fresh frame would paint over any
    // damage.
    EXPECT_EQ(renderer_->readOutput().rgba, before.rgba) << "drawing into a picture changed the screen";
    const Image after = frame();
    EXPECT_TRUE(colorAt(after, {300, 300}, kGreen));
    // The sprite would cover (10, 40) if it had reached the screen; (2, 2) lies outside it and
    // supplies the background colour.
    EXPECT_TRUE(colorAt(after, {10, 40}, at(after, {2, 2}), 0)) << "the picture's sprite leaked onto the screen";
}

TEST_F(RenderTextureTest, TargetMapsOneToOneWhateverTheOutputViewport) {
    renderer_->setViewport(100, 100, 512, 384);
    auto sprite = redSquare();
    const Image image = render(*sprite);
    EXPECT_TRUE(near(image.pixel(4, 4), kRed, 0));
    // If the output viewport leaked into the picture, the square would be moved or resized. The
    // first red pixel and the clear one just past the far corner pin down both.
    EXPECT_EQ(image.pixel(20, 20).a, 0);
}

}  // namespace
