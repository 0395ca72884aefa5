/*
 * Plain geometry without state: fit() gives an area in whole pixels, and the other two functions
 * use such an area to scale or test a point.
 */
#include "Letterbox.h"

#include <algorithm>

namespace host {

Area Letterbox::fit(int w, int h, bool stretch) {
    if (stretch || w <= 0 || h <= 0) return {0, 0, std::max(w, 0), std::max(h, 0)};
    // Width and height of the 4:3 rect, whichever side limits it.
    if (w * 3 > h * 4) {
        // An output of 1920 x 1080 comes here, as 5760 exceeds 4320: the width becomes 1440 and
        // each side bar 240.
        const int fitW = h * 4 / 3;
        return {(w - fitW) / 2, 0, fitW, h};
    }
    const int fitH = w * 3 / 4;
    return {0, (h - fitH) / 2, w, fitH};
}

engine::Vec2 Letterbox::toSurface(Area area, int surfaceW, int surfaceH, engine::Vec2 p) {
    const float w = static_cast<float>(std::max(1, area.w)), h = static_cast<float>(std::max(1, area.h));
    const float x = std::clamp(p.x - static_cast<float>(area.x), 0.0f, w);
    const float y = std::clamp(p.y - static_cast<float>(area.y), 0.0f, h);
    return {x * static_cast<float>(surfaceW) / w, y * static_cast<float>(surfaceH) / h};
}

bool Letterbox::contains(Area area, engine::Vec2 p) {
    // The right and bottom edges are outside, so x 1680 misses an area that starts at 240 and is
    // 1440 wide.
    return p.x >= static_cast<float>(area.x) && p.x < static_cast<float>(area.x + area.w) &&
           p.y >= static_cast<float>(area.y) && p.y < static_cast<float>(area.y + area.h);
}

}  // namespace host
