#pragma once
// Calls from the host may arrive on any thread. They are queued here and run on
// the game thread at the start of the next frame, in the order they were made.

#include <functional>
#include <mutex>
#include <vector>

namespace game {

class HostCallQueue {
public:
    // Any thread.
    void post(std::function<void()> call);
    // Game thread: runs everything posted so far (calls posted meanwhile wait for the next frame).
    void runPending();
    size_t pending() const;

private:
    mutable std::mutex mutex_;
    std::vector<std::function<void()>> calls_;
};

}  // namespace game
