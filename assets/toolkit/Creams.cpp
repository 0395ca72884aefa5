#include "Creams.h"
#include "Catalog.h"
#include "toolkit/Stamps.h"

#include <algorithm>
#include <cmath>

namespace art {

namespace {

constexpr double kPi = 3.14159265358979323846;

// The cream's own outline: its colour, darker twice.
Rgba rimOf(Rgba colour) { return shadeOf(shadeOf(withAlpha(colour, 1))); }

// Clips to where any of `shapes` lies.
void clipTo(cairo_t* cr, const std::vector<Shape>& shapes)
{
    cairo_new_path(cr);
    for (const Shape& s : shapes) s(cr);
    cairo_clip(cr);
}

// Clips `shapes` away, one at a time, so shapes that overlap are cut out all the same.
void clipOut(cairo_t* cr, const std::vector<Shape>& shapes)
{
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    for (const Shape& s : shapes) {
        cairo_new_path(cr);
        cairo_rectangle(cr, -4000, -4000, 9000, 9000);
        s(cr);
        cairo_clip(cr);
    }
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
}

// Clips to the face minus its holes.
void clipToBed(cairo_t* cr, const CreamBed& bed)
{
    clipTo(cr, {bed.face});
    clipOut(cr, bed.holes);
}

// Creams are drawn in a group that is erased under the bed's cover before it is laid down.
void beginCream(cairo_t* cr)
{
    cairo_push_group(cr);
    cairo_save(cr);
}

void endCream(cairo_t* cr, const CreamBed& bed)
{
    // This drops the bed's clip, so the cover below erases cream wherever it reaches. DEST_OUT
    // only touches the group, not the picture underneath.
    cairo_restore(cr);
    if (bed.cover) {
        cairo_save(cr);
        cairo_set_operator(cr, CAIRO_OPERATOR_DEST_OUT);
        cairo_new_path(cr);
        bed.cover(cr);
        cairo_set_source_rgba(cr, 0, 0, 0, 1);
        cairo_fill(cr);
        cairo_restore(cr);
    }
    cairo_pop_group_to_source(cr);
    cairo_paint(cr);
}

Pt along(const std::vector<Pt>& path, double t)
{
    const int n = static_cast<int>(path.size());
    if (n == 1) return path[0];
    const double at = std::clamp(t, 0.0, 1.0) * (n - 1);
    // The cap keeps path[a + 1] valid at t = 1: with three points, at = 2, a = 1 and f = 1 give
    // the last point. The path must not be empty.
    const int a = std::min(int(at), n - 2);
    const double f = at - a;
    return {path[a].x + (path[a + 1].x - path[a].x) * f, path[a].y + (path[a + 1].y - path[a].y) * f};
}

}  // namespace

void creamGloss(cairo_t* cr, Pt at, double size)
{
    stroke(cr, [=](cairo_t* k) { cairo_arc(k, at.x, at.y, size, kPi * 0.55, kPi * 0.9); }, hex(0xffffff, 0.8), std::max(2.0, size * 0.22));
    fill(cr, circle({at.x + size * 0.2, at.y + size * 0.75}, std::max(1.5, size * 0.1)), hex(0xffffff, 0.9));
}

void drawCreamRegion(cairo_t* cr, const CreamBed& bed, const CreamRegion& region, Rgba colour, double progress)
{
    if (progress <= 0 || region.stroke.empty()) return;
    const Pt point = region.point;
    const Rgba cream = withAlpha(colour, 0.93);
    const Shape area = ellipse({point.x + region.offset.x, point.y + region.offset.y}, region.rx, region.ry);
    const double size = std::min(region.rx, region.ry);
    beginCream(cr);
    clipToBed(cr, bed);
    if (progress >= 1) {
        paint(cr, area, {.fill = cream, .outlineWidth = 2.2, .outline = rimOf(colour)});
        creamGloss(cr, {point.x - region.rx * 0.35, point.y + region.ry * 0.1}, size * 0.5);
    } else {
        // Dabs along the stroke, pulled onto the region so the cream lands on it, clipped to it.
        constexpr int kSteps = 24;
        const double radius = size * (0.55 + 0.35 * progress);
        std::vector<Shape> dabs;
        for (int i = 0; i <= kSteps * progress; ++i) {
            Pt p = along(region.stroke, double(i) / kSteps);
            p = {p.x + (point.x - p.x) * 0.35, p.y + (point.y - p.y) * 0.35};
            dabs.push_back(circle(p, radius * (0.8 + 0.2 * std::sin(i * 1.7))));
        }
        area(cr);
        cairo_clip(cr);
        // A layer growing from the region's middle, so the cream shows even where the stroke
        // runs along the region's edge.
        const Pt middle{point.x + region.offset.x, point.y + region.offset.y};
        const double grown = 0.25 + 0.7 * progress;
        dabs.push_back(ellipse(middle, region.rx * grown, region.ry * grown));
        for (const Shape& d : dabs) stroke(cr, d, rimOf(colour), 4.4);
        for (const Shape& d : dabs) fill(cr, d, cream);
        if (!dabs.empty()) creamGloss(cr, {point.x - region.rx * 0.3, point.y + region.ry * 0.1}, size * 0.4);
    }
    endCream(cr, bed);
}

void drawWholeCream(cairo_t* cr, const CreamBed& bed, const WholeCream& w, Rgba colour, double wiped)
{
    const double dx = w.to.x - w.from.x, dy = w.to.y - w.from.y;
    const double length = std::hypot(dx, dy);
    if (length <= 0) return;
    const Pt d{dx / length, dy / length};  // along the wipe
    const Pt n{-d.y, d.x};                 // across it
    auto at = [&](double acrossBy, double alongBy) {
        return Pt{w.from.x + n.x * acrossBy + d.x * alongBy, w.from.y + n.y * acrossBy + d.y * alongBy};
    };
    const double line = length * wiped;
    const Rgba rim = rimOf(colour);
    const Rgba cream = withAlpha(colour, 0.92);
    std::vector<Shape> dabs;
    for (Pt p : w.covered) dabs.push_back(circle(p, w.coverRadius));

    beginCream(cr);
    cairo_save(cr);
    clipTo(cr, {bed.face});
    // What is left: beyond the wipe line (which wobbles with the towel's zigzag) and never on the
    // near side of `from`.
    std::vector<Pt> kept{at(-w.reach, length + 400), at(w.reach, length + 400)};
    for (double s = w.reach; s >= -w.reach; s -= 25) kept.push_back(at(s, std::max(0.0, line - 9 * std::sin(s / 23.0 + wiped * 9))));
    clipped(cr, polygon(kept), [&] {
        cairo_save(cr);
        clipOut(cr, bed.holes);
        paint(cr, bed.face, {.fill = cream, .outlineWidth = 2.6, .outline = rim});
        // The raised rim: a lighter band just inside the edge, as a thick cream sets.
        stroke(cr, bed.face, withAlpha(lighter(colour, 0.45), 0.75), 7);
        for (Pt p : w.swirls)
            stroke(cr, [=](cairo_t* k) { cairo_arc(k, p.x, p.y, 14, 0, kPi * 1.5); }, withAlpha(lighter(colour, 0.4), 0.9), 3);
        for (Pt p : w.glosses) creamGloss(cr, p, 13);
        cairo_restore(cr);
        // One outline round cream and holes together: the holes' rims outside the dabs; inside
        // the holes, the dabs and their edges.
        cairo_save(cr);
        clipOut(cr, dabs);
        for (const Shape& hole : bed.holes) {
            stroke(cr, hole, withAlpha(lighter(colour, 0.45), 0.75), 6);
            stroke(cr, hole, rim, 2.4);
        }
        cairo_restore(cr);
        if (!dabs.empty() && !bed.holes.empty()) {
            cairo_save(cr);
            clipTo(cr, bed.holes);
            for (const Shape& dab : dabs) fill(cr, dab, cream);
            for (const Shape& dab : dabs) stroke(cr, dab, rim, 2.4);
            cairo_restore(cr);
        }
    });
    cairo_restore(cr);
    // Streaks the towel left behind in the wiped part.
    cairo_save(cr);
    clipToBed(cr, bed);
    if (wiped > 0)
        for (int i = 0; i < 3; ++i) {
            const double back = line - 16 - i * 22;
            if (back > 0)
                stroke(cr, curve({at(-110 + i * 20, back), at(-10, back - 6), at(110 - i * 15, back + 2)}), withAlpha(colour, 0.22 - i * 0.05), 7);
        }
    cairo_restore(cr);
    endCream(cr, bed);
}

double wipeProgress(int frame, int frames)
{
    if (frames <= 1) return 0;
    const double t = std::clamp(double(frame - 1) / (frames - 1), 0.0, 1.0);
    // The power makes early steps larger: of five frames, frame 1 gives 0, frame 3 about 0.56 and
    // frame 5 gives 0.94.
    return 0.94 * (1 - std::pow(1 - t, 1.3));
}

}  // namespace art

const char* const art::stamps::kCreams = ART_SOURCE_STAMP;
