#pragma once
// The slide-in way of offering a step: touch goes off while the step's product
// moves from an off-screen start point into its tray slot. The stage gives
// touch back (and starts the hint jump) a little after the move ends.

#include "game/facial/FacialSheet.h"

#include <engine/Layer.h>
#include <engine/Sprite.h>

namespace game::facial {

struct SlideIn {
    static constexpr double kMove = 1.0;        // seconds of the move into the slot
    static constexpr double kTouchBack = 1.2;   // when the stage enables touch and hints again

    // Touch off, item at the row's start point, then the move into its slot (both design points).
    static void run(engine::Layer& stage, engine::Sprite& item, const SlideInRow& row, float xFactor = 1.0f,
                    float yFactor = 1.0f);
};

}  // namespace game::facial
