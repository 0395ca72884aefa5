/*
 * Jumps the sprite to the start point, then starts a kSlide-long move to the target.
 */
#include "game/facial/NextButton.h"

#include <engine/Actions.h>

namespace game::facial {

void NextButton::slideIn(engine::Vec2 from, engine::Vec2 to) const {
    sprite->setPosition(from);
    sprite->runAction(engine::MoveTo::create(kSlide, to));
}

}  // namespace game::facial
