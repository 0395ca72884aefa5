// Make-up on the girl's face: brows, the eye border, eye shadow and glow (blush).
// Everything here is in design space: y grows upwards.
#include "Girl.h"
#include "Catalog.h"
#include "GirlParts.h"
#include "toolkit/Stamps.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace art {

using namespace palette;
using namespace parts;

namespace {

// [SECTION] brows

// A brow's centre line as heights above the brow line at fractions along it, inner end first.
struct Knot {
    double t, dy;
};
// Knots must be listed by rising t, from 0 to 1: heightAt searches them in that order and divides
// by the gap between neighbours, so two knots with the same t would give a zero divisor.
std::vector<Knot> profileOf(BrowShape shape)
{
    switch (shape) {
    case BrowShape::Soft:
    case BrowShape::Tapered:
    case BrowShape::Dotted: return {{0, -2}, {0.55, 4}, {1, -10}};
    case BrowShape::Arched: return {{0, -2}, {0.6, 11}, {1, -12}};
    case BrowShape::Straight: return {{0, 0}, {0.5, 2}, {1, -2}};
    case BrowShape::Round: return {{0, -9}, {0.5, 8}, {1, -9}};
    case BrowShape::Angled: return {{0, -3}, {0.66, 11}, {1, -9}};
    case BrowShape::Wavy: return {{0, 0}, {0.3, 7}, {0.66, -1}, {1, 3}};
    case BrowShape::Bushy: return {{0, -1}, {0.55, 5}, {1, -7}};
    case BrowShape::Feathered: return {{0, -2}, {0.55, 6}, {1, -8}};
    }
    // Reached when the shape matches none of the cases. The list is then empty, while heightAt
    // needs at least one knot.
    return {};
}

// The centre line at fraction `t`, straight between the knots (smoothing is the curve's job).
double heightAt(const std::vector<Knot>& knots, double t)
{
    // The first knot at or past t closes the segment to interpolate in. For Arched at t = 0.3 that
    // is the knot at 0.6, so f is 0.5 and the height is -2 + 13 * 0.5 = 4.5.
    for (size_t i = 1; i < knots.size(); ++i)
        if (t <= knots[i].t) {
            const double f = (t - knots[i - 1].t) / (knots[i].t - knots[i - 1].t);
            return knots[i - 1].dy + (knots[i].dy - knots[i - 1].dy) * f;
        }
    // A t beyond the last knot takes the last height instead of running on along the slope.
    return knots.back().dy;
}

// How thick a filled brow is at fraction `t`, in multiples of its thickness.
double widthAt(BrowShape shape, double t)
{
    // Falls from 2.2 at the inner end to 0.5 at the outer tip. The bushy formula below gives 1.9
    // at the middle and 1.3 at both ends.
    if (shape == BrowShape::Tapered) return 2.2 - 1.7 * t;
    return 1.9 - 0.6 * (2 * t - 1) * (2 * t - 1);  // bushy: full in the middle
}

void drawBrow(cairo_t* cr, const FaceGeometry& g, const BrowDef& b, int side)
{
    const Pt eye = eyeOn(g, side);
    const double y = eye.y + g.browLift;
    const double inner = eye.x - side * 28, outer = eye.x + side * 34;
    // Line brows a little fuller than asked, so they read as thumbnails; filled ones are full already.
    const bool filled = b.shape == BrowShape::Bushy || b.shape == BrowShape::Tapered;
    const double thick = b.thickness * (filled ? 1.0 : 1.2);
    const std::vector<Knot> knots = profileOf(b.shape);
    auto at = [&](double t) { return Pt{inner + (outer - inner) * t, y + heightAt(knots, t)}; };
    std::vector<Pt> line;
    for (const Knot& k : knots) line.push_back({inner + (outer - inner) * k.t, y + k.dy});

    switch (b.shape) {
    case BrowShape::Tapered:
    case BrowShape::Bushy: {
        std::vector<Pt> edge;
        constexpr int kSamples = 10;
        for (int i = 0; i <= kSamples; ++i) {
            const double t = double(i) / kSamples;
            const Pt p = at(t);
            edge.push_back({p.x, p.y + thick * widthAt(b.shape, t) * 0.5});
        }
        for (int i = kSamples; i >= 0; --i) {
            const double t = double(i) / kSamples;
            const Pt p = at(t);
            edge.push_back({p.x, p.y - thick * widthAt(b.shape, t) * 0.5});
        }
        paint(cr, blob(edge), {.fill = b.colour, .outlineWidth = 1.8, .shade = false, .highlight = false});
        break;
    }
    case BrowShape::Feathered:
        // Short hairs leaning outwards, over a faint base.
        stroke(cr, curve(line), withAlpha(b.colour, 0.45), thick + 2);
        for (int i = 0; i <= 9; ++i) {
            const Pt p = at(i / 9.0);
            const Shape hair = curve({{p.x - side * 2, p.y - thick * 0.8}, {p.x + side * 4, p.y + thick * 0.9}});
            stroke(cr, hair, kOutline, 4.2);
            stroke(cr, hair, b.colour, 2.4);
        }
        break;
    case BrowShape::Dotted:
        for (int i = 0; i < 5; ++i)
            paint(cr, circle(at(0.08 + i * 0.21), thick * 0.75), {.fill = b.colour, .outlineWidth = 1.6, .shade = false, .highlight = false});
        break;
    case BrowShape::Angled: {
        // Straight sides meeting at a peak.
        const Pt a = at(0), peak = at(0.66), c = at(1);
        const Shape path = [=](cairo_t* k) {
            cairo_move_to(k, a.x, a.y);
            cairo_line_to(k, peak.x, peak.y);
            cairo_line_to(k, c.x, c.y);
        };
        cairo_save(cr);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        stroke(cr, path, shadeOf(b.colour), thick + 1.6);
        stroke(cr, path, b.colour, thick);
        cairo_restore(cr);
        break;
    }
    default:
        // A soft brow: its own colour with a fine darker edge, round at both ends.
        stroke(cr, curve(line), shadeOf(b.colour), thick + 1.6);
        stroke(cr, curve(line), b.colour, thick);
        break;
    }
}

// [SECTION] eye border

// Points along the upper lid, just outside the white of the eye, from the inner to the outer corner.
std::vector<Pt> lidLine(const FaceGeometry& g, int side, double out, double from = 14, double to = 166)
{
    const Pt eye = eyeOn(g, side);
    std::vector<Pt> pts;
    // Eight steps give nine points. The 0.1 lets the last one through when repeated adding lands
    // slightly above `to`, and is too small to admit a tenth. With the defaults the step is 19
    // degrees: 14, 33, up to 166.
    for (double a = from; a <= to + 0.1; a += (to - from) / 8) {
        const double deg = side > 0 ? 180 - a : a;  // inner corner first
        pts.push_back(onEllipse(eye, g.eyeRx + out, g.eyeRy + out, deg));
    }
    return pts;
}

}  // namespace

// One definition serves both eyes; drawBrow does the mirroring.
void drawBrows(cairo_t* cr, const FaceGeometry& g, const BrowDef& brows)
{
    for (int side : {-1, 1}) drawBrow(cr, g, brows, side);
}

void drawEyeBorder(cairo_t* cr, const FaceGeometry& g, const BorderDef& border)
{
    const bool bold = border.style == BorderStyle::Bold || border.style == BorderStyle::Wing || border.style == BorderStyle::Glitter;
    for (int side : {-1, 1}) {
        const Pt eye = eyeOn(g, side);
        if (border.style == BorderStyle::Dotted) {
            for (const Pt& p : lidLine(g, side, 6))
                paint(cr, circle(p, 4.4), {.fill = border.colour, .outlineWidth = 1.4, .shade = false, .highlight = false});
            continue;
        }
        const std::vector<Pt> lid = lidLine(g, side, bold ? 3 : 2);
        stroke(cr, curve(lid), border.colour, bold ? 9 : 6);
        if (border.style == BorderStyle::Wing) {
            const Pt corner = lid.back();
            const Pt tip{eye.x + side * (g.eyeRx + 22), eye.y + 14};
            const Pt back = onEllipse(eye, g.eyeRx + 5, g.eyeRy + 5, side > 0 ? 28 : 152);
            fill(cr, blob({{corner.x, corner.y - 3}, tip, back}), border.colour);
        }
        if (border.style == BorderStyle::Lower)
            stroke(cr, curve(lidLine(g, side, 2, 200, 330)), withAlpha(border.colour, 0.85), 4.5);
        if (border.style == BorderStyle::Glitter)
            for (size_t i = 1; i < lid.size(); i += 2) fill(cr, circle(lid[i], 2.2), withAlpha(kWhite, 0.95));
    }
}

// [SECTION] eye shadow and glow

void drawEyeShadow(cairo_t* cr, const FaceGeometry& g, const EyeShadowDef& s)
{
    // A soft lid of colour over the upper rim of the eye, from the inner to the outer corner and
    // a little wider towards the outer one, feathered at its top edge. It ends under her brow's
    // lower edge (her brows lie beneath it), and the eye itself is left clear, so the iris is
    // never covered.
    const std::vector<Knot> brow = profileOf(BrowShape::Soft);
    const double browHalf = 3.5;
    const double room = g.browLift + g.browArch - g.eyeRy - browHalf;
    const double lid = std::clamp(room, 6.0, std::min(12.0, g.eyeRy * 0.6));
    // Where her brows sit close over her eyes the lid has little height: it sweeps further out
    // at the outer corner instead, under the brow's lower end, so it still reads as colour.
    const double sweep = 3 + std::clamp(10 - room, 0.0, 6.0);
    for (int side : {-1, 1}) {
        const Pt eye = eyeOn(g, side);
        const double inner = eye.x - side * 28, outer = eye.x + side * 34;
        // The lid's room: above the middle of the eye and under the brow's lower edge.
        std::vector<Pt> room{{eye.x - side * g.eyeRx * 2, eye.y - 2}};
        for (int i = -2; i <= 12; ++i) {
            const double t = std::clamp(i / 10.0, 0.0, 1.0);
            const double x = inner + (outer - inner) * i / 10.0;
            room.push_back({x, eye.y + g.browLift + heightAt(brow, t) + g.browArch * std::sin(t * kPi) - browHalf - 1});
        }
        room.push_back({eye.x + side * g.eyeRx * 2, eye.y - 2});
        const Shape underBrow = polygon(room);
        // The lid: over the top of the eye, widest towards the outer corner, and tapering into
        // both corners round the eye's rim.
        const Pt centre = eye;
        auto lidAt = [&](double grow) {
            std::vector<Pt> pts;
            for (double a = 8; a <= 172; a += 12) {
                const double outerness = side > 0 ? 1 - a / 180 : a / 180;  // 1 at the outer corner
                pts.push_back(onEllipse(centre, g.eyeRx + 2 + sweep * outerness * outerness + grow, g.eyeRy + lid + grow, a));
            }
            pts.push_back({eye.x - g.eyeRx - 1 - grow * 0.5, eye.y - 3 - grow * 0.5});
            for (double a = 170; a >= 10; a -= 20) pts.push_back(onEllipse(eye, g.eyeRx - 4, g.eyeRy - 4, a));
            pts.push_back({eye.x + g.eyeRx + 1 + grow * 0.5, eye.y - 3 - grow * 0.5});
            return blob(pts);
        };
        const auto colourLid = [&] {
            // Feathered: a faint outer rim, then the lid itself.
            fill(cr, lidAt(3), withAlpha(s.colour, 0.22));
            fill(cr, lidAt(1.5), withAlpha(s.colour, 0.5));
            fill(cr, lidAt(0), withAlpha(s.colour, 0.85));
            if (s.accent.a > 0)
                clipped(cr, lidAt(0), [&] { softFill(cr, {eye.x + side * g.eyeRx * 1.05, eye.y + g.eyeRy * 0.45}, g.eyeRx * 0.75, g.eyeRy * 0.9, withAlpha(s.accent, 0.95)); });
            // Light on the lid's middle, just over the lashes.
            softFill(cr, {eye.x - side * 3, eye.y + g.eyeRy + lid * 0.45}, g.eyeRx * 0.55, std::max(2.5, lid * 0.35), withAlpha(lighter(s.colour, 0.6), 0.9));
            if (s.glitter)
                for (int i = 0; i < 4; ++i)
                    fill(cr, circle(onEllipse(centre, g.eyeRx + 3, g.eyeRy + lid * 0.6, side > 0 ? 40 + i * 30 : 140 - i * 30), std::clamp(lid * 0.2, 1.4, 2.2)),
                        withAlpha(kWhite, 0.95));
        };
        // Under the brow, and the eye stays clear.
        drawWithout(cr, [&] { clipped(cr, underBrow, colourLid); }, {ellipse(eye, g.eyeRx + 1, g.eyeRy + 1)});
    }
}

void drawBlush(cairo_t* cr, const FaceGeometry& g, const BlushDef& b)
{
    const double r = g.eyeRx * 1.05;  // a patch about the eye's size: it reads as a thumbnail too
    for (int side : {-1, 1}) {
        const Pt c = cheekOf(g, side);
        switch (b.shape) {
        case BlushShape::Round: softFill(cr, c, r, r * 0.8, withAlpha(b.colour, 0.95)); break;
        case BlushShape::Heart: paint(cr, heart(c, r * 1.45, true), {.fill = withAlpha(b.colour, 0.85), .outlineWidth = 1.4, .outline = shadeOf(b.colour), .shade = false}); break;
        case BlushShape::Star: paint(cr, star(c, r * 0.9, r * 0.46, 5, kPi), {.fill = withAlpha(b.colour, 0.9), .outlineWidth = 1.4, .outline = shadeOf(b.colour), .shade = false}); break;
        case BlushShape::Freckles:
            // A rosy patch with a neat little arc of pink freckles: nothing like dirt.
            softFill(cr, c, r, r * 0.68, withAlpha(b.colour, 0.75));
            for (int i = 0; i < 5; ++i) fill(cr, circle(onEllipse(c, r * 0.55, r * 0.3, 200 + i * 35), std::max(2.2, r * 0.13)), withAlpha(shadeOf(b.colour), 0.95));
            break;
        case BlushShape::Swirl:
            softFill(cr, c, r, r * 0.7, withAlpha(b.colour, 0.8));
            stroke(cr, [=](cairo_t* k) { cairo_arc(k, c.x, c.y, r * 0.45, 0, kPi * 1.6); }, withAlpha(shadeOf(b.colour), 0.9), 4.5);
            break;
        case BlushShape::Stripes:
            for (int i = -1; i <= 1; ++i)
                stroke(cr, curve({{c.x - side * r * 0.2 + i * r * 0.4, c.y + r * 0.4}, {c.x + side * r * 0.3 + i * r * 0.4, c.y - r * 0.4}}), withAlpha(b.colour, 0.9), 6.5);
            break;
        }
    }
}

// [SECTION] skin troubles

Rgba grimeOn(Rgba skin)
{
    const double light = 0.3 * skin.r + 0.59 * skin.g + 0.11 * skin.b;
    return light < 0.5 ? hex(0xc9b39a) : hex(0x8a6444);
}

void drawSmudges(cairo_t* cr, std::span<const Smudge> smudges, Rgba skin)
{
    // Each a soft, uneven patch (a big blur and a smaller one off its middle), no specks: it reads
    // as grime to wash off without peppering her face with dots beside the spots.
    const Rgba grime = grimeOn(skin);
    for (const auto& [at, rx, ry] : smudges) {
        softFill(cr, at, rx, ry, withAlpha(grime, 0.5));
        softFill(cr, {at.x + rx * 0.3, at.y - ry * 0.15}, rx * 0.55, ry * 0.6, withAlpha(grime, 0.35));
    }
}

void drawStrayBrowHair(cairo_t* cr, double lean, Rgba colour, double length)
{
    const double h = length / 2;
    const Shape hair = curve({{-lean * 0.3, h}, {lean * 0.15, 0}, {lean * 0.6, -h}});
    stroke(cr, hair, hex(0xfff4e8, 0.5), 4.2);
    stroke(cr, hair, colour, 2.4);
    fill(cr, circle({-lean * 0.3, h}, 1.8), colour);
}

}  // namespace art

const char* const art::stamps::kMakeup = ART_SOURCE_STAMP;
