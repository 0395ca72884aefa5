/*
 * Switches the stage's touch off, then scales the row's two design points and moves the item
 * between them; touch is still off on return.
 */
#include "game/facial/SlideIn.h"

#include <engine/Actions.h>

namespace game::facial {

void SlideIn::run(engine::Layer& stage, engine::Sprite& item, const SlideInRow& row, float xFactor, float yFactor) {
    stage.setTouchEnabled(false);
    item.setPosition({row.from.x * xFactor, row.from.y * yFactor});
    item.runAction(engine::MoveTo::create(kMove, {row.slot.x * xFactor, row.slot.y * yFactor}));
}

}  // namespace game::facial
