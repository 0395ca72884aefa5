#pragma once
// The game's state as JSON: running scene, transition, touch and back-key switches,
// globals, stored settings, audio, host calls, log lines and the running scene's
// node tree with design-space boxes. Bug reports and replay checks read it.

#include "HostCall.h"

#include <nlohmann/json_fwd.hpp>

#include <string>
#include <vector>

namespace engine { class Context; class Node; }

namespace desktop {

class StateDump {
public:
    // The state at `time` seconds of game clock; `refusedHostCalls`: the host's calls
    // into the game that its full queue refused.
    static nlohmann::ordered_json capture(engine::Context& engine, const std::vector<HostCall>& hostCalls,
                                          unsigned long refusedHostCalls, double time);
    // One node and its children.
    static nlohmann::ordered_json node(const engine::Node& node);
    // Writes `dump` to `path` (indented, ending in a newline); false with `error` set on failure.
    static bool write(const nlohmann::ordered_json& dump, const std::string& path, std::string& error);
    // A float as the shortest decimal that reads back as the same float (0.9f gives 0.9).
    static double number(float value);
};

}  // namespace desktop
