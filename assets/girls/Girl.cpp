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
    // Shoulders, then her sides between the arms.
    return blob({{n.x - g.neckHalfWidth, n.y + 8}, {n.x - 80, n.y - 2}, {n.x - s + 22, n.y - 24}, {n.x - s + 36, n.y - 84},
        {n.x - s + 24, n.y - 150}, {n.x - s + 16, g.bottom + 30}, {n.x - s + 14, g.bottom}, {n.x + s - 14, g.bottom},
        {n.x + s - 16, g.bottom + 30}, {n.x + s - 24, n.y - 150}, {n.x + s - 36, n.y - 84}, {n.x + s - 22, n.y - 24}, {n.x + 80, n.y - 2},
        {n.x + g.neckHalfWidth, n.y + 8}});
}

// Joins the top half of an ellipse to a hand-shaped jaw as one closed outline. Callers wrap it in
// a lambda to use it as a Shape for painting, or for cutting the face out of something behind it.
void faceShape(cairo_t* cr, const FaceGeometry& g)
{
    const Pt c = g.headCentre;
    const double rx = g.headRx, ry = g.headRy;
    // The jaw is scaled by the distance from head centre to chin, not by headRy, so moving the
    // chin lengthens the lower face and leaves the skull alone.
    const double drop = c.y - g.chin.y;
    std::vector<Pt> pts;
    // Thirteen points run from her ear on the right over the crown to the left; the jaw table then
    // continues from left to right, so the order must stay as it is or the outline crosses itself.
    for (int a = 0; a <= 180; a += 15) pts.push_back(onEllipse(c, rx, ry, a));
    struct Frac { double fx, fy; };
    constexpr Frac lower[] = {{-0.99, 0.24}, {-0.9, 0.52}, {-0.68, 0.78}, {-0.34, 0.95}, {0, 1},
        {0.34, 0.95}, {0.68, 0.78}, {0.9, 0.52}, {0.99, 0.24}};
    for (const Frac& f : lower) {
        // An off-centre chin pulls the jaw with it, more strongly further down. With the chin 10
        // to the right, the points at 0.52 shift by 2.6 and those at 0.95 by 4.75, while the tip
        // lands exactly on g.chin.
        const double x = (f.fx == 0) ? g.chin.x : c.x + rx * f.fx + (g.chin.x - c.x) * f.fy * 0.5;
        pts.push_back({x, c.y - drop * f.fy});
    }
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
    const Pt n = g.neckBase;
    // This spans from 8 below the neck base to 32 above the chin. The extra length at both ends is
    // overlap: the torso meets it below, and the face, painted later, hides its top.
    return roundedRect({n.x, (n.y + g.chin.y + 24) / 2}, g.neckHalfWidth * 2, g.chin.y + 24 - n.y + 16, 16);
}

Shape parts::earShape(const FaceGeometry& g, int side) { return ellipse(earCentre(g, side), 17, 27); }

// Draws into a separate group and erases her silhouette from it before compositing, so things can
// be added after the girl and still appear behind her. Both arms are taken as hanging, since the
// spines use raise 0.
void parts::drawBehindGirl(cairo_t* cr, const FaceGeometry& g, const std::function<void()>& draw)
{
    cairo_push_group(cr);
    draw();
    cairo_save(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_DEST_OUT);
    const Shape face = [&g](cairo_t* k) { faceShape(k, g); };
    // The same half width and taper as in drawArm; change them together or the cut no longer
    // follows the painted arm.
    const double arm = g.shoulderHalfWidth * 0.145;
    for (const Shape& s : {torsoShape(g), neckShape(g), face, earShape(g, -1), earShape(g, 1), tube(armSpine(g, -1, 0), arm, arm * 0.8),
             tube(armSpine(g, 1, 0), arm, arm * 0.8)})
        fill(cr, s, {0, 0, 0, 1});
    // Ends DEST_OUT and balances the save made inside the group, which cairo requires before the
    // group can be popped. The paint below then uses the operator that was set before.
    cairo_restore(cr);
    cairo_pop_group_to_source(cr);
    cairo_paint(cr);
}

// Paints from back to front: the face comes last and covers the inner edges of the ears, the top
// of the neck and the upper part of the chin's shadow. Pass rightArm as false when the caller
// draws that arm itself, as the home girl does to raise it over her top.
void drawBody(cairo_t* cr, const FaceGeometry& g, Rgba skin, bool rightArm)
{
    const Paint skinPaint{.fill = skin, .highlight = false};
    paint(cr, torsoShape(g), skinPaint);
    drawArm(cr, g, skin, -1, 0);
    if (rightArm) drawArm(cr, g, skin, 1, 0);
    paint(cr, neckShape(g), skinPaint);
    // Shadow the chin casts on the neck.
    fill(cr, ellipse({g.chin.x, g.chin.y + 2}, g.neckHalfWidth * 1.1, 16), shadeOf(skin));
    for (int side : {-1, 1}) {
        const Pt e = earCentre(g, side);
        paint(cr, earShape(g, side), skinPaint);
        stroke(cr, curve({{e.x - side * 2, e.y + 14}, {e.x + side * 5, e.y + 4}, {e.x - side * 1, e.y - 10}}), shadeOf(shadeOf(skin)), 2.2);
    }
    paint(cr, [&g](cairo_t* k) { faceShape(k, g); }, {.fill = skin, .highlight = false});
    // A small button nose and a touch of natural rosiness.
    stroke(cr, curve({{g.nose.x - 7, g.nose.y - 1}, {g.nose.x, g.nose.y - 5}, {g.nose.x + 7, g.nose.y - 1}}), shadeOf(shadeOf(skin)), 2.6);
    fill(cr, ellipse({g.nose.x - 2, g.nose.y + 6}, 4, 3), withAlpha(kWhite, 0.45));
    for (Pt cheek : {Pt{g.leftEye.x - 4, g.mouth.y + 34}, Pt{g.rightEye.x + 8, g.mouth.y + 40}})
        softFill(cr, cheek, 30, 18, hex(0xff8a8a, 0.22));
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
        // This must be the same limit as in drawEyes, otherwise open-eye lashes would sit on a
        // closed arc. Here the flicks start near the outer corner, step inwards and droop
        // outwards.
        if (open < 0.5) {
            for (int i = 0; i < l.flicks; ++i) {
                const Pt base{eye.x + outer * (g.eyeRx * 0.7 - i * 6), eye.y - 4 - i * 3};
                stroke(cr, curve({base, {base.x + outer * l.length * 0.8, base.y - l.length * 0.5}}), l.colour, 3.2);
            }
            continue;
        }
        // The lash line along the top of the eye.
        stroke(cr, [=](cairo_t* k) { cairo_arc(k, eye.x, eye.y, g.eyeRx + 1, kPi * 0.1, kPi * 0.9); }, l.colour, 5);
        for (int i = 0; i < l.flicks; ++i) {
            // The angles mirror each other about the vertical: 150, 133, 116 on the left and 30,
            // 47, 64 on the right. Flicks therefore fan from the outer corner towards the top, and
            // more flicks carry on towards the inner corner.
            const double deg = outer < 0 ? 150 - i * 17 : 30 + i * 17;
            const Pt base = onEllipse(eye, g.eyeRx + 1, g.eyeRy + 1, deg);
            const double a = deg * kPi / 180;
            const Pt tip{base.x + std::cos(a) * l.length + outer * l.length * 0.2, base.y + std::sin(a) * l.length};
            stroke(cr, curve({base, {(base.x + tip.x) / 2, (base.y + tip.y) / 2 + 1}, tip}), l.colour, 3.6);
        }
        if (l.lower)
            for (int i = 0; i < 3; ++i) {
                // Mirrored in the same way below the eye: 200, 214, 228 against -20, -34, -48.
                const double deg = outer < 0 ? 200 + i * 14 : -20 - i * 14;
                const Pt base = onEllipse(eye, g.eyeRx, g.eyeRy, deg);
                const double a = deg * kPi / 180;
                stroke(cr, curve({base, {base.x + std::cos(a) * 6, base.y + std::sin(a) * 6}}), l.colour, 2.4);
            }
    }
}

// [SECTION] lips

void drawLips(cairo_t* cr, const FaceGeometry& g, const LipDef& lips, double smile)
{
    const Pt m = g.mouth;
    // This is half the mouth's width. A smile from 0 to 1 widens it from 26 to 34 and deepens the
    // curve below from 8 to 14.
    const double w = 26 + smile * 8;
    const double curveDown = 8 + smile * 6;
    if (lips.open) {
        const Shape mouth = blob({{m.x - w, m.y + 4}, {m.x, m.y + 1}, {m.x + w, m.y + 4}, {m.x + w * 0.5, m.y - curveDown - 4}, {m.x, m.y - curveDown - 7},
            {m.x - w * 0.5, m.y - curveDown - 4}});
        paint(cr, mouth, {.fill = hex(0xb0414f), .highlight = false});
        // The teeth and tongue are simple shapes larger than their visible parts; the clip trims
        // them to the mouth.
        clipped(cr, mouth, [&] {
            fill(cr, roundedRect({m.x, m.y + 2}, w * 1.4, 10, 3), kWhite);
            fill(cr, ellipse({m.x, m.y - curveDown - 4}, w * 0.45, 7), hex(0xff8fa0));
        });
        // The lips of an open mouth are this wide coloured stroke. The narrower outline goes on
        // top, leaving 1.5 of colour on each side of it.
        stroke(cr, mouth, lips.colour, 5);
        stroke(cr, mouth, kOutline, 2);
        return;
    }
    // Closed smile: a soft upper lip and a fuller lower lip, with a gloss highlight.
    const Shape upper = blob({{m.x - w, m.y + 3}, {m.x - w * 0.45, m.y + 9}, {m.x, m.y + 6}, {m.x + w * 0.45, m.y + 9}, {m.x + w, m.y + 3},
        {m.x, m.y - 1}});
    // Shares its corners and middle point with the upper lip, so the two meet along one seam. The
    // upper lip is painted second and its outline draws that seam.
    const Shape lower = blob({{m.x - w, m.y + 3}, {m.x, m.y - 1}, {m.x + w, m.y + 3}, {m.x + w * 0.55, m.y - curveDown}, {m.x, m.y - curveDown - 3},
        {m.x - w * 0.55, m.y - curveDown}});
    paint(cr, lower, {.fill = lips.colour, .outlineWidth = 2.2});
    paint(cr, upper, {.fill = shadeOf(lips.colour), .outlineWidth = 2.2, .highlight = false});
    if (lips.heart)
        fill(cr, heart({m.x + w * 0.3, m.y - curveDown * 0.5}, 10, true), withAlpha(kWhite, 0.75));
    else
        fill(cr, ellipse({m.x - w * 0.25, m.y - curveDown * 0.55}, 7, 3), withAlpha(kWhite, 0.75));
    stroke(cr, curve({{m.x - w - 3, m.y + 6}, {m.x - w, m.y + 3}}), kOutline, 2);
    stroke(cr, curve({{m.x + w, m.y + 3}, {m.x + w + 3, m.y + 6}}), kOutline, 2);
}

// [SECTION] whole girl

void drawGirl(cairo_t* cr, const FaceGeometry& g, const GirlLook& look, const Expression& e)
{
    // The order is the layering: back hair lies under the body, the top goes over the torso, and
    // the fringe covers the brows but not the eyes and lashes, which follow it. Blush is left to
    // callers, as the story buttons do.
    drawBackHair(cr, g, look.hair);
    drawBody(cr, g, look.skin);
    drawTop(cr, g, look.top);
    drawBrows(cr, g, {.colour = shadeOf(look.hair.colour), .shape = look.brows});
    drawFrontHair(cr, g, look.hair, false);
    drawEyes(cr, g, look.iris, e);
    drawLashes(cr, g, look.lashes, e);
    drawLips(cr, g, look.lips, e.smile);
}

}  // namespace art

const char* const art::stamps::kGirl = ART_SOURCE_STAMP;
