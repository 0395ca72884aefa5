#include "game/app/HostCallQueue.h"

namespace game {

void HostCallQueue::post(std::function<void()> call) {
    std::lock_guard lock(mutex_);
    calls_.push_back(std::move(call));
}

void HostCallQueue::runPending() {
    std::vector<std::function<void()>> batch;
    {
        std::lock_guard lock(mutex_);
        batch.swap(calls_);
    }
    // Run outside the lock: a call may post again (it then waits for the next frame).
    for (auto& call : batch) call();
}

size_t HostCallQueue::pending() const {
    std::lock_guard lock(mutex_);
    return calls_.size();
}

}  // namespace game
