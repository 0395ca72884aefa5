#pragma once
// The thumbnails of one category: made once at set-up, parked, and afterwards
// only moved between their points and the parking point.

#include "game/app/SceneSupport.h"
#include "game/app/ItemPattern.h"

#include <engine/Sprite.h>

#include <span>
#include <vector>

namespace game {

class ThumbnailSet {
public:
    // One parked sprite per item, scaled by the factors, then by `uniformScale` when it is not 0
    // (or by the item's own entry of `itemScales`, where that is given and not 0).
    void create(engine::Node& layer, const ItemPattern& images, float uniformScale,
                std::span<const float> itemScales, const WindowFactors& f);
    // Parks every thumbnail.
    void park();
    // Thumbnail i at design point p.
    void place(int i, engine::Vec2 p);
    // Thumbnails first, first + 1, ... at the points in order.
    void place(int first, std::span<const engine::Vec2> points);
    // Whether the touch (layer space) lies on thumbnail i.
    bool hit(int i, engine::Vec2 touch) const;
    int size() const { return static_cast<int>(sprites_.size()); }
    engine::Sprite* sprite(int i) const { return sprites_.at(i); }

private:
    WindowFactors factors_;
    std::vector<engine::Sprite*> sprites_;
};

}  // namespace game
