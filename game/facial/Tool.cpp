/*
 * Places the tool's sprite and its optional tip separately: a drag moves both, while parking the
 * sprite leaves the tip where it was until parkTip() is called.
 */
#include "game/facial/Tool.h"

namespace game::facial {

void Tool::pickUp(engine::Vec2 p) const {
    sprite->setVisible(true);
    sprite->setPosition(p);
}

bool Tool::follow(engine::Vec2 p) const {
    if (!sprite->isVisible() || (hasDragLock && dragLock != 0)) return false;
    sprite->setPosition(p);
    // With tipOffset {-40, 60}, a finger at {300, 200} puts the tip at {260, 260}.
    if (tip) tip->setPosition(p + tipOffset);
    return true;
}

void Tool::parkAndHide(engine::Vec2 where) const {
    sprite->setPosition(where);
    sprite->setVisible(false);
}

void Tool::parkTip(engine::Vec2 where) const {
    if (tip) tip->setPosition(where);
}

engine::Rect Tool::hitBox() const { return tip ? tip->boundingBox() : sprite->boundingBox(); }

}  // namespace game::facial
