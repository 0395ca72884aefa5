#pragma once
// Paces frames to fixed deadlines on the wall clock: frame n is due at start + n x
// interval, whatever each frame cost, so a cheap frame and a dear one still present
// one interval apart. The first frame is due at once. A host that falls more than
// an interval behind (a stall, a dragged window) starts counting again from now
// instead of rushing frames out to catch up.

#include <chrono>

namespace desktop {

class FramePacer {
public:
    using Clock = std::chrono::steady_clock;

    explicit FramePacer(double intervalSeconds);
    void setInterval(double seconds);
    // Sleeps until the next frame is due (at once when it is already late).
    void waitForNextFrame();

    // The deadline after `previous`, seen at `now`.
    static Clock::time_point nextDeadline(Clock::time_point previous, Clock::time_point now, Clock::duration interval);

private:
    Clock::duration interval_;
    Clock::time_point deadline_;
};

}  // namespace desktop
