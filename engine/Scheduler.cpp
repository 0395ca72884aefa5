#include "Scheduler.h"

#include <algorithm>

namespace engine {

namespace {
constexpr double kDueEpsilon = 1e-6;  // a timer is due when its time is reached within a microsecond
}

void Scheduler::schedule(Node* target, TimerKey key, std::function<void(float)> fn, double interval,
                         unsigned repeat, double delay, bool paused) {
    if (!fn || repeat == 0) return;
    unschedule(target, key);
    auto t = std::make_unique<Timer>();
    t->target = target;
    t->key = std::move(key);
    t->fn = std::move(fn);
    t->interval = std::max(0.0, interval);
    t->untilNext = delay > 0.0 ? delay : t->interval;
    t->remaining = repeat;
    t->paused = paused;
    t->fresh = updating_ > 0;
    timers_.push_back(std::move(t));
}

void Scheduler::unschedule(Node* target, const TimerKey& key) {
    bool any = false;
    for (auto& t : timers_)
        if (t->alive && t->target == target && t->key == key) {
            t->alive = false;
            any = true;
        }
    if (any && updating_ == 0) compact();
}

void Scheduler::unscheduleAllForTarget(Node* target) {
    bool any = false;
    for (auto& t : timers_)
        if (t->alive && t->target == target) {
            t->alive = false;
            any = true;
        }
    if (any && updating_ == 0) compact();
}

bool Scheduler::isScheduled(const Node* target, const TimerKey& key) const {
    return std::any_of(timers_.begin(), timers_.end(),
                       [&](const auto& t) { return t->alive && t->target == target && t->key == key; });
}

void Scheduler::pauseTarget(Node* target) {
    for (auto& t : timers_)
        if (t->target == target) t->paused = true;
}

void Scheduler::resumeTarget(Node* target) {
    for (auto& t : timers_)
        if (t->target == target) t->paused = false;
}

void Scheduler::update(double dt) {
    ++updating_;
    const size_t count = timers_.size();  // timers added during this update wait for the next
    for (size_t i = 0; i < count; ++i) {
        Timer* t = timers_[i].get();
        if (!t->alive || t->paused || t->fresh) continue;
        t->untilNext -= dt;
        if (t->interval <= 0.0) {
            // Every frame: once per update, with the step's delta (the delay's end for the first call).
            if (t->untilNext > kDueEpsilon) continue;
            t->untilNext = 0.0;
            if (t->remaining != kRepeatForever && --t->remaining == 0) t->alive = false;
            t->fn(static_cast<float>(dt));
            continue;
        }
        // Catch-up: one firing per whole interval elapsed, each with the interval as delta.
        while (t->alive && !t->paused && t->untilNext <= kDueEpsilon) {
            t->untilNext += t->interval;
            if (t->remaining != kRepeatForever && --t->remaining == 0) t->alive = false;
            t->fn(static_cast<float>(t->interval));
        }
    }
    --updating_;
    if (updating_ == 0) {
        for (auto& t : timers_) t->fresh = false;
        compact();
    }
}

size_t Scheduler::timerCount() const {
    return static_cast<size_t>(std::count_if(timers_.begin(), timers_.end(), [](const auto& t) { return t->alive; }));
}

void Scheduler::compact() {
    // Moved out first: a callback's destructor may destroy a node, which unschedules.
    std::vector<std::unique_ptr<Timer>> dead;
    auto keep = std::stable_partition(timers_.begin(), timers_.end(), [](const auto& t) { return t->alive; });
    for (auto it = keep; it != timers_.end(); ++it) dead.push_back(std::move(*it));
    timers_.erase(keep, timers_.end());
    ++updating_;
    dead.clear();
    --updating_;
}

}  // namespace engine
