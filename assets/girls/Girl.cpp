// The girl's face, body, hair, eyes, lashes and lips, and the whole girl in one go.
// Sections: [face and body] [hair] [eyes and lashes] [lips] [whole girl]. Everything here is in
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
    return blob({{n.x - g.neckHalfWidth, n.y + 8}, {n.x - 80, n.y - 2}, {n.x - s + 22, n.y - 26}, {n.x - s, n.y - 80},
        {n.x - s - 4, g.bottom + 30}, {n.x - s - 6, g.bottom}, {n.x + s + 6, g.bottom}, {n.x + s + 4, g.bottom + 30},
        {n.x + s, n.y - 80}, {n.x + s - 22, n.y - 26}, {n.x + 80, n.y - 2}, {n.x + g.neckHalfWidth, n.y + 8}});
}

void faceShape(cairo_t* cr, const FaceGeometry& g)
{
    const Pt c = g.headCentre;
    const double rx = g.headRx, ry = g.headRy;
    const double drop = c.y - g.chin.y;
    std::vector<Pt> pts;
    for (int a = 0; a <= 180; a += 15) pts.push_back(onEllipse(c, rx, ry, a));
    struct Frac { double fx, fy; };
    constexpr Frac lower[] = {{-0.99, 0.24}, {-0.9, 0.52}, {-0.68, 0.78}, {-0.34, 0.95}, {0, 1},
        {0.34, 0.95}, {0.68, 0.78}, {0.9, 0.52}, {0.99, 0.24}};
    for (const Frac& f : lower) {
        const double x = (f.fx == 0) ? g.chin.x : c.x + rx * f.fx + (g.chin.x - c.x) * f.fy * 0.5;
        pts.push_back({x, c.y - drop * f.fy});
    }
    blob(pts)(cr);
}

Pt earlobe(const FaceGeometry& g, int side)
{
    const Pt e = earCentre(g, side);
    return {e.x + side * 7, e.y - 22};
}

void drawBody(cairo_t* cr, const FaceGeometry& g, Rgba skin)
{
    const Paint skinPaint{.fill = skin, .highlight = false};
    const Pt n = g.neckBase;
    paint(cr, torsoShape(g), skinPaint);
    paint(cr, roundedRect({n.x, (n.y + g.chin.y + 24) / 2}, g.neckHalfWidth * 2, g.chin.y + 24 - n.y + 16, 16), skinPaint);
    // Shadow the chin casts on the neck.
    fill(cr, ellipse({g.chin.x, g.chin.y + 2}, g.neckHalfWidth * 1.1, 16), shadeOf(skin));
    for (int side : {-1, 1}) {
        const Pt e = earCentre(g, side);
        paint(cr, ellipse(e, 17, 27), skinPaint);
        stroke(cr, curve({{e.x - side * 2, e.y + 14}, {e.x + side * 5, e.y + 4}, {e.x - side * 1, e.y - 10}}), shadeOf(shadeOf(skin)), 2.2);
    }
    paint(cr, [&g](cairo_t* k) { faceShape(k, g); }, {.fill = skin, .highlight = false});
    // A small button nose and a touch of natural rosiness.
    stroke(cr, curve({{g.nose.x - 7, g.nose.y - 1}, {g.nose.x, g.nose.y - 5}, {g.nose.x + 7, g.nose.y - 1}}), shadeOf(shadeOf(skin)), 2.6);
    fill(cr, ellipse({g.nose.x - 2, g.nose.y + 6}, 4, 3), withAlpha(kWhite, 0.45));
    for (Pt cheek : {Pt{g.leftEye.x - 4, g.mouth.y + 34}, Pt{g.rightEye.x + 8, g.mouth.y + 40}})
        softFill(cr, cheek, 30, 18, hex(0xff8a8a, 0.22));
}

// [SECTION] hair

namespace {

struct HairOutline {
    double leftAngle;        // where the crown ends at the left, in degrees (>180 = a lock down the side)
    double leftLockBottom;   // lowest point of the left lock (when leftAngle > 180)
    double rightLockBottom;  // lowest point of the right lock
    double rightLockOut;     // how far the right lock flares out from the head
    double fringeY;          // fringe line above the head centre
    double fringeSweep;      // how much the fringe slopes down to the right
    int locks;               // pointed locks of the fringe
};

HairOutline outlineOf(HairStyle style)
{
    switch (style) {
    case HairStyle::LongSwept: return {205, -48, -176, 46, 90, 14, 5};
    case HairStyle::SidePonytail: return {132, 0, -10, 10, 90, 10, 4};
    case HairStyle::TopBun: return {132, 0, -72, 14, 92, 0, 5};
    case HairStyle::Wavy: return {132, 0, -170, 64, 88, 18, 4};
    case HairStyle::SideBraid: return {132, 0, -20, 12, 90, 12, 4};
    case HairStyle::Pixie: return {132, 0, -78, 18, 86, 26, 5};
    case HairStyle::CurlyPuff: return {132, 0, -60, 26, 92, 6, 6};
    case HairStyle::Bob: return {212, -120, -120, 30, 90, 0, 6};
    case HairStyle::Pigtails: return {200, -20, -20, 10, 92, 4, 5};
    }
    return {};
}

// A point on the outside of the hair over the crown: full volume on top and at the right, close to
// the head at the left, where cut-out hair pictures end.
Pt crownPoint(const FaceGeometry& g, double degrees)
{
    const double leftward = std::clamp((degrees - 120) / 60, 0.0, 1.0);
    return onEllipse(g.headCentre, g.headRx + 22 - 18 * leftward, g.headRy + 40, degrees);
}

double fringeLeft(const FaceGeometry& g, const HairOutline& o)
{
    return o.leftAngle > 180 ? g.headCentre.x - g.headRx + 26 : crownPoint(g, o.leftAngle).x + 4;
}

double fringeRight(const FaceGeometry& g) { return g.headCentre.x + g.headRx - 10; }

// Height of the fringe's root at `t` (0 = left end, 1 = right end): it sweeps down to the right.
double fringeRootY(const FaceGeometry& g, const HairOutline& o, double t)
{
    return g.headCentre.y + o.fringeY + 16 - o.fringeSweep * (t - 0.5) * 2 + 6 * std::sin(t * kPi);
}

// The locks of the fringe: curved points hanging from the root line, leaning with the sweep.
std::vector<Shape> fringeLocks(const FaceGeometry& g, const HairOutline& o)
{
    std::vector<Shape> locks;
    const double leftX = fringeLeft(g, o), rightX = fringeRight(g);
    const double width = (rightX - leftX) / o.locks;
    for (int i = 0; i < o.locks; ++i) {
        const double t0 = double(i) / o.locks, t1 = double(i + 1) / o.locks, tm = (t0 + t1) / 2;
        const Pt a{leftX + width * i + (i == 0 ? 6 : -2), fringeRootY(g, o, t0) + 4};
        const Pt b{leftX + width * (i + 1) + (i == o.locks - 1 ? -6 : 2), fringeRootY(g, o, t1) + 4};
        const double depth = 18 + 6 * ((i * 7) % 3);
        const Pt tip{leftX + width * (i + 0.5) + o.fringeSweep * 0.6, fringeRootY(g, o, tm) - depth};
        locks.push_back([=](cairo_t* cr) {
            cairo_new_sub_path(cr);
            cairo_move_to(cr, a.x, a.y);
            cairo_curve_to(cr, a.x + 2, a.y - depth * 0.5, tip.x - width * 0.2, tip.y + depth * 0.2, tip.x, tip.y);
            cairo_curve_to(cr, tip.x + width * 0.1, tip.y + depth * 0.4, b.x, b.y - depth * 0.4, b.x, b.y);
            cairo_line_to(cr, b.x, b.y + 12);
            cairo_line_to(cr, a.x, a.y + 12);
            cairo_close_path(cr);
        });
    }
    return locks;
}

Shape frontHairShape(const FaceGeometry& g, const HairOutline& o)
{
    const Pt c = g.headCentre;
    const double rx = g.headRx + 4;
    std::vector<Pt> pts;
    const double rb = c.y + o.rightLockBottom;
    // Outside of the right lock, bottom first.
    if (o.rightLockBottom < -60) {
        pts.push_back({c.x + g.headRx + o.rightLockOut, rb});
        pts.push_back({c.x + g.headRx + o.rightLockOut * 0.7, (rb + c.y) / 2});
    }
    // Over the crown, right to left.
    for (double a = -12; a <= std::min(o.leftAngle, 180.0); a += 14) pts.push_back(crownPoint(g, a));
    if (o.leftAngle > 180) {
        const double lb = c.y + o.leftLockBottom;
        pts.push_back({c.x - rx - 2, (lb + c.y) / 2});
        pts.push_back({c.x - rx + 4, lb});
        pts.push_back({c.x - rx + 26, lb + 4});
        pts.push_back({c.x - rx + 26, c.y + 30});
    } else {
        // Swept back on the left: the fringe starts at the parting and curves down over the temple.
        const Pt parting = crownPoint(g, o.leftAngle);
        pts.push_back(parting);
        pts.push_back({parting.x + 2, c.y + o.fringeY - 14});
    }
    // The fringe's root line, left temple to right temple; the pointed locks hang from it.
    const double leftX = fringeLeft(g, o), rightX = fringeRight(g);
    for (int i = 1; i < 6; ++i) {
        const double t = i / 6.0;
        pts.push_back({leftX + (rightX - leftX) * t, fringeRootY(g, o, t)});
    }
    pts.push_back({rightX, c.y + 30});
    if (o.rightLockBottom < -60) {
        pts.push_back({c.x + g.headRx + 2, (rb + c.y) / 2});
        pts.push_back({c.x + g.headRx + o.rightLockOut * 0.4, rb + 6});
    } else {
        pts.push_back({c.x + g.headRx + o.rightLockOut, c.y + o.rightLockBottom});
    }
    return blob(pts);
}

// The long part behind the shoulders, for styles that have one.
Shape backHairShape(const FaceGeometry& g, HairStyle style)
{
    const Pt c = g.headCentre;
    if (style == HairStyle::Wavy)
        return blob({{c.x + 20, c.y + 120}, {c.x + 120, c.y + 80}, {c.x + 170, c.y - 30}, {c.x + 150, c.y - 110}, {c.x + 186, c.y - 180},
            {c.x + 120, c.y - 190}, {c.x + 60, c.y - 60}, {c.x - 40, c.y + 40}});
    return blob({{c.x - 20, c.y + 126}, {c.x + 100, c.y + 110}, {c.x + 180, c.y + 30}, {c.x + 206, c.y - 90}, {c.x + 226, c.y - 196},
        {c.x + 150, c.y - 210}, {c.x + 110, c.y - 120}, {c.x + 40, c.y - 20}, {c.x - 90, c.y + 20}});
}

void hairShine(cairo_t* cr, const FaceGeometry& g, Rgba colour)
{
    const Pt c = g.headCentre;
    stroke(cr, [=](cairo_t* k) { cairo_arc(k, c.x, c.y + 6, g.headRy * 0.9, kPi * 0.3, kPi * 0.62); }, lighter(colour, 0.45), 7);
}

void strands(cairo_t* cr, const FaceGeometry& g, Rgba colour)
{
    const Pt c = g.headCentre;
    for (int i = -2; i <= 2; ++i)
        stroke(cr, curve({{c.x + i * 26, c.y + g.headRy + 4}, {c.x + i * 34 + 8, c.y + 100}}), shadeOf(colour), 2);
}

void drawStyleExtras(cairo_t* cr, const FaceGeometry& g, const HairDef& h)
{
    const Pt c = g.headCentre;
    const Paint hair{.fill = h.colour};
    const Paint bow{.fill = h.accessory};
    switch (h.style) {
    case HairStyle::SidePonytail:
        paintUnion(cr, {blob({{c.x + 120, c.y + 78}, {c.x + 168, c.y + 30}, {c.x + 180, c.y - 60}, {c.x + 196, c.y - 150}, {c.x + 150, c.y - 120},
                            {c.x + 128, c.y - 40}, {c.x + 104, c.y + 40}})},
            h.colour);
        paint(cr, heart({c.x + 106, c.y + 86}, 44, true), bow);
        paint(cr, circle({c.x + 112, c.y + 74}, 9), bow);
        break;
    case HairStyle::TopBun:
        paint(cr, circle({c.x + 84, c.y + 112}, 32), hair);
        paint(cr, roundedRect({c.x + 74, c.y + 90}, 46, 12, 6), bow);
        break;
    case HairStyle::SideBraid:
        for (int i = 0; i < 6; ++i)
            paint(cr, ellipse({c.x + 126 + i * 9, c.y + 20 - i * 32}, 22 - i, 20), hair);
        paint(cr, star({c.x + 112, c.y + 64}, 20, 9, 5, kPi), bow);
        break;
    case HairStyle::Pixie:
        paint(cr, star({c.x + 64, c.y + 104}, 18, 8, 5, kPi), bow);
        break;
    case HairStyle::CurlyPuff:
        for (int i = 0; i < 7; ++i) paint(cr, circle({c.x + 132 + (i % 2) * 28, c.y + 50 - i * 30}, 28), hair);
        paint(cr, heart({c.x + 92, c.y + 108}, 30, true), bow);
        break;
    case HairStyle::Pigtails:
        for (int side : {-1, 1}) {
            paint(cr, ellipse({c.x + side * (g.headRx + 34), c.y + 10}, 36, 48), hair);
            paint(cr, circle({c.x + side * (g.headRx + 10), c.y + 54}, 10), bow);
        }
        break;
    case HairStyle::LongSwept:
        // A heart hair clip above her left brow.
        paint(cr, heart({c.x - 56, c.y + 114}, 30, true), bow);
        paint(cr, circle({c.x - 56, c.y + 112}, 4), {.fill = kWhite, .outlineWidth = 1.5, .shade = false, .highlight = false});
        break;
    case HairStyle::Wavy:
    case HairStyle::Bob:
        break;
    }
}

}  // namespace

void frontHairOutline(cairo_t* cr, const FaceGeometry& g, HairStyle style)
{
    const HairOutline o = outlineOf(style);
    frontHairShape(g, o)(cr);
    for (const Shape& lock : fringeLocks(g, o)) lock(cr);
}

void drawBackHair(cairo_t* cr, const FaceGeometry& g, const HairDef& hair)
{
    const Shape back = backHairShape(g, hair.style);
    paint(cr, back, {.fill = shadeOf(hair.colour), .highlight = false});
    stroke(cr, curve({{g.headCentre.x + 150, g.headCentre.y}, {g.headCentre.x + 180, g.headCentre.y - 150}}), shadeOf(shadeOf(hair.colour)), 2.5);
}

void drawFrontHair(cairo_t* cr, const FaceGeometry& g, const HairDef& hair, bool withBack)
{
    if (withBack && hair.style == HairStyle::Wavy) {
        // Behind the face and body: only what lies outside the girl's outline shows.
        cairo_save(cr);
        cairo_rectangle(cr, -4000, -4000, 9000, 9000);
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
        torsoShape(g)(cr);
        faceShape(cr, g);
        cairo_clip(cr);
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
        drawBackHair(cr, g, hair);
        cairo_restore(cr);
    }
    const HairOutline o = outlineOf(hair.style);
    const Shape front = frontHairShape(g, o);
    std::vector<Shape> parts = fringeLocks(g, o);
    parts.insert(parts.begin(), front);
    paintUnion(cr, parts, hair.colour);
    clipped(cr, front, [&] {
        hairShine(cr, g, hair.colour);
        strands(cr, g, hair.colour);
    });
    if (hair.style == HairStyle::CurlyPuff) {
        // Curls all round the crown (only on the right and top where a cut-out item has room).
        for (double a = -20; a <= o.leftAngle; a += 19) paint(cr, circle(onEllipse(g.headCentre, g.headRx + 8, g.headRy + 4, a), 17), {.fill = hair.colour, .highlight = false});
    }
    drawStyleExtras(cr, g, hair);
}

// [SECTION] eyes and lashes

void drawEyes(cairo_t* cr, const FaceGeometry& g, Rgba iris, const Expression& e)
{
    int index = 0;
    for (Pt eye : {g.leftEye, g.rightEye}) {
        const double open = index++ == 0 ? e.leftEyeOpen : e.rightEyeOpen;
        if (open < 0.5) {
            // A happy closed eye: a little upturned arc.
            stroke(cr, [=](cairo_t* k) { cairo_arc(k, eye.x, eye.y - 10, g.eyeRx * 0.9, kPi * 0.15, kPi * 0.85); }, kOutline, 5);
            continue;
        }
        const double ry = g.eyeRy * open;
        const Shape white = ellipse(eye, g.eyeRx, ry);
        paint(cr, white, {.fill = kWhite, .shade = false, .highlight = false});
        clipped(cr, white, [&] {
            const Pt irisCentre{eye.x, eye.y - ry * 0.12};
            paint(cr, circle(irisCentre, g.eyeRx * 0.78), {.fill = iris, .outlineWidth = 2, .highlight = false});
            fill(cr, circle({irisCentre.x, irisCentre.y - 4}, g.eyeRx * 0.5), lighter(iris, 0.25));
            fill(cr, circle(irisCentre, g.eyeRx * 0.4), hex(0x3a2218));
            // Catch-lights: one big, one small.
            fill(cr, circle({irisCentre.x - g.eyeRx * 0.32, irisCentre.y + g.eyeRx * 0.34}, g.eyeRx * 0.24), kCatchLight);
            fill(cr, circle({irisCentre.x + g.eyeRx * 0.3, irisCentre.y - g.eyeRx * 0.3}, g.eyeRx * 0.11), kCatchLight);
            // The upper lid casts a soft shadow on the eye.
            fill(cr, ellipse({eye.x, eye.y + ry * 1.05}, g.eyeRx * 1.2, ry * 0.32), withAlpha(hex(0x8a6a9a), 0.25));
        });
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
        stroke(cr, [=](cairo_t* k) { cairo_arc(k, eye.x, eye.y, g.eyeRx + 1, kPi * 0.1, kPi * 0.9); }, l.colour, 5);
        for (int i = 0; i < l.flicks; ++i) {
            const double deg = outer < 0 ? 150 - i * 17 : 30 + i * 17;
            const Pt base = onEllipse(eye, g.eyeRx + 1, g.eyeRy + 1, deg);
            const double a = deg * kPi / 180;
            const Pt tip{base.x + std::cos(a) * l.length + outer * l.length * 0.2, base.y + std::sin(a) * l.length};
            stroke(cr, curve({base, {(base.x + tip.x) / 2, (base.y + tip.y) / 2 + 1}, tip}), l.colour, 3.6);
        }
        if (l.lower)
            for (int i = 0; i < 3; ++i) {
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
    const double w = 26 + smile * 8;
    const double curveDown = 8 + smile * 6;
    if (lips.open) {
        const Shape mouth = blob({{m.x - w, m.y + 4}, {m.x, m.y + 1}, {m.x + w, m.y + 4}, {m.x + w * 0.5, m.y - curveDown - 4}, {m.x, m.y - curveDown - 7},
            {m.x - w * 0.5, m.y - curveDown - 4}});
        paint(cr, mouth, {.fill = hex(0xb0414f), .highlight = false});
        clipped(cr, mouth, [&] {
            fill(cr, roundedRect({m.x, m.y + 2}, w * 1.4, 10, 3), kWhite);
            fill(cr, ellipse({m.x, m.y - curveDown - 4}, w * 0.45, 7), hex(0xff8fa0));
        });
        stroke(cr, mouth, lips.colour, 5);
        stroke(cr, mouth, kOutline, 2);
        return;
    }
    // Closed smile: a soft upper lip and a fuller lower lip, with a gloss highlight.
    const Shape upper = blob({{m.x - w, m.y + 3}, {m.x - w * 0.45, m.y + 9}, {m.x, m.y + 6}, {m.x + w * 0.45, m.y + 9}, {m.x + w, m.y + 3},
        {m.x, m.y - 1}});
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
    if (look.hair.style == HairStyle::LongSwept || look.hair.style == HairStyle::Wavy) drawBackHair(cr, g, look.hair);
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
