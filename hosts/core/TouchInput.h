#pragma once
// SDL's pointer events as the game's touches. The mouse and touch screens both give
// touches: the left button is one finger; each finger on a touch screen is a touch of
// its own, up to `maxFingers` at once (further fingers are ignored until one lifts).
// SDL doubles events between the two (mouse events for fingers, finger events for
// the mouse with SDL_MOUSE_TOUCH_EVENTS): the doubles are dropped, and the mouse is
// ignored while a finger touches. A press on the bars around the surface is no touch;
// a touch that began on the surface keeps going when it strays over a bar.

#include "HostCore.h"
#include "Letterbox.h"

#include <cstdint>
#include <functional>
#include <vector>

union SDL_Event;

namespace host {

class TouchInput {
public:
    // A touch for the game: its id (the lowest free one, from 0) and a surface pixel.
    using Sink = std::function<void(TouchPhase phase, int id, engine::Vec2 surfacePixel)>;

    TouchInput(int maxFingers, bool stretch, Sink sink);

    // The output's size in window units (mouse coordinates) and in drawable pixels,
    // and the size of the surface the game converts touches with. The host sets its
    // renderer's viewport to area(): SDL's renderer maps finger coordinates onto it.
    void resize(int windowW, int windowH, int drawableW, int drawableH, int surfaceW, int surfaceH);
    // The letterboxed surface in drawable pixels.
    Area area() const { return area_; }

    // True when `e` was a pointer event (used or dropped).
    bool handle(const SDL_Event& e);
    // Every touch still down ends as cancelled (the app leaves the foreground).
    void cancelAll();
    int touching() const { return static_cast<int>(active_.size()); }

private:
    struct Active {
        bool mouse;
        std::int64_t finger;  // SDL's finger id (fingers only)
        int id;               // the game's touch id
        engine::Vec2 last;    // last surface pixel delivered
    };
    static constexpr std::int64_t kMouse = -1;

    void press(bool mouse, std::int64_t finger, engine::Vec2 drawablePixel);
    void motion(bool mouse, std::int64_t finger, engine::Vec2 drawablePixel, bool lifted);
    // A finger event whose point is no number: dropped, but a lift still ends its touch.
    void liftWhereItWas(std::int64_t finger);
    Active* find(bool mouse, std::int64_t finger);
    int freeId() const;
    engine::Vec2 fromWindow(float x, float y) const;
    engine::Vec2 fromViewport(float x, float y) const;
    bool onBar(float x, float y) const;

    int maxFingers_;
    bool stretch_;
    Sink sink_;
    Area area_{};
    float windowW_ = 1, windowH_ = 1, drawableW_ = 1, drawableH_ = 1;
    int surfaceW_ = 1, surfaceH_ = 1;
    std::vector<Active> active_;
};

}  // namespace host
