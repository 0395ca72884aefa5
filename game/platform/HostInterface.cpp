/*
 * Forwards a static call through the current session's host table, in two steps: look the method
 * up, then call it only if it was found.
 */
#include "game/platform/HostInterface.h"

#include "game/app/GameSession.h"

namespace game {

bool callHostStatic(const char* hostClass, const char* method, const char* signature, const char* text) {
    GameSession* session = GameSession::current();
    const ZvHost* host = session ? session->host() : nullptr;
    // Either function pointer may be null in the table, so both are checked before the first is
    // used.
    if (!host || !host->find_static_method || !host->call_static_method) return false;
    if (!host->find_static_method(host->user, hostClass, method, signature)) return false;
    host->call_static_method(host->user, hostClass, method, signature, text);
    return true;
}

}  // namespace game
