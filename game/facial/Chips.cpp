/*
 * Both methods act on every slice in the list, so one sprite covering both eyes works like two.
 */
#include "game/facial/Chips.h"

#include <engine/Actions.h>

namespace game::facial {

void Chips::layOn() const {
    for (const Slice& s : slices) {
        s.sprite->setPosition(s.onEye);
        s.sprite->setVisible(true);
    }
}

void Chips::slideOff(engine::Vec2 to) const {
    for (const Slice& s : slices) s.sprite->runAction(engine::MoveTo::create(kSlideOff, to));
}

}  // namespace game::facial
