#include "Props.h"
#include "Catalog.h"
#include "toolkit/Stamps.h"

#include "Shapes.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace art {

using namespace palette;

void drawJar(cairo_t* cr, const JarDef& j)
{
    const double w = j.width, h = j.height;
    const Pt c = j.centre;
    const double bodyTop = c.y - h * 0.18;
    // Glass body: a wide rounded pot.
    paint(cr, roundedRect({c.x, c.y + h * 0.17}, w, h * 0.66, w * 0.22), {.fill = hex(0xfff4f8)});
    // Label in the cream's colour with a big dollop on it, so the colour is what the child sees.
    paint(cr, roundedRect({c.x, c.y + h * 0.2}, w * 0.8, h * 0.36, h * 0.1), {.fill = j.cream, .highlight = false});
    paint(cr, heart({c.x, c.y + h * 0.21}, h * 0.26), {.fill = kWhite, .outlineWidth = 1.5, .shade = false, .highlight = false});
    // Lid with ridges.
    paint(cr, roundedRect({c.x, bodyTop - h * 0.06}, w * 0.92, h * 0.2, h * 0.06), {.fill = j.lid});
    for (int i = -3; i <= 3; ++i) {
        const double x = c.x + i * w * 0.11;
        stroke(cr, curve({{x, bodyTop - h * 0.13}, {x, bodyTop + h * 0.01}}), withAlpha(kOutline, 0.35), 1.5);
    }
    // Dollop of cream sitting on the lid: glossy, with a white highlight.
    paint(cr, blob({{c.x - w * 0.3, bodyTop - h * 0.16}, {c.x - w * 0.1, bodyTop - h * 0.3}, {c.x + w * 0.05, bodyTop - h * 0.44},
                  {c.x + w * 0.12, bodyTop - h * 0.3}, {c.x + w * 0.3, bodyTop - h * 0.17}}),
        {.fill = j.cream});
}

void drawBrush(cairo_t* cr, Pt tip, double length, double width, const Rgba* cream)
{
    const double bristle = length * 0.28, ferrule = length * 0.16;
    const double handle = length - bristle - ferrule;
    const double bx = tip.x - bristle, fx = bx - ferrule;
    // Handle: a long wooden stick, thicker near the ferrule, rounded end.
    paint(cr, blob({{fx, tip.y - width * 0.32}, {fx - handle * 0.5, tip.y - width * 0.26}, {fx - handle + 4, tip.y - width * 0.18},
                  {fx - handle, tip.y}, {fx - handle + 4, tip.y + width * 0.18}, {fx - handle * 0.5, tip.y + width * 0.26},
                  {fx, tip.y + width * 0.32}}),
        {.fill = kWood});
    // Metal ferrule.
    paint(cr, roundedRect({fx + ferrule * 0.5, tip.y}, ferrule, width * 0.78, 3), {.fill = kMetal});
    stroke(cr, curve({{fx + ferrule * 0.5, tip.y - width * 0.36}, {fx + ferrule * 0.5, tip.y + width * 0.36}}), withAlpha(kOutline, 0.4), 1.5);
    // Flat bristles fanning out to a straight painting edge at the tip.
    const Rgba hair = hex(0xf7e2b5);
    paint(cr, polygon({{bx, tip.y - width * 0.38}, {tip.x - 2, tip.y - width * 0.5}, {tip.x, tip.y - width * 0.44},
                  {tip.x, tip.y + width * 0.44}, {tip.x - 2, tip.y + width * 0.5}, {bx, tip.y + width * 0.38}}),
        {.fill = hair});
    for (int i = -2; i <= 2; ++i)
        stroke(cr, curve({{bx + 3, tip.y + i * width * 0.14}, {tip.x - 3, tip.y + i * width * 0.18}}), withAlpha(kOutline, 0.3), 1.2);
    if (cream != nullptr)
        paint(cr, blob({{tip.x - bristle * 0.55, tip.y - width * 0.47}, {tip.x + 1, tip.y - width * 0.4}, {tip.x + 2, tip.y + width * 0.4},
                      {tip.x - bristle * 0.55, tip.y + width * 0.47}, {tip.x - bristle * 0.35, tip.y}}),
            {.fill = *cream});
}

void drawSprayBottle(cairo_t* cr, Pt c, double h, Rgba liquid)
{
    const double w = h * 0.5;
    const double bodyTop = c.y - h * 0.12;
    // Bottle body with the liquid level showing through.
    const Shape body = roundedRect({c.x, c.y + h * 0.22}, w, h * 0.62, w * 0.28);
    paint(cr, body, {.fill = withAlpha(hex(0xe9fbff), 1)});
    clipped(cr, body, [&] { fill(cr, roundedRect({c.x, c.y + h * 0.33}, w + 4, h * 0.5, 2), withAlpha(liquid, 0.9)); });
    stroke(cr, body, kOutline, 2.5);
    // Label with three drops.
    paint(cr, roundedRect({c.x, c.y + h * 0.27}, w * 0.7, h * 0.22, 6), {.fill = kWhite, .shade = false, .highlight = false});
    for (int i = -1; i <= 1; ++i)
        fill(cr, heart({c.x + i * w * 0.2, c.y + h * 0.27}, w * 0.16), liquid);
    // Neck, trigger head with a nozzle to the left, and the trigger below it.
    paint(cr, roundedRect({c.x, bodyTop - h * 0.03}, w * 0.42, h * 0.1, 3), {.fill = hex(0xffffff)});
    paint(cr, polygon({{c.x - w * 0.22, bodyTop - h * 0.22}, {c.x + w * 0.32, bodyTop - h * 0.24}, {c.x + w * 0.36, bodyTop - h * 0.07},
                  {c.x - w * 0.2, bodyTop - h * 0.07}}),
        {.fill = hex(0xff8fb8)});
    paint(cr, roundedRect({c.x - w * 0.44, bodyTop - h * 0.17}, w * 0.36, h * 0.07, 3), {.fill = hex(0xff8fb8)});
    paint(cr, blob({{c.x - w * 0.16, bodyTop - h * 0.08}, {c.x - w * 0.3, bodyTop + h * 0.02}, {c.x - w * 0.28, bodyTop + h * 0.1},
                  {c.x - w * 0.1, bodyTop - h * 0.02}}),
        {.fill = hex(0xffd34f), .highlight = false});
    // A little mist in front of the nozzle.
    for (int i = 0; i < 3; ++i)
        fill(cr, circle({c.x - w * 0.72 - i * 4, bodyTop - h * 0.17 + (i - 1) * 6}, 2.4 - i * 0.4), withAlpha(liquid, 0.8));
}

void drawTowel(cairo_t* cr, Pt c, double w, double h, Rgba colour)
{
    // A towel folded in three, seen from the front: the back of the fold behind, the body, and
    // the folded-over flap with its rounded fold on top; a striped border and a fringe at the
    // hem, and soft terry loops, so it reads as cloth and not as a cake.
    const double left = c.x - w * 0.5 + 3, right = c.x + w * 0.5 - 3;
    const double top = c.y - h * 0.5 + 3, bottom = c.y + h * 0.5 - 7;  // the fringe hangs below
    const double bodyW = right - left;
    const Rgba back = shadeOf(colour);
    // The back layer peeks out at the top right, a little darker.
    paint(cr, roundedRect({c.x + 3, top + h * 0.2}, bodyW - 6, h * 0.34, h * 0.12), {.fill = back, .shade = false, .highlight = false});
    // The body hanging down to the hem.
    const double bodyTop = top + h * 0.14;
    paint(cr, roundedRect({c.x, (bodyTop + bottom) / 2}, bodyW, bottom - bodyTop, h * 0.1), {.fill = colour, .highlight = false});
    // The flap folded over the front, its rounded fold at the top, its lower edge a soft curve.
    const double flapBottom = top + h * 0.56;
    const Shape flap = blob({{left, top + h * 0.12}, {c.x - bodyW * 0.25, top + 1}, {c.x + bodyW * 0.25, top + 1}, {right, top + h * 0.12},
        {right, flapBottom - h * 0.04}, {c.x + bodyW * 0.2, flapBottom}, {c.x - bodyW * 0.2, flapBottom}, {left, flapBottom - h * 0.04}});
    paint(cr, flap, {.fill = lighter(colour, 0.18), .highlight = false});  // cloth: no gleam
    // The shadow the flap throws on the body.
    stroke(cr, curve({{left + 4, flapBottom + 1}, {c.x, flapBottom + 5}, {right - 4, flapBottom + 1}}), withAlpha(shadeOf(colour), 0.7), 3);
    // Terry loops on the flap and the body.
    for (int row = 0; row < 2; ++row)
        for (int i = 0; i < 7; ++i) {
            const double y = top + h * (0.2 + row * 0.14);
            fill(cr, circle({left + bodyW * (0.12 + i * 0.127) + row * 4, y}, 1.6), withAlpha(kWhite, 0.7));
        }
    // A woven border near the hem: a white band with a coloured stripe through it.
    const double band = bottom - h * 0.16;
    fill(cr, roundedRect({c.x, band}, bodyW - 2, h * 0.13, 2), withAlpha(kWhite, 0.85));
    fill(cr, roundedRect({c.x, band}, bodyW - 2, h * 0.04, 1), darker(colour, 0.25));
    // The fringe along the hem.
    for (double x = left + 5; x <= right - 4; x += 6)
        stroke(cr, curve({{x, bottom - 1}, {x + 0.5, bottom + 5}}), darker(colour, 0.2), 2);
}

void drawTweezers(cairo_t* cr, Pt tip, double length, bool open)
{
    // Two flat steel arms sprung from one rounded end: they part towards the middle, then bend
    // back in to two slanted points that meet (shut) or nearly meet (open) at `tip`.
    const double baseY = tip.y + length;
    const double widest = std::min(length * 0.085, 11.0);
    const double gap = open ? std::min(length * 0.035, 4.5) : 0.6;
    const double arm = std::clamp(length * 0.03, 2.6, 4.2);  // half the width of one arm
    struct Station { double t, centre, half; };               // t: 0 at the joint, 1 at the tip
    const Station stations[] = {{0.0, arm * 0.9, arm}, {0.25, widest * 0.75, arm}, {0.55, widest, arm * 0.95},
                                {0.8, widest * 0.55 + gap * 0.45, arm * 0.75}, {0.95, gap + arm * 0.4, arm * 0.5}};
    for (int side : {-1, 1}) {
        std::vector<Pt> outline;
        auto y = [&](double t) { return baseY - t * length; };
        for (const Station& s : stations) outline.push_back({tip.x + side * (s.centre + s.half), y(s.t)});
        outline.push_back({tip.x + side * (gap + 0.4), tip.y});  // the point, slanted inwards
        for (int i = std::size(stations) - 1; i >= 0; --i) {
            const Station& s = stations[i];
            outline.push_back({tip.x + side * std::max(gap * 0.5, s.centre - s.half), y(s.t) + (i == 4 ? -arm * 0.6 : 0)});
        }
        paint(cr, polygon(outline), {.fill = side < 0 ? hex(0xb9c6d6) : hex(0xdde6ef), .outlineWidth = 2, .shade = false, .highlight = false});
        // A shine along the arm, the way polished steel catches the light.
        stroke(cr, curve({{tip.x + side * (stations[1].centre), y(0.22)}, {tip.x + side * stations[2].centre, y(0.55)},
                          {tip.x + side * stations[3].centre, y(0.78)}}),
            hex(0xffffff, 0.85), std::max(1.0, arm * 0.35));
        // A ridged pink grip where the fingers press.
        const double gy = y(0.5), gx = tip.x + side * stations[2].centre;
        paint(cr, roundedRect({gx, gy}, arm * 2 + 1.5, length * 0.2, arm + 0.75), {.fill = hex(0xff8fb8), .outlineWidth = 1.5, .shade = false, .highlight = false});
        for (int r = -2; r <= 2; ++r)
            stroke(cr, curve({{gx - arm * 0.7, gy + r * length * 0.035}, {gx + arm * 0.7, gy + r * length * 0.035}}), withAlpha(kOutline, 0.45), 1.1);
    }
    // The rounded joint that springs them apart.
    paint(cr, roundedRect({tip.x, baseY - arm * 1.2}, arm * 4.2, arm * 3, arm * 1.5), {.fill = hex(0xc9d3de), .outlineWidth = 2, .shade = false, .highlight = false});
}

void drawDotCutter(cairo_t* cr, Pt ring, double length)
{
    const double ringR = 9;
    const double handleTop = ring.y - length;
    // Stem from ring to handle.
    paint(cr, roundedRect({ring.x, ring.y - ringR - length * 0.14}, 6, length * 0.3, 3), {.fill = kMetal, .outlineWidth = 2});
    // Pen-like handle, lilac with a white band.
    paint(cr, roundedRect({ring.x, handleTop + length * 0.32}, 18, length * 0.64, 9), {.fill = hex(0xb48cff)});
    paint(cr, roundedRect({ring.x, handleTop + length * 0.5}, 18, 7, 2), {.fill = kWhite, .shade = false, .highlight = false});
    // The ring tip that lifts a spot.
    paint(cr, circle(ring, ringR), {.fill = kMetal, .outlineWidth = 2.2});
    fill(cr, circle(ring, ringR - 4.5), hex(0xfff8f0));
    stroke(cr, circle(ring, ringR - 4.5), kOutline, 1.5);
}

void drawCucumberSlice(cairo_t* cr, Pt c, double r)
{
    paint(cr, circle(c, r), {.fill = kCucumberRind});
    paint(cr, circle(c, r * 0.86), {.fill = kCucumber, .outlineWidth = 0});
    fill(cr, circle(c, r * 0.62), lighter(kCucumber, 0.35));
    // Seeds in a ring, the way a child draws a cucumber.
    for (int i = 0; i < 8; ++i) {
        const double a = i * 3.14159265 / 4;
        fill(cr, ellipse({c.x + std::cos(a) * r * 0.38, c.y + std::sin(a) * r * 0.38}, r * 0.07, r * 0.11), hex(0xf4ffe0));
    }
    fill(cr, ellipse({c.x - r * 0.35, c.y - r * 0.4}, r * 0.22, r * 0.1), hex(0xffffff, 0.6));
}

void drawChipsBowl(cairo_t* cr, Pt c, double w, double h)
{
    // Slices heaped in the bowl, drawn first so the bowl's rim covers their lower halves.
    const double rimY = c.y - h * 0.05;
    const double r = h * 0.3;
    drawCucumberSlice(cr, {c.x - w * 0.24, rimY - r * 0.35}, r);
    drawCucumberSlice(cr, {c.x + w * 0.22, rimY - r * 0.3}, r);
    drawCucumberSlice(cr, {c.x, rimY - r * 0.75}, r);
    paint(cr, blob({{c.x - w * 0.5, rimY}, {c.x - w * 0.38, c.y + h * 0.32}, {c.x, c.y + h * 0.48}, {c.x + w * 0.38, c.y + h * 0.32},
                  {c.x + w * 0.5, rimY}}),
        {.fill = hex(0xffd36e)});
    paint(cr, roundedRect({c.x, rimY}, w, h * 0.12, h * 0.06), {.fill = hex(0xffe7a3), .highlight = false});
    fill(cr, heart({c.x, c.y + h * 0.22}, h * 0.22), hex(0xff8fb8));
}

void drawArrow(cairo_t* cr, Pt c, double length, double thick)
{
    const double headLength = length * 0.42;
    const double x0 = c.x - length / 2, x1 = c.x + length / 2;
    const double shaft = thick * 0.46;
    paint(cr, polygon({{x0, c.y - shaft}, {x1 - headLength, c.y - shaft}, {x1 - headLength, c.y - thick / 2},
                  {x1, c.y}, {x1 - headLength, c.y + thick / 2}, {x1 - headLength, c.y + shaft}, {x0, c.y + shaft}}),
        {.fill = kArrow, .outlineWidth = 3});
}

}  // namespace art

const char* const art::stamps::kProps = ART_SOURCE_STAMP;
