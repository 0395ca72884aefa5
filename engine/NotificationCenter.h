#pragma once
// Named notifications with observers, e.g. "event_come_to_foreground" after the
// drawing surface was re-created.

#include <functional>
#include <string>
#include <vector>

namespace engine {

class NotificationCenter {
public:
    void addObserver(const void* owner, const std::string& name, std::function<void()> fn);
    void removeObserver(const void* owner, const std::string& name);
    void removeAllObservers(const void* owner);
    // Observers added or removed while posting take effect from the next post.
    void postNotification(const std::string& name);

    size_t observerCount() const { return observers_.size(); }
    const std::vector<std::string>& posted() const { return posted_; }

private:
    struct Observer {
        const void* owner;
        std::string name;
        std::function<void()> fn;
    };
    std::vector<Observer> observers_;
    std::vector<std::string> posted_;
};

}  // namespace engine
