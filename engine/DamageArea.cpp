#include "DamageArea.h"

namespace engine {

namespace {

float area(const Rect& r) { return r.width * r.height; }

Rect commonBox(const Rect& a, const Rect& b) {
    const float x0 = std::min(a.minX(), b.minX()), y0 = std::min(a.minY(), b.minY());
    const float x1 = std::max(a.maxX(), b.maxX()), y1 = std::max(a.maxY(), b.maxY());
    return {x0, y0, x1 - x0, y1 - y0};
}

// The part of `r` inside `bounds`; no size when they do not overlap.
Rect inside(const Rect& r, const Rect& bounds) {
    const float x0 = std::max(r.minX(), bounds.minX()), y0 = std::max(r.minY(), bounds.minY());
    const float x1 = std::min(r.maxX(), bounds.maxX()), y1 = std::min(r.maxY(), bounds.maxY());
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

}  // namespace

void DamageArea::add(Rect r) {
    // Written so that a NaN anywhere fails the test: such a quad is not drawn at all.
    if (!(r.width > 0.0f && r.height > 0.0f)) return;
    r = inside(r, output_);
    if (!(r.width > 0.0f && r.height > 0.0f)) return;
    for (size_t i = 0; i < rects_.size();) {
        const Rect joined = commonBox(rects_[i], r);
        if (area(joined) <= area(rects_[i]) + area(r) + kJoinSlack) {
            r = joined;
            rects_.erase(rects_.begin() + static_cast<long>(i));
            i = 0;  // the larger rect may now reach others
            continue;
        }
        ++i;
    }
    rects_.push_back(r);
    if (rects_.size() > kMaxRects) {
        Rect all = rects_.front();
        for (const Rect& each : rects_) all = commonBox(all, each);
        rects_.assign(1, all);
    }
}

float DamageArea::share() const {
    const float whole = area(output_);
    if (whole <= 0.0f) return 0.0f;
    float sum = 0.0f;
    for (const Rect& r : rects_) sum += area(r);
    return sum / whole;
}

}  // namespace engine
