#pragma once
// Calls from the host may arrive on any thread. They are queued here and run on
// the game thread at the start of the next frame, in the order they were made.
//
// The queue holds at most kCapacity calls: a host that posts faster than the game
// runs frames (or while no frames run) would otherwise grow it without end. Calls
// past that are refused, counted, and reported by one log line at the next frame.

#include <functional>
#include <mutex>
#include <vector>

namespace game {

class HostCallQueue {
public:
    // Any thread. False when the queue is full: the call is refused and counted.
    bool post(std::function<void()> call);
    // Game thread: runs everything posted so far (calls posted meanwhile wait for the
    // next frame), after one log line when calls were refused since the last run.
    void runPending();
    size_t pending() const;
    // Calls refused because the queue was full, since the session began.
    unsigned long refused() const;

    // Far more than a frame's worth of touches and callbacks from any real host.
    static constexpr size_t kCapacity = 10000;

private:
    mutable std::mutex mutex_;
    std::vector<std::function<void()>> calls_;
    unsigned long refused_ = 0;
    unsigned long refusedUnreported_ = 0;
};

}  // namespace game
