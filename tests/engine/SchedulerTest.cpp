// Timers on the virtual clock: intervals, catch-up, once-timers, unscheduling from
// inside callbacks, pausing with the node's lifecycle and the director.

#include "CoreTestSupport.h"

#include "engine/Node.h"

using namespace engine;
using enginetest::CoreTest;

namespace {

// Moves a virtual clock by hand and counts how often timer callbacks run and with what delta. The
// step helper makes a number of equal steps, a sixtieth of a second each unless told otherwise,
// while the director's own step takes one delta of any length. Timers are registered on a node
// under a text key or a member function pointer; this layer supplies one member that takes the
// delta and one that does not. Many tests also read the scheduler's timer count, which shows that
// a finished timer is gone and not merely silent.
class Ticker : public Layer {
public:
    void tick(float dt) {
        ++ticks;
        lastDt = dt;
    }
    void onceNoArg() { ++onces; }
    int ticks = 0;
    int onces = 0;
    float lastDt = 0;
};

}  // namespace

TEST_F(CoreTest, SixtyStepsOfASixtiethMakeOneSecond) {
    Layer* layer = runSceneWithLayer();
    std::vector<float> calls;
    layer->schedule(TimerKey("sec"), [&](float dt) { calls.push_back(dt); }, 1.0);
    step(59);
    EXPECT_TRUE(calls.empty());
    // Sixty additions of 1/60 need not give exactly 1.0 in floating point, yet the timer has to
    // fire on this step and not one later.
    step(1);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_FLOAT_EQ(calls[0], 1.0f);
    step(59);
    EXPECT_EQ(calls.size(), 1u);
    step(1);
    EXPECT_EQ(calls.size(), 2u);
    EXPECT_NEAR(director().getTotalTime(), 2.0, 1e-9);
}

TEST_F(CoreTest, EveryFrameTimerGetsTheStepDelta) {
    Layer* layer = runSceneWithLayer();
    std::vector<float> calls;
    // Without an interval the timer fires once per step and receives that step's own delta,
    // however long it is.
    layer->schedule(TimerKey("frame"), [&](float dt) { calls.push_back(dt); });
    step(3, 0.02);
    director().step(0.5);
    ASSERT_EQ(calls.size(), 4u);
    EXPECT_FLOAT_EQ(calls[0], 0.02f);
    EXPECT_FLOAT_EQ(calls[3], 0.5f);
}

TEST_F(CoreTest, AStepSpanningSeveralIntervalsFiresOncePerWholeInterval) {
    Layer* layer = runSceneWithLayer();
    std::vector<float> calls;
    layer->schedule(TimerKey("t"), [&](float dt) { calls.push_back(dt); }, 0.1);
    // 0.35 holds three whole intervals of 0.1. Each firing reports the interval, not the time that
    // passed in the step.
    director().step(0.35);
    ASSERT_EQ(calls.size(), 3u);
    for (float dt : calls) EXPECT_FLOAT_EQ(dt, 0.1f);
    // The remainder (0.05) carries over: 0.05 more makes the fourth firing.
    director().step(0.04);
    EXPECT_EQ(calls.size(), 3u);
    // 0.05 + 0.04 + 0.01 completes the next interval.
    director().step(0.01);
    EXPECT_EQ(calls.size(), 4u);
}

TEST_F(CoreTest, UnscheduleInsideTheCallbackStopsTheCatchUp) {
    Layer* layer = runSceneWithLayer();
    int calls = 0;
    layer->schedule(TimerKey("t"), [&](float) {
        // A step of 1.0 owes ten firings at 0.1 each. Removing the timer during the second must
        // end that loop at once, not after the step.
        if (++calls == 2) layer->unschedule(TimerKey("t"));
    }, 0.1);
    director().step(1.0);
    EXPECT_EQ(calls, 2);
    EXPECT_FALSE(layer->isScheduled(TimerKey("t")));
    step(120);
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(ctx().scheduler().timerCount(), 0u);
}

TEST_F(CoreTest, OnceTimerFiresOnceAfterItsDelay) {
    auto* layer = runSceneWithLayer<Ticker>();
    layer->scheduleOnce(&Ticker::onceNoArg, 1.0);
    EXPECT_TRUE(layer->isScheduled(&Ticker::onceNoArg));
    step(59);
    EXPECT_EQ(layer->onces, 0);
    step(1);
    EXPECT_EQ(layer->onces, 1);
    EXPECT_FALSE(layer->isScheduled(&Ticker::onceNoArg));
    // Ten more seconds in one step would show a timer that had been kept or re-armed.
    director().step(10.0);
    EXPECT_EQ(layer->onces, 1);
}

TEST_F(CoreTest, OnceTimerInALongStepFiresOnlyOnce) {
    Layer* layer = runSceneWithLayer();
    std::vector<float> calls;
    layer->scheduleOnce(TimerKey("once"), [&](float dt) { calls.push_back(dt); }, 0.25);
    // The step covers the delay eight times over, but a once-timer does not catch up, and it
    // reports its delay of 0.25 as the delta.
    director().step(2.0);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_FLOAT_EQ(calls[0], 0.25f);
}

TEST_F(CoreTest, MemberFunctionTimersAreKeyedByTheMemberPointer) {
    auto* layer = runSceneWithLayer<Ticker>();
    layer->schedule(&Ticker::tick, 0.5);
    EXPECT_TRUE(layer->isScheduled(&Ticker::tick));
    EXPECT_FALSE(layer->isScheduled(&Ticker::onceNoArg));
    step(30);
    EXPECT_EQ(layer->ticks, 1);
    EXPECT_FLOAT_EQ(layer->lastDt, 0.5f);
    // Scheduling the same member again replaces the timer, it does not add one.
    layer->schedule(&Ticker::tick, 1.0);
    EXPECT_EQ(ctx().scheduler().timerCount(), 1u);
    step(30);
    // Half a second into the new interval nothing fires: the old 0.5 timer is gone, and the
    // replacement counts its full second from zero.
    EXPECT_EQ(layer->ticks, 1);
    step(30);
    EXPECT_EQ(layer->ticks, 2);
    layer->unschedule(&Ticker::tick);
    step(120);
    EXPECT_EQ(layer->ticks, 2);
}

TEST_F(CoreTest, TimerScheduledInsideACallbackStartsAtTheNextStep) {
    Layer* layer = runSceneWithLayer();
    int inner = 0;
    layer->scheduleOnce(TimerKey("outer"), [&](float) {
        layer->schedule(TimerKey("inner"), [&](float) { ++inner; });
    }, 0.0);
    // A delay of 0.0 fires on the next step. The timer made inside that callback must not join the
    // pass already under way.
    step(1);
    EXPECT_EQ(inner, 0);
    step(1);
    EXPECT_EQ(inner, 1);
    // An interval timer made inside a callback counts from the next step on.
    int later = 0;
    layer->scheduleOnce(TimerKey("outer2"), [&](float) {
        layer->scheduleOnce(TimerKey("later"), [&](float) { ++later; }, 0.5);
    }, 0.0);
    director().step(0.4);  // outer2 fires; "later" does not count this step
    // If the creating step had counted, this one would bring "later" to 0.8 and fire it. It stands
    // at 0.4, and the 0.1 below completes its 0.5.
    director().step(0.4);
    EXPECT_EQ(later, 0);
    director().step(0.1);
    EXPECT_EQ(later, 1);
}

TEST_F(CoreTest, UnscheduleAllFromInsideACallbackStopsTheOthersOfTheTarget) {
    Layer* layer = runSceneWithLayer();
    int a = 0, b = 0;
    layer->schedule(TimerKey("a"), [&](float) {
        ++a;
        // b was scheduled after a, so it is still due in this very step and has to be skipped
        // although the pass has begun.
        layer->unscheduleAllSelectors();
    });
    layer->schedule(TimerKey("b"), [&](float) { ++b; });
    step(3);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 0);
    EXPECT_EQ(ctx().scheduler().timerCount(), 0u);
}

TEST_F(CoreTest, TargetDestroyedInsideItsOwnCallbackIsNeverTouchedAgain) {
    Layer* layer = runSceneWithLayer();
    Node* child = layer->addChild(std::make_unique<Node>());
    int calls = 0, sibling = 0;
    child->schedule(TimerKey("die"), [&, child](float) {
        ++calls;
        // The returned owner is dropped at the end of this statement, so the node dies while its
        // callback is still on the stack. Neither the catch-up nor the node's second timer may
        // reach it afterwards.
        layer->releaseChild(child);  // destroys the node whose timer is running
    }, 0.1);
    child->schedule(TimerKey("other"), [&](float) { ++sibling; });
    director().step(1.0);  // would fire ten times if the timer survived
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(sibling, 0);
    EXPECT_TRUE(layer->getChildren().empty());
    step(10);
    EXPECT_EQ(ctx().scheduler().timerCount(), 0u);
}

TEST_F(CoreTest, TimersOfANodeThatIsNotRunningWait) {
    Layer* layer = runSceneWithLayer();
    auto loose = std::make_unique<Node>();
    int calls = 0;
    // A node may schedule before it has a parent; the timer is registered but held until the node
    // runs.
    loose->schedule(TimerKey("t"), [&](float) { ++calls; });
    step(5);
    EXPECT_EQ(calls, 0);
    Node* child = layer->addChild(std::move(loose));  // entering the running scene resumes it
    EXPECT_TRUE(child->isRunning());
    step(2);
    // The five steps spent waiting are not made up for; only the two since entering count.
    EXPECT_EQ(calls, 2);
    auto released = layer->releaseChild(child);  // onExit pauses it again
    EXPECT_FALSE(released->isRunning());
    step(2);
    EXPECT_EQ(calls, 2);
}

TEST_F(CoreTest, DirectorPauseStopsTimersAndResumeContinues) {
    Layer* layer = runSceneWithLayer();
    int calls = 0;
    layer->schedule(TimerKey("t"), [&](float) { ++calls; }, 0.5);
    // Fifteen steps put 0.25 seconds on the 0.5 interval, and the pause has to keep that part.
    step(15);
    director().pause();
    EXPECT_TRUE(director().isPaused());
    step(120);
    EXPECT_EQ(calls, 0);
    // Paused steps do not add to the total time either.
    EXPECT_NEAR(director().getTotalTime(), 0.25, 1e-9);
    director().resume();
    step(15);
    EXPECT_EQ(calls, 1);
    // A stopped loop does nothing at all, not even count frames.
    const auto frames = director().getFrameCount();
    director().stopAnimation();
    step(60);
    EXPECT_EQ(director().getFrameCount(), frames);
    director().startAnimation();
    step(30);
    // The thirty steps after the restart make one more interval; the sixty steps while stopped
    // added nothing.
    EXPECT_EQ(calls, 2);
}

TEST_F(CoreTest, TimersRunInTheOrderTheyWereScheduled) {
    Layer* layer = runSceneWithLayer();
    std::string order;
    layer->schedule(TimerKey("1"), [&](float) { order += '1'; });
    layer->schedule(TimerKey("2"), [&](float) { order += '2'; });
    Node* child = layer->addChild(std::make_unique<Node>());
    child->schedule(TimerKey("3"), [&](float) { order += '3'; });
    step(2);
    // Order follows the scheduling calls across nodes, so the child's timer comes third in both
    // steps.
    EXPECT_EQ(order, "123123");
}
