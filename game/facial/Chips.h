#pragma once
// Cucumber slices laid on the eyes for a moment, then slid off the screen.

#include <engine/Geometry.h>
#include <engine/Sprite.h>

#include <vector>

namespace game::facial {

class Chips {
public:
    static constexpr double kSlideOff = 3.0;  // seconds of the move off the screen

    struct Slice {
        engine::Sprite* sprite = nullptr;
        engine::Vec2 onEye{};
    };
    std::vector<Slice> slices;  // two slices, or one sprite covering both eyes

    // Puts the slices on the eyes.
    void layOn() const;
    // Each slice slides to `to` (a parking point, so it leaves the screen).
    void slideOff(engine::Vec2 to) const;
};

}  // namespace game::facial
