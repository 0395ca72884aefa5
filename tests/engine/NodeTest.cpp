// Node geometry (anchor, scale, rotation, bounding boxes, the squeezed scene),
// children in drawing order, and what visit hands the renderer.

#include "CoreTestSupport.h"

#include "engine/Actions.h"
#include "engine/Menu.h"

#include <cmath>

using namespace engine;
using enginetest::CoreTest;
using enginetest::RecordingRenderer;

namespace {

// Builds small node trees and checks the rectangles, points, orders and draw calls that come out
// of them. Parents own their children through unique_ptr, and addChild hands back a raw pointer,
// which the tests keep to reach a node after its owner has moved into the tree. Where a test needs
// running nodes, it puts the tree under a running scene and moves time on with step. Computed
// geometry is compared within a small tolerance, since scaling and rotation leave rounding errors;
// stored values such as anchors and content sizes are compared exactly.
void expectRect(const Rect& r, float x, float y, float w, float h, float eps = 1e-3f) {
    EXPECT_NEAR(r.x, x, eps);
    EXPECT_NEAR(r.y, y, eps);
    EXPECT_NEAR(r.width, w, eps);
    EXPECT_NEAR(r.height, h, eps);
}

}  // namespace

TEST_F(CoreTest, SpriteBoundingBoxIsItsImageAboutTheAnchor) {
    auto s = Sprite::create("a.png");  // 100 x 50
    EXPECT_EQ(s->getContentSize(), (Size{100, 50}));
    EXPECT_EQ(s->getAnchorPoint(), Vec2(0.5f, 0.5f));
    s->setPosition(200, 300);
    expectRect(s->boundingBox(), 150, 275, 100, 50);
    // The position marks where the anchor lands. Centred, the box began at 200 - 50 = 150 and 300
    // - 25 = 275; with anchor (0, 0) it begins at the position itself, and with (1, 1) it ends
    // there.
    s->setAnchorPoint({0, 0});
    expectRect(s->boundingBox(), 200, 300, 100, 50);
    s->setAnchorPoint({1, 1});
    expectRect(s->boundingBox(), 100, 250, 100, 50);
    // A hidden sprite has a box too.
    s->setVisible(false);
    expectRect(s->boundingBox(), 100, 250, 100, 50);
}

TEST_F(CoreTest, ScaledSpriteBoundingBox) {
    auto s = Sprite::create("a.png");
    s->setPosition(200, 300);
    s->setScaleX(2.0f);
    s->setScaleY(0.5f);
    // Scaling happens about the centre anchor: the size becomes 200 x 25, so the corner sits at
    // 200 - 100 = 100 and 300 - 12.5 = 287.5.
    expectRect(s->boundingBox(), 100, 287.5f, 200, 25);
    s->setScale(-1.0f);  // mirrored: the box is the same rect
    expectRect(s->boundingBox(), 150, 275, 100, 50);
}

TEST_F(CoreTest, RotationIsClockwiseAndTheBoxIsAxisAligned) {
    auto s = Sprite::create("a.png");
    s->setPosition(200, 300);
    s->setRotation(90);
    // A quarter turn swaps the sides: 50 x 100 about (200, 300) starts at (175, 250).
    expectRect(s->boundingBox(), 175, 250, 50, 100);
    // The right end of the image turns down (clockwise on screen).
    EXPECT_VEC_NEAR(s->convertToWorldSpace({100, 25}), 200.0f, 250.0f, 1e-3f);
    s->setRotation(30);
    const double c = std::cos(M_PI / 6), sn = std::sin(M_PI / 6);
    // An upright box round a turned rectangle adds the projections of both sides. At 30 degrees
    // that gives 86.6 + 25 = 111.6 wide and 50 + 43.3 = 93.3 high.
    const float w = static_cast<float>(100 * c + 50 * sn), h = static_cast<float>(100 * sn + 50 * c);
    expectRect(s->boundingBox(), 200 - w / 2, 300 - h / 2, w, h);
    // The point (100, 25) lies 50 to the right of the centre, so the turn takes it to about
    // (243.3, 275).
    EXPECT_VEC_NEAR(s->convertToWorldSpace({100, 25}), 200 + 50 * c, 300 - 50 * sn, 1e-3f);
    // Rotated and scaled, about a corner anchor.
    s->setAnchorPoint({0, 0});
    s->setRotation(-90);
    s->setScale(2.0f);
    // Doubled to 200 x 100 and turned counter-clockwise about its bottom-left corner, the image
    // has its width pointing up and its height pointing left. The box therefore runs from x 100 to
    // 200 and from y 300 to 500.
    expectRect(s->boundingBox(), 100, 300, 100, 200);
}

TEST_F(CoreTest, PointToNodeSpaceRoundTrips) {
    Layer* layer = runSceneWithLayer();
    Node* parent = layer->addChild(std::make_unique<Node>());
    parent->setPosition(300, 200);
    parent->setRotation(37);
    // Unequal scaling above a rotated child shears the combined transform. The way back needs the
    // inverse of the whole matrix; subtracting the summed angles and dividing by the scales would
    // miss the point.
    parent->setScaleX(1.5f);
    Sprite* child = parent->addChild(Sprite::create("a.png"));
    child->setPosition(40, -20);
    child->setRotation(-12);
    child->setScaleY(0.7f);
    const Vec2 world{333.0f, 222.0f};
    const Vec2 local = child->convertToNodeSpace(world);
    EXPECT_VEC_NEAR(child->convertToWorldSpace(local), world.x, world.y, 1e-3f);
    // The anchor point of a child lands on its position in the parent's space.
    EXPECT_VEC_NEAR(parent->convertToNodeSpace(child->convertToWorldSpace({50, 25})), 40.0f, -20.0f, 1e-3f);
}

TEST_F(CoreTest, ScenesAndLayersFillTheWindowFromTheirPosition) {
    auto scene = Scene::create();
    EXPECT_EQ(scene->getContentSize(), (Size{1024, 768}));
    // Ignoring the anchor affects placement only: the position sets the bottom-left corner, while
    // the anchor still serves as the pivot for scaling.
    EXPECT_TRUE(scene->isIgnoreAnchorPointForPosition());
    expectRect(scene->boundingBox(), 0, 0, 1024, 768);
    auto layer = std::make_unique<Layer>();
    layer->setPosition(10, 20);
    expectRect(layer->boundingBox(), 10, 20, 1024, 768);
    auto menu = std::make_unique<Menu>();
    // A menu starts at the middle of the 1024 x 768 window, and its own origin lands there, so its
    // items are placed relative to the centre.
    EXPECT_EQ(menu->getPosition(), Vec2(512, 384));
    EXPECT_VEC_NEAR(menu->convertToWorldSpace({0, 0}), 512.0f, 384.0f, 1e-4f);
}

TEST_F(CoreTest, SqueezedSceneScalesAboutItsTopEdge) {
    auto owned = Scene::create();
    Scene* scene = owned.get();
    Layer* layer = scene->addChild(std::make_unique<Layer>());
    Sprite* s = layer->addChild(Sprite::create("a.png"));
    s->setPosition(512, 384);
    director().runWithScene(std::move(owned));
    // The pivot is now at y = 768, so a point y lands at 768 - (768 - y) * 0.9, which is 0.9 * y +
    // 76.8. The sprite's 384 becomes 422.4.
    scene->setAnchorPoint({0.5f, 1.0f});
    scene->setScaleY(0.9f);
    // The top edge stays, the bottom moves up by 10 %.
    EXPECT_VEC_NEAR(scene->convertToWorldSpace({0, 768}), 0.0f, 768.0f, 1e-3f);
    EXPECT_VEC_NEAR(scene->convertToWorldSpace({0, 0}), 0.0f, 76.8f, 1e-3f);
    EXPECT_VEC_NEAR(s->convertToWorldSpace({50, 25}), 512.0f, 384.0f * 0.9f + 76.8f, 1e-3f);
    // A touch on the sprite in design space maps back into the layer's space.
    EXPECT_VEC_NEAR(layer->convertToNodeSpace({512.0f, 422.4f}), 512.0f, 384.0f, 1e-3f);
    // The inverse takes off the 76.8 shift before dividing by 0.9, so the lowest visible line maps
    // to y = 0.
    EXPECT_VEC_NEAR(layer->convertToNodeSpace({100.0f, 76.8f}), 100.0f, 0.0f, 1e-3f);
    // Boxes in parent space do not change: the layer's own coordinates are not squeezed.
    expectRect(s->boundingBox(), 462, 359, 100, 50);
    // The scene's own box does include its scale: 768 * 0.9 = 691.2 high, starting at 76.8.
    expectRect(scene->boundingBox(), 0, 76.8f, 1024, 691.2f);
    // Banner on top: anchor (0.5, 0) keeps the bottom edge.
    scene->setAnchorPoint({0.5f, 0.0f});
    EXPECT_VEC_NEAR(scene->convertToWorldSpace({0, 0}), 0.0f, 0.0f, 1e-3f);
    EXPECT_VEC_NEAR(scene->convertToWorldSpace({0, 768}), 0.0f, 691.2f, 1e-3f);
}

TEST_F(CoreTest, ChildrenAreInZOrderThenArrivalOrder) {
    auto parent = std::make_unique<Node>();
    // The second argument is the z-order and the third the tag.
    Node* a = parent->addChild(std::make_unique<Node>(), 0, 1);
    Node* b = parent->addChild(std::make_unique<Node>(), -1, 2);
    Node* c = parent->addChild(std::make_unique<Node>(), 5, 3);
    Node* d = parent->addChild(std::make_unique<Node>(), 0, 4);
    auto order = [&] {
        std::vector<Node*> v;
        for (const auto& ch : parent->getChildren()) v.push_back(ch.get());
        return v;
    };
    // a and d share z 0 and keep the order in which they were added, between b at -1 and c at 5.
    EXPECT_EQ(order(), (std::vector<Node*>{b, a, d, c}));
    a->setZOrder(10);
    // The new z-order shows in the child list without a frame being stepped.
    EXPECT_EQ(order(), (std::vector<Node*>{b, d, c, a}));
    EXPECT_EQ(parent->getChildByTag(3), c);
    EXPECT_EQ(parent->getChildByTag(99), nullptr);
    EXPECT_EQ(a->getParent(), parent.get());
    // Ownership passes to the returned pointer, which keeps d alive, so the checks on d below
    // still read a live node.
    auto released = parent->releaseChild(d);
    EXPECT_EQ(released.get(), d);
    EXPECT_EQ(d->getParent(), nullptr);
    EXPECT_EQ(order(), (std::vector<Node*>{b, c, a}));
    // A node that is no longer a child gives null and leaves the list alone.
    EXPECT_EQ(parent->releaseChild(d), nullptr);
}

TEST_F(CoreTest, AddingToARunningParentEntersTheChildTree) {
    Layer* layer = runSceneWithLayer();
    auto branch = std::make_unique<Node>();
    Node* leaf = branch->addChild(std::make_unique<Node>());
    EXPECT_FALSE(leaf->isRunning());
    // Moving the unique_ptr does not move the node, so leaf stays valid and b is the former
    // branch. Entering the running layer reaches down to leaf, which was attached before.
    Node* b = layer->addChild(std::move(branch));
    EXPECT_TRUE(b->isRunning());
    EXPECT_TRUE(leaf->isRunning());
}

TEST_F(CoreTest, DestroyingANodeEndsItsTimersActionsAndChildren) {
    Layer* layer = runSceneWithLayer();
    Node* branch = layer->addChild(std::make_unique<Node>());
    Node* leaf = branch->addChild(std::make_unique<Node>());
    branch->schedule(TimerKey("t"), [](float) {});
    // The same key on two nodes makes two timers, because a timer belongs to its target as well as
    // its key.
    leaf->schedule(TimerKey("t"), [](float) {}, 1.0);
    leaf->runAction(MoveTo::create(1.0, {1, 1}));
    EXPECT_EQ(ctx().scheduler().timerCount(), 2u);
    EXPECT_EQ(ctx().actions().totalActions(), 1u);
    // Resetting the returned owner destroys branch at once, and leaf with it, since branch owns
    // leaf.
    layer->releaseChild(branch).reset();
    EXPECT_EQ(ctx().scheduler().timerCount(), 0u);
    EXPECT_EQ(ctx().actions().totalActions(), 0u);
    // The extra steps would call into the freed nodes if a timer or action had stayed registered.
    step(10);
}

TEST_F(CoreTest, VisitDrawsNegativeZFirstSkipsHiddenAndMultipliesOpacity) {
    RecordingRenderer renderer;
    director().setRenderer(&renderer);
    auto owned = Scene::create();
    Scene* scene = owned.get();
    Sprite* parent = scene->addChild(Sprite::create("a.png"));
    parent->setPosition(100, 100);
    parent->setOpacity(128);
    Sprite* front = parent->addChild(Sprite::create("b.png"), 1);
    Sprite* back = parent->addChild(Sprite::create("c.png"), -1);
    Sprite* hidden = parent->addChild(Sprite::create("d.png"));
    hidden->addChild(Sprite::create("big.png"));
    hidden->setVisible(false);
    front->setOpacity(128);
    (void)back;
    director().runWithScene(std::move(owned));
    step(1);
    // The hidden sprite takes its child big.png out of the drawing with it, which leaves three
    // draws: the child at z -1, the parent itself, then the child at z 1.
    ASSERT_EQ(renderer.draws.size(), 3u);
    EXPECT_EQ(renderer.draws[0].file, "c.png");
    EXPECT_EQ(renderer.draws[1].file, "a.png");
    EXPECT_EQ(renderer.draws[2].file, "b.png");
    EXPECT_NEAR(renderer.draws[1].alpha, 128.0f / 255.0f, 1e-4);
    // Opacity multiplies down the tree: 128/255 is about 0.502 for the parent, and its square,
    // about 0.252, for the child.
    EXPECT_NEAR(renderer.draws[2].alpha, (128.0f / 255.0f) * (128.0f / 255.0f), 1e-4);
    // Corners bl, br, tl, tr of the parent's image in design space.
    const auto& d = renderer.draws[1];
    EXPECT_VEC_NEAR(d.corners[0], 50.0f, 75.0f, 1e-4f);
    EXPECT_VEC_NEAR(d.corners[1], 150.0f, 75.0f, 1e-4f);
    EXPECT_VEC_NEAR(d.corners[2], 50.0f, 125.0f, 1e-4f);
    EXPECT_VEC_NEAR(d.corners[3], 150.0f, 125.0f, 1e-4f);
    EXPECT_EQ(renderer.design, (Size{1024, 768}));
    (void)scene;
    // The renderer is a local object, so the director has to let go of it before this scope ends.
    director().setRenderer(nullptr);
}

TEST_F(CoreTest, RectContainsAndIntersectsCountEdges) {
    // The rectangle spans 10 to 30 on both axes, and both ends belong to it.
    const Rect r{10, 10, 20, 20};
    EXPECT_TRUE(r.containsPoint({10, 10}));
    EXPECT_TRUE(r.containsPoint({30, 30}));
    EXPECT_FALSE(r.containsPoint({30.01f, 20}));
    // The two rectangles share the single corner (30, 30), which is enough; starting at 31 leaves
    // a gap.
    EXPECT_TRUE(r.intersectsRect({30, 30, 5, 5}));
    EXPECT_FALSE(r.intersectsRect({31, 10, 5, 5}));
}

TEST_F(CoreTest, ScaleToOnTheRunningSceneSqueezesItInHalfASecond) {
    Layer* layer = runSceneWithLayer();
    Scene* scene = director().getRunningScene();
    scene->setAnchorPoint({0.5f, 1.0f});
    scene->runAction(ScaleTo::create(0.5, 1.0f, 0.9f));
    // Fifteen steps of 1/60 are half of the 0.5 seconds, so the scale is halfway from 1.0 to 0.9.
    step(15);
    EXPECT_NEAR(scene->getScaleY(), 0.95f, 1e-4);
    step(15);
    // Exact comparison is deliberate: the finished action must leave the target value itself, not
    // an interpolated neighbour.
    EXPECT_EQ(scene->getScaleY(), 0.9f);
    EXPECT_EQ(scene->getScaleX(), 1.0f);
    EXPECT_VEC_NEAR(layer->convertToNodeSpace({10.0f, 768.0f}), 10.0f, 768.0f, 1e-3f);
}
