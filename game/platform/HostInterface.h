#pragma once
// Calls into the host app: a static method looked up by host class role, method
// name and type signature. A host that lacks the method makes the lookup fail and
// the call is skipped. Every call is fire-and-forget.

#include <string>

namespace game {

// True when the method was found and called.
bool callHostStatic(const char* hostClass, const char* method, const char* signature,
                    const char* text = nullptr);

}  // namespace game
