// The girl's hair: a crown with volume over the head, a parting, a fringe in rounded clumps, side
// locks that fall behind the ears, the long back part behind the shoulders, and each style's
// extras (ponytail, bun, braid, curls, bunches). Everything here is in design space: y grows
// upwards.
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

// [SECTION] forms

enum class Fringe {
    Swept,    // from a side parting across the forehead
    Curtain,  // parted in the middle, falling to both temples
    Blunt,    // full bangs of soft strands, down to just above her brows
};

// The shape of a style, in design points around the head.
struct HairForm {
    Fringe fringe;
    double parting;     // where the parting is, from the head's centre, in head half-widths
    double fringeLow;   // the fringe's lowest point over the forehead, above the head's centre
                        // (full bangs take it from her face instead)
    double lift;        // volume of the crown over the head
    double leftLock;    // how far below the head's centre the side locks fall; 0 for none
    double rightLock;
    double leftOut;     // how far the left lock and the back hair reach out beyond the head
    double rightOut;    // the same on the right
    double backLength;  // how far below the head's centre the back hair falls; 0 for none
    bool coversEars;
    int clumps;         // rounded clumps along the fringe
    double curl;        // how far the crown's curls stand out of its outline; 0 for smooth hair
};

HairForm formOf(HairStyle style)
{
    switch (style) {
    case HairStyle::LongSwept: return {Fringe::Swept, -0.42, 86, 34, -150, -120, 8, 30, -200, false, 5, 0};
    case HairStyle::SidePonytail: return {Fringe::Swept, -0.4, 70, 36, 0, 0, 4, 0, 0, false, 4, 0};
    case HairStyle::TopBun: return {Fringe::Swept, -0.35, 72, 28, 0, 0, 4, 4, 0, false, 4, 0};
    case HairStyle::Wavy: return {Fringe::Curtain, -0.05, 72, 34, -110, -150, 14, 34, -190, false, 4, 0};
    case HairStyle::SideBraid: return {Fringe::Swept, -0.4, 70, 36, 0, 0, 4, 0, 0, false, 4, 0};
    case HairStyle::Pixie: return {Fringe::Swept, -0.5, 66, 34, -44, -50, 6, 12, 0, false, 6, 0};
    case HairStyle::CurlyPuff: return {Fringe::Curtain, 0.05, 76, 34, -40, -40, 16, 16, 0, false, 5, 7};
    case HairStyle::Bob: return {Fringe::Blunt, 0, 0, 34, -118, -118, 30, 30, -110, true, 7, 0};
    case HairStyle::Puffs: return {Fringe::Curtain, 0, 74, 30, 0, 0, 10, 10, 0, false, 3, 0};
    case HairStyle::Pigtails: return {Fringe::Curtain, 0, 72, 30, 0, 0, 6, 6, 0, false, 4, 0};
    }
    return {};
}

// Keeps a point inside the story's left limit for hair pictures: points near or past it are
// eased in smoothly, so the outline curves along the limit instead of being cut by it.
Pt insideLimit(const FaceGeometry& g, Pt p)
{
    return {softFloor(p.x, g.hairLeftLimit + 5, 14), p.y};
}

std::vector<Pt> insideLimit(const FaceGeometry& g, std::vector<Pt> pts)
{
    for (Pt& p : pts) p = insideLimit(g, p);
    return pts;
}

// Whether the story's hair pictures end inside her head on the left: nothing can hang beside
// her left cheek there (it would lie on her face), so that side keeps to the crown.
bool leftSideCut(const FaceGeometry& g) { return g.hairLeftLimit + 5 > g.headCentre.x - g.headRx - 4; }

// Where full bangs end over the middle of her forehead: just above her brows, or higher where
// her face keeps marks of its own on the forehead.
double bangsLow(const FaceGeometry& g)
{
    const double browTop = std::max(g.leftEye.y, g.rightEye.y) + g.browLift + g.browArch + 4;
    return std::max(browTop + 8, g.fringeFloor);
}

// The form as this girl can wear it: without the left lock where her pictures end inside her
// head, full bangs as low as her face lets them come.
HairForm formFor(const FaceGeometry& g, HairStyle style)
{
    HairForm f = formOf(style);
    if (leftSideCut(g)) f.leftLock = 0;
    if (f.fringe == Fringe::Blunt) f.fringeLow = bangsLow(g) - g.headCentre.y;
    return f;
}

// [SECTION] outline

Pt crownAt(const FaceGeometry& g, const HairForm& f, double degrees)
{
    // Full volume on top, thinning towards the sides where the hair lies flat.
    const double top = std::max(0.0, std::sin(degrees * kPi / 180));
    const Pt p = onEllipse(g.headCentre, g.headRx + 6 + f.lift * 0.4 * top, g.headRy + 4 + f.lift * top, degrees);
    return {std::max(p.x, g.headCentre.x - g.headRx - f.leftOut + 2), p.y};
}

Pt partingRoot(const FaceGeometry& g, const HairForm& f)
{
    return {g.headCentre.x + f.parting * g.headRx * 0.8, g.headCentre.y + g.headRy - 8};
}

Pt leftTemple(const FaceGeometry& g, const HairForm& f)
{
    const Pt c = g.headCentre;
    return {c.x - g.headRx + (f.fringe == Fringe::Blunt ? 18 : 22), c.y + (f.fringe == Fringe::Blunt ? 22 : 46)};
}

Pt rightTemple(const FaceGeometry& g, const HairForm& f)
{
    return {g.headCentre.x + g.headRx - (f.fringe == Fringe::Blunt ? 18 : 10), g.headCentre.y + (f.fringe == Fringe::Blunt ? 22 : 40)};
}

// The fringe's lower edge from the left temple to the right one, and the tips of its clumps:
// each clump hangs down in a rounded point that leans the way the hair is combed. Full bangs
// part into strands at their cuts instead.
struct FringeLine {
    std::vector<Pt> edge;
    std::vector<Pt> tips;
    std::vector<Pt> cuts;
};

// Full bangs: strands side by side over the forehead, lowest in the middle and rising a little
// towards the temples, each with a soft point that leans outwards, parted by narrow cuts.
void bangs(FringeLine& line, const FaceGeometry& g, const HairForm& f, Pt rightTemple)
{
    const Pt c = g.headCentre;
    const double low = c.y + f.fringeLow, half = g.headRx * 0.74, rise = 12;
    const int n = std::max(3, f.clumps);
    const double step = 2 * half / n;
    auto base = [&](double x) { return low + rise * std::pow((x - c.x) / half, 2); };
    // Strand lengths vary a little so the edge reads as hair, not as a row of scallops.
    constexpr double kLonger[] = {3, 6, 2, 5, 1, 4, 2, 5};
    for (int i = 0; i < n; ++i) {
        const double x0 = c.x - half + i * step, x1 = x0 + step, mid = (x0 + x1) / 2;
        const double lean = (mid < c.x ? -1 : 1) * 3.5;
        const double longer = kLonger[i % std::size(kLonger)];
        line.edge.push_back({x0 + 3, base(x0 + 3) + 1});
        line.edge.push_back({mid + lean, base(mid) - longer});
        line.edge.push_back({x1 - 3 + lean * 0.5, base(x1 - 3) + 1});
        line.tips.push_back({mid + lean, base(mid) - longer});
        if (i + 1 < n) {
            line.edge.push_back({x1, base(x1) + 9});
            line.cuts.push_back({x1, base(x1) + 9});
        }
    }
    line.edge.push_back(rightTemple);
}

FringeLine fringeLine(const FaceGeometry& g, const HairForm& f)
{
    const Pt c = g.headCentre;
    const double r = g.headRx, ry = g.headRy;
    const Pt tl = leftTemple(g, f), tr = rightTemple(g, f), part = partingRoot(g, f);
    auto at = [&](double u, double v) { return Pt{c.x + u * r, c.y + v * ry}; };
    FringeLine line{.edge = {tl}, .tips = {}, .cuts = {}};
    // The edge on to `b`, with `clumps` clumps hanging from it.
    auto to = [&](Pt b, int clumps = 0, double depth = 0, double lean = 0) {
        const Pt a = line.edge.back();
        auto base = [&](double t) { return Pt{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t}; };
        for (int i = 0; i < clumps; ++i) {
            const double t0 = double(i) / clumps, t1 = double(i + 1) / clumps, w = t1 - t0;
            const double d = depth * (1 - 0.15 * (i % 2));
            // Round shoulders either side of the tip make a lock, not a drip.
            const Pt left = base(t0 + w * 0.22), tipBase = base(t0 + w * 0.6), right = base(t0 + w * 0.9);
            const Pt tip{tipBase.x + lean, tipBase.y - d};
            line.edge.push_back({left.x + lean * 0.3, left.y - d * 0.55});
            line.edge.push_back(tip);
            line.edge.push_back({right.x + lean * 0.5, right.y - d * 0.5});
            line.tips.push_back(tip);
            if (i + 1 < clumps) line.edge.push_back({base(t1).x, base(t1).y + depth * 0.3});
        }
        line.edge.push_back(b);
    };
    const double low = c.y + f.fringeLow;
    switch (f.fringe) {
    case Fringe::Swept:
        // Two small clumps down to the left temple, then from the parting the big sweep: smooth
        // over the middle of the forehead, in clumps down the right temple.
        to({(tl.x + part.x) / 2, std::min(part.y - 12, low + 14)}, 1, 10, -6);
        to({part.x, part.y - 4}, 1, 7, -3);
        to({c.x + 0.1 * r, std::max(low + 12, c.y + ry - 26)});
        to(at(0.6, (low - c.y - 6) / ry), 2, 18, 7);
        to(tr, 2, 18, 6);
        break;
    case Fringe::Curtain:
        to(at(-0.5, (low - c.y + 4) / ry), 2, 12, -6);
        to({part.x, part.y - 6});
        to(at(0.5, (low - c.y + 4) / ry));
        to(tr, 2, 12, 6);
        break;
    case Fringe::Blunt:
        bangs(line, g, f, tr);
        break;
    }
    return line;
}

// A side lock's end: rounded clumps from the inner edge out (or back).
void lockEnd(std::vector<Pt>& pts, Pt inner, Pt outer, double bottom, int side, bool rounded)
{
    pts.push_back(inner);
    if (rounded) {
        // A bob's ends curl under in one smooth round.
        pts.push_back({inner.x + (outer.x - inner.x) * 0.35, bottom + 2});
        pts.push_back({inner.x + (outer.x - inner.x) * 0.75, bottom - 2});
        pts.push_back({outer.x + side * 4, bottom + 14});
        pts.push_back(outer);
        return;
    }
    pts.push_back({inner.x + (outer.x - inner.x) * 0.25, bottom - 4});
    pts.push_back({inner.x + (outer.x - inner.x) * 0.5, bottom + 10});
    pts.push_back({inner.x + (outer.x - inner.x) * 0.75 + side * 2, bottom - 10});
    pts.push_back(outer);
}

// Hair pulled back off the face (a ponytail, a bun, bunches) still covers the side of the head:
// it comes down beside the temple to the top of the ear, where it goes behind it, and its edge
// climbs back up to the temple in front of the ear. Points from the head's edge down to the
// bottom and up the inner edge, for `side` (-1 left, +1 right), outer edge first.
void sideburn(std::vector<Pt>& pts, const FaceGeometry& g, int side)
{
    const Pt c = g.headCentre, ear = earCentre(g, side);
    const double edge = c.x + side * g.headRx;
    if (side < 0 && leftSideCut(g)) {
        // The story's hair pictures end inside her head here: her cranium tucks in under the
        // hair instead, and a sideburn would be squeezed on to her eye.
        pts.push_back({edge - 6, g.leftEye.y + g.browLift - 3});
        return;
    }
    // Down to just inside the ear's top; the ear is cut out of the hair afterwards.
    const double bottom = ear.y + 18;
    // The inner edge stays a little outside the brow's outer end, so the brow stays clear.
    const Pt eye = eyeOn(g, side);
    const double browEnd = eye.x + side * 34;
    const double inner = side < 0 ? std::min(edge + 20, browEnd - 10) : std::max(edge - 20, browEnd + 10);
    const double in = std::max(0.0, side * (edge - inner));
    pts.push_back({edge + side * 5, c.y + 16});
    // Her cheeks round out past the cranium below the eyes: the outer edge follows them out.
    pts.push_back({edge + side * 8, (c.y + 16 + bottom) / 2});
    pts.push_back({edge + side * 10, bottom});
    pts.push_back({edge - side * in * 0.6, bottom + 3});
    pts.push_back({edge - side * in, bottom + 18});
    pts.push_back({edge - side * in * 1.05, c.y + 20});
}

// A bob's side beside her cheek on `side`, from under the temple down its inner edge, along its
// ends and up its outer edge to the crown: narrow at the temple, swelling beside the cheek and
// turning under at the jaw, where its ends part into a few soft strands.
std::vector<Pt> bobSide(const FaceGeometry& g, const HairForm& f, int side)
{
    const Pt c = g.headCentre;
    const double r = g.headRx, out = side < 0 ? f.leftOut : f.rightOut;
    const double bottom = c.y + (side < 0 ? f.leftLock : f.rightLock);
    const double inner = r - 14, outer = r + out, w = outer - inner;
    auto at = [&](double dx, double y) { return Pt{c.x + side * dx, y}; };
    return {
        at(r - 13, c.y - 16), at(r - 11, c.y - 56), at(inner, bottom + 34),
        // The ends tuck under towards her jaw.
        at(inner + 2, bottom + 14), at(inner + w * 0.2, bottom + 4), at(inner + w * 0.36, bottom + 9),
        at(inner + w * 0.56, bottom), at(inner + w * 0.74, bottom + 6), at(outer - 4, bottom + 14),
        // Fullest beside the cheek, easing in to the crown above the ear.
        at(outer + 2, c.y - 68), at(outer - 8, c.y - 30), at(r + 10, c.y - 10),
    };
}

// The hair over the head and beside the face, as one closed outline.
std::vector<Pt> frontOutline(const FaceGeometry& g, const HairForm& f)
{
    const Pt c = g.headCentre;
    const double r = g.headRx;
    std::vector<Pt> pts;
    // Right side: down the lock's inner edge, its end, up its outer edge.
    if (f.fringe == Fringe::Blunt && f.rightLock < 0) {
        const std::vector<Pt> side = bobSide(g, f, 1);
        pts.insert(pts.end(), side.begin(), side.end());
    } else if (f.rightLock < 0) {
        const double bottom = c.y + f.rightLock;
        pts.push_back({c.x + r - 12, c.y - 10});
        lockEnd(pts, {c.x + r - 14, bottom + 16}, {c.x + r + f.rightOut, bottom + 30}, bottom, 1, f.fringe == Fringe::Blunt);
        pts.push_back({c.x + r + f.rightOut + 4, (bottom + c.y) / 2});
    } else {
        std::vector<Pt> burn;
        sideburn(burn, g, 1);
        pts.insert(pts.end(), burn.rbegin(), burn.rend());
    }
    // Over the crown, right to left; where her pictures end inside her head on the left, the
    // crown ends over her brow there, so no point of hair runs down past its end.
    const double leftEnd = leftSideCut(g) ? g.leftEye.y + g.browLift - 3 : -1e9;
    // A bob's sides take over below the crown's widest point.
    const double from = f.fringe == Fringe::Blunt ? 6 : -6, to = 186 - from;
    // Curly hair bulges out in round curls all over the crown.
    const double step = f.curl > 0 ? 3 : 12;
    for (double a = from; a <= to; a += step) {
        Pt p = crownAt(g, f, a);
        if (f.curl > 0) {
            const double bulge = f.curl * std::abs(std::sin((a - from) * kPi / 15));
            p = {c.x + (p.x - c.x) * (1 + bulge / g.headRx), c.y + (p.y - c.y) * (1 + bulge / g.headRy)};
        }
        if (a < 90 || p.y >= leftEnd) pts.push_back(p);
    }
    // Left side.
    if (f.fringe == Fringe::Blunt && f.leftLock < 0) {
        const std::vector<Pt> side = bobSide(g, f, -1);
        pts.insert(pts.end(), side.rbegin(), side.rend());
    } else if (f.leftLock < 0) {
        const double bottom = c.y + f.leftLock;
        pts.push_back({c.x - r - f.leftOut - 2, (bottom + c.y) / 2});
        std::vector<Pt> end;
        lockEnd(end, {c.x - r + 24, bottom + 16}, {c.x - r - f.leftOut + 2, bottom + 30}, bottom, -1, f.fringe == Fringe::Blunt);
        pts.insert(pts.end(), end.rbegin(), end.rend());
        pts.push_back({c.x - r + 20, c.y - 40});
        pts.push_back({c.x - r + 22, c.y + 10});
    } else {
        sideburn(pts, g, -1);
    }
    // Along the fringe, left to right.
    const std::vector<Pt> edge = fringeLine(g, f).edge;
    pts.insert(pts.end(), edge.begin(), edge.end());
    return insideLimit(g, pts);
}

// A bob's back: the inside of the hair behind her head and neck, as wide as its sides, with
// a soft round end a little above theirs. Only the part below her jaw shows.
Shape bobBack(const FaceGeometry& g, const HairForm& f)
{
    const Pt c = g.headCentre;
    const double r = g.headRx, bottom = c.y + f.backLength;
    std::vector<Pt> pts;
    for (double a = 0; a <= 180; a += 15) pts.push_back(onEllipse(c, r, g.headRy, a));
    const double left = r + f.leftOut - 8, right = r + f.rightOut - 8;
    pts.push_back({c.x - left, c.y - 60});
    pts.push_back({c.x - left + 6, bottom + 8});
    pts.push_back({c.x - left * 0.5, bottom - 2});
    pts.push_back({c.x + right * 0.5, bottom - 2});
    pts.push_back({c.x + right - 6, bottom + 8});
    pts.push_back({c.x + right, c.y - 60});
    return blob(insideLimit(g, pts));
}

// The long hair behind the head and shoulders, as one closed outline.
Shape backShape(const FaceGeometry& g, const HairForm& f)
{
    const Pt c = g.headCentre;
    const double r = g.headRx, bottom = c.y + f.backLength;
    if (f.fringe == Fringe::Blunt) return bobBack(g, f);
    std::vector<Pt> pts;
    const double left = c.x - r - f.leftOut + 2;
    const double right = c.x + r + f.rightOut + 10;
    for (double a = -20; a <= 200; a += 14) {
        const Pt p = onEllipse(c, r + 22 + f.lift * 0.3, g.headRy + f.lift + 2, a);
        pts.push_back({std::clamp(p.x, left, right + 6), p.y});
    }
    // Down the left (only behind the neck when combed to the right), clumps along the ends, up the right.
    pts.push_back({left, (c.y + bottom) / 2});
    const int clumps = 6;
    for (int i = 0; i <= clumps * 2; ++i) {
        const double x = left + (right - left) * i / (clumps * 2.0);
        pts.push_back({x, bottom + (i % 2 ? -6.0 : 10.0) + (i == 0 || i == clumps * 2 ? 16 : 0)});
    }
    pts.push_back({right + 6, (c.y + bottom) / 2});
    return blob(insideLimit(g, pts));
}

// [SECTION] shading

// The crown's gloss: a crescent of light across the top of the head, with a bright glint in it.
void crownShine(cairo_t* cr, const FaceGeometry& g, const HairForm& f, Rgba colour)
{
    const Pt c = g.headCentre;
    const double rx = g.headRx * 0.8 + f.lift * 0.2, ry = g.headRy + f.lift * 0.5;
    std::vector<Pt> crescent;
    for (double a = 48; a <= 132; a += 6) {
        const double thick = 9 * std::sin((a - 48) / 84 * kPi);
        crescent.push_back(onEllipse(c, rx + thick * 0.4, ry + thick * 0.5, a));
    }
    for (double a = 132; a >= 48; a -= 6) {
        const double thick = 9 * std::sin((a - 48) / 84 * kPi);
        crescent.push_back(onEllipse(c, rx - thick * 0.4, ry - thick * 0.5, a));
    }
    fill(cr, polygon(crescent), withAlpha(lighter(colour, 0.4), 0.9));
    fill(cr, ellipse(onEllipse(c, rx, ry, 104), 9, 3.2), withAlpha(lighter(colour, 0.85), 0.95));
}

// Strands combed out from the parting to each fringe clump, and down over the crown to the sides.
void strands(cairo_t* cr, const FaceGeometry& g, const HairForm& f, Rgba colour, const FringeLine& fringe)
{
    const Pt c = g.headCentre;
    const Pt part = partingRoot(g, f);
    const Rgba line = withAlpha(shadeOf(shadeOf(colour)), 0.55);
    const Pt top = crownAt(g, f, 180 - std::acos(std::clamp((c.x - part.x) / (g.headRx + 6), -1.0, 1.0)) * 180 / kPi);
    if (f.fringe == Fringe::Swept || f.fringe == Fringe::Curtain)
        stroke(cr, curve({{top.x, top.y - 3}, {part.x + 3, (top.y + part.y) / 2}, {part.x, part.y - 2}}), withAlpha(shadeOf(shadeOf(colour)), 0.9), 2.4);
    // Full bangs fall from the crown in strands, parted down to each cut.
    for (const Pt& cut : fringe.cuts) {
        const Pt from{c.x + (cut.x - c.x) * 0.3, c.y + g.headRy - 2};
        const Pt bend{c.x + (cut.x - c.x) * 0.8, (from.y + cut.y) / 2 + 4};
        stroke(cr, curve({from, bend, {cut.x, cut.y + 1}}), line, 1.8);
    }
    for (const Pt& tip : f.fringe == Fringe::Blunt ? std::vector<Pt>{} : fringe.tips) {
        const Pt from{part.x + (tip.x - part.x) * 0.15, part.y + 2};
        const Pt bend{(from.x + tip.x) / 2 + (tip.x > part.x ? 6 : -6), (from.y + tip.y) / 2 + 8};
        stroke(cr, curve({from, bend, {tip.x - (tip.x - bend.x) * 0.15, tip.y + 10}}), line, 1.8);
    }
    for (double a : {24.0, 150.0}) {
        const Pt out = onEllipse(c, g.headRx + 4, g.headRy - 24, a);
        stroke(cr, curve({{top.x + (a < 90 ? 10 : -10), top.y - 12}, onEllipse(c, g.headRx * 0.85, g.headRy + f.lift * 0.45, (a + 90) / 2), out}), line, 1.8);
    }
}

// A long gleam down each side lock, and its strands.
void lockShine(cairo_t* cr, const FaceGeometry& g, const HairForm& f, Rgba colour)
{
    const Pt c = g.headCentre;
    for (int side : {-1, 1}) {
        const double bottom = c.y + (side < 0 ? f.leftLock : f.rightLock);
        const double out = side < 0 ? f.leftOut : f.rightOut;
        if (bottom >= c.y) continue;
        const double x = c.x + side * (g.headRx + out * 0.45 - 2);
        stroke(cr, curve({{x - side * 4, c.y + 20}, {x + side * 2, (c.y + bottom) / 2}, {x - side * 2, bottom + 34}}), withAlpha(lighter(colour, 0.4), 0.85), 5);
        for (double dx : {-8.0, 8.0})
            stroke(cr, curve({{x + dx, c.y + 30}, {x + dx + side * 3, (c.y + bottom) / 2}, {x + dx * 1.4, bottom + 20}}), withAlpha(shadeOf(shadeOf(colour)), 0.5), 1.6);
    }
}

// Curly hair's curls over the crown: small round curls, each a curved shade with a gleam on it.
void curlMarks(cairo_t* cr, const FaceGeometry& g, const HairForm& f, Rgba colour)
{
    const Pt c = g.headCentre;
    for (const double ring : {0.9, 0.7})
        for (double a = ring > 0.8 ? 22 : 35; a <= 160; a += ring > 0.8 ? 19 : 26) {
            const Pt p = onEllipse(c, (g.headRx + 6) * ring, (g.headRy + f.lift * 0.8) * ring, a);
            stroke(cr, [=](cairo_t* k) { cairo_arc(k, p.x, p.y, 8, kPi * 0.9, kPi * 2.2); }, withAlpha(shadeOf(shadeOf(colour)), 0.6), 2);
            fill(cr, ellipse({p.x - 2, p.y + 3}, 5, 3), withAlpha(lighter(colour, 0.4), 0.85));
        }
}

// The hair's shadow on itself along the face: a soft darker band inside the fringe and locks.
void innerShade(cairo_t* cr, const std::vector<Pt>& edge, Rgba colour)
{
    stroke(cr, curve(edge), withAlpha(shadeOf(colour), 0.75), 8);
}

void drawStyleExtras(cairo_t* cr, const FaceGeometry& g, const HairDef& h)
{
    const Pt c = g.headCentre;
    const HairForm f = formFor(g, h.style);
    const Paint hair{.fill = h.colour};
    const Paint bow{.fill = h.accessory};
    switch (h.style) {
    case HairStyle::SidePonytail: {
        // Gathered at the tie, it springs out in a full arc and falls past her shoulder to a
        // curled tip, so it reads as a ponytail even without her face.
        const Shape tail = blob({{c.x + 112, c.y + 94}, {c.x + 172, c.y + 74}, {c.x + 204, c.y + 14}, {c.x + 204, c.y - 70}, {c.x + 190, c.y - 136},
            {c.x + 204, c.y - 172}, {c.x + 170, c.y - 160}, {c.x + 152, c.y - 120}, {c.x + 148, c.y - 50}, {c.x + 140, c.y + 12}, {c.x + 106, c.y + 56}});
        paintUnion(cr, {tail}, h.colour);
        clipped(cr, tail, [&] {
            stroke(cr, curve({{c.x + 150, c.y + 72}, {c.x + 186, c.y + 10}, {c.x + 182, c.y - 70}, {c.x + 172, c.y - 130}}), withAlpha(lighter(h.colour, 0.45), 0.95), 8);
            for (int i = 0; i < 4; ++i)
                stroke(cr, curve({{c.x + 126 + i * 12, c.y + 76}, {c.x + 160 + i * 11, c.y + 6}, {c.x + 158 + i * 11, c.y - 70}, {c.x + 160 + i * 10, c.y - 150}}),
                    withAlpha(shadeOf(shadeOf(h.colour)), 0.7), 1.8);
        });
        paint(cr, heart({c.x + 106, c.y + 86}, 44, true), bow);
        paint(cr, circle({c.x + 112, c.y + 74}, 9), bow);
        break;
    }
    case HairStyle::TopBun: {
        // A round bun on the crown, wrapped once, with a band where it meets the head.
        const Pt at{c.x + g.headRx * 0.42, c.y + g.headRy + f.lift * 0.35 - 8};
        paint(cr, circle(at, g.headRx * 0.36), {.fill = h.colour, .highlight = false});
        stroke(cr, [=](cairo_t* k) { cairo_arc(k, at.x, at.y, g.headRx * 0.24, kPi * 0.1, kPi * 1.1); }, withAlpha(shadeOf(shadeOf(h.colour)), 0.7), 2);
        stroke(cr, [=](cairo_t* k) { cairo_arc(k, at.x, at.y, g.headRx * 0.13, kPi * 1.2, kPi * 2.1); }, withAlpha(shadeOf(shadeOf(h.colour)), 0.7), 2);
        stroke(cr, [=](cairo_t* k) { cairo_arc(k, at.x, at.y, g.headRx * 0.22, kPi * 0.55, kPi * 0.95); }, withAlpha(lighter(h.colour, 0.5), 0.95), 5);
        paint(cr, roundedRect({at.x - 4, at.y - g.headRx * 0.32}, g.headRx * 0.44, 11, 5.5), bow);
        break;
    }
    case HairStyle::SideBraid: {
        // A plait from behind her right ear over her shoulder: leaves of hair crossing in turn,
        // starting at the side of her head so it stays off her cheek.
        const Pt from{c.x + g.headRx + 6, c.y - 14};
        const double step = g.headRy * 0.22;
        std::vector<Shape> leaves;
        std::vector<std::pair<Pt, double>> at;
        for (int i = 0; i < 6; ++i) {
            const Pt p{from.x + i * 5.0, from.y - i * step};
            const double w = g.headRx * (0.2 - i * 0.012);
            at.push_back({p, w});
            leaves.push_back(ellipse(p, w, step * 0.62, (i % 2 ? 24 : -24) * kPi / 180));  // leaves lean in turn
        }
        paintUnion(cr, leaves, h.colour);
        for (const auto& [p, w] : at) {
            stroke(cr, curve({{p.x - w * 0.8, p.y + step * 0.3}, {p.x, p.y - step * 0.1}, {p.x + w * 0.8, p.y + step * 0.3}}), withAlpha(shadeOf(shadeOf(h.colour)), 0.8), 2);
            stroke(cr, curve({{p.x - w * 0.4, p.y + step * 0.15}, {p.x + w * 0.2, p.y + step * 0.05}}), withAlpha(lighter(h.colour, 0.45), 0.9), 3.5);
        }
        const Pt end{from.x + 30, from.y - 6 * step + 8};
        paint(cr, blob({{end.x - 12, end.y + 6}, {end.x + 12, end.y + 6}, {end.x + 10, end.y - 18}, {end.x, end.y - 26}, {end.x - 10, end.y - 18}}), hair);
        paint(cr, roundedRect({end.x, end.y + 6}, 26, 10, 5), bow);
        break;
    }
    case HairStyle::Pixie:
        paint(cr, star({c.x + g.headRx * 0.5, c.y + g.headRy * 0.82}, 16, 7, 5, kPi), bow);
        break;
    case HairStyle::CurlyPuff: {
        // Clumps of curls framing both sides of her face, fuller on the right, and a clip.
        for (int side : {-1, 1}) {
            if (side < 0 && leftSideCut(g)) continue;  // they would lie on her face
            std::vector<Shape> clumps;
            std::vector<Pt> centres;
            const int n = side > 0 ? 7 : 5;
            for (int i = 0; i < n; ++i) {
                const double r = 25 - i;
                const Pt edge = insideLimit(g, {c.x + side * (g.headRx + 8 + (i % 2) * 10) - r, c.y + 64 - i * 26.0});
                centres.push_back({edge.x + r, edge.y});
                clumps.push_back(circle(centres.back(), r));
            }
            paintUnion(cr, clumps, h.colour);
            for (const Pt& p : centres) {
                fill(cr, ellipse({p.x - 5, p.y + 6}, 8, 5), withAlpha(lighter(h.colour, 0.4), 0.9));
                stroke(cr, curve({{p.x - 10, p.y - 8}, {p.x, p.y - 13}, {p.x + 10, p.y - 7}}), withAlpha(shadeOf(shadeOf(h.colour)), 0.7), 1.8);
            }
        }
        paint(cr, heart({c.x + g.headRx * 0.72, c.y + g.headRy * 0.82}, 26, true), bow);
        break;
    }
    case HairStyle::Pigtails:
        // Bunches tied high at the sides of the head, springing out and down.
        for (int side : {-1, 1}) {
            const Pt tie{c.x + side * (g.headRx + 4), c.y + 52};
            const Shape bunch = blob({{tie.x - side * 6, tie.y + 14}, {tie.x + side * 34, tie.y + 18}, {tie.x + side * 58, tie.y - 20},
                {tie.x + side * 58, tie.y - 80}, {tie.x + side * 40, tie.y - 124}, {tie.x + side * 30, tie.y - 100}, {tie.x + side * 16, tie.y - 118},
                {tie.x + side * 14, tie.y - 70}, {tie.x + side * 2, tie.y - 16}});
            paintUnion(cr, {bunch}, h.colour);
            clipped(cr, bunch, [&] {
                stroke(cr, curve({{tie.x + side * 14, tie.y + 6}, {tie.x + side * 44, tie.y - 30}, {tie.x + side * 40, tie.y - 84}}), withAlpha(lighter(h.colour, 0.45), 0.95), 7);
                for (int i = 0; i < 2; ++i)
                    stroke(cr, curve({{tie.x + side * (8 + i * 14), tie.y}, {tie.x + side * (26 + i * 14), tie.y - 50}, {tie.x + side * (22 + i * 12), tie.y - 106}}),
                        withAlpha(shadeOf(shadeOf(h.colour)), 0.6), 1.8);
            });
            paint(cr, circle(tie, 11), bow);
        }
        break;
    case HairStyle::Puffs:
        // Two clouds of curls on top of the head, each tied with a band.
        for (int side : {-1, 1}) {
            const Pt at{c.x + side * (g.headRx * 0.66), c.y + g.headRy + 6};
            std::vector<Shape> curls{circle(at, 44)};
            for (int k = 0; k < 9; ++k) curls.push_back(circle(onEllipse(at, 40, 38, k * 40 + side * 10), 14));
            paintUnion(cr, curls, h.colour);
            for (int k = 0; k < 6; ++k) {
                const Pt curl = onEllipse(at, 24, 22, 60 + k * 55);
                fill(cr, circle(curl, 9), withAlpha(lighter(h.colour, 0.18), 0.9));
                stroke(cr, curve({{curl.x - 8, curl.y - 4}, {curl.x, curl.y - 9}, {curl.x + 8, curl.y - 4}}), withAlpha(shadeOf(shadeOf(h.colour)), 0.8), 1.8);
            }
            stroke(cr, [=](cairo_t* q) { cairo_arc(q, at.x, at.y, 32, kPi * 0.55, kPi * 0.85); }, withAlpha(lighter(h.colour, 0.45), 0.95), 7);
            paint(cr, roundedRect({at.x - side * 6, at.y - 40}, 40, 12, 6), bow);
        }
        break;
    case HairStyle::LongSwept:
        // A heart hair clip where the fringe is parted.
        paint(cr, heart({c.x - 62, c.y + 108}, 30, true), bow);
        paint(cr, circle({c.x - 62, c.y + 106}, 4), {.fill = kWhite, .outlineWidth = 1.5, .shade = false, .highlight = false});
        break;
    case HairStyle::Wavy:
    case HairStyle::Bob:
        break;
    }
}

}  // namespace

// [SECTION] layers

void frontHairOutline(cairo_t* cr, const FaceGeometry& g, HairStyle style)
{
    blob(frontOutline(g, formFor(g, style)))(cr);
}

bool hasBackHair(HairStyle style) { return formOf(style).backLength < 0; }

void drawBackHair(cairo_t* cr, const FaceGeometry& g, const HairDef& hair)
{
    const HairForm f = formFor(g, hair.style);
    if (f.backLength >= 0) return;
    const Shape back = backShape(g, f);
    const Rgba colour = shadeOf(hair.colour);
    paint(cr, back, {.fill = colour, .shade = false, .highlight = false});
    clipped(cr, back, [&] {
        const Pt c = g.headCentre;
        for (int i = 0; i < 7; ++i) {
            const double x = c.x - g.headRx - 20 + i * (g.headRx * 2 + 60) / 6;
            stroke(cr, curve({{x, c.y + 40}, {x + 8, (c.y + c.y + f.backLength) / 2}, {x - 4, c.y + f.backLength + 10}}), withAlpha(shadeOf(colour), 0.8), 2);
        }
        stroke(cr, curve({{c.x + g.headRx + 14, c.y - 10}, {c.x + g.headRx + 26, c.y + f.backLength * 0.6}}), withAlpha(lighter(colour, 0.3), 0.9), 6);
    });
}

void drawFrontHair(cairo_t* cr, const FaceGeometry& g, const HairDef& hair, bool withBack)
{
    if (withBack) drawBehindGirl(cr, g, [&] { drawBackHair(cr, g, hair); });
    const HairForm f = formFor(g, hair.style);
    const std::vector<Pt> outline = frontOutline(g, f);
    const Shape front = blob(outline);
    const FringeLine fringe = fringeLine(g, f);
    auto draw = [&] {
        paint(cr, front, {.fill = hair.colour, .outlineWidth = 2.6, .highlight = false});
        clipped(cr, front, [&] {
            innerShade(cr, fringe.edge, hair.colour);
            crownShine(cr, g, f, hair.colour);
            if (f.curl > 0)
                curlMarks(cr, g, f, hair.colour);
            else
                strands(cr, g, f, hair.colour, fringe);
            lockShine(cr, g, f, hair.colour);
        });
        stroke(cr, front, kOutline, 2.6);
    };
    auto drawAll = [&] {
        draw();
        drawStyleExtras(cr, g, hair);
    };
    if (f.coversEars) {
        drawAll();
        return;
    }
    // Hair beside the face goes behind the ears: the part of each ear that stands out beside her
    // face stays clear of it (inside her face the ear is hidden, so the hair stays there).
    cairo_push_group(cr);
    for (int side : {-1, 1}) fill(cr, ellipse(earCentre(g, side), 18, 28), {0, 0, 0, 1});
    cairo_set_operator(cr, CAIRO_OPERATOR_DEST_OUT);
    cairo_set_source_rgba(cr, 0, 0, 0, 1);
    cairo_new_path(cr);
    faceShape(cr, g);
    cairo_fill(cr);
    cairo_pattern_t* ears = cairo_pop_group(cr);
    cairo_push_group(cr);
    drawAll();
    cairo_set_operator(cr, CAIRO_OPERATOR_DEST_OUT);
    cairo_mask(cr, ears);
    cairo_pattern_destroy(ears);
    cairo_pop_group_to_source(cr);
    cairo_paint(cr);
}

}  // namespace art

const char* const art::stamps::kHair = ART_SOURCE_STAMP;
