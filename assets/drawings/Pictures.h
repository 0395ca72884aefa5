// Shorthands for catalogue entries: a layer cut out of design space around its point, or a
// picture drawn in its own local frame.
#pragma once

#include "Catalog.h"

#include <string>
#include <utility>

namespace art {

// A layer of a girl or of a face effect: `draw` works in design space, the canvas is centred
// on `point`, where the game places the picture.
inline PictureDef designLayer(std::string name, Size size, Pt point, std::function<void(cairo_t*)> draw)
{
    return {.name = std::move(name), .size = size, .draw = [size, point, draw = std::move(draw)](cairo_t* cr) {
                useDesignCut(cr, point, size);
                draw(cr);
            }};
}

// A prop or button: `draw` works in local space (origin at the centre, y down); the picture is
// pre-squeezed by the inverse of the scale the game shows it with.
inline PictureDef localPicture(std::string name, Size size, std::function<void(cairo_t*)> draw, double shownScaleX = 1,
    double shownScaleY = 1)
{
    return {.name = std::move(name), .size = size, .draw = [=, draw = std::move(draw)](cairo_t* cr) {
                useLocalFrame(cr, size, shownScaleX, shownScaleY);
                draw(cr);
            }};
}

inline std::string numbered(const char* prefix, int n, const char* suffix)
{
    return prefix + std::to_string(n) + suffix;
}

}  // namespace art
