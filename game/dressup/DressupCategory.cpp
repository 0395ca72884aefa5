/*
 * Turns one category row of the sheet into thumbnails and applies a touched one to the girl's
 * layer. create has to come first, as it looks up the target and parked layers that apply uses;
 * the place methods and showPage then bring thumbnails out, and touch passes each one hit to
 * apply.
 */
#include "game/dressup/DressupCategory.h"

#include <algorithm>

namespace game {

void DressupCategory::create(engine::Node& layer, std::span<engine::Sprite* const> layers,
                             const WindowFactors& f) {
    factors_ = f;
    target_ = layers[def_->target];
    for (int index : def_->parks) parked_.push_back(layers[index]);
    thumbnails_.create(layer, def_->thumbnails, def_->thumbnailScale, def_->itemThumbnailScales, f);
}

void DressupCategory::hide() { thumbnails_.park(); }

void DressupCategory::place() { thumbnails_.place(0, def_->points); }

void DressupCategory::placeOpening() { thumbnails_.place(0, def_->pager.openPoints); }

void DressupCategory::showPage(int k, PagerButtons& buttons) {
    const PagerDef& pager = def_->pager;
    hide();
    // Pages count from 1: with one item per page, page 3 starts at item 2. The min keeps first()
    // from asking for more points than the row has.
    thumbnails_.place((k - 1) * pager.itemsPerPage,
                      pager.pagePoints.first(std::min<std::size_t>(pager.itemsPerPage, pager.pagePoints.size())));
    buttons.showFor(k, pager.pages);
}

void DressupCategory::touch(engine::Vec2 point) {
    // The loop goes on after a hit: where thumbnails overlap, each one hit is applied and the last
    // one's image stays.
    for (int i = 0; i < thumbnails_.size(); ++i)
        if (thumbnails_.hit(i, point)) apply(i);
}

void DressupCategory::apply(int item) {
    if (effect_ && def_->effect == EffectTiming::BeforeMove) effect_(item);
    for (engine::Sprite* layer : parked_) layer->setPosition(kParked);
    // Without a point the layer stays put and only its image changes.
    if (const auto p = layerPoint(item)) target_->setPosition(factors_.at(p->x, p->y));
    target_->setImage(appliedImage(item));
    if (effect_ && def_->effect == EffectTiming::AfterSwap) effect_(item);
}

// The most specific source wins: a list of files, then a pattern numbered like the thumbnails,
// then the thumbnail's own file.
std::string DressupCategory::appliedImage(int item) const {
    if (!def_->appliedImages.empty()) return def_->appliedImages[item];
    if (!def_->appliedPattern.empty())
        return ItemPattern{def_->appliedPattern, def_->thumbnails.first, def_->thumbnails.last}.image(item);
    return def_->thumbnails.image(item);
}

std::optional<engine::Vec2> DressupCategory::layerPoint(int item) const {
    if (!def_->itemLayerPoints.empty()) return def_->itemLayerPoints[item];
    return def_->layerPoint;
}

}  // namespace game
