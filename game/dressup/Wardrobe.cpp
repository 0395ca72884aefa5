/*
 * Presents a stage's item categories behind a bar of buttons, either in a box or on a shared panel
 * as a list or as pages. The constructor builds the categories from the sheet; createMenu, attach
 * and create then supply the sprites that the later calls move, so they come first. open records
 * its category in open_, and a pager touch goes through turn, which changes that category's
 * counter before showPage reads it. close clears the panel and the categories and shows the bar
 * again.
 */
#include "game/dressup/Wardrobe.h"

#include <engine/Log.h>

namespace game {

namespace {
// kNoLayer gives null for a part the stage has no sprite for. Any other index is used unchecked,
// so it must lie inside the table.
engine::Sprite* layerOrNull(std::span<engine::Sprite* const> layers, int i) {
    return i == kNoLayer ? nullptr : layers[static_cast<std::size_t>(i)];
}
}  // namespace

// Only the address of def is kept, so the sheet must outlive the wardrobe.
Wardrobe::Wardrobe(const WardrobeDef& def) : def_(&def), counters_(def.counters, PageCounter(def.paging)) {
    categories_.reserve(def.categories.size());
    for (const CategoryDef& row : def.categories) categories_.emplace_back(row);
}

// [SECTION] set-up

void Wardrobe::createMenu(engine::Node& layer, const WindowFactors& f, CategoryBar::ShowFn show) {
    bar_.create(layer, def_->buttons, f, std::move(show));
}

void Wardrobe::attach(std::span<engine::Sprite* const> layers, const WindowFactors& f) {
    panel_.attach(layerOrNull(layers, def_->panel.panel), layerOrNull(layers, def_->panel.close), def_->panel, f);
    pagers_.resize(def_->pagerButtons.size());
    for (std::size_t i = 0; i < pagers_.size(); ++i) {
        const PagerButtonsDef& pair = def_->pagerButtons[i];
        pagers_[i].attach(layerOrNull(layers, pair.next), layerOrNull(layers, pair.previous), pair, f);
    }
}

void Wardrobe::create(std::size_t c, engine::Node& layer, std::span<engine::Sprite* const> layers,
                      const WindowFactors& f) {
    categories_.at(c).create(layer, layers, f);
}

// [SECTION] the bar

void Wardrobe::showMenu() { bar_.show(); }

void Wardrobe::hideMenu() {
    bar_.hide();
    if (def_->menuParksPanel) panel_.parkPanel();
}

// [SECTION] presentations

void Wardrobe::open(std::size_t c) {
    open_ = static_cast<int>(c);
    if (categories_.at(c).def().mode == Presentation::Box) openInBox(c);
    else openOnPanel(c);
}

void Wardrobe::openInBox(std::size_t c) {
    // Just one box category shows at a time. The bar and the panel are left as they are.
    for (std::size_t i = 0; i < categories_.size(); ++i)
        if (i != c) categories_[i].hide();
    categories_[c].place();
}

void Wardrobe::openOnPanel(std::size_t c) {
    DressupCategory& category = categories_[c];
    // The bar goes first: with menuParksPanel set, hideMenu also parks the panel and would undo an
    // earlier place.
    hideMenu();
    panel_.place();
    if (category.def().mode == Presentation::List) {
        category.place();
        return;
    }
    pagers_.at(static_cast<std::size_t>(category.def().pager.buttons)).placeNext();
    counterOf(c).opened();
    category.placeOpening();
}

void Wardrobe::close() {
    panel_.park(def_->closeKeepsPanel);
    for (PagerButtons& pair : pagers_) pair.park();
    for (PageCounter& counter : counters_) counter.closed();
    // An empty closeOrder means creation order; a filled one hides just the categories it lists,
    // in its order.
    if (def_->closeOrder.empty())
        for (DressupCategory& category : categories_) category.hide();
    else
        for (int i : def_->closeOrder) categories_.at(static_cast<std::size_t>(i)).hide();
    showMenu();
}

void Wardrobe::showPage(std::size_t c) {
    DressupCategory& category = categories_.at(c);
    const int k = counterOf(c).value();
    if (category.def().pager.logsPage) engine::log("nextvalue : %d", k);
    if (def_->pagePlacesPanel) panel_.placePanel();
    category.showPage(k, pagers_.at(static_cast<std::size_t>(category.def().pager.buttons)));
}

int Wardrobe::page(std::size_t c) const {
    return counters_.at(static_cast<std::size_t>(categories_.at(c).def().pager.counter)).value();
}

PageCounter& Wardrobe::counterOf(std::size_t c) {
    return counters_.at(static_cast<std::size_t>(categories_.at(c).def().pager.counter));
}

// [SECTION] touch tests

void Wardrobe::touchClose(engine::Vec2 point) {
    if (panel_.closeHit(point)) close();
}

void Wardrobe::touchPagers(engine::Vec2 point) {
    for (std::size_t i = 0; i < pagers_.size(); ++i) {
        if (pagers_[i].nextHit(point)) turn(i, true);
        if (pagers_[i].previousHit(point)) turn(i, false);
    }
}

void Wardrobe::turn(std::size_t pair, bool forward) {
    // A pair is on screen only while a category it serves is open: that is the one it turns.
    if (open_ == kNoneOpen) return;
    const auto c = static_cast<std::size_t>(open_);
    const CategoryDef& def = categories_[c].def();
    // If the open category uses pair 1, a hit on pair 0 changes nothing; nor does any hit while
    // the category opened last is a box or a list.
    if (def.mode != Presentation::Pager || static_cast<std::size_t>(def.pager.buttons) != pair) return;
    PageCounter& counter = counterOf(c);
    if (forward) counter.next(def.pager.pages);
    else counter.previous(def.pager.pages);
    showPage(c);
}

void Wardrobe::touch(engine::Vec2 point) {
    for (DressupCategory& category : categories_) category.touch(point);
}

void Wardrobe::touch(engine::Vec2 point, std::span<const int> order) {
    // A category left out of the order is not tested at all.
    for (int i : order) categories_.at(static_cast<std::size_t>(i)).touch(point);
}

}  // namespace game
