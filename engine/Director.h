#pragma once
// The director runs the scenes and the frame loop. The host drives frames from
// outside with `step(dt)`; nothing in a frame blocks. Each frame: a pending scene
// change takes effect, then timers run, then actions, then the frame is drawn.

#include "Geometry.h"
#include "Touch.h"

#include <memory>
#include <vector>

namespace engine {

class Renderer;
class Scene;
class Node;
class View;

class Director {
public:
    Director();
    ~Director();

    // [SECTION] view
    View* getOpenGLView() const { return view_; }
    void setOpenGLView(View* view);
    // The design size once set (1024 x 768 in this game).
    Size getWinSize() const;
    // Surface pixel to design point, origin bottom left.
    Vec2 convertToGL(Vec2 viewPoint) const;
    void setDisplayStats(bool show) { displayStats_ = show; }
    // Resets the drawing defaults after the surface was re-created.
    void setGLDefaultValues();
    void setRenderer(Renderer* renderer);
    Renderer* getRenderer() const { return renderer_; }

    // [SECTION] scenes
    void runWithScene(std::unique_ptr<Scene> scene);
    // The switch happens at the next frame; the old scene with its timers and actions goes then.
    void replaceScene(std::unique_ptr<Scene> scene);
    // Through a fade of `seconds` to black and back in; touches are not delivered meanwhile.
    void replaceScene(std::unique_ptr<Scene> scene, double fadeSeconds);
    // The scene that runs (during a fade: the incoming one).
    Scene* getRunningScene() const;
    bool isTransitioning() const { return fade_ != nullptr; }
    bool hasPendingScene() const { return pending_ != nullptr; }

    // [SECTION] frame loop
    void pause();
    void resume();
    bool isPaused() const { return paused_; }
    void stopAnimation() { animating_ = false; }
    void startAnimation() { animating_ = true; }
    bool isAnimating() const { return animating_; }
    void setAnimationInterval(double seconds) { interval_ = seconds; }
    double getAnimationInterval() const { return interval_; }
    // One frame of dt seconds. Does nothing while the loop is stopped.
    void step(double dt);
    // Draws the current frame (also used while paused).
    void drawScene();
    // Seconds of game time that frames have advanced.
    double getTotalTime() const { return totalTime_; }
    unsigned long getFrameCount() const { return frames_; }

    // [SECTION] input (from the host, in view points)
    void handleTouchesBegin(const std::vector<Touch>& touches);
    void handleTouchesMove(const std::vector<Touch>& touches);
    void handleTouchesEnd(const std::vector<Touch>& touches);
    void handleTouchesCancel(const std::vector<Touch>& touches);
    void handleKeyBack();

private:
    struct Fade;
    void installPending();
    void finishFade();
    void dispatchTouches(int phase, const std::vector<Touch>& touches);
    void visitScene(Renderer& r, Node& scene, float opacity);

    View* view_ = nullptr;
    Renderer* renderer_ = nullptr;
    std::unique_ptr<Scene> running_;
    std::unique_ptr<Scene> pending_;
    double pendingFade_ = 0.0;
    std::unique_ptr<Fade> fade_;
    bool paused_ = false;
    bool animating_ = true;
    bool displayStats_ = false;
    double interval_ = 1.0 / 60.0;
    double totalTime_ = 0.0;
    unsigned long frames_ = 0;
    // Touches that a menu claimed when they began, by touch id.
    struct Claim { int touchId; Node* menu; };
    std::vector<Claim> claims_;
};

}  // namespace engine
