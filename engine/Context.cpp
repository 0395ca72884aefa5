#include "Context.h"

#include "TemporaryFiles.h"

#include <stdexcept>

namespace engine {

namespace {
Context* g_current = nullptr;

// The log is told where to write before any other service can log.
const std::string& quietIfAsked(Log& log, const ContextConfig& config) {
    log.setSink(config.logToStderr ? stderr : nullptr);
    return config.writablePath;
}
}  // namespace

Context::Context(ContextConfig config)
    : previous_(g_current),
      files_(config.resourceRoot, quietIfAsked(log_, config)),
      settings_(files_.writablePathFor(kSettingsFile), log_),
      messages_(&log_),
      textures_(files_, log_),
      audio_(files_, log_) {
    g_current = this;
    // What a killed run was writing when it died (its settings, its screenshot) goes.
    if (const std::string& folder = files_.getWritablePath(); !folder.empty()) {
        if (const int removed = removeLeftoverTemporaries(folder); removed > 0)
            log_.write("engine", "removed " + std::to_string(removed) + " temporary file(s) an earlier run left in " + folder);
    }
    director_ = std::make_unique<Director>();
    notifications_.addObserver(&textures_, "event_come_to_foreground", [this] { textures_.releaseAllHandles(); });
}

Context::~Context() {
    // Scenes go while every service (and the director itself) is still there.
    Context* saved = g_current;
    g_current = this;
    director_->end();
    director_.reset();
    g_current = saved;
    notifications_.removeAllObservers(&textures_);
    if (g_current == this) {
        g_current = previous_;
    } else {
        // Destroyed out of order: unlink from the chain of contexts.
        for (Context* c = g_current; c; c = c->previous_)
            if (c->previous_ == this) {
                c->previous_ = previous_;
                break;
            }
    }
}

Context& Context::current() {
    if (!g_current) throw std::logic_error("no engine::Context: make one first (tests: a fresh one per test)");
    return *g_current;
}

bool Context::exists() { return g_current != nullptr; }

}  // namespace engine
