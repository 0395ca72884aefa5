// What the girl wears: tops and dresses, necklaces, earrings, things in her hair and matching
// sets. Everything here is in design space: y grows upwards.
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

// [SECTION] top

namespace {

// Where a top's hem lies: just above the picture's bottom, or the story's lowest hem.
double hemOf(const FaceGeometry& g) { return std::max(g.bottom + 10, g.hemLimit + 4); }

// The outline runs one way round: from the right of the neck over that shoulder, down the side,
// along the hem, up the left side, then back across the neckline. The neckline points are appended
// last, from left to right, so they must keep that order or the outline would cross itself.
Shape topShape(const FaceGeometry& g, Neckline neck)
{
    const Pt n = g.neckBase;
    const double s = g.shoulderHalfWidth;
    // Over the shoulders, then down her sides between the arms.
    // The hem ends a little above where the picture does, in a soft curve.
    const double hem = hemOf(g);
    // Each side's points mirror the other's around the neck base, so a changed offset needs the
    // same change on the opposite side to keep the top symmetrical.
    std::vector<Pt> pts{{n.x + 56, n.y + 4}, {n.x + 84, n.y - 2}, {n.x + s - 22, n.y - 26}, {n.x + s - 34, n.y - 84},
        {n.x + s - 22, n.y - 150}, {n.x + s - 26, hem + 24}, {n.x + s - 28, hem + 2}, {n.x, hem}, {n.x - s + 28, hem + 2},
        {n.x - s + 26, hem + 24}, {n.x - s + 22, n.y - 150}, {n.x - s + 34, n.y - 84}, {n.x - s + 22, n.y - 26}, {n.x - 84, n.y - 2},
        {n.x - 56, n.y + 4}};
    // The middle point's depth below the neck base (24 for Round and Collar, 56 for Vee, 30 for
    // Square) is repeated as the dip in drawTop, which places the trim and bow by it. Change both
    // together.
    switch (neck) {
    case Neckline::Round:
    case Neckline::Collar: pts.insert(pts.end(), {{n.x - 34, n.y - 14}, {n.x, n.y - 24}, {n.x + 34, n.y - 14}}); break;
    case Neckline::Vee: pts.insert(pts.end(), {{n.x - 30, n.y - 24}, {n.x, n.y - 56}, {n.x + 30, n.y - 24}}); break;
    case Neckline::Square: pts.insert(pts.end(), {{n.x - 48, n.y - 26}, {n.x, n.y - 30}, {n.x + 48, n.y - 26}}); break;
    }
    return blob(pts);
}

// A pattern of rows going down from `start` (the first row's middle), wide enough for a skirt.
void drawPattern(cairo_t* cr, Pt start, int rows, Pattern pattern, Rgba colour)
{
    // Columns are 34 apart and rows 40 apart, with odd rows shifted by 17, half a column, so the
    // motifs interlock. The grid takes no account of the garment's outline; callers clip it to the
    // garment.
    for (int row = 0; row < rows; ++row) {
        for (int col = -8; col <= 8; ++col) {
            const Pt p{start.x + col * 34 + (row % 2) * 17, start.y - row * 40};
            switch (pattern) {
            // Leaves the whole function at the first cell, not just the switch.
            case Pattern::None: return;
            case Pattern::Dots: fill(cr, circle(p, 7), colour); break;
            case Pattern::Hearts: paint(cr, heart(p, 18, true), {.fill = colour, .outlineWidth = 1.5, .shade = false, .highlight = false}); break;
            case Pattern::Stars: paint(cr, star(p, 11, 5, 5, kPi), {.fill = colour, .outlineWidth = 1.5, .shade = false, .highlight = false}); break;
            case Pattern::Flowers:
                // Petals sit 72 degrees apart starting from 90, so one points straight up; the
                // yellow centre is painted last to cover where they meet.
                for (int k = 0; k < 5; ++k) fill(cr, circle(onEllipse(p, 6, 6, k * 72 + 90), 5), colour);
                fill(cr, circle(p, 3.5), hex(0xffe36e));
                break;
            case Pattern::Stripes:
                // A stripe spans the whole width, so it is drawn once per row, at the middle
                // column. It uses the start point rather than the cell's own, which keeps odd rows
                // from shifting sideways.
                if (col == 0) fill(cr, roundedRect({start.x, start.y + 10 - row * 42}, 600, 16, 2), colour);
                break;
            }
        }
    }
}

}  // namespace

// Painted from back to front: cloth, clipped pattern, outline, neckline trim, collar, sleeves and
// bow. drawDress reuses this for its bodice by clipping it at the waist, so anything added here
// below that cut will not show on a dress.
void drawTop(cairo_t* cr, const FaceGeometry& g, const TopDef& top)
{
    const Pt n = g.neckBase;
    const Shape dress = topShape(g, top.neckline);
    paint(cr, dress, {.fill = top.colour, .highlight = false});
    // Six rows starting 40 below the neck base put the last one 240 below it.
    clipped(cr, dress, [&] { drawPattern(cr, {n.x, n.y - 40}, 6, top.pattern, top.trim); });
    // The clipped pattern can run right up to the edge, so the outline is stroked after it to stay
    // unbroken.
    stroke(cr, dress, kOutline, 2.6);
    // Trim along the neckline.
    const double dip = top.neckline == Neckline::Vee ? 56 : top.neckline == Neckline::Square ? 30 : 24;
    // The trim's middle lies 3 below the neckline's own middle point: for a Vee that is 59 below
    // the neck base, with the points beside it at 0.7 of the dip, about 39.
    stroke(cr, curve({{n.x - 52, n.y + 1}, {n.x - 30, n.y - dip * 0.7}, {n.x, n.y - dip - 3}, {n.x + 30, n.y - dip * 0.7}, {n.x + 52, n.y + 1}}),
        top.trim, 5);
    if (top.neckline == Neckline::Collar)
        for (int side : {-1, 1})
            paint(cr, blob({{n.x + side * 4, n.y - 26}, {n.x + side * 40, n.y - 34}, {n.x + side * 50, n.y - 6}, {n.x + side * 22, n.y - 14}}),
                {.fill = kWhite});
    // Sleeves come after the pattern and outline so that they lie over the shoulders; a raise of 0
    // matches the arms drawDress draws.
    for (int side : {-1, 1}) drawSleeve(cr, g, top, side, 0);
    // A little bow at the neckline.
    paint(cr, heart({n.x - 11, n.y - dip - 4}, 16, true), {.fill = top.trim, .outlineWidth = 2});
    paint(cr, heart({n.x + 11, n.y - dip - 4}, 16, true), {.fill = top.trim, .outlineWidth = 2});
    paint(cr, circle({n.x, n.y - dip - 4}, 5), {.fill = top.trim, .outlineWidth = 2});
}


// The sleeve is placed from the same spine as the arm, so it follows the arm when given the same
// raise. It reads the spine's first two points, so armSpine must return at least two.
void drawSleeve(cairo_t* cr, const FaceGeometry& g, const TopDef& top, int side, double raise)
{
    const std::vector<Pt> arm = armSpine(g, side, raise);
    const double width = g.shoulderHalfWidth * 0.145;
    if (top.puffSleeves) {
        // A puff covers only the shoulder joint, so it is placed from the first spine point and
        // does not turn with the arm's direction.
        const Pt at{arm[0].x + side * 2, arm[0].y - 2};
        paint(cr, ellipse(at, width + 6, width + 12), {.fill = lighter(top.colour, 0.12)});
        stroke(cr, curve({{at.x - width, at.y - width * 0.7}, {at.x, at.y - width - 8}, {at.x + width, at.y - width * 0.7}}), top.trim, 3.5);
        return;
    }
    // A short sleeve down the upper arm, with a band of the trim colour at its end.
    const Pt start{arm[0].x, arm[0].y + 6}, end{arm[0].x + (arm[1].x - arm[0].x) * 0.4, arm[0].y + (arm[1].y - arm[0].y) * 0.4};
    paint(cr, tube({start, end}, width + 5, width + 4), {.fill = top.colour, .highlight = false});
    // The direction turned by a quarter gives the line across the sleeve: for (3, -4) with length
    // 5 it is (0.8, 0.6), whose dot product with the direction is 0. This keeps the band square to
    // the arm at any raise. The start and end must differ, since their distance is the divisor.
    const double dx = end.x - start.x, dy = end.y - start.y, len = std::hypot(dx, dy);
    const Pt across{-dy / len * (width + 3), dx / len * (width + 3)};
    stroke(cr, curve({{end.x + across.x, end.y + across.y}, {end.x - across.x, end.y - across.y}}), top.trim, 5);
}

// [SECTION] dress

namespace {

// The skirt's outline from the waist down: `flare` is how much wider than the waist the hem is,
// `scallops` the number of waves along the hem.
Shape skirtShape(double cx, double waistY, double waistHalf, double hemY, double flare, int scallops)
{
    // The top edge is 6 above the waist, so the skirt tucks under the bodice and sash without a
    // gap.
    std::vector<Pt> pts{{cx - waistHalf, waistY + 6}, {cx + waistHalf, waistY + 6}, {cx + waistHalf + flare * 0.5, (waistY + hemY) / 2}};
    const double hemHalf = waistHalf + flare;
    // Walks the hem from right to left, with every odd point 10 lower. Seven scallops give 15
    // points, seven of them low, so both ends of the hem stay at the higher level and the lowest
    // points are at hemY - 10.
    for (int i = 0; i <= scallops * 2; ++i) {
        const double x = cx + hemHalf - 2 * hemHalf * i / (scallops * 2.0);
        pts.push_back({x, hemY + (i % 2 ? -10.0 : 0.0)});
    }
    pts.push_back({cx - waistHalf - flare * 0.5, (waistY + hemY) / 2});
    return blob(pts);
}

void paintSkirt(cairo_t* cr, const Shape& skirt, const DressDef& d, Pt patternStart, int rows)
{
    // Fill, clipped pattern, then outline, as in drawTop. The pattern takes the bodice's trim
    // colour, so skirt and bodice match.
    paint(cr, skirt, {.fill = d.skirt, .highlight = false});
    if (d.skirtPattern != Pattern::None) clipped(cr, skirt, [&] { drawPattern(cr, patternStart, rows, d.skirtPattern, d.bodice.trim); });
    stroke(cr, skirt, kOutline, 2.6);
}

}  // namespace

void drawDress(cairo_t* cr, const FaceGeometry& g, const DressDef& d)
{
    const Pt n = g.neckBase;
    const double waistY = n.y - g.waistDrop;
    // The waist sits between her arms; the skirt keeps inside the story's outfit pictures.
    const double waistHalf = g.shoulderHalfWidth - 22;
    // The 14 leaves room for the scallops: their low points are 10 under hemY, which keeps them at
    // least 4 above the limit. That is the same margin hemOf gives a top.
    const double hemY = std::max(waistY - d.length, g.hemLimit + 14);
    // Room is the widest flare that still fits. With a waist half-width of 78 and a skirt limit of
    // 140 it is 62, so a wanted flare of 80 becomes 62 and the hem ends exactly on the limit. A
    // negative room narrows the skirt towards the hem instead.
    const double room = g.skirtHalfWidth - waistHalf;
    auto flare = [&](double wanted) { return std::min(wanted, room); };
    // A length of 200 gives 6 rows, the last one 230 below the waist. The count follows the asked
    // length even when the hem has been raised to the limit; the clip drops the surplus rows.
    const int rows = int(d.length / 40) + 1;
    const Pt patternStart{n.x, waistY - 30};
    switch (d.style) {
    case SkirtStyle::ALine: paintSkirt(cr, skirtShape(n.x, waistY, waistHalf, hemY, flare(80), 7), d, patternStart, rows); break;
    case SkirtStyle::Ruffle:
        paintSkirt(cr, skirtShape(n.x, waistY, waistHalf, hemY, flare(80), 7), d, patternStart, rows);
        // The band has the hem's full half-width (14 less at its top, then a flare of 14) and
        // reaches slightly below the hem. Clipping to the skirt makes it follow the skirt's
        // scallops, and the outline is stroked again because the band covers its inner half.
        clipped(cr, skirtShape(n.x, waistY, waistHalf, hemY, flare(80), 7), [&] {
            const Shape band = skirtShape(n.x, hemY + 44, waistHalf + flare(80) - 14, hemY - 4, 14, 11);
            paint(cr, band, {.fill = d.bodice.trim, .highlight = false});
        });
        stroke(cr, skirtShape(n.x, waistY, waistHalf, hemY, flare(80), 7), kOutline, 2.6);
        break;
    case SkirtStyle::Tutu:
        // Two layers of net: the outer one wide and pale, the inner one the skirt's colour.
        paint(cr, skirtShape(n.x, waistY, waistHalf, hemY + d.length * 0.12, flare(130), 9), {.fill = lighter(d.skirt, 0.45), .highlight = false});
        // Its hem is raised by 0.3 of the length against 0.12 for the net, and its flare is three
        // quarters as wide, so the pale layer shows all round it.
        paintSkirt(cr, skirtShape(n.x, waistY, waistHalf, hemY + d.length * 0.3, flare(130) * 0.75, 8), d, patternStart, rows);
        // The folds fan out from 30 apart near the waist to 37 apart below. These offsets are
        // fixed whatever her size, so the clip keeps them inside the net.
        clipped(cr, skirtShape(n.x, waistY, waistHalf, hemY + d.length * 0.12, flare(130), 9), [&] {
            for (int i = 0; i < 9; ++i) stroke(cr, curve({{n.x - 120 + i * 30.0, waistY - 20}, {n.x - 150 + i * 37.0, hemY + d.length * 0.4}}), withAlpha(shadeOf(d.skirt), 0.5), 2);
        });
        break;
    case SkirtStyle::Tiered:
        // Lowest tier first, so each higher tier's scallops hang over the top of the one beneath.
        for (int tier = 2; tier >= 0; --tier) {
            const double length = waistY - hemY;
            const double top = waistY - length * tier / 3.0, bottom = waistY - length * (tier + 1) / 3.0;
            const Rgba colour = tier % 2 ? lighter(d.skirt, 0.25) : d.skirt;
            // Leaves 36 for the tier's own flare. With a room of 62 the tiers start 0, 26 and 26
            // wider than the waist, and the widest hem reaches waist plus 62, exactly the limit.
            const double out = std::min(tier * 30.0, room - 36);
            paint(cr, skirtShape(n.x, top, waistHalf + out, bottom, std::min(36.0, room - out), 6 + tier), {.fill = colour, .highlight = false});
        }
        break;
    }
    // Her arms and hands lie over the skirt, as they hang beside her.
    if (g.skin.a > 0)
        for (int side : {-1, 1}) drawArm(cr, g, g.skin, side, 0);
    // The bodice is a top cut at the waist, with a sash and a bow over the seam.
    clipped(cr, polygon({{n.x - 400, waistY - 4}, {n.x + 400, waistY - 4}, {n.x + 400, n.y + 200}, {n.x - 400, n.y + 200}}),
        [&] { drawTop(cr, g, d.bodice); });
    // Painted after skirt and bodice to hide where they overlap, from 4 below the waist to 6 above
    // it.
    paint(cr, roundedRect({n.x, waistY}, waistHalf * 2 + 4, 22, 10), {.fill = d.sash, .outlineWidth = 2.4});
    const Pt bow{n.x + waistHalf * 0.45, waistY};
    for (int side : {-1, 1})
        paint(cr, blob({bow, {bow.x + side * 30, bow.y + 16}, {bow.x + side * 34, bow.y - 12}}), {.fill = d.sash, .outlineWidth = 2.2});
    paint(cr, circle(bow, 8), {.fill = lighter(d.sash, 0.2), .outlineWidth = 2.2});
}

// [SECTION] necklaces and earrings

void drawNecklace(cairo_t* cr, const FaceGeometry& g, const JewelDef& j)
{
    const Pt n = g.neckBase;
    // The chain hangs round the neck in an arc; the charm sits at its lowest point.
    const double w = g.neckHalfWidth + 16, dip = 34;
    std::vector<Pt> chain;
    for (int i = 0; i <= 16; ++i) {
        // Runs from -1 to 1, so 1 - t * t is 0 at both ends and 1 in the middle: the ends sit 6
        // above the neck base and the middle 28 below it. Halfway out, at t = 0.5, the chain is
        // 19.5 below.
        const double t = i / 16.0 * 2 - 1;
        chain.push_back({n.x + t * w, n.y + 6 - dip * (1 - t * t)});
    }
    // The charm's centre is 14 below the chain's lowest point.
    const Pt charm{n.x, n.y + 6 - dip - 14};
    switch (j.style) {
    case JewelStyle::Pearls:
    case JewelStyle::Beads:
        // One bead on each of the 17 chain points. Beads alternate, with yellow on the even ones,
        // so both ends and the middle are yellow; Pearls keep a single colour and add a larger
        // pearl at the middle.
        for (size_t i = 0; i < chain.size(); ++i)
            paint(cr, circle(chain[i], j.style == JewelStyle::Pearls ? 6 : 5.5),
                {.fill = j.style == JewelStyle::Pearls ? j.colour : (i % 2 ? j.colour : hex(0xffe36e)), .outlineWidth = 1.6, .shade = false});
        if (j.style == JewelStyle::Pearls) paint(cr, circle({charm.x, charm.y + 4}, 9), {.fill = j.colour, .outlineWidth = 2});
        break;
    default:
        // A wide dark stroke under a narrower gold one leaves a 1.2 outline on either side. A
        // style matched by none of the tests below is left as a plain chain.
        stroke(cr, curve(chain), kOutline, 5);
        stroke(cr, curve(chain), hex(0xffd34f), 2.6);
        if (j.style == JewelStyle::Heart) paint(cr, heart(charm, 34, true), {.fill = j.colour});
        if (j.style == JewelStyle::Star) paint(cr, star(charm, 20, 9, 5, kPi), {.fill = j.colour});
        if (j.style == JewelStyle::Flower) {
            for (int k = 0; k < 5; ++k) paint(cr, circle(onEllipse(charm, 9, 9, k * 72 + 90), 8), {.fill = j.colour, .outlineWidth = 1.8, .highlight = false});
            paint(cr, circle(charm, 6), {.fill = hex(0xffe36e), .outlineWidth = 1.8});
        }
        if (j.style == JewelStyle::Locket) {
            paint(cr, ellipse(charm, 14, 17), {.fill = j.colour});
            paint(cr, heart(charm, 14, true), {.fill = hex(0xff6f9a), .outlineWidth = 1.5, .shade = false});
        }
        break;
    }
}

// The lobe is the point everything hangs from. Stud and wire are drawn first so that the ornament
// covers the wire's lower end.
void drawEarring(cairo_t* cr, Pt lobe, const EarringDef& e)
{
    const Paint p{.fill = e.colour};
    fill(cr, circle(lobe, 3.5), hex(0xffd34f));
    stroke(cr, circle(lobe, 3.5), kOutline, 1.6);
    const Pt hang{lobe.x, lobe.y - 14};
    // Hoop and Pearl are placed straight from the lobe, so they take no wire.
    if (e.style != EarringStyle::Hoop && e.style != EarringStyle::Pearl) {
        stroke(cr, curve({lobe, hang}), kOutline, 4.5);
        stroke(cr, curve({lobe, hang}), hex(0xffd34f), 2.2);
    }
    switch (e.style) {
    case EarringStyle::Heart: paint(cr, heart({hang.x, hang.y - 16}, 40, true), p); break;
    case EarringStyle::Star: paint(cr, star({hang.x, hang.y - 19}, 23, 10.5, 5, kPi), p); break;
    case EarringStyle::Hoop:
        // With its centre 20 below the lobe and a radius of 17, the ring's top passes 3 under the
        // lobe and so appears to go through the stud.
        stroke(cr, circle({lobe.x, lobe.y - 20}, 17), kOutline, 9.5);
        stroke(cr, circle({lobe.x, lobe.y - 20}, 17), e.colour, 6);
        break;
    case EarringStyle::Pearl:
        paint(cr, circle({lobe.x, lobe.y - 4}, 10), p);
        paint(cr, circle({lobe.x, lobe.y - 32}, 15.5), p);
        // The pearls' edges are 14 and 16.5 below the lobe; this short link, from 12 to 18,
        // bridges the gap.
        stroke(cr, curve({{lobe.x, lobe.y - 12}, {lobe.x, lobe.y - 18}}), kOutline, 2.5);
        break;
    case EarringStyle::Flower:
        for (int k = 0; k < 5; ++k) paint(cr, circle(onEllipse({hang.x, hang.y - 16}, 12, 12, k * 72 + 90), 10.5), {.fill = e.colour, .outlineWidth = 2, .highlight = false});
        paint(cr, circle({hang.x, hang.y - 16}, 8), {.fill = hex(0xffe36e), .outlineWidth = 2});
        break;
    case EarringStyle::Cherry:
        for (int side : {-1, 1}) {
            // Each stem ends inside its cherry's circle, so painting the cherry afterwards hides
            // the end. The two cherries are 20 apart with a radius of 11 and overlap slightly.
            stroke(cr, curve({hang, {hang.x + side * 8, hang.y - 18}}), hex(0x3f9a45), 3);
            paint(cr, circle({hang.x + side * 10, hang.y - 27}, 11), p);
        }
        break;
    }
}


// [SECTION] headpieces and sets

void drawHeadpiece(cairo_t* cr, const FaceGeometry& g, const HeadpieceDef& h)
{
    const Pt c = g.headCentre;
    const Paint main{.fill = h.colour, .outlineWidth = 2.4};
    const Paint accent{.fill = h.accent, .outlineWidth = 2};
    // Angles go anticlockwise from her head's right side in the picture, so 90 is the top. The
    // ellipse is larger than the head, 20 sideways and 38 upwards, and a negative lift brings a
    // piece closer in.
    auto onCrown = [&](double deg, double lift = 0) { return onEllipse(c, g.headRx + 20 + lift, g.headRy + 38 + lift, deg); };
    auto flower = [&](Pt at, double r) {
        for (int k = 0; k < 5; ++k) paint(cr, circle(onEllipse(at, r, r, k * 72 + 90), r * 0.8), {.fill = h.colour, .outlineWidth = 2, .highlight = false});
        paint(cr, circle(at, r * 0.6), accent);
    };
    switch (h.style) {
    case HeadpieceStyle::Bow: {
        const Pt at = onCrown(52);
        for (int side : {-1, 1}) {
            paint(cr, blob({{at.x + side * 6, at.y}, {at.x + side * 40, at.y + 24}, {at.x + side * 44, at.y - 18}}), main);
            paint(cr, blob({{at.x + side * 4, at.y - 4}, {at.x + side * 18, at.y - 40}, {at.x + side * 6, at.y - 36}}), main);
        }
        paint(cr, circle(at, 10), {.fill = lighter(h.colour, 0.2), .outlineWidth = 2.4});
        break;
    }
    case HeadpieceStyle::Tiara: {
        const Pt base = onCrown(90, -10);
        std::vector<Pt> pts{{base.x - 62, base.y - 4}, {base.x + 62, base.y - 4}};
        // Goes from right to left because the base was laid from left to right; the other way the
        // outline would cross itself. Odd points are valleys and even ones tips: the heights from
        // the middle outwards are 44, 12, 26, 8 and 22.
        for (int i = 4; i >= -4; --i) {
            const double tall = i % 2 ? 14 : (i == 0 ? 44 : 30);
            pts.push_back({base.x + i * 14.0, base.y + tall - std::abs(i) * 2.0});
        }
        paint(cr, polygon(pts), {.fill = h.colour, .outlineWidth = 2.4});
        paint(cr, ellipse({base.x, base.y + 12}, 8, 10), accent);
        // The white beads sit exactly on the two side tips, at i = 2 and -2, whose height is 30 -
        // 4 = 26. Move them if the tip formula changes.
        for (int i : {-2, 2}) paint(cr, circle({base.x + i * 14.0, base.y + 26}, 4.5), {.fill = kWhite, .outlineWidth = 1.6, .shade = false});
        break;
    }
    case HeadpieceStyle::Headband: {
        const Shape band = [=](cairo_t* k) {
            // The unit arc is scaled into an ellipse, and the scale is undone before the caller
            // strokes it. Cairo keeps the path across the restore, so the band gets an even line
            // width instead of a stretched one.
            cairo_save(k);
            cairo_translate(k, c.x, c.y);
            cairo_scale(k, g.headRx + 18, g.headRy + 34);
            cairo_arc(k, 0, 0, 1, kPi * 0.12, kPi * 0.88);
            cairo_restore(k);
        };
        stroke(cr, band, kOutline, 17);
        stroke(cr, band, h.colour, 12);
        const Pt bow = onCrown(122, -6);
        for (int side : {-1, 1}) paint(cr, blob({bow, {bow.x + side * 22, bow.y + 14}, {bow.x + side * 24, bow.y - 12}}), accent);
        paint(cr, circle(bow, 6), accent);
        break;
    }
    case HeadpieceStyle::FlowerCrown:
        // Gives six flowers, at 150, 126, 102, 78, 54 and 30 degrees, from left to right. Each
        // leaf is painted before its flower, which partly covers it.
        for (double deg = 150; deg >= 30; deg -= 24) {
            const Pt at = onCrown(deg, -8);
            paint(cr, ellipse({at.x + 12, at.y - 4}, 9, 5), {.fill = hex(0x6fcf6a), .outlineWidth = 1.8, .highlight = false});
            flower(at, 9);
        }
        break;
    case HeadpieceStyle::Flower: flower(onCrown(32, -14), 15); break;
    case HeadpieceStyle::StarClips:
        // These are fixed offsets from the head's centre line, with only the height following the
        // head's size; the right clip sits 8 higher.
        for (Pt at : {Pt{c.x - 44, c.y + g.headRy + 14}, Pt{c.x + 36, c.y + g.headRy + 22}})
            paint(cr, star(at, 17, 8, 5, kPi), main);
        break;
    }
}

void drawSet(cairo_t* cr, const FaceGeometry& g, const SetDef& set)
{
    // The dress goes first because the necklace must lie over its bodice; the headpiece comes
    // last, over everything else in the set. The outfit and headpiece are read only when their
    // flags are set.
    if (set.withOutfit) drawDress(cr, g, set.outfit);
    drawNecklace(cr, g, set.necklace);
    for (int side : {-1, 1}) drawEarring(cr, earlobe(g, side), set.earrings);
    if (set.withHeadpiece) drawHeadpiece(cr, g, set.headpiece);
}

}  // namespace art

const char* const art::stamps::kOutfit = ART_SOURCE_STAMP;
