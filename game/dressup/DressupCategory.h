#pragma once
// One item category of a dress-up stage: its row of the stage sheet, its
// thumbnails, and what a choice does to the girl (park the layers it replaces,
// move the target layer, swap its image, play an effect).

#include "game/app/ItemPattern.h"
#include "game/dressup/DressupSheet.h"
#include "game/dressup/PagerButtons.h"
#include "game/dressup/ThumbnailSet.h"

#include <engine/Sprite.h>

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace game {

class DressupCategory {
public:
    using EffectFn = std::function<void(int item)>;

    explicit DressupCategory(const CategoryDef& def) : def_(&def) {}

    // The create operation: thumbnails made and parked; `layers` is the stage's layer table.
    void create(engine::Node& layer, std::span<engine::Sprite* const> layers, const WindowFactors& f);
    // The hide operation: every thumbnail parked.
    void hide();
    // Box and list: every thumbnail at its point.
    void place();
    // Pager opening: the first items at the opening points.
    void placeOpening();
    // The page display for page k: thumbnails parked, page k's placed, pager buttons set.
    void showPage(int k, PagerButtons& buttons);
    // Tests every thumbnail in order and applies each one the touch lies on.
    void touch(engine::Vec2 point);
    // Applies item i as a thumbnail hit does.
    void apply(int item);
    // The stage's effect, played where the row's timing says.
    void setEffect(EffectFn effect) { effect_ = std::move(effect); }

    const CategoryDef& def() const { return *def_; }
    ThumbnailSet& thumbnails() { return thumbnails_; }
    engine::Sprite* target() const { return target_; }

private:
    std::string appliedImage(int item) const;
    std::optional<engine::Vec2> layerPoint(int item) const;

    const CategoryDef* def_;
    ThumbnailSet thumbnails_;
    WindowFactors factors_;
    engine::Sprite* target_ = nullptr;
    std::vector<engine::Sprite*> parked_;
    EffectFn effect_;
};

}  // namespace game
