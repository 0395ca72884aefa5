#include "game/app/HostCallQueue.h"

#include <engine/Log.h>

namespace game {

bool HostCallQueue::post(std::function<void()> call) {
    std::lock_guard lock(mutex_);
    if (calls_.size() >= kCapacity) {
        // Logged by the game thread: the log is not for other threads to write.
        ++refused_;
        ++refusedUnreported_;
        return false;
    }
    calls_.push_back(std::move(call));
    return true;
}

void HostCallQueue::runPending() {
    std::vector<std::function<void()>> batch;
    unsigned long refusedNow = 0;
    {
        std::lock_guard lock(mutex_);
        batch.swap(calls_);
        refusedNow = refusedUnreported_;
        refusedUnreported_ = 0;
    }
    if (refusedNow > 0) {
        engine::log("the host's calls came faster than the game runs them: %lu refused since the last frame "
                    "(at most %zu wait for a frame)",
                    refusedNow, kCapacity);
    }
    // Run outside the lock: a call may post again (it then waits for the next frame).
    for (auto& call : batch) call();
}

size_t HostCallQueue::pending() const {
    std::lock_guard lock(mutex_);
    return calls_.size();
}

unsigned long HostCallQueue::refused() const {
    std::lock_guard lock(mutex_);
    return refused_;
}

}  // namespace game
