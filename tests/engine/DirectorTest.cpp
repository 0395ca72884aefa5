// Scene switches at the next frame, fades, the view and the frame loop.

#include "CoreTestSupport.h"

#include "engine/Actions.h"
#include "engine/View.h"

using namespace engine;
using enginetest::CoreTest;
using enginetest::RecordingRenderer;
using enginetest::touchAt;

namespace {

// Counters kept apart from the layer, so that a test can still read them once the layer is gone.
struct Probe {
    int destroyed = 0;
    int entered = 0;
    int exited = 0;
    int touches = 0;
    int backs = 0;
};

class ProbeLayer : public Layer {
public:
    // p is moved from first, so probe has to bind through probeRef. That works because members are
    // initialised in declaration order; with the two fields swapped, probe would bind through an
    // empty pointer.
    explicit ProbeLayer(std::shared_ptr<Probe> p) : probeRef(std::move(p)), probe(*probeRef) {
        setTouchEnabled(true);
        setKeypadEnabled(true);
    }
    // The body runs before the members are destroyed, so the counter is still alive even if this
    // layer holds the last reference.
    ~ProbeLayer() override { ++probe.destroyed; }
    void onEnter() override {
        Layer::onEnter();
        ++probe.entered;
    }
    void onExit() override {
        Layer::onExit();
        ++probe.exited;
    }
    void ccTouchesBegan(const TouchSet&) override { ++probe.touches; }
    void keyBackClicked() override { ++probe.backs; }
    std::shared_ptr<Probe> probeRef;  // the probe outlives the scene, wherever the scene ends
    Probe& probe;
};

using ProbePtr = std::shared_ptr<Probe>;
ProbePtr probe() { return std::make_shared<Probe>(); }

std::unique_ptr<Scene> probeScene(const ProbePtr& p, const std::string& image = "a.png") {
    auto scene = Scene::create();
    auto* layer = scene->addChild(std::make_unique<ProbeLayer>(p));
    // Tests rely on the probe layer being the scene's first child, and on the image name to tell
    // which scene a frame drew.
    layer->addChild(Sprite::create(image))->setPosition(512, 384);
    return scene;
}

}  // namespace

TEST_F(CoreTest, RunWithSceneEntersAtOnce) {
    auto p = probe();
    director().runWithScene(probeScene(p));
    EXPECT_EQ(p->entered, 1);
    EXPECT_TRUE(director().getRunningScene()->isRunning());
}

TEST_F(CoreTest, ReplaceSceneSwitchesAtTheNextFrameAndTheOldSceneGoesWithItsTimersAndActions) {
    auto p1 = probe(), p2 = probe();
    director().runWithScene(probeScene(p1));
    Scene* first = director().getRunningScene();
    auto* layer1 = static_cast<Layer*>(first->getChildren()[0].get());
    int ticks = 0;
    layer1->schedule(TimerKey("t"), [&](float) { ++ticks; });
    // Ten seconds outlast the test, so this action is still running when its scene goes and its
    // removal can be checked.
    layer1->getChildren()[0]->runAction(MoveTo::create(10.0, {0, 0}));
    step(2);
    EXPECT_EQ(ticks, 2);

    auto second = probeScene(p2);
    Scene* secondRaw = second.get();
    director().replaceScene(std::move(second));
    // Nothing changes until the next frame: the same touch's other handlers still run on the old scene.
    EXPECT_EQ(director().getRunningScene(), first);
    EXPECT_TRUE(director().hasPendingScene());
    EXPECT_EQ(p1->destroyed, 0);
    EXPECT_EQ(p2->entered, 0);
    director().handleTouchesBegin({touchAt(1, 10, 10)});
    EXPECT_EQ(p1->touches, 1);

    // Without a fade the whole handover fits in this one frame: the old scene exits and is
    // destroyed, and the new one enters.
    step(1);
    EXPECT_EQ(director().getRunningScene(), secondRaw);
    EXPECT_FALSE(director().hasPendingScene());
    EXPECT_EQ(p1->exited, 1);
    EXPECT_EQ(p1->destroyed, 1);
    EXPECT_EQ(p2->entered, 1);
    EXPECT_EQ(ticks, 2);  // the old timer did not run in the switching frame
    // The new scene has no timers or actions of its own, so zero means the old ones were removed.
    EXPECT_EQ(ctx().scheduler().timerCount(), 0u);
    EXPECT_EQ(ctx().actions().totalActions(), 0u);
    EXPECT_FALSE(director().isTransitioning());
}

TEST_F(CoreTest, ALaterReplaceBeforeTheSwitchWins) {
    auto p1 = probe(), p2 = probe(), p3 = probe();
    director().runWithScene(probeScene(p1));
    director().replaceScene(probeScene(p2));
    director().replaceScene(probeScene(p3));
    // The waiting scene is destroyed by the second call itself, before a frame runs and without
    // having been entered.
    EXPECT_EQ(p2->destroyed, 1);
    EXPECT_EQ(p2->entered, 0);
    step(1);
    EXPECT_EQ(p1->destroyed, 1);
    EXPECT_EQ(p3->entered, 1);
}

TEST_F(CoreTest, FadeKeepsTheOldSceneForDrawingAndDropsTouchesMeanwhile) {
    RecordingRenderer renderer;
    director().setRenderer(&renderer);
    auto p1 = probe(), p2 = probe();
    director().runWithScene(probeScene(p1, "a.png"));
    step(1);
    EXPECT_TRUE(renderer.drew("a.png"));
    EXPECT_TRUE(renderer.fills.empty());

    auto incoming = probeScene(p2, "b.png");
    Scene* newScene = incoming.get();
    auto* newLayer = static_cast<Layer*>(newScene->getChildren()[0].get());
    int newTicks = 0;
    newLayer->schedule(TimerKey("t"), [&](float) { ++newTicks; });
    // Asks for a one-second fade, which starts at the next frame, so no transition is under way
    // yet.
    director().replaceScene(std::move(incoming), 1.0);
    EXPECT_FALSE(director().isTransitioning());

    step(1);  // the switch: the old scene is frozen but drawn, the new one runs
    EXPECT_TRUE(director().isTransitioning());
    EXPECT_EQ(director().getRunningScene(), newScene);
    EXPECT_EQ(p1->exited, 1);
    EXPECT_EQ(p1->destroyed, 0);
    EXPECT_EQ(p2->entered, 1);
    EXPECT_EQ(newTicks, 1);
    EXPECT_TRUE(renderer.drew("a.png"));
    EXPECT_FALSE(renderer.drew("b.png"));
    ASSERT_EQ(renderer.fills.size(), 1u);
    // Kept for comparison: the overlay must be denser at 28/60 s than at 1/60 s, and later thinner
    // at 52/60 s than at 32/60 s.
    const int firstAlpha = renderer.fills[0].a;

    // Input during the fade is dropped, not queued: the counts at the end show just the one touch
    // and one key sent afterwards.
    director().handleTouchesBegin({touchAt(1, 10, 10)});
    director().handleKeyBack();
    EXPECT_EQ(p1->touches + p2->touches, 0);
    EXPECT_EQ(p1->backs + p2->backs, 0);

    step(27);  // 28/60 s: still the old scene, nearly black
    EXPECT_TRUE(renderer.drew("a.png"));
    EXPECT_GT(renderer.fills[0].a, firstAlpha);
    EXPECT_GT(renderer.fills[0].a, 200);
    step(4);  // past half: the new scene comes out of black
    EXPECT_TRUE(renderer.drew("b.png"));
    EXPECT_FALSE(renderer.drew("a.png"));
    const int secondHalf = renderer.fills[0].a;
    step(20);
    EXPECT_LT(renderer.fills[0].a, secondHalf);
    EXPECT_TRUE(director().isTransitioning());
    EXPECT_EQ(p1->destroyed, 0);
    step(7);  // 59/60 s
    EXPECT_TRUE(director().isTransitioning());
    step(1);  // 1.0 s: done, the old scene goes
    EXPECT_FALSE(director().isTransitioning());
    EXPECT_EQ(p1->destroyed, 1);
    // One tick in the switching frame and 27 + 4 + 20 + 7 + 1 after it: the new scene runs at full
    // pace throughout the fade.
    EXPECT_EQ(newTicks, 60);
    step(1);
    EXPECT_TRUE(renderer.fills.empty());
    EXPECT_TRUE(renderer.drew("b.png"));

    director().handleTouchesBegin({touchAt(1, 10, 10)});
    director().handleKeyBack();
    EXPECT_EQ(p2->touches, 1);
    EXPECT_EQ(p2->backs, 1);
    // The renderer is a local, while the context lives on until TearDown, so the director must let
    // go of it here.
    director().setRenderer(nullptr);
}

TEST_F(CoreTest, ReplaceDuringAFadeDropsTheFrozenScene) {
    auto p1 = probe(), p2 = probe(), p3 = probe();
    director().runWithScene(probeScene(p1));
    director().replaceScene(probeScene(p2), 1.0);
    // The first of these ten frames makes the switch, so the old scene is frozen but alive when
    // the third one is requested.
    step(10);
    EXPECT_TRUE(director().isTransitioning());
    director().replaceScene(probeScene(p3));
    // The new request has no fade, so one frame ends the running one and destroys both earlier
    // scenes.
    step(1);
    EXPECT_EQ(p1->destroyed, 1);
    EXPECT_EQ(p2->destroyed, 1);
    EXPECT_FALSE(director().isTransitioning());
    EXPECT_EQ(p3->entered, 1);
}

TEST_F(CoreTest, DestroyingTheContextEndsTheScenesFirst) {
    auto p1 = probe(), p2 = probe();
    director().runWithScene(probeScene(p1));
    director().replaceScene(probeScene(p2), 1.0);
    // No frame has run since replaceScene, so one scene is still running and the other still
    // waiting; both must go with the context.
    ctx_.reset();
    EXPECT_EQ(p1->destroyed, 1);
    EXPECT_EQ(p2->destroyed, 1);
    EXPECT_FALSE(Context::exists());
    makeContext();
}

TEST_F(CoreTest, ExactFitViewConvertsTouchesAndKeepsTheDesignWindow) {
    EXPECT_EQ(director().getWinSize(), (Size{1024, 768}));
    // Without a view the height is taken as 768: 768 - 68 = 700.
    EXPECT_VEC_NEAR(director().convertToGL({100, 68}), 100.0f, 700.0f, 1e-4f);
    View& view = ctx().sharedView();
    view.setFrameSize(1920, 1080);
    director().setOpenGLView(&view);
    // Until a design size is set, the window is the raw frame.
    EXPECT_EQ(director().getWinSize(), (Size{1920, 1080}));
    view.setDesignResolutionSize(1024, 768, ResolutionPolicy::ExactFit);
    EXPECT_EQ(director().getWinSize(), (Size{1024, 768}));
    EXPECT_FLOAT_EQ(view.getScaleX(), 1920.0f / 1024.0f);
    EXPECT_FLOAT_EQ(view.getScaleY(), 1080.0f / 768.0f);
    // Top-left pixel is the top-left design corner; x and y stretch apart.
    EXPECT_VEC_NEAR(director().convertToGL({0, 0}), 0.0f, 768.0f, 1e-3f);
    // The scales are 1920 / 1024 = 1.875 and 1080 / 768 = 1.40625, so (960, 540) becomes (512,
    // 384), and flipping y gives 768 - 384 = 384.
    EXPECT_VEC_NEAR(director().convertToGL({960, 540}), 512.0f, 384.0f, 1e-3f);
    EXPECT_VEC_NEAR(director().convertToGL({1920, 1080}), 1024.0f, 0.0f, 1e-3f);
    EXPECT_VEC_NEAR(view.designToView({512, 384}), 960.0f, 540.0f, 1e-3f);
    // Scenes made now fill the design window.
    EXPECT_EQ(Scene::create()->getContentSize(), (Size{1024, 768}));
}

TEST_F(CoreTest, FrameIntervalAndFrameCount) {
    director().setAnimationInterval(1.0 / 60.0);
    EXPECT_DOUBLE_EQ(director().getAnimationInterval(), 0.016666666666666666);
    auto p = probe();
    director().runWithScene(probeScene(p));
    // Paused before the first step, so the three frames add nothing to the total time.
    director().pause();
    step(3);
    EXPECT_EQ(director().getFrameCount(), 3u);  // paused frames are still drawn and counted
    EXPECT_DOUBLE_EQ(director().getTotalTime(), 0.0);
}
