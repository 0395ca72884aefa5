/*
 * Steps a one-based page number, with the paging rules deciding what happens at the last page, on
 * opening and on closing.
 */
#include "game/dressup/PageCounter.h"

namespace game {

int PageCounter::next(int pages) {
    if (value_ < pages) ++value_;
    else if (rules_.nextWraps) value_ = 1;
    return value_;
}

int PageCounter::previous(int pages) {
    value_ = value_ == 1 ? pages : value_ - 1;
    return value_;
}

void PageCounter::opened() {
    if (rules_.resetOnOpen) value_ = 1;
}

void PageCounter::closed() {
    if (rules_.zeroOnClose) value_ = 0;
}

}  // namespace game
