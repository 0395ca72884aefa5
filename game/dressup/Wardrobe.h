#pragma once
// All item categories of one stage with what presents them: the category bar,
// the item panel and its close button, the pager button pairs and the page
// counters. It opens and closes a category by the category's presentation (box,
// list or pager), turns pages, and runs the thumbnail tests across categories.
// The stage keeps its own member functions, its touch-test order and its quirks.

#include "game/dressup/CategoryBar.h"
#include "game/dressup/DressupCategory.h"
#include "game/dressup/DressupSheet.h"
#include "game/dressup/ItemPanel.h"
#include "game/dressup/PageCounter.h"
#include "game/dressup/PagerButtons.h"

#include <engine/Sprite.h>

#include <span>
#include <vector>

namespace game {

class Wardrobe {
public:
    static constexpr int kNoneOpen = -1;

    // One category per row, in creation order (nothing is created yet); counters at 1.
    explicit Wardrobe(const WardrobeDef& def);

    DressupCategory& operator[](std::size_t i) { return categories_.at(i); }
    std::size_t size() const { return categories_.size(); }

    // [SECTION] set-up
    // The category buttons, parked; a tap on button c runs `show(c)` (the stage's show operation).
    void createMenu(engine::Node& layer, const WindowFactors& f, CategoryBar::ShowFn show);
    // Takes the panel, close and pager button sprites from the stage's layer table.
    void attach(std::span<engine::Sprite* const> layers, const WindowFactors& f);
    // The create operation of category c.
    void create(std::size_t c, engine::Node& layer, std::span<engine::Sprite* const> layers,
                const WindowFactors& f);

    // [SECTION] the bar
    // Every category button at its point.
    void showMenu();
    // Every category button parked (and the item panel, in stages whose hideMenu does that).
    void hideMenu();

    // [SECTION] presentations
    // The show operation of category c, by its presentation.
    void open(std::size_t c);
    // The close button's action: panel, close and pager buttons parked, every category hidden, the bar back.
    void close();
    // The hide operation of category c: its thumbnails parked.
    void hide(std::size_t c) { categories_.at(c).hide(); }
    // The page display of pager category c, for the page its counter holds.
    void showPage(std::size_t c);
    // The page counter of pager category c.
    int page(std::size_t c) const;
    // The category opened last (kNoneOpen before the first).
    int openCategory() const { return open_; }

    // [SECTION] touch tests (every test runs, whatever the earlier ones found)
    // The close button.
    void touchClose(engine::Vec2 point);
    // The pager buttons, pair by pair, next before previous: each turns the open category's pages.
    void touchPagers(engine::Vec2 point);
    // Thumbnail tests, category by category (default: creation order).
    void touch(engine::Vec2 point);
    void touch(engine::Vec2 point, std::span<const int> order);

private:
    void openInBox(std::size_t c);
    void openOnPanel(std::size_t c);
    void turn(std::size_t pair, bool forward);
    PageCounter& counterOf(std::size_t c);

    const WardrobeDef* def_;
    std::vector<DressupCategory> categories_;
    CategoryBar bar_;
    ItemPanel panel_;
    std::vector<PagerButtons> pagers_;
    std::vector<PageCounter> counters_;
    int open_ = kNoneOpen;
};

}  // namespace game
