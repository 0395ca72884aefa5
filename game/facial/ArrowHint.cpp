/*
 * Runs the hint arrow's endless hop and swing, and parks it. The arrow pointer must be set before
 * any call, and jump, unlike swing, does not stop earlier actions.
 */
#include "game/facial/ArrowHint.h"

#include <engine/Actions.h>

namespace game::facial {

using engine::MoveTo;

void ArrowHint::pointAt(engine::Vec2 at, float rotation) const {
    arrow->setPosition(at);
    arrow->setRotation(rotation);
}

void ArrowHint::jump() const {
    arrow->runAction(engine::RepeatForever::create(
        engine::JumpBy::create(kJumpSeconds, {0, 0}, kJumpHeight, kJumps)));
}

void ArrowHint::swing(const SwingDef& def) const {
    arrow->stopAllActions();
    arrow->setPosition(def.a);
    arrow->setRotation(def.rotation);
    // Each leg lasts 1 s. Without movesAtOnce the first leg heads for a, where the arrow already
    // stands, so it waits a second before moving.
    auto legs = def.movesAtOnce
                    ? engine::Sequence::create(MoveTo::create(kSwingLeg, def.b), MoveTo::create(kSwingLeg, def.a))
                    : engine::Sequence::create(MoveTo::create(kSwingLeg, def.a), MoveTo::create(kSwingLeg, def.b));
    arrow->runAction(engine::RepeatForever::create(std::move(legs)));
}

void ArrowHint::stopAndPark(engine::Vec2 where) const {
    arrow->stopAllActions();
    arrow->setPosition(where);
}

void ArrowHint::parkAndHide(engine::Vec2 where) const {
    arrow->setPosition(where);
    arrow->setVisible(false);
}

}  // namespace game::facial
