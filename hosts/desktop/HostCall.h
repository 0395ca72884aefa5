#pragma once
// One call the game made into the host, as the state dump lists it.

#include <string>
#include <vector>

namespace desktop {

struct HostCall {
    std::string hostClass{};  // "main activity", "engine activity", "share bridge" or "analytics"
    std::string method{};
    std::string signature{};
    std::vector<std::string> args;
};

}  // namespace desktop
