#pragma once
// The parts of the output a frame must draw again, as a few rects in design points.
// Rects are kept inside the output; one that overlaps another, or lies so near it
// that drawing their common box costs no more than drawing both, is joined with it,
// and past kMaxRects all of them become their common box: every rect is a pass over
// the frame's quads.

#include "Geometry.h"

#include <vector>

namespace engine {

class DamageArea {
public:
    explicit DamageArea(Rect output) : output_(output) {}

    // Marks `area` as changed; what lies outside the output (or has no size) is ignored.
    void add(Rect area);
    bool empty() const { return rects_.empty(); }
    const std::vector<Rect>& rects() const { return rects_; }
    // The rects' area over the output's (overlaps counted twice), 0..kMaxRects.
    float share() const;

    static constexpr size_t kMaxRects = 8;
    // Joining two rects is worth it when their common box adds at most this much
    // (in square design points) to their own areas: a pass has a cost of its own.
    static constexpr float kJoinSlack = 64.0f * 64.0f;

private:
    Rect output_;
    std::vector<Rect> rects_;
};

}  // namespace engine
