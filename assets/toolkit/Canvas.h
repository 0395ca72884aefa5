// Where a picture is drawn: a transparent cairo canvas, and the frames the drawings work in.
//
// Two frames are used:
//  - design space (1024 x 768, origin bottom-left, y up): the girls and everything that lines up
//    with the game's points; a layer is a box of the picture's size centred on its point;
//  - local space (origin at the picture's centre, y down): props and buttons, which are placed
//    by their centre anyway.
#pragma once

#include <cairo.h>

#include <string>

namespace art {

struct Pt {
    double x = 0, y = 0;
};

struct Size {
    int width = 0, height = 0;
};

// Maps design space onto a canvas of `size` whose centre is the design point `centre`.
// Cairo is y-down, design space y-up: the matrix flips y.
void useDesignCut(cairo_t* cr, Pt centre, Size size);

// Local space with its origin at the canvas centre, y down. `onScreenScale` is the scale the game
// shows the picture with: drawing is divided by it, so the picture looks as drawn once shown
// (a round button shown at x scale 0.8 is drawn 1.25 times as wide).
void useLocalFrame(cairo_t* cr, Size size, double onScreenScaleX = 1.0, double onScreenScaleY = 1.0);

// A transparent ARGB canvas that owns its cairo surface and context.
class Canvas {
public:
    explicit Canvas(Size size);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    cairo_t* context() { return cr_; }
    cairo_surface_t* surface() { return surface_; }
    Size size() const { return size_; }

    // Writes the canvas as PNG with alpha; returns false (and says why on stderr) on failure.
    bool savePng(const std::string& path);

private:
    Size size_;
    cairo_surface_t* surface_;
    cairo_t* cr_;
};

}  // namespace art
