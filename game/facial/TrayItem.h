#pragma once
// A product in the tray. With numbered steps it answers only in its own step;
// in the slide-in variant it has no step and answers wherever it lies (a parked
// item is off the screen, so no touch reaches it).

#include <engine/Geometry.h>
#include <engine/Sprite.h>

namespace game::facial {

struct TrayItem {
    static constexpr int kAnyStep = -1;

    engine::Sprite* sprite = nullptr;
    int step = kAnyStep;

    // The touch lies on the item and the item's step is the current one.
    bool answers(engine::Vec2 p, int currentStep = kAnyStep) const {
        return sprite->boundingBox().containsPoint(p) && (step == kAnyStep || step == currentStep);
    }
};

}  // namespace game::facial
