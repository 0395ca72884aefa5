/*
 * Calls the callbacks registered under a name, and lets them add or remove observers while they
 * run. Removal only marks an entry; compact erases the marked ones when no post is running, so the
 * posting loop's indexes stay valid.
 */
#include "NotificationCenter.h"

#include <algorithm>

namespace engine {

void NotificationCenter::addObserver(const void* owner, const std::string& name, std::function<void()> fn) {
    // Marking the old entry and appending a new one moves a re-added observer to the end of the
    // call order.
    for (Observer& o : observers_)
        if (!o.removed && o.owner == owner && o.name == name) o.removed = true;
    observers_.push_back({owner, name, std::move(fn)});
    if (posting_ == 0) compact();
}

void NotificationCenter::removeObserver(const void* owner, const std::string& name) {
    for (Observer& o : observers_)
        if (o.owner == owner && o.name == name) o.removed = true;
    if (posting_ == 0) compact();
}

void NotificationCenter::removeAllObservers(const void* owner) {
    for (Observer& o : observers_)
        if (o.owner == owner) o.removed = true;
    if (posting_ == 0) compact();
}

void NotificationCenter::postNotification(const std::string& name) {
    // The name is recorded even when nobody observes it.
    posted_.push_back(name);
    ++posting_;
    const size_t count = observers_.size();  // observers added meanwhile wait for the next post
    for (size_t i = 0; i < count; ++i) {
        if (observers_[i].removed || observers_[i].name != name || !observers_[i].fn) continue;
        std::function<void()> fn = observers_[i].fn;  // the vector may grow during the call
        fn();
    }
    // A callback may post in turn, so this is a depth count and only the outermost post compacts.
    --posting_;
    if (posting_ == 0) compact();
}

size_t NotificationCenter::observerCount() const {
    return static_cast<size_t>(
        std::count_if(observers_.begin(), observers_.end(), [](const Observer& o) { return !o.removed; }));
}

void NotificationCenter::compact() {
    observers_.erase(std::remove_if(observers_.begin(), observers_.end(), [](const Observer& o) { return o.removed; }),
                     observers_.end());
}

}  // namespace engine
