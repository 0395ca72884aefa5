// A GL window that keeps its picture and redraws only what changed shows, after
// every frame, the very pixels of the frame drawn whole: with the picture in the
// window's back buffer (where a present leaves it alone, as here on a software GL)
// and in a texture of its own.

#include "SdlDrawFixture.h"

#include "engine/Actions.h"

#include <functional>

using namespace sdltest;

namespace {

// Draws one scene through two hidden windows and compares their pixels. The director steps the
// scene into kept_, which may redraw only part of its picture, while reference() draws the same
// scene whole into the second window. Both read the shared scene_, so a change is made once, then
// stepped, then compared. The bool parameter chooses whether the picture is kept in the back
// buffer or in a texture.
class KeptPicture : public SdlDrawFixture, public ::testing::WithParamInterface<bool> {
protected:
    static constexpr int kSide = 512;  // the window's side: the design space is drawn at half size

    void SetUp() override {
        // The skip leaves SetUp at once, but gtest still runs TearDown, which therefore uses none
        // of the members set below.
        GlWindowPair windows = hiddenGlWindows(kSide);
        if (!windows.first) GTEST_SKIP() << windows.missing;
        window_ = std::move(windows.first);
        reference_ = std::move(windows.second);
        for (auto* window : {window_.get(), reference_.get()}) {
            window->renderer().present(false);
            // 512 * 3 / 4 is 384 rows, which leaves a bar of 64 above and below.
            window->renderer().setViewport(0, 64, kSide, kSide * 3 / 4);  // letterboxed, as the host shows 4:3
        }
        kept_ = &window_->renderer();
        const bool inBackBuffer = GetParam();
        kept_->keepPicture(true, false, inBackBuffer);
        reference_->renderer().keepPicture(true, /*wholeFrames=*/true, inBackBuffer);
        if (!inBackBuffer) {
            EXPECT_FALSE(kept_->picturesInBackBuffer());
        }
        buildScene();
        director().setRenderer(kept_);
    }
    // kept_ belongs to window_, which dies before the base fixture does, so the director must let
    // go of it first.
    void TearDown() override { director().setRenderer(renderer_.get()); }

    void buildScene() {
        writePng("backdrop.png", 256, 192, [](int x, int y) {
            return Color{static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y), 140, 255};
        });
        // Alpha runs from 40 to 218 and is never opaque, so a part blended twice over the old
        // picture would show as a difference.
        writePng("soft.png", 90, 60, [](int x, int y) {
            return Color{230, static_cast<std::uint8_t>(y * 4), 60, static_cast<std::uint8_t>(x * 2 + 40)};
        });
        writePng("margins.png", 64, 64, [](int x, int y) {
            const bool inside = x >= 12 && x < 50 && y >= 8 && y < 40;
            return inside ? Color{static_cast<std::uint8_t>(x * 4), 30, static_cast<std::uint8_t>(y * 6), 255}
                          : Color{0, 0, 0, 0};
        });
        writeQuadrantPng("quadrants.png", 40);
        addSprite("backdrop.png", {512, 384})->setScale(4.0f);
        arrow_ = addSprite("margins.png", {300, 400});
        arrow_->setRotation(30);
        soft_ = addSprite("soft.png", {330, 420});
        soft_->setOpacity(170);
        turned_ = addSprite("quadrants.png", {700, 300});
        turned_->setRotation(-17);
        turned_->setScale(1.7f);
        parked_ = addSprite("soft.png", {10000, 10000});
        addSprite("quadrants.png", {122, 60});  // reaches a few points into where the arrow goes last
    }

    // The frame drawn whole into a picture of its own.
    Image reference() {
        // Visits the scene directly instead of stepping the director, so no time passes and
        // actions stay where the kept frame had them.
        engine::sdl::SdlRenderer& r = reference_->renderer();
        r.beginFrame({0, 0, 0, 255});
        scene_->visit(r, engine::AffineTransform::identity(), 1.0f);
        r.endFrame();
        return r.readOutput();
    }

    // Counts colour channels, not pixels; pictures of unequal size give -1, which also fails a
    // comparison with 0.
    static int differingBytes(const Image& a, const Image& b) {
        if (a.width != b.width || a.height != b.height || a.rgba.size() != b.rgba.size()) return -1;
        int differing = 0;
        for (size_t i = 0; i < a.rgba.size(); ++i) differing += a.rgba[i] != b.rgba[i];
        return differing;
    }

    std::unique_ptr<engine::sdl::SdlWindow> window_, reference_;
    engine::sdl::SdlRenderer* kept_ = nullptr;
    engine::Sprite* arrow_ = nullptr;
    engine::Sprite* soft_ = nullptr;
    engine::Sprite* turned_ = nullptr;
    engine::Sprite* parked_ = nullptr;
};

TEST_P(KeptPicture, EveryFrameShowsWhatAWholeRedrawShows) {
    struct Step {
        const char* name;
        std::function<void()> change;
    };
    // The steps build on each other: each starts from the scene the one before left, so their
    // order matters, and parked_ is not to be used after the last.
    const Step steps[] = {
        {"first frame", [] {}},
        {"nothing changed", [] {}},
        {"the arrow jumps by a fraction of a pixel", [&] { arrow_->setPosition({300.37f, 411.6f}); }},
        {"the arrow turns under the soft sprite", [&] { arrow_->setRotation(47.5f); }},
        {"the soft sprite fades", [&] { soft_->setOpacity(90); }},
        {"the turned sprite grows", [&] { turned_->setScale(2.3f); }},
        {"a parked sprite comes into view over two others", [&] { parked_->setPosition({320, 400}); }},
        {"the arrow goes in front", [&] { arrow_->setZOrder(3); }},
        {"the soft sprite is hidden", [&] { soft_->setVisible(false); }},
        {"a new texture on the turned sprite", [&] { turned_->setImage("soft.png"); }},
        {"two far apart changes", [&] {
             // Still turned by 47.5 degrees, the 64 point arrow reaches about 45 points from its
             // centre, to x 105, while the quadrants sprite at 122 begins at 102. The two overlap
             // by about 3 points.
             arrow_->setPosition({60, 60});
             turned_->setPosition({950, 700});
         }},
        {"a sprite leaves", [&] { scene_->releaseChild(parked_); }},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        step.change();
        director().step(1.0 / 60);
        // The step has to come first, as it moves the actions on before either picture is read.
        EXPECT_EQ(differingBytes(kept_->readOutput(), reference()), 0);
    }
    // A moving arrow, frame after frame.
    arrow_->runAction(engine::JumpBy::create(0.5, {40, 0}, 25, 2));
    // 30 frames of 1/60 s cover the whole 0.5 s jump.
    for (int frame = 0; frame < 30; ++frame) {
        director().step(1.0 / 60);
        ASSERT_EQ(differingBytes(kept_->readOutput(), reference()), 0) << "frame " << frame << " of the jump";
    }
    // What the host draws over a frame is gone with the next change.
    SDL_SetRenderDrawBlendMode(kept_->sdl(), SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(kept_->sdl(), 40, 20, 60, 220);
    const SDL_Rect banner{0, 0, kSide, 40};
    SDL_RenderFillRect(kept_->sdl(), &banner);
    // The banner went straight to SDL, so the renderer has to be told that its output was painted
    // on.
    kept_->drawnOver();
    director().step(1.0 / 60);
    EXPECT_FALSE(director().frameShown()) << "nothing changed: the frame with the banner stays";
    // The arrow is far from the banner both before and after this move, so a redraw around the
    // arrow alone would leave the banner standing and the comparison would fail.
    arrow_->setPosition({500, 500});
    director().step(1.0 / 60);
    EXPECT_EQ(differingBytes(kept_->readOutput(), reference()), 0);
}

INSTANTIATE_TEST_SUITE_P(Pictures, KeptPicture, ::testing::Values(true, false),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return std::string(info.param ? "InTheBackBuffer" : "InATexture");
                         });

}  // namespace
