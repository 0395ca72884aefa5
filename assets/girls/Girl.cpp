// The girl's face, body, eyes, lashes and lips, and the whole girl in one go.
// Sections: [face and body] [eyes and lashes] [lips] [whole girl]. Everything here is in
// design space: y grows upwards.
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

// [SECTION] face and body

Shape parts::torsoShape(const FaceGeometry& g)
{
    const Pt n = g.neckBase;
    const double s = g.shoulderHalfWidth;
    // Round shoulders sloping from the neck, then her sides between the arms.
    return blob({{n.x - g.neckHalfWidth - 6, n.y + 12}, {n.x - s * 0.6, n.y - 4}, {n.x - s + 20, n.y - 28}, {n.x - s + 32, n.y - 84},
        {n.x - s + 24, n.y - 150}, {n.x - s + 16, g.bottom + 30}, {n.x - s + 14, g.bottom}, {n.x + s - 14, g.bottom},
        {n.x + s - 16, g.bottom + 30}, {n.x + s - 24, n.y - 150}, {n.x + s - 32, n.y - 84}, {n.x + s - 20, n.y - 28}, {n.x + s * 0.6, n.y - 4},
        {n.x + g.neckHalfWidth + 6, n.y + 12}});
}

void faceShape(cairo_t* cr, const FaceGeometry& g)
{
    const Pt c = g.headCentre;
    const double rx = g.headRx, ry = g.headRy;
    const double drop = c.y - g.chin.y;
    // The round cranium over the top, then full cheeks that curve in to a short, soft chin.
    std::vector<Pt> pts;
    const bool tucked = g.skullLeftLimit > c.x - rx;
    for (double a = 0; a <= 180; a += tucked ? 2.5 : 15) pts.push_back(onEllipse(c, rx, ry, a));
    // Above the brow the left of the cranium eases in to its limit, curving along it.
    // Below the brow it widens back to the round cranium gradually, so no ledge shows there.
    const double soft = 3, browTop = std::max(g.leftEye.y, g.rightEye.y) + g.browLift - 4, blend = 30;
    for (Pt& p : pts)
        if (tucked && p.x < c.x && p.y > browTop - blend && p.x < g.skullLeftLimit + soft) {
            const double eased = softFloor(p.x, g.skullLeftLimit, soft);
            const double w = std::clamp((p.y - browTop + blend) / blend, 0.0, 1.0);
            p.x += (eased - p.x) * w * w * (3 - 2 * w);
        }
    // Below the eyes the cheeks round out past the cranium: fuller cheeks make her younger.
    const double full = 1 + 0.1 * g.cheekFullness;
    struct Frac { double fx, fy; };
    const double chin = 0.3 + 0.06 * g.cheekFullness;  // a round chin, a little wider for chubby cheeks
    const Frac lower[] = {{-1.0, 0.0}, {-full, 0.22}, {-full * 0.96, 0.45}, {-full * 0.84, 0.68}, {-0.62, 0.87}, {-chin, 0.975}, {0, 1},
        {chin, 0.975}, {0.62, 0.87}, {full * 0.84, 0.68}, {full * 0.96, 0.45}, {full, 0.22}, {1.0, 0.0}};
    pts.pop_back();  // the cranium's last point is the lower curve's first
    pts.erase(pts.begin());
    for (const Frac& f : lower) pts.push_back({c.x + rx * f.fx + (g.chin.x - c.x) * f.fy, c.y - drop * f.fy});
    blob(pts)(cr);
}

Pt earlobe(const FaceGeometry& g, int side)
{
    const Pt e = earCentre(g, side);
    // The ear is 27 high from its centre, so 22 down and 7 outwards is still inside its lower
    // edge.
    return {e.x + side * 7, e.y - 22};
}

Shape parts::neckShape(const FaceGeometry& g)
{
    // Short, a little narrower under the chin, widening into the shoulders.
    const Pt n = g.neckBase;
    const double w = g.neckHalfWidth, top = g.chin.y + 30;
    return blob({{n.x - w * 0.94, top}, {n.x - w * 0.96, (top + n.y) / 2}, {n.x - w * 1.25, n.y - 2}, {n.x - w * 1.7, n.y - 16},
        {n.x + w * 1.7, n.y - 16}, {n.x + w * 1.25, n.y - 2}, {n.x + w * 0.96, (top + n.y) / 2}, {n.x + w * 0.94, top}});
}

Shape parts::earShape(const FaceGeometry& g, int side) { return ellipse(earCentre(g, side), 16, 24); }

void parts::drawBehindGirl(cairo_t* cr, const FaceGeometry& g, const std::function<void()>& draw)
{
    const Shape face = [&g](cairo_t* k) { faceShape(k, g); };
    const double arm = g.shoulderHalfWidth * 0.13;
    drawWithout(cr, draw, {torsoShape(g), neckShape(g), face, earShape(g, -1), earShape(g, 1), tube(armSpine(g, -1, 0), arm, arm * 0.75),
                              tube(armSpine(g, 1, 0), arm, arm * 0.75)});
}

namespace {

void drawNose(cairo_t* cr, const FaceGeometry& g, Rgba skin)
{
    const Pt n = g.nose;
    const Rgba line = shadeOf(shadeOf(skin));
    switch (g.noseShape) {
    case NoseShape::Button:
        fill(cr, ellipse({n.x, n.y - 1}, 9, 7), withAlpha(shadeOf(skin), 0.8));
        fill(cr, ellipse({n.x - 2, n.y + 1}, 3, 2), withAlpha(kWhite, 0.35));
        break;
    case NoseShape::Curve:
        stroke(cr, curve({{n.x - 6, n.y - 1}, {n.x, n.y - 5}, {n.x + 6, n.y - 1}}), line, 2.6);
        fill(cr, ellipse({n.x - 1, n.y + 5}, 3.5, 2.5), withAlpha(kWhite, 0.45));
        break;
    case NoseShape::Dot:
        fill(cr, ellipse({n.x, n.y + 1}, 8, 5), withAlpha(shadeOf(skin), 0.55));
        for (int side : {-1, 1}) fill(cr, ellipse({n.x + side * 4, n.y - 2}, 2, 1.6), line);
        break;
    }
}

}  // namespace

void drawBody(cairo_t* cr, const FaceGeometry& g, Rgba skin, bool rightArm)
{
    const Paint skinPaint{.fill = skin, .highlight = false};
    // Shoulders and neck are one shape: no seam where the neck meets them.
    paintUnion(cr, {torsoShape(g), neckShape(g)}, skin);
    // Denim shorts at the bottom: what shows under a top's hem.
    clipped(cr, torsoShape(g), [&] {
        const double top = std::max(g.bottom + 10, g.hemLimit + 4) + 18;
        const Pt n = g.neckBase;
        paint(cr, roundedRect({n.x, (top + g.bottom) / 2 - 10}, g.shoulderHalfWidth * 2 + 20, top - g.bottom + 20, 6), {.fill = hex(0x6f9be0), .highlight = false});
        stroke(cr, curve({{n.x - g.shoulderHalfWidth, top - 6}, {n.x + g.shoulderHalfWidth, top - 6}}), withAlpha(hex(0xffffff), 0.6), 1.6);
    });
    drawArm(cr, g, skin, -1, 0);
    if (rightArm) drawArm(cr, g, skin, 1, 0);
    // The chin's soft shadow on the neck.
    clipped(cr, neckShape(g), [&] { softFill(cr, {g.chin.x, g.chin.y + 2}, g.neckHalfWidth * 1.2, 20, withAlpha(shadeOf(skin), 0.8)); });
    for (int side : {-1, 1}) {
        const Pt e = earCentre(g, side);
        paint(cr, earShape(g, side), skinPaint);
        stroke(cr, curve({{e.x - side * 1, e.y + 12}, {e.x + side * 5, e.y + 3}, {e.x - side * 1, e.y - 9}}), shadeOf(shadeOf(skin)), 2.2);
    }
    const Shape face = [&g](cairo_t* k) { faceShape(k, g); };
    paint(cr, face, {.fill = skin, .highlight = false});
    // A soft light on the forehead and a natural rosiness on both cheeks.
    clipped(cr, face, [&] { softFill(cr, {g.headCentre.x - g.headRx * 0.25, g.headCentre.y + g.headRy * 0.55}, g.headRx * 0.5, g.headRy * 0.25, withAlpha(kWhite, 0.12)); });
    drawNose(cr, g, skin);
    for (int side : {-1, 1}) softFill(cr, cheekOf(g, side), g.eyeRx * 1.05, g.eyeRx * 0.7, hex(0xff7a7a, 0.2));
}

// [SECTION] eyes and lashes

void drawEyes(cairo_t* cr, const FaceGeometry& g, Rgba iris, const Expression& e)
{
    int index = 0;
    for (Pt eye : {g.leftEye, g.rightEye}) {
        // Below 0.5 the eye becomes an arc instead of a thin ellipse. In the home animation 0.55
        // still gives a narrowed eye, while 0 gives the wink.
        const double open = index++ == 0 ? e.leftEyeOpen : e.rightEyeOpen;
        if (open < 0.5) {
            // A happy closed eye: a little upturned arc.
            stroke(cr, [=](cairo_t* k) { cairo_arc(k, eye.x, eye.y - 10, g.eyeRx * 0.9, kPi * 0.15, kPi * 0.85); }, kOutline, 5);
            continue;
        }
        // Openness scales the height alone. The iris keeps its size from eyeRx, so a narrowed eye
        // crops it through the clip instead of squashing it.
        const double ry = g.eyeRy * open;
        const Shape white = ellipse(eye, g.eyeRx, ry);
        paint(cr, white, {.fill = kWhite, .shade = false, .highlight = false});
        clipped(cr, white, [&] {
            const Pt irisCentre{eye.x, eye.y - ry * 0.12};
            paint(cr, circle(irisCentre, g.eyeRx * 0.78), {.fill = iris, .outlineWidth = 2, .highlight = false});
            // The lighter disc sits 4 lower than the pupil that covers its middle, which leaves a
            // glow mostly along the bottom of the iris.
            fill(cr, circle({irisCentre.x, irisCentre.y - 4}, g.eyeRx * 0.5), lighter(iris, 0.25));
            fill(cr, circle(irisCentre, g.eyeRx * 0.4), hex(0x3a2218));
            // Catch-lights: one big, one small.
            fill(cr, circle({irisCentre.x - g.eyeRx * 0.32, irisCentre.y + g.eyeRx * 0.34}, g.eyeRx * 0.24), kCatchLight);
            // The catch-lights are not mirrored between the eyes, so the light seems to come from
            // the same side on both.
            fill(cr, circle({irisCentre.x + g.eyeRx * 0.3, irisCentre.y - g.eyeRx * 0.3}, g.eyeRx * 0.11), kCatchLight);
            // The upper lid casts a soft shadow on the eye.
            fill(cr, ellipse({eye.x, eye.y + ry * 1.05}, g.eyeRx * 1.2, ry * 0.32), withAlpha(hex(0x8a6a9a), 0.25));
        });
        // The outline is drawn again because the iris and lid shadow may have covered its inner
        // half.
        stroke(cr, white, kOutline, 2.2);
    }
}

void drawLashes(cairo_t* cr, const FaceGeometry& g, const LashDef& l, const Expression& e)
{
    int index = 0;
    for (Pt eye : {g.leftEye, g.rightEye}) {
        const int outer = index == 0 ? -1 : 1;  // the side of the outer corner
        const double open = index++ == 0 ? e.leftEyeOpen : e.rightEyeOpen;
        if (open < 0.5) {
            for (int i = 0; i < l.flicks; ++i) {
                const Pt base{eye.x + outer * (g.eyeRx * 0.7 - i * 6), eye.y - 4 - i * 3};
                stroke(cr, curve({base, {base.x + outer * l.length * 0.8, base.y - l.length * 0.5}}), l.colour, 3.2);
            }
            continue;
        }
        // The lash line along the top of the eye.
        stroke(cr, [=](cairo_t* k) { cairo_arc(k, eye.x, eye.y, g.eyeRx + 0.5, kPi * 0.1, kPi * 0.9); }, l.colour, 5.2);
        // Flicks from the outer half of the lid, leaning out and curling up, the outermost the
        // longest: the lid above the eye stays in view and the brow stays clear.
        for (int i = 0; i < l.flicks; ++i) {
            const double deg = outer < 0 ? 160 - i * 16 : 20 + i * 16;
            const Pt base = onEllipse(eye, g.eyeRx + 1, g.eyeRy + 1, deg);
            const double a = (deg - outer * 22) * kPi / 180;
            const double length = l.length * (1.2 - 0.16 * i);
            Pt tip{base.x + std::cos(a) * length, base.y + std::sin(a) * length + length * 0.2};
            // The outermost stay within a few points of the eye's corner (inside the lash pictures).
            const double reach = g.eyeRx + 6, over = outer * (tip.x - eye.x) - reach;
            if (over > 0) tip = {tip.x - outer * over, tip.y + over * 0.5};
            const Pt bend{(base.x + tip.x) / 2 - outer * length * 0.08, (base.y + tip.y) / 2 - length * 0.1};
            stroke(cr, curve({base, bend, tip}), l.colour, 4.2);
        }
        if (l.lower)
            for (int i = 0; i < 3; ++i) {
                const double deg = outer < 0 ? 200 + i * 14 : -20 - i * 14;
                const Pt base = onEllipse(eye, g.eyeRx, g.eyeRy, deg);
                const double a = deg * kPi / 180;
                stroke(cr, curve({base, {base.x + std::cos(a) * 7, base.y + std::sin(a) * 7}}), l.colour, 3.2);
            }
    }
}

// [SECTION] lips

void drawLips(cairo_t* cr, const FaceGeometry& g, const LipDef& lips, double smile)
{
    const Pt m = g.mouth;
    const double w = (24 + smile * 8) * g.smileWidth;
    const double depth = (14 + smile * 6) * std::min(1.0, g.smileWidth);
    if (lips.open) {
        // A happy open smile: corners up, the top lip nearly straight, a round lower curve with
        // the teeth showing at the top and the tongue at the bottom.
        const Shape mouth = blob({{m.x - w, m.y + 6}, {m.x - w * 0.5, m.y + 3}, {m.x, m.y + 2}, {m.x + w * 0.5, m.y + 3}, {m.x + w, m.y + 6},
            {m.x + w * 0.62, m.y - depth * 0.62}, {m.x, m.y - depth}, {m.x - w * 0.62, m.y - depth * 0.62}});
        paint(cr, mouth, {.fill = hex(0x9a3040), .outlineWidth = 0, .shade = false, .highlight = false});
        clipped(cr, mouth, [&] {
            fill(cr, roundedRect({m.x, m.y + 3}, w * 1.5, 9, 4), kWhite);
            fill(cr, ellipse({m.x + w * 0.1, m.y - depth - 2}, w * 0.5, depth * 0.5), hex(0xff7a8e));
        });
        stroke(cr, mouth, lips.colour, 4.5);
        stroke(cr, mouth, kOutline, 1.8);
        fill(cr, ellipse({m.x - w * 0.35, m.y - depth * 0.7}, 4, 2), withAlpha(kWhite, 0.7));
        return;
    }
    // Closed smile: a soft upper lip and a fuller lower lip curving up at the corners, with a gloss.
    const double d = depth * 0.55;
    const Shape upper = blob({{m.x - w, m.y + 5}, {m.x - w * 0.45, m.y + 9}, {m.x, m.y + 6}, {m.x + w * 0.45, m.y + 9}, {m.x + w, m.y + 5},
        {m.x, m.y - 1}});
    const Shape lower = blob({{m.x - w, m.y + 5}, {m.x, m.y - 1}, {m.x + w, m.y + 5}, {m.x + w * 0.55, m.y - d}, {m.x, m.y - d - 3},
        {m.x - w * 0.55, m.y - d}});
    paint(cr, lower, {.fill = lips.colour, .outlineWidth = 2.2});
    paint(cr, upper, {.fill = shadeOf(lips.colour), .outlineWidth = 2.2, .highlight = false});
    if (lips.heart)
        fill(cr, heart({m.x + w * 0.3, m.y - d * 0.5}, 10, true), withAlpha(kWhite, 0.75));
    else
        fill(cr, ellipse({m.x - w * 0.25, m.y - d * 0.55}, 7, 3), withAlpha(kWhite, 0.75));
    // Dimples at the corners lift the smile.
    stroke(cr, curve({{m.x - w - 4, m.y + 9}, {m.x - w - 1, m.y + 5}, {m.x - w + 1, m.y + 3}}), kOutline, 2);
    stroke(cr, curve({{m.x + w - 1, m.y + 3}, {m.x + w + 1, m.y + 5}, {m.x + w + 4, m.y + 9}}), kOutline, 2);
}

// [SECTION] whole girl

void drawGirl(cairo_t* cr, const FaceGeometry& g, const GirlLook& look, const Expression& e)
{
    drawBackHair(cr, g, look.hair);
    drawBody(cr, g, look.skin);
    drawTop(cr, g, look.top);
    drawBrows(cr, g, {.colour = look.browColour.value_or(shadeOf(look.hair.colour)), .shape = look.brows});
    drawFrontHair(cr, g, look.hair, false);
    drawEyes(cr, g, look.iris, e);
    drawLashes(cr, g, look.lashes, e);
    drawLips(cr, g, look.lips, e.smile);
}

}  // namespace art

const char* const art::stamps::kGirl = ART_SOURCE_STAMP;
