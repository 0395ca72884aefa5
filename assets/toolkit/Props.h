// Props a child recognises at a glance: jars, brush, spray bottle, towel, tweezers, dot cutter,
// cucumber slices, the hint arrow. All draw in local space (y down) around the point they are given.
#pragma once

#include "Canvas.h"
#include "Color.h"

#include <cairo.h>

namespace art {

struct JarDef {
    Pt centre;
    double width = 70;
    double height = 70;
    Rgba cream;  // the cream inside, shown on the label and as a dollop on the open lid
    Rgba lid;
};
// A round jar with a screw lid, a cream-coloured label with a dollop of the cream on top.
void drawJar(cairo_t* cr, const JarDef& jar);

// A flat brush with a wooden handle. The painting edge of the bristles is at `tip`; the handle
// extends to the left of it over `length`. The bristles are dipped in `cream` when given.
void drawBrush(cairo_t* cr, Pt tip, double length, double width, const Rgba* cream = nullptr);

// A spray bottle with a trigger head and a nozzle pointing left, filled with `liquid`.
void drawSprayBottle(cairo_t* cr, Pt centre, double height, Rgba liquid);

// A folded towel: three soft layers with a striped hem.
void drawTowel(cairo_t* cr, Pt centre, double width, double height, Rgba colour);

// Tweezers lying vertically, tips up at `tip`, `length` long; open or pinched shut.
void drawTweezers(cairo_t* cr, Pt tip, double length, bool open);

// A dot cutter: a pen-like handle with a small ring at its lower end, the ring centred on `ring`.
void drawDotCutter(cairo_t* cr, Pt ring, double length);

// A round cucumber slice.
void drawCucumberSlice(cairo_t* cr, Pt centre, double radius);

// A bowl of cucumber slices.
void drawChipsBowl(cairo_t* cr, Pt centre, double width, double height);

// The big friendly hint arrow, pointing right.
void drawArrow(cairo_t* cr, Pt centre, double length, double thickness);

}  // namespace art
