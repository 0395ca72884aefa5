/*
 * Tests the tool's hit box against each target's box and records hits by target index, which
 * allTaken() then reads until clear() resets them. Because flags is indexed by target, targets
 * must hold no more than kMaxFlags entries.
 */
#include "game/facial/RemovalSet.h"

namespace game::facial {

void RemovalSet::takeUnderTip(const Tool& tool) {
    for (size_t i = 0; i < targets.size(); ++i) {
        engine::Sprite* target = targets[i];
        if (!tool.hitBox().intersectsRect(target->boundingBox())) continue;
        if (swapImage) {
            target->setImage(swapImage);
        } else {
            target->setPosition(park);
            target->setVisible(false);
        }
        flags[i] = 1;
    }
}

// With no targets the loop never runs and the answer is true.
bool RemovalSet::allTaken() const {
    for (size_t i = 0; i < targets.size(); ++i)
        if (flags[i] != 1) return false;
    return true;
}

void RemovalSet::clear() {
    for (int i = 0; i < flagCount && i < kMaxFlags; ++i) flags[i] = 0;
}

}  // namespace game::facial
