/*
 * Draws round buttons as vector shapes on a cairo context: a shadow, a rim, a face and an icon on
 * top. drawBadge paints the discs from back to front, then hands the face's radius to drawIcon,
 * which picks one drawing function by enum value. Those functions place their parts as fractions
 * of r around the centre c, with y growing downward, so an icon scales with its badge, while many
 * line widths are fixed numbers. Later shapes cover earlier ones, so the order of the paint calls
 * is part of each picture.
 */
#include "Badges.h"
#include "Catalog.h"
#include "toolkit/Stamps.h"

#include "Shapes.h"

#include <cmath>

namespace art {

using namespace palette;

namespace {

constexpr double kPi = 3.14159265358979323846;
// Base paint of the white parts. Icons that need another fill or line width spell out their own
// Paint, so a change here does not reach them.
const Paint kIconPaint{.fill = kIcon, .outlineWidth = 2.5, .shade = false, .highlight = false};

void iconPlay(cairo_t* cr, Pt c, double r)
{
    // The triangle reaches further right than left so that it looks centred: its corners average
    // (-0.32 - 0.32 + 0.55) / 3 = -0.03r, almost on c.
    paint(cr, polygon({{c.x - r * 0.32, c.y - r * 0.5}, {c.x + r * 0.55, c.y}, {c.x - r * 0.32, c.y + r * 0.5}}), kIconPaint);
}

void iconSettings(cairo_t* cr, Pt c, double r)
{
    std::vector<Pt> gear;
    for (int i = 0; i < 32; ++i) {
        const double a = i * kPi / 16;
        // Points go in pairs, two out and two in, so 32 points make 8 flat-topped teeth. The last
        // pair (30, 31) is an inner one, so the outline closes onto the outer pair 0, 1 without a
        // double tooth.
        const double rr = (i / 2) % 2 == 0 ? r * 0.62 : r * 0.46;
        gear.push_back({c.x + std::cos(a) * rr, c.y + std::sin(a) * rr});
    }
    paint(cr, polygon(gear), kIconPaint);
    // The hub is painted in the default badge pink, not cut out, so it reads as a hole only on a
    // face of that colour.
    paint(cr, circle(c, r * 0.2), {.fill = kBadge, .outlineWidth = 2.5, .shade = false, .highlight = false});
}

// Shared by both sound icons. The cone stops at 0.05r right of the centre, which leaves room there
// for the waves or the cross.
void speaker(cairo_t* cr, Pt c, double r)
{
    paint(cr, polygon({{c.x - r * 0.55, c.y - r * 0.2}, {c.x - r * 0.3, c.y - r * 0.2}, {c.x + r * 0.05, c.y - r * 0.5},
                  {c.x + r * 0.05, c.y + r * 0.5}, {c.x - r * 0.3, c.y + r * 0.2}, {c.x - r * 0.55, c.y + r * 0.2}}),
        kIconPaint);
}

void iconSoundOn(cairo_t* cr, Pt c, double r)
{
    speaker(cr, c, r);
    for (int i = 1; i <= 2; ++i) {
        const double rr = r * (0.2 + 0.22 * i);
        // cairo_arc joins a leftover current point to the arc's start with a straight line, so the
        // path is emptied first.
        cairo_new_path(cr);
        // The wide dark arc goes under the narrower white one, leaving (7 - 3.5) / 2 = 1.75 units
        // of outline on each side.
        stroke(cr, [=](cairo_t* k) { cairo_arc(k, c.x + r * 0.05, c.y, rr, -0.8, 0.8); }, kOutline, 7);
        stroke(cr, [=](cairo_t* k) { cairo_arc(k, c.x + r * 0.05, c.y, rr, -0.8, 0.8); }, kIcon, 3.5);
    }
}

void iconSoundOff(cairo_t* cr, Pt c, double r)
{
    speaker(cr, c, r);
    const double x = c.x + r * 0.42;
    // Both dark bars are laid before either red one. In a single loop the second bar's outline
    // would cut across the first red bar where they cross.
    for (int s : {-1, 1}) {
        const Shape bar = curve({{x - r * 0.2, c.y - s * r * 0.2}, {x + r * 0.2, c.y + s * r * 0.2}});
        stroke(cr, bar, kOutline, 8);
    }
    for (int s : {-1, 1}) {
        const Shape bar = curve({{x - r * 0.2, c.y - s * r * 0.2}, {x + r * 0.2, c.y + s * r * 0.2}});
        stroke(cr, bar, hex(0xff5a6e), 4);
    }
}

void iconShare(cairo_t* cr, Pt c, double r)
{
    const Pt a{c.x - r * 0.35, c.y}, b{c.x + r * 0.3, c.y - r * 0.35}, d{c.x + r * 0.3, c.y + r * 0.35};
    // The order b, a, d makes one line that turns at the left dot. The dots are painted afterwards
    // to cover its ends and its bend.
    stroke(cr, curve({b, a, d}), kOutline, 7);
    stroke(cr, curve({b, a, d}), kIcon, 3.5);
    for (Pt p : {a, b, d}) paint(cr, circle(p, r * 0.17), kIconPaint);
}

void iconHome(cairo_t* cr, Pt c, double r)
{
    paint(cr, polygon({{c.x - r * 0.5, c.y - r * 0.02}, {c.x, c.y - r * 0.52}, {c.x + r * 0.5, c.y - r * 0.02}, {c.x + r * 0.36, c.y - r * 0.02},
                  {c.x + r * 0.36, c.y + r * 0.45}, {c.x - r * 0.36, c.y + r * 0.45}, {c.x - r * 0.36, c.y - r * 0.02}}),
        kIconPaint);
    paint(cr, roundedRect({c.x, c.y + r * 0.27}, r * 0.22, r * 0.36, 3), {.fill = kBadge, .outlineWidth = 2, .shade = false, .highlight = false});
}

void iconMenu(cairo_t* cr, Pt c, double r)
{
    // Four small tiles: "choose a story".
    for (int i = 0; i < 4; ++i) {
        // The low bit of i picks the column and i < 2 the row: tile 1 is top right, tile 2 bottom
        // left.
        const double dx = (i % 2 == 0 ? -1 : 1) * r * 0.24, dy = (i < 2 ? -1 : 1) * r * 0.24;
        paint(cr, roundedRect({c.x + dx, c.y + dy}, r * 0.38, r * 0.38, r * 0.1), kIconPaint);
    }
}

void iconNext(cairo_t* cr, Pt c, double r)
{
    paint(cr, polygon({{c.x - r * 0.5, c.y - r * 0.16}, {c.x, c.y - r * 0.16}, {c.x, c.y - r * 0.46}, {c.x + r * 0.55, c.y},
                  {c.x, c.y + r * 0.46}, {c.x, c.y + r * 0.16}, {c.x - r * 0.5, c.y + r * 0.16}}),
        kIconPaint);
}

// A party dress: puffed sleeves, a fitted bodice with a sash and a bow, and a wide skirt with a
// scalloped hem, so it reads as a dress and not as a bottle.
void iconDress(cairo_t* cr, Pt c, double r)
{
    const Paint dress{.fill = hex(0xfff07a), .outlineWidth = 2.5, .shade = false, .highlight = false};
    for (int side : {-1, 1}) paint(cr, circle({c.x + side * r * 0.3, c.y - r * 0.42}, r * 0.15), dress);
    std::vector<Pt> skirt{{c.x - r * 0.17, c.y - r * 0.02}, {c.x - r * 0.62, c.y + r * 0.5}};
    for (int i = 0; i < 5; ++i) {
        const double x = c.x - r * 0.62 + (i + 0.5) * r * 0.248;
        // The five hem points alternate between 0.64r and 0.6r, starting and ending low, which
        // gives the scallops. Their step of 0.248r is a fifth of the skirt's 1.24r width.
        skirt.push_back({x, c.y + r * (i % 2 ? 0.6 : 0.64)});
    }
    skirt.insert(skirt.end(), {{c.x + r * 0.62, c.y + r * 0.5}, {c.x + r * 0.17, c.y - r * 0.02}});
    paint(cr, blob(skirt), dress);
    paint(cr, polygon({{c.x - r * 0.24, c.y - r * 0.5}, {c.x - r * 0.08, c.y - r * 0.52}, {c.x, c.y - r * 0.42}, {c.x + r * 0.08, c.y - r * 0.52},
                  {c.x + r * 0.24, c.y - r * 0.5}, {c.x + r * 0.18, c.y - r * 0.04}, {c.x - r * 0.18, c.y - r * 0.04}}),
        dress);
    // The sash goes on after skirt and bodice because it hides the join between them, near -0.04r.
    paint(cr, roundedRect({c.x, c.y - r * 0.04}, r * 0.42, r * 0.12, r * 0.05), {.fill = hex(0xff6f9a), .outlineWidth = 2, .shade = false, .highlight = false});
    for (int side : {-1, 1})
        paint(cr, blob({{c.x, c.y - r * 0.04}, {c.x + side * r * 0.16, c.y - r * 0.14}, {c.x + side * r * 0.16, c.y + r * 0.06}}),
            {.fill = hex(0xff6f9a), .outlineWidth = 2, .shade = false, .highlight = false});
}

void iconEarring(cairo_t* cr, Pt c, double r)
{
    stroke(cr, circle({c.x, c.y - r * 0.38}, r * 0.13), kOutline, 3);
    // The link starts exactly at the bottom of the ring: -0.38r + 0.13r = -0.25r.
    stroke(cr, curve({{c.x, c.y - r * 0.25}, {c.x, c.y - r * 0.05}}), kOutline, 3);
    paint(cr, heart({c.x, c.y + r * 0.22}, r * 0.62), {.fill = hex(0xfff07a), .outlineWidth = 2.5, .shade = false, .highlight = false});
}

void iconEye(cairo_t* cr, Pt c, double r)
{
    paint(cr, ellipse(c, r * 0.58, r * 0.36), kIconPaint);
    paint(cr, circle(c, r * 0.26), {.fill = hex(0x4fa8ff), .outlineWidth = 2, .shade = false, .highlight = false});
    fill(cr, circle(c, r * 0.12), kOutline);
    fill(cr, circle({c.x - r * 0.08, c.y - r * 0.09}, r * 0.06), kWhite);
}

// The eye border: an eye half closed under a bold dark liner that ends in a wing, and the liner
// pencil drawing it. Unlike the eye-colour icon it shows no coloured iris.
void iconEyeBorder(cairo_t* cr, Pt c, double r)
{
    // The eye sits left of the centre to leave room for the wing and the pencil on the right.
    const Pt e{c.x - r * 0.08, c.y - r * 0.02};
    paint(cr, blob({{e.x - r * 0.52, e.y}, {e.x, e.y - r * 0.24}, {e.x + r * 0.5, e.y - r * 0.02}, {e.x, e.y + r * 0.22}}), kIconPaint);
    fill(cr, ellipse({e.x, e.y + r * 0.03}, r * 0.14, r * 0.14), kOutline);
    const Shape liner = curve({{e.x - r * 0.56, e.y + r * 0.02}, {e.x - r * 0.1, e.y - r * 0.3}, {e.x + r * 0.44, e.y - r * 0.08}, {e.x + r * 0.66, e.y - r * 0.34}});
    stroke(cr, liner, hex(0x2a1810), r * 0.16);
    // The pencil, from the lower right up to the wing's tip.
    const Pt tip{e.x + r * 0.5, e.y + r * 0.16}, end{e.x + r * 0.9, e.y + r * 0.62};
    stroke(cr, curve({tip, end}), kOutline, r * 0.24);
    // The pink starts a little way down from the tip, so the dark stroke beneath stays visible
    // there as the pencil's point.
    stroke(cr, curve({{tip.x + r * 0.08, tip.y + r * 0.09}, end}), hex(0xff8fb8), r * 0.16);
    fill(cr, circle(tip, r * 0.07), hex(0x2a1810));
}

void iconEyelash(cairo_t* cr, Pt c, double r)
{
    const Pt eye{c.x, c.y + r * 0.12};
    // With y down, the upper lid runs through -pi/2, so the angle must decrease. Plain cairo_arc
    // would sweep the long way round underneath.
    stroke(cr, [=](cairo_t* k) { cairo_arc_negative(k, eye.x, eye.y + r * 0.3, r * 0.55, -0.4, -kPi + 0.4); }, kOutline, 5);
    for (int i = -2; i <= 2; ++i) {
        // Five lashes fan out 0.36 rad apart around straight up. The outermost, at 0.72 rad, still
        // stand on the lid, which reaches pi/2 - 0.4 = 1.17 rad to either side.
        const double a = -kPi / 2 + i * 0.36;
        const Pt base{eye.x + std::cos(a) * r * 0.55, eye.y + r * 0.3 + std::sin(a) * r * 0.55};
        const Pt end{eye.x + std::cos(a) * r * 0.8, eye.y + r * 0.3 + std::sin(a) * r * 0.8};
        stroke(cr, curve({base, end}), kOutline, 4);
    }
    fill(cr, ellipse({eye.x, eye.y + r * 0.08}, r * 0.3, r * 0.14), kIcon);
}

void iconEyeShadow(cairo_t* cr, Pt c, double r)
{
    // A palette with three colour pans.
    paint(cr, roundedRect(c, r * 1.1, r * 0.8, r * 0.2), kIconPaint);
    const Rgba pans[] = {hex(0xc59bff), hex(0x7fd4f0), hex(0xffa3c8)};
    for (int i = 0; i < 3; ++i)
        paint(cr, circle({c.x + (i - 1) * r * 0.34, c.y}, r * 0.14), {.fill = pans[i], .outlineWidth = 2, .shade = false, .highlight = false});
}

void iconBlush(cairo_t* cr, Pt c, double r)
{
    paint(cr, circle(c, r * 0.5), {.fill = hex(0xffe0c7), .outlineWidth = 2.5, .shade = false, .highlight = false});
    fill(cr, ellipse({c.x - r * 0.22, c.y + r * 0.12}, r * 0.14, r * 0.09), hex(0xff6f9a));
    fill(cr, ellipse({c.x + r * 0.22, c.y + r * 0.12}, r * 0.14, r * 0.09), hex(0xff6f9a));
    // Increasing angles pass through pi/2, which points down here, so the arc is a smile.
    stroke(cr, [=](cairo_t* k) { cairo_arc(k, c.x, c.y + r * 0.02, r * 0.2, 0.5, kPi - 0.5); }, kOutline, 2.5);
}

void iconHair(cairo_t* cr, Pt c, double r)
{
    paint(cr, blob({{c.x - r * 0.5, c.y + r * 0.5}, {c.x - r * 0.55, c.y - r * 0.1}, {c.x - r * 0.2, c.y - r * 0.55}, {c.x + r * 0.3, c.y - r * 0.5},
                  {c.x + r * 0.55, c.y - r * 0.05}, {c.x + r * 0.5, c.y + r * 0.5}, {c.x + r * 0.3, c.y + r * 0.1}, {c.x - r * 0.3, c.y + r * 0.05}}),
        {.fill = hex(0xffc34f), .outlineWidth = 2.5, .shade = false, .highlight = false});
    // The face is painted over the hair, which then shows only around it.
    paint(cr, circle({c.x, c.y + r * 0.2}, r * 0.25), {.fill = hex(0xffe0c7), .outlineWidth = 2, .shade = false, .highlight = false});
}

void iconLipstick(cairo_t* cr, Pt c, double r)
{
    paint(cr, roundedRect({c.x, c.y + r * 0.3}, r * 0.42, r * 0.44, 3), {.fill = hex(0xffd34f), .outlineWidth = 2.5, .shade = false, .highlight = false});
    paint(cr, polygon({{c.x - r * 0.15, c.y + r * 0.08}, {c.x - r * 0.15, c.y - r * 0.3}, {c.x + r * 0.15, c.y - r * 0.55}, {c.x + r * 0.15, c.y + r * 0.08}}),
        {.fill = hex(0xff4f7b), .outlineWidth = 2.5, .shade = false, .highlight = false});
}

void iconNecklace(cairo_t* cr, Pt c, double r)
{
    for (int i = 0; i <= 8; ++i) {
        // Nine beads run from 0.25 to pi - 0.25 rad, about 0.33 rad apart. On a 0.5r circle that
        // is roughly 0.165r, less than a bead's 0.18r width, so neighbours overlap into a string.
        const double a = 0.25 + i * (kPi - 0.5) / 8;
        fill(cr, circle({c.x + std::cos(a) * r * 0.5, c.y - r * 0.35 + std::sin(a) * r * 0.5}, r * 0.09), kIcon);
        stroke(cr, circle({c.x + std::cos(a) * r * 0.5, c.y - r * 0.35 + std::sin(a) * r * 0.5}, r * 0.09), kOutline, 1.5);
    }
    paint(cr, heart({c.x, c.y + r * 0.3}, r * 0.4), {.fill = hex(0xff4f7b), .outlineWidth = 2.5, .shade = false, .highlight = false});
}

}  // namespace

// r scales the icon but is not a strict limit: the eye border's pencil ends about 1.02r from the
// centre. There is no default case, so a new Icon value needs its own case or nothing is drawn.
void drawIcon(cairo_t* cr, Icon icon, Pt c, double r)
{
    switch (icon) {
    case Icon::Play: return iconPlay(cr, c, r);
    case Icon::Settings: return iconSettings(cr, c, r);
    case Icon::SoundOn: return iconSoundOn(cr, c, r);
    case Icon::SoundOff: return iconSoundOff(cr, c, r);
    case Icon::Share: return iconShare(cr, c, r);
    case Icon::Home: return iconHome(cr, c, r);
    case Icon::Menu: return iconMenu(cr, c, r);
    case Icon::Next: return iconNext(cr, c, r);
    case Icon::Dress: return iconDress(cr, c, r);
    case Icon::Earring: return iconEarring(cr, c, r);
    case Icon::Eye: return iconEye(cr, c, r);
    case Icon::EyeBorder: return iconEyeBorder(cr, c, r);
    case Icon::Eyelash: return iconEyelash(cr, c, r);
    case Icon::EyeShadow: return iconEyeShadow(cr, c, r);
    case Icon::Blush: return iconBlush(cr, c, r);
    case Icon::Hair: return iconHair(cr, c, r);
    case Icon::Lipstick: return iconLipstick(cr, c, r);
    case Icon::Necklace: return iconNecklace(cr, c, r);
    }
}

void drawBadge(cairo_t* cr, const BadgeDef& b)
{
    // The shadow below reaches about 1.04 radii towards the lower right (0.96 plus an offset of
    // 0.08), so a canvas needs a little more room than the radius.
    const double r = b.radius;
    // Rim, then the face of the button; a drop shadow under it lifts it off the background.
    fill(cr, circle({b.centre.x + r * 0.04, b.centre.y + r * 0.07}, r * 0.96), hex(0x5a3422, 0.25));
    paint(cr, circle(b.centre, r * 0.93), {.fill = b.rim, .highlight = false});
    // The face covers all but a ring of the rim disc: at radius 40 the discs are 37.2 and 30.4,
    // leaving 6.8 units of rim.
    paint(cr, circle(b.centre, r * 0.76), {.fill = b.colour});
    drawIcon(cr, b.icon, b.centre, r * 0.76);
}

}  // namespace art

// The qualified name needs an earlier declaration inside art::stamps, so the definition can stand
// outside the namespace.
const char* const art::stamps::kBadges = ART_SOURCE_STAMP;
