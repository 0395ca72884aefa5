#include "game/dressup/Wardrobe.h"

namespace game {

Wardrobe::Wardrobe(std::span<const CategoryDef> rows) {
    categories_.reserve(rows.size());
    for (const CategoryDef& row : rows) categories_.emplace_back(row);
}

void Wardrobe::openInBox(std::size_t c) {
    for (std::size_t i = 0; i < categories_.size(); ++i)
        if (i != c) categories_[i].hide();
    categories_.at(c).place();
}

void Wardrobe::hideAll() {
    for (DressupCategory& category : categories_) category.hide();
}

void Wardrobe::hideAll(std::span<const int> order) {
    for (int i : order) categories_.at(i).hide();
}

void Wardrobe::touch(engine::Vec2 point) {
    for (DressupCategory& category : categories_) category.touch(point);
}

void Wardrobe::touch(engine::Vec2 point, std::span<const int> order) {
    for (int i : order) categories_.at(i).touch(point);
}

}  // namespace game
