// Items that lie under the girl's eyes layer (eye shadow, and an eye border where the eyes layer
// is drawn over it) are drawn with the eyes they go round. Worn, the eyes layer covers those eyes
// (the eyes drawn here are hers, a little smaller, so that even their outline lies under the
// worn eyes' outline), so she looks as before; as a thumbnail the colour shows round a pair of
// eyes, so a shadow reads as a coloured lid and not as a lone arc, like a brow.
#pragma once

#include "girls/Girl.h"

#include <functional>

namespace art {

inline void drawRoundTheEyes(cairo_t* cr, const FaceGeometry& g, Rgba iris, const std::function<void()>& item)
{
    constexpr double kInset = 1.5;  // points: the worn eyes' outline is 2.2 wide
    FaceGeometry under = g;
    under.eyeRx -= kInset;
    under.eyeRy -= kInset;
    drawEyes(cr, under, iris);
    item();
}

}  // namespace art
