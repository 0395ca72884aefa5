// The drawing toolkit: paths for the shapes the art is made of, and the one way they are painted
// (flat fill, one soft shade, one highlight, a warm outline).
//
// Paths are built in the current user space (design or local); shading, highlight and outline are
// laid in device pixels, so outlines keep their width in squeezed and flipped frames alike.
#pragma once

#include "Canvas.h"
#include "Color.h"

#include <cairo.h>

#include <functional>
#include <initializer_list>
#include <vector>

namespace art {

// Appends a closed path to the context; shapes are values so they can be filled, clipped and reused.
using Shape = std::function<void(cairo_t*)>;

// `turn` (radians, from the x axis towards the y axis) turns it about its centre, as a star's
// `turn` turns its points.
Shape ellipse(Pt centre, double rx, double ry, double turn = 0);
Shape circle(Pt centre, double r);
Shape roundedRect(Pt centre, double width, double height, double radius);
// A smooth closed curve through the points (Catmull-Rom turned into Bezier segments).
Shape blob(std::vector<Pt> points);
// An open smooth curve through the points, for strokes.
Shape curve(std::vector<Pt> points);
Shape polygon(std::vector<Pt> points);
// A round-ended tube along a spine (arms, fingers, handles), its radius going from `startRadius`
// at the first point to `endRadius` at the last.
Shape tube(std::vector<Pt> spine, double startRadius, double endRadius);
Shape heart(Pt centre, double size, bool yUp = false);
Shape star(Pt centre, double outer, double inner, int points = 5, double turn = 0);
Shape unite(std::initializer_list<Shape> parts);

struct Paint {
    Rgba fill;
    double outlineWidth = 2.5;  // device pixels; 0 = no outline
    Rgba outline = palette::kOutline;
    bool shade = true;          // a soft darker crescent at the lower right
    bool highlight = true;      // a soft white gleam at the upper left
};

// Fills `shape` the studio way: flat colour, shade, highlight, outline.
void paint(cairo_t* cr, const Shape& shape, const Paint& style);
// Paints several overlapping shapes as one (a body and its neck, a clump of curls): the outline
// is stroked first and the fills laid over it, so only the outer edge of the union keeps its
// outline, `outline` wide.
void paintUnion(cairo_t* cr, const std::vector<Shape>& parts, Rgba colour, double outline = 2.6);
// Flat fill only, no outline (soft marks: blush, shine, shadows).
void fill(cairo_t* cr, const Shape& shape, Rgba colour);
// Strokes an open or closed path in device pixels.
void stroke(cairo_t* cr, const Shape& shape, Rgba colour, double width);
// A soft-edged fill: the shape blurred by stacking shrinking copies of it.
void softFill(cairo_t* cr, Pt centre, double rx, double ry, Rgba colour);
// Runs `inside` with drawing clipped to `shape`.
void clipped(cairo_t* cr, const Shape& shape, const std::function<void()>& inside);
// Runs `draw` in a group of its own and erases `cuts` from what it drew before laying it down,
// so what lies under the cuts stays as it was.
void drawWithout(cairo_t* cr, const std::function<void()>& draw, const std::vector<Shape>& cuts);

// A vertical linear gradient fill of a shape, top colour first (in the frame's own "top").
void gradientFill(cairo_t* cr, const Shape& shape, Pt from, Pt to, Rgba a, Rgba b);

// Text with cairo's simple text API, centred on `centre` in local (y-down) space.
void label(cairo_t* cr, const char* text, Pt centre, double size, Rgba colour, bool bold = true);

}  // namespace art
