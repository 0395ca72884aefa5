// The girl's arms and hands: an arm hangs beside her or comes up to wave, and ends in a hand with
// a palm, four fingers and a thumb. Everything here is in design space: y grows upwards.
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

Pt lerp(Pt a, Pt b, double t) { return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t}; }

// The direction the hand points in, in degrees: down beside her, up and a little out when waving.
double handAngle(int side, double raise) { return -90 + side * 6 + raise * (180 - side * 18); }

}  // namespace

std::vector<Pt> parts::armSpine(const FaceGeometry& g, int side, double raise)
{
    const Pt n = g.neckBase;
    const double s = g.shoulderHalfWidth;
    const Pt shoulder{n.x + side * (s - 22), n.y - 50};
    // Hanging: the elbow by her waist, the wrist at her hip. Waving: the elbow out to the side at
    // her shoulders' height, the forearm up, the wrist beside her face.
    // The hanging hand ends well above the picture's bottom.
    const double hand = g.headRx * 0.55;
    const double wristY = std::max(n.y - 250, g.bottom + hand + 26);
    const Pt elbowDown{n.x + side * (s - 4), n.y - 150 + (n.y - 250 - wristY) * -0.2}, wristDown{n.x + side * (s + 4), wristY};
    const Pt elbowUp{n.x + side * (s + 70), n.y + 30}, wristUp{n.x + side * (s + 42), g.headCentre.y - 60};
    return {shoulder, lerp(elbowDown, elbowUp, raise), lerp(wristDown, wristUp, raise)};
}

void drawHand(cairo_t* cr, Pt wrist, double degrees, double length, Rgba skin, bool open, int thumbSide)
{
    const double L = length;
    cairo_save(cr);
    cairo_translate(cr, wrist.x, wrist.y);
    cairo_rotate(cr, degrees * kPi / 180);
    // Local frame: x runs from the wrist to the finger tips, y towards the thumb (when thumbSide is 1).
    const double t = thumbSide;
    if (!open) {
        // A relaxed hand: the fingers together, curling a little, the thumb lying along them.
        const Shape hand = blob({{0, -L * 0.24}, {L * 0.48, -L * 0.29}, {L * 0.84, -L * 0.24}, {L * 1.0, -L * 0.06}, {L * 0.96, L * 0.14},
            {L * 0.7, L * 0.24}, {L * 0.3, L * 0.25}, {0, L * 0.22}});
        const Shape handT = [hand, t](cairo_t* k) { cairo_save(k); cairo_scale(k, 1, t); hand(k); cairo_restore(k); };
        const Shape thumb = tube({{L * 0.2, t * L * 0.16}, {L * 0.42, t * L * 0.3}, {L * 0.6, t * L * 0.28}}, L * 0.12, L * 0.1);
        paintUnion(cr, {handT, thumb}, skin, 2.2);
        const Rgba crease = withAlpha(shadeOf(shadeOf(skin)), 0.85);
        for (double across : {-0.13, 0.0, 0.13}) stroke(cr, curve({{L * 0.72, t * across * L}, {L * 0.94, t * (across * 0.8) * L}}), crease, 1.8);
        stroke(cr, curve({{L * 0.3, t * L * 0.2}, {L * 0.5, t * L * 0.24}}), crease, 1.6);
        cairo_restore(cr);
        return;
    }
    std::vector<Shape> parts{ellipse({L * 0.34, 0}, L * 0.36, L * 0.3)};
    struct Finger {
        double across, length;
    };
    constexpr Finger fingers[] = {{0.19, 0.36}, {0.065, 0.42}, {-0.065, 0.39}, {-0.19, 0.31}};  // index to little finger
    std::vector<std::pair<Pt, Pt>> gaps;
    for (size_t i = 0; i < 4; ++i) {
        const Finger& f = fingers[i];
        const double fan = open ? f.across * 1.3 : f.across * 0.2;  // spread fingers point apart
        const Pt base{L * 0.56, t * f.across * L};
        const Pt tip{base.x + std::cos(fan) * f.length * L, base.y + t * std::sin(fan) * f.length * L};
        parts.push_back(tube({base, tip}, L * 0.085, L * 0.075));
        if (i > 0) gaps.push_back({{L * 0.6, t * (f.across + 0.065) * L}, {L * (open ? 0.68 : 0.8), t * (f.across + 0.065) * L}});
    }
    const double thumbOut = open ? 0.62 : 0.4;
    parts.push_back(tube({{L * 0.2, t * L * 0.16}, {L * (0.2 + 0.3 * std::cos(thumbOut)), t * L * (0.16 + 0.3 * std::sin(thumbOut) + 0.08)}}, L * 0.11, L * 0.085));
    paintUnion(cr, parts, skin, 2.2);
    for (const auto& [a, b] : gaps) stroke(cr, curve({a, b}), withAlpha(shadeOf(shadeOf(skin)), 0.8), 1.8);
    // A soft shade on the palm's far side.
    fill(cr, ellipse({L * 0.3, -t * L * 0.14}, L * 0.2, L * 0.1), withAlpha(shadeOf(skin), 0.45));
    cairo_restore(cr);
}

void drawArm(cairo_t* cr, const FaceGeometry& g, Rgba skin, int side, double raise)
{
    const std::vector<Pt> spine = armSpine(g, side, raise);
    const double width = g.shoulderHalfWidth * 0.145;  // the upper arm's half width
    const Shape arm = tube(spine, width, width * 0.8);
    paint(cr, arm, {.fill = skin, .highlight = false});
    // The inner side of the arm in a soft shade, and a little crease when the elbow bends.
    clipped(cr, arm, [&] {
        std::vector<Pt> inner;
        for (const Pt& p : spine) inner.push_back({p.x - side * width * 0.75, p.y});
        stroke(cr, curve(inner), withAlpha(shadeOf(skin), 0.5), width * 0.5);
    });
    if (raise > 0.3) stroke(cr, curve({{spine[1].x - side * 8, spine[1].y + 6}, {spine[1].x - side * 2, spine[1].y - 4}}), shadeOf(shadeOf(skin)), 2);
    const Pt wrist = spine[2];
    drawHand(cr, wrist, handAngle(side, raise), g.headRx * (raise > 0.5 ? 0.6 : 0.55), skin, raise > 0.5, raise > 0.5 ? side : -side);
}

}  // namespace art

const char* const art::stamps::kArms = ART_SOURCE_STAMP;
