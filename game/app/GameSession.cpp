#include "game/app/GameSession.h"

#include "game/app/GameApplication.h"
#include "game/app/Globals.h"

#include <atomic>

namespace game {

namespace {
// Read by entries on any thread; written only when a session starts or ends.
std::atomic<GameSession*> g_current{nullptr};

engine::ContextConfig contextConfig(const SessionConfig& config) {
    return {.resourceRoot = config.assetFolder,
            .writablePath = config.writableFolder,
            .logToStderr = config.logToStderr};
}
}  // namespace

GameSession::GameSession(SessionConfig config)
    : previous_(g_current.load()), engine_(contextConfig(config)) {
    // A session is a new process for the game: the globals start over.
    resetGlobals();
    g_current.store(this);
}

GameSession::~GameSession() {
    // The application and the scenes go before the engine services they use.
    application_.reset();
    g_current.store(previous_);
}

GameSession* GameSession::current() { return g_current.load(); }

void GameSession::createApplication() {
    if (!application_) application_ = std::make_unique<GameApplication>();
}

}  // namespace game
