/*
 * Sleeps each frame until a deadline derived from the previous deadline, not from when the frame
 * ended, so small delays do not add up.
 */
#include "FramePacer.h"

#include <thread>

namespace desktop {

namespace {
FramePacer::Clock::duration toDuration(double seconds) {
    return std::chrono::duration_cast<FramePacer::Clock::duration>(std::chrono::duration<double>(seconds));
}
}  // namespace

// Starting one interval in the past makes the first deadline fall at the time of construction.
FramePacer::FramePacer(double intervalSeconds)
    : interval_(toDuration(intervalSeconds)), deadline_(Clock::now() - interval_) {}

void FramePacer::setInterval(double seconds) { interval_ = toDuration(seconds); }

void FramePacer::waitForNextFrame() {
    deadline_ = nextDeadline(deadline_, Clock::now(), interval_);
    std::this_thread::sleep_until(deadline_);
}

FramePacer::Clock::time_point FramePacer::nextDeadline(Clock::time_point previous, Clock::time_point now,
                                                       Clock::duration interval) {
    const Clock::time_point next = previous + interval;
    // With a 16 ms interval and a previous deadline at 100, the next is 116. Seen at 130 it stays
    // 116 and the sleep returns at once; seen at 140, 24 ms late, counting restarts from 140.
    return now - next > interval ? now : next;
}

}  // namespace desktop
