// Creams on a face: one region's frames spreading under the brush, and the whole-face layer with
// the frames of its wipe. Everything comes in as parameters (the face outline, where each region
// sits, the brush's stroke, the wipe's direction), so every story draws its creams with it.
// All in design space (y up).
#pragma once

#include "Canvas.h"
#include "Color.h"
#include "Shapes.h"

#include <cairo.h>

#include <vector>

namespace art {

// What a cream lies on: the face it stays inside, the holes it leaves clear like a face mask
// (eyes, mouth), and what lies over it (the fringe): the cream is erased there, so it tucks under.
struct CreamBed {
    Shape face;
    std::vector<Shape> holes;
    Shape cover;  // may be empty
};

// One region of the face a brush covers: its pictures are centred on `point`; the cream fills an
// ellipse of radii `rx`, `ry` around `point + offset`, and spreads along `stroke`, the path the
// brush takes over it (at least one point).
struct CreamRegion {
    Pt point;
    double rx = 40, ry = 30;
    Pt offset{};
    std::vector<Pt> stroke;
};

// One frame of a region: `progress` 0 draws nothing (the untreated picture), between 0 and 1 dabs
// of cream along the stroke, 1 the region fully covered and glossy.
void drawCreamRegion(cairo_t* cr, const CreamBed& bed, const CreamRegion& region, Rgba colour, double progress);

// Progress of frame `frame` (1-based) of a run of `frames` pictures whose last frame is the
// region fully covered.
constexpr double spreadProgress(int frame, int frames) { return frames > 0 ? double(frame) / frames : 1.0; }

// The whole face under one cream, and how it is wiped off: from `from` towards `to` (the main
// direction of the towel or spray; `from` lies at the cream's edge, the hairline for a wipe
// downwards). Swirls and gloss marks make it read as a thick, shiny cream.
struct WholeCream {
    Pt from, to;
    double reach = 260;  // half the width of the wipe line, across the direction
    std::vector<Pt> swirls;
    std::vector<Pt> glosses;
    // Dots and stray hairs on the face: the cream covers each within `coverRadius`, even where it
    // sits on the rim of an eye or mouth hole (there the cream bulges over it into the hole).
    std::vector<Pt> covered{};
    double coverRadius = 8;
};

// The whole-cream picture with `wiped` (0..1) of it taken off: 0 the full face, 1 nothing left.
// A thick, glossy mask: shaded, with a raised rim round its edge and the holes, and a highlight.
// The wipe line wobbles like a towel's zigzag, and leaves faint streaks behind it.
void drawWholeCream(cairo_t* cr, const CreamBed& bed, const WholeCream& cream, Rgba colour, double wiped);

// How far the wipe has gone in frame `frame` (1-based) of `frames`: frame 1 is the full cream,
// then it goes quickly at first and slows down, and the last frame still shows a trace (a
// run that ends on a clean face adds a transparent picture of its own).
double wipeProgress(int frame, int frames);

// A white gloss arc with a dot, the shine on a dollop of cream of radius `size`.
void creamGloss(cairo_t* cr, Pt at, double size);

}  // namespace art
