// Frames that would look as the last one are not drawn; a changed frame is drawn,
// whole or (on a renderer that keeps its picture) only around what changed.

#include "CoreTestSupport.h"

#include "engine/Actions.h"
#include "engine/DamageArea.h"
#include "engine/DrawList.h"

#include <functional>
#include <ostream>

using namespace engine;
using enginetest::CoreTest;
using enginetest::RecordingRenderer;

namespace {

// A renderer that says it keeps its picture, noting the areas partial frames redraw.
class KeepingRenderer : public RecordingRenderer {
public:
    bool keepsPicture() const override { return true; }
    bool outputIntact() const override { return intact; }
    void beginPartialFrame() override {
        ++partialFrames;
        draws.clear();
        fills.clear();
        areas.clear();
    }
    void redrawArea(const Rect& area, Color) override { areas.push_back(area); }
    void showPicture() override { ++shownAgain; }

    bool intact = true;
    int partialFrames = 0;
    int shownAgain = 0;
    std::vector<Rect> areas;
};

class FrameChangesTest : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        director().setRenderer(&renderer_);
        auto scene = Scene::create();
        scene_ = scene.get();
        background_ = scene_->addChild(Sprite::create("big.png"), -1);
        background_->setPosition({512, 384});
        background_->setScale(6.0f);  // covers the design space
        sprite_ = scene_->addChild(Sprite::create("a.png"));
        sprite_->setPosition({200, 200});
        other_ = scene_->addChild(Sprite::create("b.png"));
        other_->setPosition({700, 500});
        director().runWithScene(std::move(scene));
        step(1);
    }
    void TearDown() override {
        director().setRenderer(nullptr);
        CoreTest::TearDown();
    }
    // Frames drawn by the next step: 1 when drawn whole, 0 otherwise.
    int wholeFramesOfNextStep() {
        const int before = renderer_.frames;
        step(1);
        return renderer_.frames - before;
    }

    KeepingRenderer renderer_;
    Scene* scene_ = nullptr;
    Sprite* background_ = nullptr;
    Sprite* sprite_ = nullptr;
    Sprite* other_ = nullptr;
};

TEST_F(FrameChangesTest, AFrameThatLooksAsTheLastIsNotDrawnNorShown) {
    // Timers and actions that change nothing on screen still run every frame.
    int ticks = 0;
    sprite_->schedule(TimerKey("tick"), [&](float) { ++ticks; });
    sprite_->runAction(DelayTime::create(10.0));
    other_->setPosition({10000, 10000});  // parked: its moves are off screen
    step(1);
    const int frames = renderer_.frames, partial = renderer_.partialFrames;
    other_->runAction(MoveTo::create(1.0, {10500, 10000}));
    step(30);
    EXPECT_EQ(ticks, 31);
    EXPECT_EQ(renderer_.frames, frames);
    EXPECT_EQ(renderer_.partialFrames, partial);
    EXPECT_FALSE(director().frameShown());
}

// Each change to what is on screen draws the next frame, around that change only.
struct Change {
    const char* name;
    std::function<void(Scene& scene, Sprite& sprite)> make;
};

void PrintTo(const Change& change, std::ostream* out) { *out << change.name; }

const Change kChanges[] = {
    {"moved", [](Scene&, Sprite& s) { s.setPosition({210, 200}); }},
    {"scaled", [](Scene&, Sprite& s) { s.setScale(1.5f); }},
    {"rotated", [](Scene&, Sprite& s) { s.setRotation(20); }},
    {"recoloured", [](Scene&, Sprite& s) { s.setOpacity(100); }},
    {"hidden", [](Scene&, Sprite& s) { s.setVisible(false); }},
    {"retextured", [](Scene&, Sprite& s) { s.setImage("c.png"); }},
    {"added", [](Scene& scene, Sprite&) { scene.addChild(Sprite::create("d.png"))->setPosition({230, 210}); }},
    {"removed", [](Scene& scene, Sprite& s) { scene.releaseChild(&s); }},
    {"putBehindTheBackground", [](Scene&, Sprite& s) { s.setZOrder(-2); }},
    {"moving", [](Scene&, Sprite& s) { s.runAction(MoveTo::create(1.0, {260, 200})); }},
    {"animated", [](Scene&, Sprite& s) { s.runAction(Animate::create(Animation{{"c.png", "d.png"}, 0.01})); }},
};

class EachChange : public FrameChangesTest, public ::testing::WithParamInterface<Change> {};

TEST_P(EachChange, DrawsTheNextFrameAroundIt) {
    const int partial = renderer_.partialFrames;
    GetParam().make(*scene_, *sprite_);
    step(1);
    EXPECT_TRUE(director().frameShown());
    EXPECT_EQ(renderer_.partialFrames, partial + 1);
    ASSERT_FALSE(renderer_.areas.empty());
    for (const Rect& area : renderer_.areas) {
        EXPECT_LT(area.width * area.height, 1024.0f * 768.0f / 4) << "only around the change";
        EXPECT_TRUE(area.intersectsRect({150, 175, 120, 60})) << "where the sprite is";
    }
    EXPECT_FALSE(renderer_.drew("b.png")) << "the sprite far away is not drawn again";
    EXPECT_TRUE(renderer_.drew("big.png")) << "what lies under the change is";
}

INSTANTIATE_TEST_SUITE_P(OnScreen, EachChange, ::testing::ValuesIn(kChanges),
                         [](const ::testing::TestParamInfo<Change>& info) { return std::string(info.param.name); });

TEST_F(FrameChangesTest, ManyChangesOrALostOutputDrawTheFrameWhole) {
    background_->setOpacity(200);  // all of the screen
    EXPECT_EQ(wholeFramesOfNextStep(), 1);
    renderer_.intact = false;  // a resized window, a re-created surface
    EXPECT_EQ(wholeFramesOfNextStep(), 1);
    renderer_.intact = true;
    EXPECT_EQ(wholeFramesOfNextStep(), 0);
    director().setGLDefaultValues();
    EXPECT_EQ(wholeFramesOfNextStep(), 1);
    // A fade changes the whole screen every frame.
    director().replaceScene(Scene::create(), 1.0);
    for (int i = 0; i < 50; ++i) EXPECT_EQ(wholeFramesOfNextStep(), 1) << "frame " << i << " of the fade";
}

TEST_F(FrameChangesTest, RedisplayShowsTheKeptPictureAgain) {
    director().redisplay();
    EXPECT_EQ(wholeFramesOfNextStep(), 0);
    EXPECT_EQ(renderer_.shownAgain, 1);
    EXPECT_TRUE(director().frameShown());
    step(1);
    EXPECT_FALSE(director().frameShown()) << "once";
    // A renderer without a kept picture draws the frame whole instead.
    RecordingRenderer plain;
    director().setRenderer(&plain);
    step(1);
    director().redisplay();
    step(1);
    EXPECT_EQ(plain.frames, 2);
    EXPECT_TRUE(director().frameShown());
}

// Two quads that overlap and swap places in the drawing order change the pixels
// where they overlap, although each quad is drawn as before.
TEST(DrawList, QuadsThatChangeTheirOrderMarkTheirBoxes) {
    Texture a("a.png", "", 10, 10, false), b("b.png", "", 10, 10, false), c("c.png", "", 10, 10, false);
    auto quad = [](DrawList& list, Texture& t, float x) {
        const Vec2 corners[4] = {{x, 0}, {x + 10, 0}, {x, 10}, {x + 10, 10}};
        list.drawTexture(t, corners, 1.0f);
    };
    DrawList before, after;
    quad(before, a, 0), quad(before, b, 5), quad(before, c, 100);
    quad(after, b, 5), quad(after, a, 0), quad(after, c, 100);
    DamageArea damage({0, 0, 1024, 768});
    after.changesFrom(before, damage);
    ASSERT_FALSE(damage.empty());
    Rect all = damage.rects().front();
    for (const Rect& r : damage.rects()) all = {std::min(all.x, r.x), 0, std::max(all.maxX(), r.maxX()), 10};
    EXPECT_LE(all.minX(), 5.0f);
    EXPECT_GE(all.width, 10.0f) << "at least the overlap";
    for (const Rect& r : damage.rects()) EXPECT_LT(r.maxX(), 100.0f) << "c stayed where it was, in order";

    DamageArea none({0, 0, 1024, 768});
    before.changesFrom(before, none);
    EXPECT_TRUE(none.empty());
}

TEST(DamageArea, JoinsNearRectsKeepsFarOnesApartAndStaysInTheOutput) {
    DamageArea damage({0, 0, 1024, 768});
    damage.add({10, 10, 50, 50});
    damage.add({40, 40, 50, 50});  // overlaps: one box
    ASSERT_EQ(damage.rects().size(), 1u);
    EXPECT_EQ(damage.rects()[0], (Rect{10, 10, 80, 80}));
    damage.add({900, 700, 50, 50});
    damage.add({940, 740, 100, 100});  // reaches past the output: cut, and joined with its neighbour
    damage.add({-50, 300, 40, 40});     // wholly outside
    damage.add({500, 300, 0, 20});      // no size
    ASSERT_EQ(damage.rects().size(), 2u);
    EXPECT_EQ(damage.rects()[1], (Rect{900, 700, 124, 68}));
    for (int i = 0; i < 20; ++i) damage.add({static_cast<float>(i * 50), 400, 5, 5});
    EXPECT_LE(damage.rects().size(), DamageArea::kMaxRects);
}

}  // namespace
