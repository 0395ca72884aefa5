/*
 * Changes nodes over time, driven by step(dt), which returns the part of dt an action did not use.
 * Timed actions turn elapsed time into a progress from 0 to 1 and pass it to update(), which sets
 * the node's value from what was noted at the start. Composites feed the unused time to the next
 * child or round, so chains do not lose time at frame borders. They also share one live flag with
 * their children and check it after a child's step, since that step may have stopped the whole
 * action.
 */
#include "Actions.h"

#include "Context.h"
#include "Node.h"
#include "Renderer.h"
#include "Sprite.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

namespace {
constexpr double kDoneEpsilon = 1e-6;  // an action ends when its time is reached within a microsecond
constexpr int kMaxLoopsPerStep = 100000;  // a repeat of a very short action cannot hang a frame
}  // namespace

// [SECTION] base classes

void Action::startWithTarget(Node* target) { target_ = target; }

// A negative duration becomes 0, which makes the action finish on its first step.
IntervalAction::IntervalAction(double duration) : duration_(std::max(0.0, duration)) {}

void IntervalAction::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    elapsed_ = 0.0;
    done_ = false;
}

// Returns the time left over: with a duration of 1.0, 0.9 already elapsed and dt 0.3, it finishes
// and returns 0.2. Once done, it hands back the whole dt untouched.
double IntervalAction::step(double dt) {
    if (done_) return dt;
    elapsed_ += dt;
    // The zero test comes first and also keeps the division below from dividing by zero.
    if (duration_ <= 0.0 || elapsed_ >= duration_ - kDoneEpsilon) {
        done_ = true;
        update(1.0f);
        // Ending within the epsilon can leave elapsed_ just short of duration_, so the difference
        // is held at 0.
        return std::max(0.0, elapsed_ - duration_);
    }
    update(static_cast<float>(std::max(0.0, elapsed_ / duration_)));
    return 0.0;
}

// [SECTION] interval actions

std::unique_ptr<MoveTo> MoveTo::create(double duration, Vec2 to) { return std::make_unique<MoveTo>(duration, to); }

void MoveTo::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    // Read at the start and not at creation, so a move inside a Sequence sets out from where the
    // step before it left the node.
    from_ = target ? target->getPosition() : Vec2{};
}

void MoveTo::update(float t) {
    if (!target_) return;
    // The end point is set directly, so rounding in the blend cannot leave the node slightly off.
    if (t == 1.0f) target_->setPosition(to_);
    else target_->setPosition(from_ + (to_ - from_) * t);
}

std::unique_ptr<ScaleTo> ScaleTo::create(double duration, float scale) {
    return std::make_unique<ScaleTo>(duration, scale, scale);
}

std::unique_ptr<ScaleTo> ScaleTo::create(double duration, float scaleX, float scaleY) {
    return std::make_unique<ScaleTo>(duration, scaleX, scaleY);
}

void ScaleTo::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    if (target) {
        fromX_ = target->getScaleX();
        fromY_ = target->getScaleY();
    }
}

void ScaleTo::update(float t) {
    if (!target_) return;
    if (t == 1.0f) {
        target_->setScaleX(toX_);
        target_->setScaleY(toY_);
    } else {
        target_->setScaleX(fromX_ + (toX_ - fromX_) * t);
        target_->setScaleY(fromY_ + (toY_ - fromY_) * t);
    }
}

std::unique_ptr<RotateBy> RotateBy::create(double duration, float degrees) {
    return std::make_unique<RotateBy>(duration, degrees);
}

void RotateBy::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    from_ = target ? target->getRotation() : 0.0f;
}

void RotateBy::update(float t) {
    if (!target_) return;
    // Worked out from the starting angle and not added up frame by frame, so errors do not build
    // up. Other changes to the rotation meanwhile are overwritten.
    target_->setRotation(t == 1.0f ? from_ + delta_ : from_ + delta_ * t);
}

std::unique_ptr<JumpBy> JumpBy::create(double duration, Vec2 offset, float height, int jumps) {
    return std::make_unique<JumpBy>(duration, offset, height, jumps);
}

void JumpBy::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    start_ = target ? target->getPosition() : Vec2{};
}

void JumpBy::update(float t) {
    if (!target_) return;
    if (t == 1.0f) {
        target_->setPosition(start_ + offset_);
        return;
    }
    // frac is the progress within the current jump, and 4 * frac * (1 - frac) is a parabola that
    // is 0 at both ends and 1 in the middle. With two jumps, t = 0.25 gives frac 0.5 and the full
    // height; t = 0.5 gives 0, back on the line.
    const double frac = std::fmod(static_cast<double>(t) * jumps_, 1.0);
    const float y = static_cast<float>(height_ * 4.0 * frac * (1.0 - frac));
    target_->setPosition(start_ + offset_ * t + Vec2{0.0f, y});
}

std::unique_ptr<DelayTime> DelayTime::create(double duration) { return std::make_unique<DelayTime>(duration); }

std::unique_ptr<Animate> Animate::create(Animation animation) { return std::make_unique<Animate>(std::move(animation)); }

// The base class is initialised first, so the frame count is read before the animation is moved
// away.
Animate::Animate(Animation animation)
    : IntervalAction(static_cast<double>(animation.frames.size()) * animation.delay), animation_(std::move(animation)) {}

void Animate::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    // No frame has this index, so the first update sets an image even for frame 0.
    shown_ = -1;
    // A renderer that decodes ahead gets every frame now: each has the frames before
    // it to be made ready, instead of being decoded in the frame that shows it.
    if (!Context::exists()) return;
    Context& context = Context::current();
    Renderer* renderer = context.director().getRenderer();
    if (!renderer || !renderer->decodesAhead()) return;
    for (const std::string& file : animation_.frames) renderer->prepare(context.textures().addImage(file));
}

// Picks the frame by progress: with four frames, t = 0.5 shows frame 2, and t = 1 would give 4,
// which is clamped to 3. A target that is not a sprite is left alone.
void Animate::update(float t) {
    auto* sprite = dynamic_cast<Sprite*>(target_);
    const int n = static_cast<int>(animation_.frames.size());
    if (!sprite || n == 0) return;
    // The small epsilon keeps float rounding of t from showing a frame one step late.
    const int index = std::clamp(static_cast<int>(std::floor(static_cast<double>(t) * n + 1e-4)), 0, n - 1);
    if (index == shown_) return;
    shown_ = index;
    sprite->setImage(animation_.frames[static_cast<size_t>(index)]);
}

std::unique_ptr<EaseBackOut> EaseBackOut::create(std::unique_ptr<IntervalAction> inner) {
    return std::make_unique<EaseBackOut>(std::move(inner));
}

// As in Animate, the duration is read in the base initialiser, before inner is moved.
EaseBackOut::EaseBackOut(std::unique_ptr<IntervalAction> inner)
    : IntervalAction(inner ? inner->duration() : 0.0), inner_(std::move(inner)) {}

void EaseBackOut::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    if (inner_) {
        inner_->setLiveFlag(live_);
        inner_->startWithTarget(target);
    }
}

// Drives the inner action's update() directly with bent progress. The inner step() is not used, so
// this action alone keeps the time.
void EaseBackOut::update(float t) {
    if (!inner_) return;
    if (t == 1.0f) {
        inner_->update(1.0f);
        return;
    }
    constexpr float kOvershoot = 1.70158f;
    const float u = t - 1.0f;
    // At t = 0 this gives 0. It passes 1 on the way, reaching about 1.10 near t = 0.58, and then
    // settles back, so the inner action must cope with progress above 1.
    inner_->update(u * u * ((kOvershoot + 1.0f) * u + kOvershoot) + 1.0f);
}

// [SECTION] composites

std::unique_ptr<Sequence> Sequence::create(std::vector<std::unique_ptr<Action>> actions) {
    return std::make_unique<Sequence>(std::move(actions));
}

// Null actions are dropped here, so the other methods can use each child without a check.
Sequence::Sequence(std::vector<std::unique_ptr<Action>> actions) {
    for (auto& a : actions)
        if (a) actions_.push_back(std::move(a));
}

void Sequence::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    index_ = 0;
    if (!actions_.empty()) {
        actions_[0]->setLiveFlag(live_);
        actions_[0]->startWithTarget(target);
    }
}

// Passes what one child leaves on to the next: two delays of 0.5 and a dt of 0.7 finish the first
// and give the second 0.2. With no child left to run, the whole dt comes back.
double Sequence::step(double dt) {
    double left = dt;
    while (index_ < actions_.size()) {
        Action* a = actions_[index_].get();
        left = a->step(left);
        // Must come before the next child is started, or a stopped sequence would still act on its
        // node.
        if (!isLive()) return 0.0;  // stopped (or its node destroyed) from inside the step
        if (!a->isDone()) return 0.0;
        ++index_;
        if (index_ < actions_.size()) {
            actions_[index_]->setLiveFlag(live_);
            actions_[index_]->startWithTarget(target_);
        }
    }
    return left;
}

double Sequence::duration() const {
    double sum = 0.0;
    for (const auto& a : actions_) sum += a->duration();
    return sum;
}

std::unique_ptr<Spawn> Spawn::create(std::vector<std::unique_ptr<Action>> actions) {
    return std::make_unique<Spawn>(std::move(actions));
}

Spawn::Spawn(std::vector<std::unique_ptr<Action>> actions) {
    for (auto& a : actions)
        if (a) actions_.push_back(std::move(a));
}

void Spawn::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    for (auto& a : actions_) {
        a->setLiveFlag(live_);
        a->startWithTarget(target);
    }
}

// Children run side by side, so each gets the full dt. What is left is the smallest remainder:
// children of 0.3 and 0.5 with dt 0.6 leave 0.3 and 0.1, so 0.1 is returned. A child still running
// makes it 0.
double Spawn::step(double dt) {
    double left = dt;  // an action that ended in an earlier step leaves the whole dt
    for (auto& a : actions_) {
        if (a->isDone()) continue;
        const double l = a->step(dt);
        if (!isLive()) return 0.0;
        left = a->isDone() ? std::min(left, l) : 0.0;
    }
    return isDone() ? left : 0.0;
}

bool Spawn::isDone() const {
    // True for an empty list, so a Spawn without children is done at once.
    return std::all_of(actions_.begin(), actions_.end(), [](const auto& a) { return a->isDone(); });
}

double Spawn::duration() const {
    double longest = 0.0;
    for (const auto& a : actions_) longest = std::max(longest, a->duration());
    return longest;
}

std::unique_ptr<Repeat> Repeat::create(std::unique_ptr<Action> inner, unsigned times) {
    return std::make_unique<Repeat>(std::move(inner), times);
}

// Without an inner action the count becomes 0, which lets step() return before it touches inner_.
// The count reads inner_, so that member must be declared before times_.
Repeat::Repeat(std::unique_ptr<Action> inner, unsigned times) : inner_(std::move(inner)), times_(inner_ ? times : 0) {}

void Repeat::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    count_ = 0;
    if (inner_ && times_ > 0) {
        inner_->setLiveFlag(live_);
        inner_->startWithTarget(target);
    }
}

double Repeat::step(double dt) {
    if (count_ >= times_) return dt;
    double left = dt;
    for (int loops = 0; loops < kMaxLoopsPerStep; ++loops) {
        left = inner_->step(left);
        if (!isLive() || !inner_->isDone()) return 0.0;
        // Checked before the restart, so the inner action is not started again after its last
        // round.
        if (++count_ >= times_) return left;
        inner_->startWithTarget(target_);
    }
    // Reached when one step used up all its loops; the time still left is dropped and the rounds
    // go on in the next step.
    return 0.0;
}

double Repeat::duration() const { return inner_ ? inner_->duration() * times_ : 0.0; }

std::unique_ptr<RepeatForever> RepeatForever::create(std::unique_ptr<Action> inner) {
    return std::make_unique<RepeatForever>(std::move(inner));
}

RepeatForever::RepeatForever(std::unique_ptr<Action> inner) : inner_(std::move(inner)) {}

void RepeatForever::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    if (inner_) {
        inner_->setLiveFlag(live_);
        inner_->startWithTarget(target);
    }
}

double RepeatForever::step(double dt) {
    if (!inner_) return 0.0;
    double left = dt;
    for (int loops = 0; loops < kMaxLoopsPerStep; ++loops) {
        left = inner_->step(left);
        if (!isLive() || !inner_->isDone()) return 0.0;
        // Restarted before the return below, so the next step finds the inner action ready to run.
        inner_->startWithTarget(target_);
        // An inner action of no duration runs once a step; otherwise the leftover goes on.
        if (inner_->duration() <= 0.0 || left <= 0.0) return 0.0;
    }
    return 0.0;
}

// Makes a Sequence or Spawn that contains this report an endless duration too.
double RepeatForever::duration() const { return std::numeric_limits<double>::infinity(); }

// [SECTION] instant actions

std::unique_ptr<CallFunc> CallFunc::create(std::function<void()> fn) { return std::make_unique<CallFunc>(std::move(fn)); }

void CallFunc::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    // Cleared on every start, so a repeated CallFunc calls its function again each round.
    done_ = false;
}

double CallFunc::step(double dt) {
    if (!done_) {
        // Set before the call, so a step reached again from inside fn_ does not call it twice.
        done_ = true;
        if (fn_) fn_();
    }
    // Uses no time, so the next action in a Sequence runs within the same step.
    return dt;
}

}  // namespace engine
