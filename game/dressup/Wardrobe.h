#pragma once
// All item categories of one stage, in the stage's creation order: what the
// show operations and the touch handler do across categories.

#include "game/dressup/DressupCategory.h"

#include <span>
#include <vector>

namespace game {

class Wardrobe {
public:
    // One category per row, in creation order (nothing is created yet).
    explicit Wardrobe(std::span<const CategoryDef> rows);

    DressupCategory& operator[](std::size_t i) { return categories_.at(i); }
    std::size_t size() const { return categories_.size(); }

    // Box mode opening: every other category hidden, then category c's thumbnails placed.
    void openInBox(std::size_t c);
    // Every category hidden, in the given order (default: creation order).
    void hideAll();
    void hideAll(std::span<const int> order);
    // Thumbnail tests of a touch, category by category (default: creation order).
    void touch(engine::Vec2 point);
    void touch(engine::Vec2 point, std::span<const int> order);

private:
    std::vector<DressupCategory> categories_;
};

}  // namespace game
