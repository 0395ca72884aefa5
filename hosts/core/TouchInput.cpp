#include "TouchInput.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace host {

TouchInput::TouchInput(int maxFingers, bool stretch, Sink sink)
    : maxFingers_(std::max(1, maxFingers)), stretch_(stretch), sink_(std::move(sink)) {}

void TouchInput::resize(int windowW, int windowH, int drawableW, int drawableH, int surfaceW, int surfaceH) {
    // The window sizes are divisors in fromWindow(), hence the minimum of 1. fit() below gets the
    // raw drawable size instead, so a zero width or height gives an area in which no press can
    // begin.
    windowW_ = static_cast<float>(std::max(1, windowW));
    windowH_ = static_cast<float>(std::max(1, windowH));
    drawableW_ = static_cast<float>(std::max(1, drawableW));
    drawableH_ = static_cast<float>(std::max(1, drawableH));
    surfaceW_ = surfaceW;
    surfaceH_ = surfaceH;
    area_ = Letterbox::fit(drawableW, drawableH, stretch_);
}

// Mouse coordinates are window units; they differ from drawable pixels on high-density screens.
engine::Vec2 TouchInput::fromWindow(float x, float y) const {
    return {x * drawableW_ / windowW_, y * drawableH_ / windowH_};
}

// SDL's renderer hands finger coordinates on from 0 to 1 over its viewport, which
// the host sets to the letterboxed area: they are already surface fractions.
engine::Vec2 TouchInput::fromViewport(float x, float y) const {
    return {static_cast<float>(area_.x) + x * static_cast<float>(area_.w),
            static_cast<float>(area_.y) + y * static_cast<float>(area_.h)};
}

// The renderer clamps a finger on a bar to the viewport's edge, 0 or 1: on a side
// with a bar, such a press began on the bar.
bool TouchInput::onBar(float x, float y) const {
    const bool barsLeftRight = area_.x > 0, barsAboveBelow = area_.y > 0;
    return (barsLeftRight && (x <= 0.0f || x >= 1.0f)) || (barsAboveBelow && (y <= 0.0f || y >= 1.0f));
}

// There is at most one mouse entry, so its finger value is not compared.
TouchInput::Active* TouchInput::find(bool mouse, std::int64_t finger) {
    for (Active& a : active_)
        if (a.mouse == mouse && (mouse || a.finger == finger)) return &a;
    return nullptr;
}

// Gives the lowest id not in use: with 0 and 2 held, the next touch gets 1. Ids are reused once a
// touch has ended.
int TouchInput::freeId() const {
    for (int id = 0;; ++id) {
        const bool taken = std::any_of(active_.begin(), active_.end(), [id](const Active& a) { return a.id == id; });
        if (!taken) return id;
    }
}

void TouchInput::press(bool mouse, std::int64_t finger, engine::Vec2 p) {
    // A second press of a held touch is ignored, and a touch cannot begin on the bars.
    if (find(mouse, finger) || !Letterbox::contains(area_, p)) return;
    const bool fingerDown = std::any_of(active_.begin(), active_.end(), [](const Active& a) { return !a.mouse; });
    if (mouse && fingerDown) return;
    // The mouse needs an empty list, while a held mouse takes up one of the finger places: with a
    // maximum of 2, one finger can join it and a second is refused.
    if (static_cast<int>(active_.size()) >= (mouse ? 1 : maxFingers_)) return;
    const engine::Vec2 s = Letterbox::toSurface(area_, surfaceW_, surfaceH_, p);
    active_.push_back({.mouse = mouse, .finger = finger, .id = freeId(), .last = s});
    sink_(TouchPhase::Down, active_.back().id, s);
}

void TouchInput::motion(bool mouse, std::int64_t finger, engine::Vec2 p, bool lifted) {
    Active* a = find(mouse, finger);
    if (!a) return;
    // There is no test against the area here, so a drag that leaves it goes on along the surface's
    // edge and its release still arrives.
    const engine::Vec2 s = Letterbox::toSurface(area_, surfaceW_, surfaceH_, p);
    const int id = a->id;
    a->last = s;
    // The id was copied beforehand because erasing shifts the entries and the pointer no longer
    // refers to this touch. The sink is called last, when the list is already up to date.
    if (lifted) active_.erase(active_.begin() + (a - active_.data()));
    sink_(lifted ? TouchPhase::Up : TouchPhase::Move, id, s);
}

void TouchInput::liftWhereItWas(std::int64_t finger) {
    Active* a = find(false, finger);
    if (!a) return;
    const Active lifted = *a;
    active_.erase(active_.begin() + (a - active_.data()));
    sink_(TouchPhase::Up, lifted.id, lifted.last);
}

void TouchInput::cancelAll() {
    // The entries are moved out first, so a sink that calls back into this object finds no touch
    // held and cannot disturb the loop. Each cancel reports the last known point, since no event
    // supplies one.
    const std::vector<Active> ending = std::move(active_);
    active_.clear();
    for (const Active& a : ending) sink_(TouchPhase::Cancel, a.id, a.last);
}

bool TouchInput::handle(const SDL_Event& e) {
    switch (e.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // Touch screens also send mouse events for their fingers: the finger events count.
            if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT) {
                const engine::Vec2 p = fromWindow(static_cast<float>(e.button.x), static_cast<float>(e.button.y));
                if (e.type == SDL_MOUSEBUTTONDOWN) press(true, kMouse, p);
                else motion(true, kMouse, p, true);
            }
            return true;
        case SDL_MOUSEMOTION:
            if (e.motion.which != SDL_TOUCH_MOUSEID)
                motion(true, kMouse, fromWindow(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)), false);
            return true;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // With SDL_MOUSE_TOUCH_EVENTS the mouse sends finger events too: the mouse events count.
            const SDL_TouchFingerEvent& f = e.tfinger;
            if (f.touchId == SDL_MOUSE_TOUCHID) return true;
            // Window systems have sent NaN and infinite finger points: NaN is no point,
            // an infinity is taken at the window's edge.
            if (std::isnan(f.x) || std::isnan(f.y)) {
                if (f.type == SDL_FINGERUP) liftWhereItWas(f.fingerId);
                return true;
            }
            const auto edge = [](float v) { return std::isinf(v) ? (v > 0 ? 1.0f : 0.0f) : v; };
            const float x = edge(f.x), y = edge(f.y);
            const engine::Vec2 p = fromViewport(x, y);
            if (f.type != SDL_FINGERDOWN) motion(false, f.fingerId, p, f.type == SDL_FINGERUP);
            else if (!onBar(x, y)) press(false, f.fingerId, p);
            return true;
        }
        default: return false;
    }
}

}  // namespace host
