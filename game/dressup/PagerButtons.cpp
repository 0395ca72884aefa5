/*
 * Shows a pager's buttons by placing them and hides them by parking; attach must run first,
 * because the other methods use the sprites it stores.
 */
#include "game/dressup/PagerButtons.h"

namespace game {

void PagerButtons::attach(engine::Sprite* next, engine::Sprite* previous, const PagerButtonsDef& def,
                          const WindowFactors& f) {
    next_ = next;
    previous_ = previous;
    def_ = def;
    factors_ = f;
}

void PagerButtons::placeNext() { next_->setPosition(factors_.at(def_.nextPoint.x, def_.nextPoint.y)); }

void PagerButtons::showFor(int k, int pages) {
    // Of 8 pages, page 1 parks previous and page 8 parks next.
    if (k < pages) placeNext();
    else next_->setPosition(kParked);
    if (k > 1) previous_->setPosition(factors_.at(def_.previousPoint.x, def_.previousPoint.y));
    else previous_->setPosition(kParked);
}

void PagerButtons::park() {
    next_->setPosition(kParked);
    previous_->setPosition(kParked);
}

}  // namespace game
