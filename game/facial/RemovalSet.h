#pragma once
// Targets a tool takes off one by one (spots, stray eyebrow hairs, dots), each
// when the tool's tip was left over it at a touch began. A hit parks and hides
// the target and sets its flag; in the swap variant it only changes the
// target's image and leaves it in place. No touch lock, no animation.

#include "game/facial/Tool.h"

#include <engine/Geometry.h>
#include <engine/Sprite.h>

#include <array>
#include <vector>

namespace game::facial {

class RemovalSet {
public:
    static constexpr int kMaxFlags = 15;

    std::vector<engine::Sprite*> targets;  // in target order; the first N flags are theirs
    std::array<int, kMaxFlags> flags{};
    int flagCount = 10;                    // how many ints the check clears (10 or 15)
    engine::Vec2 park{};                   // where a taken target goes
    const char* swapImage = nullptr;       // swap variant: the image a hit sets instead

    // Removal hits of one touch began: every target the tip meets.
    void takeUnderTip(const Tool& tool);
    // Every target's flag is 1.
    bool allTaken() const;
    // Clears the whole flag array, as the check does before the next step.
    void clear();
};

}  // namespace game::facial
