#pragma once
// The slide-in way of offering a step: touch goes off while the step's product
// moves from an off-screen start point into its tray slot. The stage gives
// touch back (and starts the hint jump) a little after the move ends.

#include <engine/Geometry.h>
#include <engine/Layer.h>
#include <engine/Sprite.h>

namespace game::facial {

struct SlideIn {
    static constexpr double kMove = 1.0;        // seconds of the move into the slot
    static constexpr double kTouchBack = 1.2;   // when the stage enables touch and hints again

    engine::Vec2 from{};
    engine::Vec2 slot{};

    // Touch off, item at the start point, then the move into the slot.
    void run(engine::Layer& stage, engine::Sprite& item) const;
};

}  // namespace game::facial
