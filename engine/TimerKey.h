#pragma once
// Identifies one timer of a node, so that it can be unscheduled by the same name
// it was scheduled with. Member-function timers are keyed by the member pointer.

#include <cstring>
#include <string>
#include <typeinfo>

namespace engine {

class TimerKey {
public:
    TimerKey() = default;
    explicit TimerKey(std::string name) : key_(std::move(name)) {}

    template <class MemberFn>
    static TimerKey of(MemberFn fn) {
        std::string bytes(sizeof(MemberFn), '\0');
        std::memcpy(bytes.data(), &fn, sizeof(MemberFn));
        return TimerKey(std::string(typeid(MemberFn).name()) + ":" + bytes);
    }

    bool operator==(const TimerKey&) const = default;
    const std::string& str() const { return key_; }

private:
    std::string key_;
};

}  // namespace engine
