#pragma once
// Timed actions run on a node. Each advances by the frame's delta; time left over
// when an action ends passes on to the next one in a sequence or repeat, so a
// chain of actions keeps exact time, and every timed action ends exactly on its
// target value.
//
// Sections: base classes | interval actions | composites | instant actions

#include "Geometry.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Node;

// [SECTION] base classes
class Action {
public:
    virtual ~Action() = default;

    // Binds the action to its node and takes the start values from it.
    virtual void startWithTarget(Node* target);
    // Advances by dt seconds; returns the part of dt left over once the action ends (0 otherwise).
    virtual double step(double dt) = 0;
    virtual bool isDone() const = 0;
    // Seconds the action lasts (0 for instant actions, infinity for repeat-forever).
    virtual double duration() const = 0;

    Node* target() const { return target_; }
    void setTag(int tag) { tag_ = tag; }
    int tag() const { return tag_; }

    // Engine internal: the action manager points this at its entry's alive flag;
    // composites pass it on to their inner actions and stop stepping as soon as it
    // turns false (the action was stopped, or its node destroyed, mid-step).
    void setLiveFlag(const bool* live) { live_ = live; }
    bool isLive() const { return live_ == nullptr || *live_; }

protected:
    Node* target_ = nullptr;
    int tag_ = -1;
    const bool* live_ = nullptr;
};

// An action with a duration, driven by its progress t in [0, 1]: each step adds dt
// to the elapsed time, t = min(1, elapsed / duration) (1 at once for duration 0).
// It is done when the elapsed time reaches the duration within a microsecond; the
// last update is then exactly t = 1, and step returns elapsed - duration (>= 0).
class IntervalAction : public Action {
public:
    explicit IntervalAction(double duration);
    void startWithTarget(Node* target) override;
    double step(double dt) override;
    bool isDone() const override { return done_; }
    double duration() const override { return duration_; }
    // Shows the state at progress t (t = 1 is exactly the target).
    virtual void update(float t) = 0;

private:
    double duration_;
    double elapsed_ = 0.0;
    bool done_ = false;
};

// [SECTION] interval actions
class MoveTo : public IntervalAction {
public:
    static std::unique_ptr<MoveTo> create(double duration, Vec2 to);
    MoveTo(double duration, Vec2 to) : IntervalAction(duration), to_(to) {}
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    Vec2 from_{}, to_{};
};

class ScaleTo : public IntervalAction {
public:
    static std::unique_ptr<ScaleTo> create(double duration, float scale);
    static std::unique_ptr<ScaleTo> create(double duration, float scaleX, float scaleY);
    ScaleTo(double duration, float sx, float sy) : IntervalAction(duration), toX_(sx), toY_(sy) {}
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    float fromX_ = 1, fromY_ = 1, toX_, toY_;
};

class RotateBy : public IntervalAction {
public:
    static std::unique_ptr<RotateBy> create(double duration, float degrees);
    RotateBy(double duration, float degrees) : IntervalAction(duration), delta_(degrees) {}
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    float from_ = 0, delta_;
};

// Hops `jumps` times along `offset`, each hop an arc of `height`; ends at start + offset.
// position = start + offset * t + (0, height * 4 * f * (1 - f)), f = fmod(t * jumps, 1).
class JumpBy : public IntervalAction {
public:
    static std::unique_ptr<JumpBy> create(double duration, Vec2 offset, float height, int jumps);
    JumpBy(double duration, Vec2 offset, float height, int jumps)
        : IntervalAction(duration), offset_(offset), height_(height), jumps_(jumps) {}
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    Vec2 start_{}, offset_;
    float height_;
    int jumps_;
};

// Waits.
class DelayTime : public IntervalAction {
public:
    static std::unique_ptr<DelayTime> create(double duration);
    explicit DelayTime(double duration) : IntervalAction(duration) {}
    void update(float) override {}
};

// Frames of an animation: image files shown in order, `delay` seconds each.
struct Animation {
    std::vector<std::string> frames;
    double delay = 0.1;
};

// Shows frame i from i * delay on (index = min(n - 1, floor(t * n))); the last frame
// stays shown after the end. Frames are texture swaps (Sprite::setImage): the sprite
// keeps its content size. The target must be a Sprite (other nodes: nothing shown).
// Its duration is frames x delay. A renderer that decodes ahead is handed every
// frame's texture when the animation starts.
class Animate : public IntervalAction {
public:
    static std::unique_ptr<Animate> create(Animation animation);
    explicit Animate(Animation animation);
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    Animation animation_;
    int shown_ = -1;
};

// Runs the inner action with an overshooting ease: past the target, then back.
// t' = (t - 1)^2 ((s + 1)(t - 1) + s) + 1 with s = 1.70158; t' = 1 exactly at t = 1.
class EaseBackOut : public IntervalAction {
public:
    static std::unique_ptr<EaseBackOut> create(std::unique_ptr<IntervalAction> inner);
    explicit EaseBackOut(std::unique_ptr<IntervalAction> inner);
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    std::unique_ptr<IntervalAction> inner_;
};

// [SECTION] composites
// Runs its actions one after the other; each starts (takes its start values) when
// the one before it ends, and gets the time that one left over. Instant actions
// take no time, so a CallFunc after a move runs in the step in which the move ends.
class Sequence : public Action {
public:
    static std::unique_ptr<Sequence> create(std::vector<std::unique_ptr<Action>> actions);
    template <class... A>
    static std::unique_ptr<Sequence> create(std::unique_ptr<A>... actions) {
        std::vector<std::unique_ptr<Action>> list;
        (list.push_back(std::move(actions)), ...);
        return create(std::move(list));
    }
    explicit Sequence(std::vector<std::unique_ptr<Action>> actions);
    void startWithTarget(Node* target) override;
    double step(double dt) override;
    bool isDone() const override { return index_ >= actions_.size(); }
    double duration() const override;

private:
    std::vector<std::unique_ptr<Action>> actions_;
    size_t index_ = 0;
};

// Runs its actions side by side; done when the longest is (leftover: dt minus the
// time the longest still needed in its last step).
class Spawn : public Action {
public:
    static std::unique_ptr<Spawn> create(std::vector<std::unique_ptr<Action>> actions);
    template <class... A>
    static std::unique_ptr<Spawn> create(std::unique_ptr<A>... actions) {
        std::vector<std::unique_ptr<Action>> list;
        (list.push_back(std::move(actions)), ...);
        return create(std::move(list));
    }
    explicit Spawn(std::vector<std::unique_ptr<Action>> actions);
    void startWithTarget(Node* target) override;
    double step(double dt) override;
    bool isDone() const override;
    double duration() const override;

private:
    std::vector<std::unique_ptr<Action>> actions_;
};

// Runs the inner action `times` times, restarting it (startWithTarget) each time
// with the time left over.
class Repeat : public Action {
public:
    static std::unique_ptr<Repeat> create(std::unique_ptr<Action> inner, unsigned times);
    Repeat(std::unique_ptr<Action> inner, unsigned times);
    void startWithTarget(Node* target) override;
    double step(double dt) override;
    bool isDone() const override { return count_ >= times_; }
    double duration() const override;

private:
    std::unique_ptr<Action> inner_;
    unsigned times_;
    unsigned count_ = 0;
};

// Restarts the inner action each time it ends. An inner action of no duration
// runs at most once a step.
class RepeatForever : public Action {
public:
    static std::unique_ptr<RepeatForever> create(std::unique_ptr<Action> inner);
    explicit RepeatForever(std::unique_ptr<Action> inner);
    void startWithTarget(Node* target) override;
    double step(double dt) override;
    bool isDone() const override { return false; }
    double duration() const override;

private:
    std::unique_ptr<Action> inner_;
};

// [SECTION] instant actions
// Calls fn once, at the first step after it starts; it takes no time.
class CallFunc : public Action {
public:
    static std::unique_ptr<CallFunc> create(std::function<void()> fn);
    explicit CallFunc(std::function<void()> fn) : fn_(std::move(fn)) {}
    void startWithTarget(Node* target) override;
    double step(double dt) override;
    bool isDone() const override { return done_; }
    double duration() const override { return 0.0; }

private:
    std::function<void()> fn_;
    bool done_ = false;
};

}  // namespace engine
