#pragma once
// One context owns every engine service. Tests make a fresh one per test; the
// free accessors reach the current one (the most recently made that still lives):
// making a context makes it current, destroying it makes the previous one current
// again. Its director (with every scene, node, timer and action) goes first.
// The settings store is the file kSettingsFile of the writable folder; the texture
// cache releases its GPU handles on "event_come_to_foreground". Making a context
// removes the temporary files that killed runs left in the writable folder.

#include "ActionManager.h"
#include "Audio.h"
#include "Director.h"
#include "FileUtils.h"
#include "Log.h"
#include "MessageBox.h"
#include "NotificationCenter.h"
#include "Scheduler.h"
#include "Settings.h"
#include "TextureCache.h"
#include "View.h"

#include <memory>
#include <string>

namespace engine {

struct ContextConfig {
    std::string resourceRoot;  // the asset folder
    std::string writablePath;  // the app's writable folder (created when missing)
    bool logToStderr = true;
};

class Context {
public:
    explicit Context(ContextConfig config);
    ~Context();
    Context(const Context&) = delete;
    Context& operator=(const Context&) = delete;

    // Throws std::logic_error when there is none.
    static Context& current();
    static bool exists();

    Log& log() { return log_; }
    FileUtils& files() { return files_; }
    Settings& settings() { return settings_; }
    NotificationCenter& notifications() { return notifications_; }
    MessageBoxService& messages() { return messages_; }
    TextureCache& textures() { return textures_; }
    Audio& audio() { return audio_; }
    Scheduler& scheduler() { return scheduler_; }
    ActionManager& actions() { return actions_; }
    // The shared drawing surface description (frame and design size).
    View& sharedView() { return view_; }
    Director& director() { return *director_; }

    static constexpr const char* kSettingsFile = "settings.txt";

private:
    Context* previous_;
    // Declared in the order they are needed; the director (and with it every
    // scene, node, timer and action) goes first.
    Log log_;
    FileUtils files_;
    Settings settings_;
    NotificationCenter notifications_;
    MessageBoxService messages_;
    TextureCache textures_;
    Audio audio_;
    Scheduler scheduler_;
    ActionManager actions_;
    View view_;
    std::unique_ptr<Director> director_;
};

inline Director& director() { return Context::current().director(); }
inline Scheduler& scheduler() { return Context::current().scheduler(); }
inline ActionManager& actionManager() { return Context::current().actions(); }
inline TextureCache& textureCache() { return Context::current().textures(); }
inline Audio& audio() { return Context::current().audio(); }
inline Settings& settings() { return Context::current().settings(); }
inline NotificationCenter& notifications() { return Context::current().notifications(); }
inline FileUtils& fileUtils() { return Context::current().files(); }

}  // namespace engine
