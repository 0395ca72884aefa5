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
    // Observers are called in the order they were added. One added while posting is
    // called from the next post on; one removed while posting is not called again,
    // not even later in the same post. Adding the same owner and name again
    // replaces the callback.
    void postNotification(const std::string& name);

    size_t observerCount() const;
    const std::vector<std::string>& posted() const { return posted_; }

private:
    struct Observer {
        const void* owner;
        std::string name;
        std::function<void()> fn;
        bool removed = false;
    };
    void compact();
    std::vector<Observer> observers_;
    std::vector<std::string> posted_;
    int posting_ = 0;
};

}  // namespace engine
