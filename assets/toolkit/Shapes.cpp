/*
 * Turns points and sizes into outlines and lays them on a cairo context. A builder such as ellipse
 * or blob draws nothing: it captures its values and returns a function that appends the outline
 * later, in whatever user space is current when a painter calls it. Builders start a sub-path and
 * leave clearing the path to the painters, so several outlines can share one path. The painters
 * fill and clip in user space, but paint and stroke first convert the outline through devicePath,
 * which keeps line widths, shade and gleam in device pixels under any scale or flip.
 */
#include "Shapes.h"
#include "Catalog.h"
#include "toolkit/Stamps.h"

#include <algorithm>
#include <cmath>

namespace art {

namespace {

constexpr double kPi = 3.14159265358979323846;

// Builds the shape in user space and hands back its path in device pixels.
cairo_path_t* devicePath(cairo_t* cr, const Shape& shape)
{
    cairo_new_path(cr);
    shape(cr);
    cairo_save(cr);
    // cairo_copy_path reports points in the current user space, so under the identity matrix they
    // come out as device pixels. Save and restore bring back the matrix but not the path, hence
    // the explicit clearing afterwards. The caller owns the result and must release it with
    // cairo_path_destroy.
    cairo_identity_matrix(cr);
    cairo_path_t* path = cairo_copy_path(cr);
    cairo_restore(cr);
    cairo_new_path(cr);
    return path;
}

void setColour(cairo_t* cr, Rgba c) { cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a); }

}  // namespace

Shape ellipse(Pt c, double rx, double ry, double turn)
{
    return [=](cairo_t* cr) {
        cairo_save(cr);
        cairo_translate(cr, c.x, c.y);
        if (turn != 0) cairo_rotate(cr, turn);
        // Scaling a unit circle gives the ellipse, so both radii must be non-zero: a zero scale
        // puts the cairo context into an error state. Restoring the matrix afterwards leaves the
        // path points where they are.
        cairo_scale(cr, rx, ry);
        cairo_new_sub_path(cr);
        cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
        cairo_close_path(cr);
        cairo_restore(cr);
    };
}

Shape circle(Pt c, double r) { return ellipse(c, r, r); }

Shape roundedRect(Pt c, double w, double h, double r)
{
    return [=](cairo_t* cr) {
        // The radius is capped at half the shorter side: a 20 by 10 box asked for radius 8 gets 5,
        // which makes its short ends half circles. cairo_arc joins each arc to the one before with
        // a straight line, and these are the sides.
        const double rr = std::min({r, w * 0.5, h * 0.5});
        const double x = c.x - w * 0.5, y = c.y - h * 0.5;
        cairo_new_sub_path(cr);
        cairo_arc(cr, x + w - rr, y + rr, rr, -kPi / 2, 0);
        cairo_arc(cr, x + w - rr, y + h - rr, rr, 0, kPi / 2);
        cairo_arc(cr, x + rr, y + h - rr, rr, kPi / 2, kPi);
        cairo_arc(cr, x + rr, y + rr, rr, kPi, 3 * kPi / 2);
        cairo_close_path(cr);
    };
}

namespace {
void catmullRom(cairo_t* cr, const std::vector<Pt>& p, bool closed)
{
    const int n = static_cast<int>(p.size());
    if (n < 2) return;
    auto at = [&](int i) {
        // The double modulo keeps negative indices in range: with 5 points, index -1 becomes 4. An
        // open curve repeats its end points instead, so it starts and stops exactly on them.
        if (closed) return p[((i % n) + n) % n];
        return p[std::clamp(i, 0, n - 1)];
    };
    cairo_new_sub_path(cr);
    cairo_move_to(cr, p[0].x, p[0].y);
    const int segments = closed ? n : n - 1;
    for (int i = 0; i < segments; ++i) {
        const Pt p0 = at(i - 1), p1 = at(i), p2 = at(i + 1), p3 = at(i + 2);
        // A Catmull-Rom tangent is half the chord between the neighbours and a Bezier handle is a
        // third of the tangent, hence the sixth. With p0 (0,0), p1 (6,0) and p2 (12,6) the first
        // handle is (8,1).
        cairo_curve_to(cr, p1.x + (p2.x - p0.x) / 6, p1.y + (p2.y - p0.y) / 6, p2.x - (p3.x - p1.x) / 6,
            p2.y - (p3.y - p1.y) / 6, p2.x, p2.y);
    }
    if (closed) cairo_close_path(cr);
}
}  // namespace

Shape blob(std::vector<Pt> points)
{
    return [points = std::move(points)](cairo_t* cr) { catmullRom(cr, points, true); };
}

Shape curve(std::vector<Pt> points)
{
    return [points = std::move(points)](cairo_t* cr) { catmullRom(cr, points, false); };
}

Shape polygon(std::vector<Pt> points)
{
    return [points = std::move(points)](cairo_t* cr) {
        // Without a current point the first cairo_line_to acts as a move, so no line runs in from
        // an earlier outline.
        cairo_new_sub_path(cr);
        for (const Pt& p : points) cairo_line_to(cr, p.x, p.y);
        cairo_close_path(cr);
    };
}

Shape tube(std::vector<Pt> spine, double r0, double r1)
{
    const size_t n = spine.size();
    // A lone point becomes a circle of the start radius, and an empty spine a circle at Pt{};
    // neither has a direction to build sides from.
    if (n < 2) return circle(n ? spine[0] : Pt{}, r0);
    auto tangent = [&](size_t i) {
        const Pt a = spine[i == 0 ? 0 : i - 1], b = spine[std::min(i + 1, n - 1)];
        // The floor avoids dividing by zero when neighbouring points coincide; the tangent is then
        // zero and both sides fall on the spine there.
        const double len = std::max(1e-9, std::hypot(b.x - a.x, b.y - a.y));
        return Pt{(b.x - a.x) / len, (b.y - a.y) / len};
    };
    std::vector<Pt> left, right;
    for (size_t i = 0; i < n; ++i) {
        // The radius changes by point index, not by distance: three points from 10 to 4 get 10, 7
        // and 4 however they are spaced.
        const double r = r0 + (r1 - r0) * double(i) / double(n - 1);
        const Pt t = tangent(i);
        left.push_back({spine[i].x - t.y * r, spine[i].y + t.x * r});
        right.push_back({spine[i].x + t.y * r, spine[i].y - t.x * r});
    }
    // Round caps: a point beyond each end between its two sides.
    const Pt te = tangent(n - 1), ts = tangent(0);
    // The order makes one loop for blob: up the left side, round the end, back down the right side
    // in reverse, round the start. Any other order would make the outline cross itself.
    std::vector<Pt> outline = left;
    outline.push_back({spine[n - 1].x + te.x * r1 * 0.95, spine[n - 1].y + te.y * r1 * 0.95});
    outline.insert(outline.end(), right.rbegin(), right.rend());
    outline.push_back({spine[0].x - ts.x * r0 * 0.95, spine[0].y - ts.y * r0 * 0.95});
    return blob(outline);
}

Shape heart(Pt c, double s, bool yUp)
{
    return [=](cairo_t* cr) {
        const double k = yUp ? -1 : 1;  // y-down drawing, mirrored for design space
        cairo_new_sub_path(cr);
        // With size 20 and y down, the tip lies 9 below the centre and the notch 6 above it.
        cairo_move_to(cr, c.x, c.y + k * s * 0.45);
        cairo_curve_to(cr, c.x - s * 0.9, c.y - k * s * 0.05, c.x - s * 0.55, c.y - k * s * 0.75, c.x,
            c.y - k * s * 0.3);
        cairo_curve_to(cr, c.x + s * 0.55, c.y - k * s * 0.75, c.x + s * 0.9, c.y - k * s * 0.05, c.x,
            c.y + k * s * 0.45);
        cairo_close_path(cr);
    };
}

Shape star(Pt c, double outer, double inner, int points, double turn)
{
    std::vector<Pt> pts;
    for (int i = 0; i < points * 2; ++i) {
        const double r = (i % 2 == 0) ? outer : inner;
        // Outer and inner corners alternate by half a point's angle, 36 degrees for five points,
        // starting at -90 degrees, which is up when y points down.
        const double a = -kPi / 2 + turn + i * kPi / points;
        pts.push_back({c.x + r * std::cos(a), c.y + r * std::sin(a)});
    }
    // Rounded points: a blob through the corners would be too soft, a polygon too sharp.
    return [pts](cairo_t* cr) {
        const int n = static_cast<int>(pts.size());
        cairo_new_sub_path(cr);
        for (int i = 0; i < n; ++i) {
            const Pt a = pts[i], b = pts[(i + 1) % n];
            const Pt mid{(a.x + b.x) / 2, (a.y + b.y) / 2};
            if (i == 0) cairo_move_to(cr, mid.x, mid.y);
            const Pt next = pts[(i + 2) % n];
            const Pt mid2{(b.x + next.x) / 2, (b.y + next.y) / 2};
            // Both handles sit on the corner, so the curve runs from edge middle to edge middle
            // and turns just short of it. The drawn tips therefore stay a little inside `outer`.
            cairo_curve_to(cr, b.x, b.y, b.x, b.y, mid2.x, mid2.y);
        }
        cairo_close_path(cr);
    };
}

Shape unite(std::initializer_list<Shape> parts)
{
    // The copy is needed because the initializer list's storage ends with the call's expression,
    // while the returned shape lives on.
    std::vector<Shape> all(parts);
    return [all](cairo_t* cr) {
        for (const Shape& s : all) s(cr);
    };
}

void paintUnion(cairo_t* cr, const std::vector<Shape>& parts, Rgba colour, double outline)
{
    // Half of a stroke falls inside the shape and is covered by the fills, so the width is
    // doubled: 2.6 strokes 5.2 and leaves 2.6 showing. All strokes must come before the first
    // fill, or inner edges would show; a translucent colour would let them through too.
    for (const Shape& s : parts) stroke(cr, s, palette::kOutline, outline * 2);
    for (const Shape& s : parts) fill(cr, s, colour);
}

void fill(cairo_t* cr, const Shape& shape, Rgba colour)
{
    cairo_save(cr);
    cairo_new_path(cr);
    shape(cr);
    setColour(cr, colour);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    cairo_fill(cr);
    cairo_restore(cr);
}

void stroke(cairo_t* cr, const Shape& shape, Rgba colour, double width)
{
    cairo_save(cr);
    cairo_path_t* path = devicePath(cr, shape);
    // The identity matrix must be set before appending, since the path already holds device
    // pixels, and it makes the width count in pixels as well.
    cairo_identity_matrix(cr);
    cairo_append_path(cr, path);
    setColour(cr, colour);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
    cairo_path_destroy(path);
    cairo_restore(cr);
}

void clipped(cairo_t* cr, const Shape& shape, const std::function<void()>& inside)
{
    cairo_save(cr);
    cairo_new_path(cr);
    shape(cr);
    // The clip narrows any clip already in force, and the restore after `inside` lifts it again.
    cairo_clip(cr);
    inside();
    cairo_restore(cr);
}

void drawWithout(cairo_t* cr, const std::function<void()>& draw, const std::vector<Shape>& cuts)
{
    cairo_push_group(cr);
    draw();
    cairo_save(cr);
    // DEST_OUT removes what is already in the group in proportion to the source's alpha, so only
    // the opacity of the black counts. It works because fill leaves the operator alone and
    // inherits this one. The group keeps the erasing away from the picture beneath.
    cairo_set_operator(cr, CAIRO_OPERATOR_DEST_OUT);
    for (const Shape& cut : cuts) fill(cr, cut, {0, 0, 0, 1});
    cairo_restore(cr);
    cairo_pop_group_to_source(cr);
    cairo_paint(cr);
}

void paint(cairo_t* cr, const Shape& shape, const Paint& style)
{
    cairo_save(cr);
    cairo_path_t* path = devicePath(cr, shape);
    cairo_identity_matrix(cr);

    // cairo_fill and cairo_stroke use up the current path, so the saved copy is appended afresh
    // for each pass.
    cairo_append_path(cr, path);
    double x1, y1, x2, y2;
    cairo_path_extents(cr, &x1, &y1, &x2, &y2);
    const double w = x2 - x1, h = y2 - y1;
    setColour(cr, style.fill);
    cairo_fill(cr);

    if (style.shade || style.highlight) {
        cairo_save(cr);
        cairo_append_path(cr, path);
        cairo_clip(cr);
        if (style.shade) {
            // The crescent left when the shape is shifted up-left: light comes from the upper left.
            const double d = std::clamp(std::min(w, h) * 0.14, 1.5, 14.0);
            // Under the even-odd rule the shifted copy cuts a hole in this rectangle, and the clip
            // keeps only the part inside the shape. A 50 by 30 pixel shape shifts by 4.2; the
            // margin of 20 exceeds the largest shift, 14.
            cairo_rectangle(cr, x1 - 20, y1 - 20, w + 40, h + 40);
            cairo_translate(cr, -d, -d);
            cairo_append_path(cr, path);
            cairo_translate(cr, d, d);
            cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
            setColour(cr, shadeOf(style.fill));
            cairo_fill(cr);
            cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
        }
        if (style.highlight && w > 6 && h > 6) {
            cairo_save(cr);
            cairo_translate(cr, x1 + w * 0.32, y1 + h * 0.24);
            cairo_rotate(cr, -0.5);
            cairo_scale(cr, w * 0.16, h * 0.08);
            cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
            cairo_restore(cr);
            setColour(cr, withAlpha(palette::kHighlight, style.fill.a * 0.6));
            cairo_fill(cr);
        }
        cairo_restore(cr);
    }

    if (style.outlineWidth > 0) {
        // The outline goes last, outside the clip, so its outer half is kept and it covers the
        // edge of the shade.
        cairo_append_path(cr, path);
        setColour(cr, style.outline);
        cairo_set_line_width(cr, style.outlineWidth);
        cairo_stroke(cr);
    }
    cairo_path_destroy(path);
    cairo_restore(cr);
}

void softFill(cairo_t* cr, Pt c, double rx, double ry, Rgba colour)
{
    cairo_save(cr);
    cairo_pattern_t* glow = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
    cairo_pattern_add_color_stop_rgba(glow, 0, colour.r, colour.g, colour.b, colour.a);
    cairo_pattern_add_color_stop_rgba(glow, 0.55, colour.r, colour.g, colour.b, colour.a * 0.8);
    cairo_pattern_add_color_stop_rgba(glow, 1, colour.r, colour.g, colour.b, 0);
    cairo_translate(cr, c.x, c.y);
    cairo_scale(cr, rx, ry);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    // cairo fixes a pattern to the matrix in force when it is set as the source, so this must
    // follow the translate and scale for the unit gradient to stretch with the ellipse.
    cairo_set_source(cr, glow);
    cairo_fill(cr);
    cairo_pattern_destroy(glow);
    cairo_restore(cr);
}

void gradientFill(cairo_t* cr, const Shape& shape, Pt from, Pt to, Rgba a, Rgba b)
{
    cairo_save(cr);
    // Both points are in the current user space; beyond them cairo continues the end colours.
    cairo_pattern_t* g = cairo_pattern_create_linear(from.x, from.y, to.x, to.y);
    cairo_pattern_add_color_stop_rgba(g, 0, a.r, a.g, a.b, a.a);
    cairo_pattern_add_color_stop_rgba(g, 1, b.r, b.g, b.b, b.a);
    cairo_new_path(cr);
    shape(cr);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    cairo_restore(cr);
}

void label(cairo_t* cr, const char* text, Pt c, double size, Rgba colour, bool bold)
{
    cairo_save(cr);
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL,
        bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, size);
    cairo_text_extents_t e;
    cairo_text_extents(cr, text, &e);
    // This centres the inked box rather than the advance width. With width 40 and x_bearing 2 the
    // origin goes 22 left of the centre, so the ink spans 20 either side. The font and size must
    // be set before measuring.
    cairo_move_to(cr, c.x - e.width / 2 - e.x_bearing, c.y - e.height / 2 - e.y_bearing);
    setColour(cr, colour);
    cairo_show_text(cr, text);
    cairo_restore(cr);
}

}  // namespace art

const char* const art::stamps::kShapes = ART_SOURCE_STAMP;
