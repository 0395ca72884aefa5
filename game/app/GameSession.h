#pragma once
// One run of the game module: the engine context, the host handle, the queue of
// calls from the host and the application object. The C entries of GameModule.h
// act on the current session; tests make a fresh session per test.

#include "game/app/GameModule.h"
#include "game/app/HostCallQueue.h"

#include <engine/Context.h>

#include <memory>
#include <optional>
#include <string>

namespace game {

class GameApplication;

struct SessionConfig {
    std::string assetFolder;     // where the pictures and sounds are
    std::string writableFolder;  // the app's writable folder (settings, Image_Save.png)
    bool logToStderr = true;
};

class GameSession {
public:
    explicit GameSession(SessionConfig config);
    ~GameSession();
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

    // The session the C entries act on; nullptr when none lives.
    static GameSession* current();

    engine::Context& engine() { return engine_; }
    HostCallQueue& queue() { return queue_; }
    const HostCallQueue& queue() const { return queue_; }

    // The host handle kept by the library-load entry (copied); nullptr before it.
    const ZvHost* host() const { return host_ ? &*host_ : nullptr; }
    void setHost(const ZvHost& host) { host_ = host; }

    // Created by the first surface; lives until the session ends.
    GameApplication* application() const { return application_.get(); }
    void createApplication();

private:
    GameSession* previous_;
    engine::Context engine_;
    HostCallQueue queue_;
    std::optional<ZvHost> host_;
    std::unique_ptr<GameApplication> application_;
};

}  // namespace game
