/*
 * Makes one parked sprite per item picture, then only changes positions: parking, placing by
 * design point through the factors kept at creation, and hit testing. create has to run first,
 * since placing reads those factors and the sprite list.
 */
#include "game/dressup/ThumbnailSet.h"

namespace game {

void ThumbnailSet::create(engine::Node& layer, const ItemPattern& images, float uniformScale,
                          std::span<const float> itemScales, const WindowFactors& f) {
    factors_ = f;
    for (int i = 0; i < images.count(); ++i)
        sprites_.push_back(addSprite(layer, images.image(i), kParked, f));
    if (uniformScale != 0.0f)
        for (engine::Sprite* s : sprites_) s->setScale(uniformScale);
    for (std::size_t i = 0; i < itemScales.size() && i < sprites_.size(); ++i)
        if (itemScales[i] != 0.0f) sprites_[i]->setScale(itemScales[i]);
}

void ThumbnailSet::park() {
    for (engine::Sprite* s : sprites_) s->setPosition(kParked);
}

void ThumbnailSet::place(int i, engine::Vec2 p) { sprites_.at(i)->setPosition(factors_.at(p.x, p.y)); }

void ThumbnailSet::place(int first, std::span<const engine::Vec2> points) {
    // Points beyond the last sprite are ignored: with 5 sprites and first = 3, four points place
    // sprites 3 and 4 only.
    for (std::size_t k = 0; k < points.size() && first + static_cast<int>(k) < size(); ++k)
        place(first + static_cast<int>(k), points[k]);
}

bool ThumbnailSet::hit(int i, engine::Vec2 touch) const {
    return sprites_.at(i)->boundingBox().containsPoint(touch);
}

}  // namespace game
