#pragma once
// The page counter of a pager category. The stage families step it differently:
// at the last page "next" stays (BabySitter) or wraps to 1 (LastMinute, FunMakeup);
// FunMakeup shares one counter between its categories, sets it to 1 on opening
// and to 0 on closing. "Previous" always wraps from page 1 to the last page.

#include "game/dressup/DressupSheet.h"

namespace game {

class PageCounter {
public:
    explicit PageCounter(PagingRules rules) : rules_(rules) {}

    // The page shown now (1 at set-up).
    int value() const { return value_; }
    // Steps forward over `pages` pages and returns the new page.
    int next(int pages);
    // Steps back, from page 1 to the last one, and returns the new page.
    int previous(int pages);
    // A category using this counter was opened or closed.
    void opened();
    void closed();

private:
    PagingRules rules_;
    int value_ = 1;
};

}  // namespace game
