#pragma once
// The arrow that hints what to touch. The hint jump hops in place over a tray
// item; the hint swing, started at a pick-up, goes back and forth between two
// points near the face.

#include "game/facial/FacialSheet.h"

#include <engine/Geometry.h>
#include <engine/Sprite.h>

namespace game::facial {

class ArrowHint {
public:
    static constexpr double kJumpSeconds = 5.0;
    static constexpr float kJumpHeight = 30.0f;
    static constexpr int kJumps = 6;
    static constexpr double kSwingLeg = 1.0;

    engine::Sprite* arrow = nullptr;

    // Puts the arrow at a hint point, turned to point at the item.
    void pointAt(engine::Vec2 at, float rotation) const;
    // The hint jump, forever, where the arrow stands.
    void jump() const;
    // The hint swing, forever; stops whatever the arrow did before.
    void swing(const SwingDef& def) const;
    // Stops the arrow's actions and moves it off the screen (a step starter).
    void stopAndPark(engine::Vec2 where) const;
    // Moves it off the screen and hides it; a swing still running keeps moving it, unseen.
    void parkAndHide(engine::Vec2 where) const;
};

}  // namespace game::facial
