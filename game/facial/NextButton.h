#pragma once
// The button that leads on to the dress-up stage once the last step is over.
// It waits parked, so until then no touch can reach it.

#include <engine/Geometry.h>
#include <engine/Sprite.h>

namespace game::facial {

struct NextButton {
    static constexpr double kSlide = 1.0;  // seconds of the slide-in
    static constexpr double kFade = 1.0;   // seconds of the fade to the dress-up stage

    engine::Sprite* sprite = nullptr;

    // Puts the button on the screen at once.
    void showAt(engine::Vec2 p) const { sprite->setPosition(p); }
    // Brings it in from `from` with a move to `to`.
    void slideIn(engine::Vec2 from, engine::Vec2 to) const;
    bool touched(engine::Vec2 p) const { return sprite->boundingBox().containsPoint(p); }
};

}  // namespace game::facial
