#pragma once
// The director runs the scenes and the frame loop. The host drives frames from
// outside with `step(dt)`; nothing in a frame blocks. Each frame: a pending scene
// change takes effect, then timers run, then actions, then the frame is drawn.
//
// step(dt): nothing while the loop is stopped; else the pending scene is installed
// (the old scene gets onExit and is destroyed with its timers and actions, the new
// one gets onEnter); unless paused, game time advances (timers, actions, fade);
// the frame is drawn when a renderer is set (also while paused).
//
// A frame that would look the same as the last one drawn is not drawn: each frame
// is first recorded (DrawList) and compared with the last. When nothing differs the
// renderer gets an idle frame and frameShown() is false, so a host presents nothing.
// When something does, a renderer that keeps a picture of the last frame redraws
// only the areas that changed (unless they cover most of the output); any other
// renderer draws the frame whole. A frame is drawn whole when the renderer's output
// no longer shows the last one; redisplay() puts it on the output at the next frame
// even when nothing changed (the host drew over it, or the window was exposed).
//
// Fade of d seconds: at the switch the old scene is paused (onExit) but kept for
// drawing, the new one enters at once (its timers run during the fade). For d/2
// the old scene is drawn under black going from clear to full, then the new scene
// under black going back to clear; after d the old scene is destroyed. Meanwhile
// getRunningScene() is the new scene, isTransitioning() is true, and touches and
// the back key are dropped.
//
// A renderer that decodes ahead is handed, when a scene is given to the director
// (run or replace), the textures of every quad of that scene that would reach the
// output if it were drawn now, then every other texture its sprites hold; during
// a fade it has half the fade to get the first ones ready.
//
// Touches: a touch that begins on an enabled, visible item of a running, enabled,
// visible menu (searched in drawing order) belongs to that menu until it ends;
// the others go as one set to every touch-enabled layer of the running scene
// (the switch is read right before each call). The back key goes to every
// keypad-enabled layer. Without a view, convertToGL flips y over 768.

#include "Geometry.h"
#include "Touch.h"

#include <memory>
#include <vector>

namespace engine {

class Context;
class DrawList;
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
    // Resets the drawing defaults after the surface was re-created (hands the
    // renderer the design size again).
    void setGLDefaultValues();
    void setRenderer(Renderer* renderer);
    Renderer* getRenderer() const { return renderer_; }

    // [SECTION] scenes
    // Enters the first scene at once (later calls act as replaceScene).
    void runWithScene(std::unique_ptr<Scene> scene);
    // The switch happens at the next frame; the old scene with its timers and actions goes then.
    // A later call before the switch replaces (destroys) the pending scene.
    void replaceScene(std::unique_ptr<Scene> scene);
    // Through a fade of `seconds` to black and back in; touches are not delivered meanwhile.
    void replaceScene(std::unique_ptr<Scene> scene, double fadeSeconds);
    // The scene that runs (during a fade: the incoming one).
    Scene* getRunningScene() const;
    bool isTransitioning() const { return fade_ != nullptr; }
    bool hasPendingScene() const { return pending_ != nullptr; }
    // Drops every scene (the running one gets onExit first); the context calls it
    // before it goes, so scene destructors can still reach the director.
    void end();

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
    // Headless runs that look at no frame (tests, fast replays) skip drawing them;
    // render-to-texture still draws with the renderer.
    void setDrawsFrames(bool draws) { drawsFrames_ = draws; }
    // Draws the current frame whole (also used while paused).
    void drawScene();
    // True when the last step put a frame on the output (drew it or showed it again):
    // a host presents only those.
    bool frameShown() const { return shown_; }
    // The next step puts its frame on the output even when nothing in it changed.
    void redisplay() { redisplay_ = true; }
    // Puts the last frame on the output again now (to read its pixels): the kept
    // picture when the renderer keeps one, else the frame drawn whole.
    void showFrameAgain();
    // The scene the last drawScene drew (during the first half of a fade, the old
    // one); only to compare and read right after drawing: it may be gone since.
    Scene* drawnScene() const { return drawn_; }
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
    // Records the current frame into next_.
    void record();
    // Draws next_ whole, or only where it differs from last_, or not at all.
    void drawChanges();
    void drawWhole();
    void frameDrawn();
    // Hands a renderer that decodes ahead the textures the scene's first frame shows.
    void prepare(Node& scene);

    Context* context_ = nullptr;  // the context that made this director (its scheduler and actions)
    View* view_ = nullptr;
    Renderer* renderer_ = nullptr;
    std::unique_ptr<Scene> running_;
    std::unique_ptr<Scene> pending_;
    double pendingFade_ = 0.0;
    std::unique_ptr<Fade> fade_;
    Scene* drawn_ = nullptr;
    bool paused_ = false;
    bool animating_ = true;
    bool displayStats_ = false;
    bool drawsFrames_ = true;
    bool shown_ = false;
    bool redisplay_ = false;
    // The frame being drawn and the last one drawn (lastValid_: there is one).
    std::unique_ptr<DrawList> next_, last_;
    bool lastValid_ = false;
    double interval_ = 1.0 / 60.0;
    double totalTime_ = 0.0;
    unsigned long frames_ = 0;
    // Touches that a menu claimed when they began, by touch id.
    struct Claim { int touchId; Node* menu; };
    std::vector<Claim> claims_;
};

}  // namespace engine
