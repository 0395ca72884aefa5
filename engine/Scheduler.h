#pragma once
// Timers of nodes, run on the game thread between frames, in the order they
// were scheduled.
//
// A step that spans several intervals of a repeating timer fires it once for
// each whole interval that elapsed (each call gets the interval as its delta),
// stopping early if the callback unschedules it; the remainder carries over to
// the next step. A timer scheduled from inside a callback starts counting at the
// next step. Time is kept in double seconds; a timer is due when its time is
// reached within a microsecond, so 60 steps of 1/60 s make one second.

#include "TimerKey.h"

#include <functional>
#include <limits>
#include <memory>
#include <vector>

namespace engine {

class Node;

class Scheduler {
public:
    static constexpr unsigned kRepeatForever = std::numeric_limits<unsigned>::max();

    // Replaces a timer with the same key on the same target (the new one starts
    // afresh and runs after the timers scheduled before it). The first firing
    // comes `delay` seconds after the next step begins counting if delay > 0, else
    // `interval` seconds; then one every `interval`. `repeat` is the number of
    // firings in all (1: once; kRepeatForever: until unscheduled). Interval 0: once
    // per step, with the step's dt. Each callback gets the nominal time since the
    // previous firing. Unscheduling from inside any callback (also the timer
    // itself, all of a target, or destroying the target) is safe: dead timers are
    // never called again and are freed after the update.
    void schedule(Node* target, TimerKey key, std::function<void(float)> fn, double interval,
                  unsigned repeat, double delay, bool paused);
    void unschedule(Node* target, const TimerKey& key);
    void unscheduleAllForTarget(Node* target);
    bool isScheduled(const Node* target, const TimerKey& key) const;
    void pauseTarget(Node* target);
    void resumeTarget(Node* target);

    void update(double dt);

    size_t timerCount() const;

private:
    struct Timer {
        Node* target;
        TimerKey key;
        std::function<void(float)> fn;
        double interval;
        double untilNext;  // seconds until the next firing
        unsigned remaining;  // firings left (kRepeatForever: no end)
        bool paused;
        bool alive = true;
        bool fresh = true;  // scheduled during this update: waits for the next one
    };
    std::vector<std::unique_ptr<Timer>> timers_;
    int updating_ = 0;
    void compact();
};

}  // namespace engine
