#pragma once
// The next-page and previous-page buttons of a pager: placed or parked for the
// page shown, so the player cannot step past either end. The stage creates the
// two sprites in its own creation order.

#include "game/app/SceneSupport.h"
#include "game/dressup/DressupSheet.h"

#include <engine/Sprite.h>

namespace game {

class PagerButtons {
public:
    void attach(engine::Sprite* next, engine::Sprite* previous, const PagerButtonsDef& def,
                const WindowFactors& f);
    // Opening a pager category: the next-page button at its point; the previous one stays as it is.
    void placeNext();
    // For page k of `pages`: next placed while k < pages, previous while k > 1, else parked.
    void showFor(int k, int pages);
    // Both parked (closing).
    void park();
    bool nextHit(engine::Vec2 touch) const { return next_->boundingBox().containsPoint(touch); }
    bool previousHit(engine::Vec2 touch) const { return previous_->boundingBox().containsPoint(touch); }

private:
    engine::Sprite* next_ = nullptr;
    engine::Sprite* previous_ = nullptr;
    PagerButtonsDef def_;
    WindowFactors factors_;
};

}  // namespace game
