#pragma once
// The application object: the launch steps, and what happens when the app goes
// to the background and comes back. One per session, made by the first surface.

namespace game {

class GameApplication {
public:
    GameApplication() = default;
    virtual ~GameApplication() = default;
    GameApplication(const GameApplication&) = delete;
    GameApplication& operator=(const GameApplication&) = delete;

    // Starts the game: runs the launch steps once.
    bool run();
    // Configures the engine, writes the stored settings and runs the splash.
    virtual bool applicationDidFinishLaunching();
    // Stops the frame loop and silences the sound while the app is away.
    virtual void applicationDidEnterBackground();
    // Restarts the frame loop and brings the sound back if it is on.
    virtual void applicationWillEnterForeground();

    // The analytics tracking identifier this build was made with.
    static const char* trackingId();
};

}  // namespace game
