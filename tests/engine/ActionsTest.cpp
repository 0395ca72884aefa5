// Timed actions on the virtual clock: exact ends, leftover time in sequences and
// repeats, jump arcs, ease-back-out, animate frames, stopping from inside.

#include "CoreTestSupport.h"

#include "engine/Actions.h"

#include <cmath>

using namespace engine;
using enginetest::CoreTest;

namespace {

// Gives each test a sprite at (100, 100) on the layer of a running scene; the expected positions
// count from there unless a test moves the sprite first. step(n) advances n steps of 1/60 s, while
// director().step(s) is a single step of s seconds.
class ActionsTest : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        layer = runSceneWithLayer();
        sprite = layer->addChild(Sprite::create("a.png"));
        sprite->setPosition(100, 100);
    }
    // Plain pointers into the scene's tree: the parent owns a node once addChild has taken it.
    Layer* layer = nullptr;
    Sprite* sprite = nullptr;
};

}  // namespace

TEST_F(ActionsTest, MoveToEndsExactlyOnTarget) {
    sprite->runAction(MoveTo::create(1.0, {300.3f, 17.7f}));
    step(30);
    // Half of the way from 100 to 300.3. The end is then compared without a tolerance, so the last
    // step has to land on the target itself, not on a rounded sum.
    EXPECT_NEAR(sprite->getPosition().x, 200.15f, 0.01f);
    step(30);
    EXPECT_EQ(sprite->getPosition(), Vec2(300.3f, 17.7f));
    EXPECT_EQ(sprite->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionsTest, ScaleToAndRotateBy) {
    sprite->setRotation(10);
    sprite->runAction(ScaleTo::create(0.5, 2.0f, 0.9f));
    sprite->runAction(RotateBy::create(0.5, 45.0f));
    step(15);
    // Both actions run side by side. After 0.25 of 0.5 s the scale is halfway from 1 to 2, and the
    // rotation is 10 + 45 / 2 = 32.5.
    EXPECT_NEAR(sprite->getScaleX(), 1.5f, 1e-4);
    EXPECT_NEAR(sprite->getRotation(), 32.5f, 1e-3);
    step(15);
    EXPECT_EQ(sprite->getScaleX(), 2.0f);
    EXPECT_EQ(sprite->getScaleY(), 0.9f);
    EXPECT_EQ(sprite->getRotation(), 55.0f);
}

TEST_F(ActionsTest, SequenceOfMovesPassesLeftoverTimeOnAndEndsOnTarget) {
    std::vector<std::unique_ptr<Action>> list;
    for (int i = 1; i <= 6; ++i) list.push_back(MoveTo::create(0.3, {100.0f + i * 10, 100.0f}));
    int called = 0;
    list.push_back(CallFunc::create([&] { ++called; }));
    sprite->runAction(Sequence::create(std::move(list)));
    // 1.8 s in steps of 0.25: the leftover of each move runs into the next one.
    for (int i = 0; i < 7; ++i) director().step(0.25);
    EXPECT_EQ(called, 0);
    // After 1.75 s five moves have used 1.5 s and brought x to 150. The sixth has had 0.25 of its
    // 0.3 s, which gives about 158.33. A sequence that dropped leftover time at each change of
    // move would lag behind this.
    EXPECT_NEAR(sprite->getPosition().x, 100.0f + 50 + 10 * (0.25 * 7 - 1.5) / 0.3, 1e-3);
    director().step(0.05);  // 1.8 s exactly: the last move ends and the call-back runs in the same step
    EXPECT_EQ(called, 1);
    EXPECT_EQ(sprite->getPosition(), Vec2(160.0f, 100.0f));
    EXPECT_EQ(sprite->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionsTest, OneLongStepRunsAWholeSequence) {
    int called = 0;
    sprite->runAction(Sequence::create(MoveTo::create(0.5, {0, 0}), DelayTime::create(0.5),
                                       MoveTo::create(0.5, {50, 60}), CallFunc::create([&] { ++called; })));
    // The step is longer than the 1.5 s the whole list takes, so each action has to finish and
    // hand on the rest within one update, and the call-back still runs just once.
    director().step(5.0);
    EXPECT_EQ(sprite->getPosition(), Vec2(50, 60));
    EXPECT_EQ(called, 1);
}

TEST_F(ActionsTest, SecondMoveStartsFromWhereTheFirstEnded) {
    sprite->runAction(Sequence::create(MoveTo::create(1.0, {200, 100}), MoveTo::create(1.0, {200, 300})));
    // 1.5 s is halfway through the second move. x stays at 200 only if that move takes its start
    // when it begins; starting from the sprite's first position it would show 150.
    step(90);
    EXPECT_NEAR(sprite->getPosition().x, 200.0f, 1e-4);
    EXPECT_NEAR(sprite->getPosition().y, 200.0f, 1e-3);
    step(30);
    EXPECT_EQ(sprite->getPosition(), Vec2(200, 300));
}

TEST_F(ActionsTest, RepeatEndsExactlyOnTargetAfterNTimes) {
    sprite->runAction(Repeat::create(Sequence::create(MoveTo::create(0.25, {200, 100}), MoveTo::create(0.25, {100, 100})), 3));
    // Three rounds of 0.5 s are 90 steps, so one step before the end the action must still be
    // counted as running.
    step(89);
    EXPECT_EQ(sprite->getNumberOfRunningActions(), 1u);
    step(1);  // 1.5 s
    EXPECT_EQ(sprite->getPosition(), Vec2(100, 100));
    EXPECT_EQ(sprite->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionsTest, RepeatForeverKeepsTimeAcrossLoops) {
    sprite->runAction(RepeatForever::create(Sequence::create(MoveTo::create(1.0, {100, 100}), MoveTo::create(1.0, {300, 100}))));
    // The hint swing: starts at A, so the first second is a pause, then A -> B in one second.
    step(60);
    // The first move's target is where the sprite already stands, so it spends its second without
    // visible motion.
    EXPECT_EQ(sprite->getPosition(), Vec2(100, 100));
    step(30);
    EXPECT_NEAR(sprite->getPosition().x, 200.0f, 1e-3);
    step(30);
    EXPECT_NEAR(sprite->getPosition().x, 300.0f, 1e-3);
    // Ten loops later, in odd steps, the phase has not drifted.
    for (int i = 0; i < 280; ++i) director().step(1.0 / 14.0);  // 20 s
    // 280 steps of 1/14 s are ten loops of 2 s, which ends at the same point of the swing. The
    // tolerance is wider here to allow for rounding over that many steps.
    EXPECT_NEAR(sprite->getPosition().x, 300.0f, 1e-2);
    EXPECT_EQ(sprite->getNumberOfRunningActions(), 1u);
}

TEST_F(ActionsTest, RepeatForeverOfAnInstantActionRunsOncePerStep) {
    int calls = 0;
    // The action takes no time, so filling a step with repeats until its time is used up would
    // never finish. One call per step is the rule that prevents it.
    sprite->runAction(RepeatForever::create(CallFunc::create([&] { ++calls; })));
    step(5);
    EXPECT_EQ(calls, 5);
}

TEST_F(ActionsTest, JumpByArcsAndEndsExactlyAtStartPlusOffset) {
    sprite->runAction(JumpBy::create(1.0, {100, 0}, 30.0f, 1));
    step(15);  // t = 0.25: a quarter of the way, at 3/4 of the height
    // The height follows 4t(1 - t): at t = 0.25 that is 0.75, so y is 100 + 22.5, while x moves
    // evenly to 125.
    EXPECT_NEAR(sprite->getPosition().x, 125.0f, 1e-3);
    EXPECT_NEAR(sprite->getPosition().y, 100.0f + 30.0f * 0.75f, 1e-3);
    step(15);  // the top of the arc
    EXPECT_NEAR(sprite->getPosition().y, 130.0f, 1e-3);
    step(30);
    EXPECT_EQ(sprite->getPosition(), Vec2(200, 100));
}

TEST_F(ActionsTest, HintJumpRepeatedForeverHopsSixTimesInPlace) {
    sprite->runAction(RepeatForever::create(JumpBy::create(5.0, {0, 0}, 30.0f, 6)));
    // Each hop lasts 5/6 s; a quarter of a hop is at 3/4 height.
    director().step(5.0 / 24.0);
    EXPECT_NEAR(sprite->getPosition().y, 100.0f + 22.5f, 1e-2);
    director().step(5.0 / 24.0);
    EXPECT_NEAR(sprite->getPosition().y, 130.0f, 1e-2);
    director().step(5.0 / 12.0);  // end of the first hop: on the ground
    EXPECT_NEAR(sprite->getPosition().y, 100.0f, 1e-2);
    // The steps so far add up to one hop of 5/6 s, so this one covers the other five and lands on
    // the end of the loop.
    director().step(5.0 - 5.0 / 6.0);  // end of the whole jump: exactly home
    EXPECT_EQ(sprite->getPosition(), Vec2(100, 100));
    director().step(5.0 / 24.0);  // second loop, first quarter hop
    EXPECT_NEAR(sprite->getPosition().y, 122.5f, 1e-2);
}

TEST_F(ActionsTest, EaseBackOutOvershootsThenSettles) {
    sprite->setPosition(0, 0);
    sprite->runAction(EaseBackOut::create(MoveTo::create(1.0, {100, 0})));
    float maxX = 0;
    // Stops one step short of the end, so that the peak is taken from the eased motion and the
    // exact landing is checked on its own below.
    for (int i = 0; i < 59; ++i) {
        step(1);
        maxX = std::max(maxX, sprite->getPosition().x);
    }
    // t' = (t-1)^2 ((s+1)(t-1) + s) + 1 peaks at about 1.0999 (t = 0.5 +- ...)
    EXPECT_GT(maxX, 109.0f);
    EXPECT_LT(maxX, 110.5f);
    step(1);
    EXPECT_EQ(sprite->getPosition(), Vec2(100, 0));
    // The formula at t = 0.5.
    sprite->setPosition(0, 0);
    sprite->runAction(EaseBackOut::create(MoveTo::create(1.0, {100, 0})));
    step(30);
    // With u = t - 1 = -0.5 the factor is about 1.0877, so x is already near 108.77, past the
    // target halfway through.
    const float u = -0.5f, s = 1.70158f;
    EXPECT_NEAR(sprite->getPosition().x, 100.0f * (u * u * ((s + 1) * u + s) + 1), 1e-3);
}

TEST_F(ActionsTest, SpawnEndsWithTheLongestAndPassesLeftoverOn) {
    int called = 0;
    sprite->runAction(Sequence::create(
        Spawn::create(MoveTo::create(0.5, {0, 0}), ScaleTo::create(1.0, 3.0f)), CallFunc::create([&] { ++called; })));
    step(30);
    EXPECT_EQ(sprite->getPosition(), Vec2(0, 0));
    // The move is over at 0.5 s, but the scaling lasts 1 s and holds the sequence back. The
    // call-back runs in the step that ends the scaling.
    EXPECT_EQ(called, 0);
    step(30);
    EXPECT_EQ(sprite->getScaleX(), 3.0f);
    EXPECT_EQ(called, 1);
}

TEST_F(ActionsTest, AnimateShowsEachFrameOnTimeAndKeepsTheLast) {
    sprite->setScale(2.0f);
    Animation anim;
    anim.frames = {"b.png", "c.png", "big.png", "d.png"};
    anim.delay = 0.2;
    sprite->runAction(Animate::create(anim));
    // Read before any step, to be compared at the end after big.png has been shown.
    const Size size = sprite->getContentSize();
    const char* expected[] = {"b.png", "c.png", "big.png", "d.png"};
    // 12 steps of 1/60 per frame; check the frame in the middle and at the start of each.
    for (int frame = 0; frame < 4; ++frame) {
        // The 1, 6 and 5 steps of a pass make 12, or 0.2 s. Each pass therefore ends exactly on a
        // frame change, where the next picture must already show.
        step(1);
        EXPECT_EQ(sprite->imageFile(), expected[frame]) << "at the start of frame " << frame;
        step(6);
        EXPECT_EQ(sprite->imageFile(), expected[frame]) << "in the middle of frame " << frame;
        step(5);
        if (frame < 3) {
            EXPECT_EQ(sprite->imageFile(), expected[frame + 1]) << "frame " << frame + 1 << " at i*delay";
        }
    }
    EXPECT_EQ(sprite->getNumberOfRunningActions(), 0u);
    // Another second passes to show that the first picture does not come back once the action is
    // gone.
    step(60);
    EXPECT_EQ(sprite->imageFile(), "d.png");
    // Frames are texture swaps: size and scale stay.
    EXPECT_EQ(sprite->getContentSize(), size);
    EXPECT_EQ(sprite->getScaleX(), 2.0f);
}

TEST_F(ActionsTest, AnimateOfFiveFramesAtAFifthOfASecondInOddSteps) {
    Animation anim;
    for (int i = 1; i <= 5; ++i) anim.frames.push_back(i % 2 ? "b.png" : "c.png");
    anim.delay = 0.2;
    anim.frames.back() = "d.png";
    sprite->runAction(Animate::create(anim));
    director().step(0.2);  // exactly the start of frame 1
    EXPECT_EQ(sprite->imageFile(), "c.png");
    // The time is now 0.99 s and the last frame began at 0.8 s, so a single step jumps over the
    // two frames between.
    director().step(0.79);
    EXPECT_EQ(sprite->imageFile(), "d.png");
}

TEST_F(ActionsTest, StopAllActionsFromInsideACallFuncStopsTheRestOfTheSequence) {
    bool after = false;
    sprite->runAction(MoveTo::create(2.0, {500, 500}));
    sprite->runAction(Sequence::create(MoveTo::create(0.1, {0, 0}), CallFunc::create([&] { sprite->stopAllActions(); }),
                                       CallFunc::create([&] { after = true; }), MoveTo::create(0.1, {9, 9})));
    // One step of 1 s leaves enough time for the whole sequence, so only the stop can keep the
    // later call-back from running. The 2 s move is removed too, or it would pull the sprite away
    // from (0, 0).
    director().step(1.0);
    EXPECT_FALSE(after);
    EXPECT_EQ(sprite->getPosition(), Vec2(0, 0));
    EXPECT_EQ(sprite->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(ctx().actions().totalActions(), 0u);
}

TEST_F(ActionsTest, NodeDestroyedByItsOwnActionIsNotTouchedAgain) {
    Sprite* doomed = layer->addChild(Sprite::create("b.png"));
    // The sprite is deleted while its own sequence is being run and a second action is still
    // waiting. Neither may use the node afterwards, and both must leave the action count; doomed
    // dangles from then on.
    doomed->runAction(Sequence::create(CallFunc::create([&] { layer->releaseChild(doomed); }),
                                       MoveTo::create(1.0, {1, 1})));
    doomed->runAction(MoveTo::create(1.0, {5, 5}));
    step(3);
    EXPECT_EQ(layer->getChildren().size(), 1u);
    EXPECT_EQ(ctx().actions().totalActions(), 0u);
}

TEST_F(ActionsTest, ActionStoppedFromATimerAndActionsOfAStoppedNodeWait) {
    sprite->runAction(MoveTo::create(1.0, {200, 100}));
    layer->scheduleOnce(TimerKey("stop"), [&](float) { sprite->stopAllActions(); }, 0.5);
    step(60);
    // The tolerance covers one step of travel, 100 / 60 or about 1.67, since the stop may take
    // effect a step earlier or later.
    EXPECT_NEAR(sprite->getPosition().x, 150.0f, 2.0f);
    // An action run on a node that is not running starts paused.
    auto loose = Sprite::create("a.png");
    loose->setPosition(50, 50);
    loose->runAction(MoveTo::create(0.5, {0, 0}));
    step(60);
    EXPECT_EQ(loose->getPosition(), Vec2(50, 50));
    Sprite* entered = layer->addChild(std::move(loose));
    // 30 steps are the full 0.5 s of the move, so none of the time spent outside the scene has
    // been counted.
    step(30);
    EXPECT_EQ(entered->getPosition(), Vec2(0, 0));
}

TEST_F(ActionsTest, ActionsRunInStartOrderAndActionsStartedInsideWaitForTheNextStep) {
    std::string order;
    sprite->runAction(CallFunc::create([&] {
        order += 'a';
        sprite->runAction(CallFunc::create([&] { order += 'c'; }));
    }));
    sprite->runAction(CallFunc::create([&] { order += 'b'; }));
    step(1);
    // An action added during the step must not run in it, or the string would already hold the c.
    EXPECT_EQ(order, "ab");
    step(1);
    EXPECT_EQ(order, "abc");
}

TEST_F(ActionsTest, DirectorPauseFreezesActions) {
    sprite->runAction(MoveTo::create(1.0, {200, 100}));
    step(30);
    director().pause();
    step(60);
    EXPECT_NEAR(sprite->getPosition().x, 150.0f, 1e-3);
    director().resume();
    // 30 steps before the pause and 30 after make the full second; the 60 between count for
    // nothing.
    step(30);
    EXPECT_EQ(sprite->getPosition(), Vec2(200, 100));
}
