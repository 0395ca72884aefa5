// The LastMinute facial stage: her room and the mirror frame, the skin overlays the creams fix,
// the three creams (five regions each, the whole-cream layers and their wipe frames), the golden
// and red dots and the white dabs, the stray brow hairs, the steam of the hit, the products that
// slide into the tray slot and the tools, and the stage's buttons. Points come from the stage's
// sheet, so the pictures line up wherever the game puts them.
//
// Sections: [room] [skin overlays] [creams] [dots and hairs] [steam] [products and tools]
// [buttons] [previews] [catalogue].
#include "Catalog.h"
#include "drawings/LastMinuteGirl.h"
#include "drawings/LastMinuteSizes.h"
#include "drawings/Pictures.h"
#include "toolkit/Badges.h"
#include "toolkit/Creams.h"
#include "toolkit/Props.h"
#include "toolkit/Shapes.h"
#include "Sizes.h"
#include "toolkit/Stamps.h"

#include "game/facial/LastMinute_1Sheet.h"

#include <cmath>
#include <string>
#include <vector>

namespace art {

namespace {

using namespace lastminute;
using namespace palette;
namespace sheet = game::LastMinute_1Sheet;
namespace sz = sizes::lastminute;
constexpr double kPi = 3.14159265358979323846;
Pt pointOf(int row) { return pt(sheet::kSprites[row].at); }

// [SECTION] room

// Her room on a party evening: a lilac wall with little stars, a clock that says it is nearly
// time, fairy lights. The right half stays calm for the tray and the panel.
void drawRoom(cairo_t* cr)
{
    useLocalFrame(cr, sizes::kScreen);
    cairo_translate(cr, -512, -384);  // screen pixels, y down
    gradientFill(cr, roundedRect({512, 384}, 1024, 768, 0), {0, 0}, {0, 768}, hex(0xf3e2ff), hex(0xffe2ec));
    for (int y = 30; y < 620; y += 70)
        for (int x = 30 + (y / 70 % 2) * 35; x < 1024; x += 70) fill(cr, star({double(x), double(y)}, 7, 3), hex(0xffffff, 0.45));
    // A friendly clock in the top right corner, clear of the dress-up buttons and panel: nearly
    // seven, party time.
    const Pt clock{972, 112};
    paint(cr, circle(clock, 36), {.fill = hex(0xffd34f)});
    paint(cr, circle(clock, 28), {.fill = hex(0xffffff), .outlineWidth = 2, .shade = false});
    for (int h = 0; h < 12; ++h) {
        const double a = h * kPi / 6;
        fill(cr, circle({clock.x + std::sin(a) * 22, clock.y - std::cos(a) * 22}, h % 3 ? 1.6 : 2.6), kOutline);
    }
    stroke(cr, curve({clock, {clock.x - 11, clock.y + 8}}), kOutline, 4);             // hour hand near seven
    stroke(cr, curve({clock, {clock.x - 6, clock.y - 20}}), hex(0xff5a8a), 3);         // minute hand at five to
    fill(cr, circle(clock, 3.5), kOutline);
    // Fairy lights along the top.
    stroke(cr, curve({{0, 20}, {260, 46}, {520, 22}, {780, 44}, {1024, 20}}), kOutline, 2);
    for (int i = 0; i < 16; ++i) {
        const double x = 30 + i * 64, y = 30 + 12 * std::sin(i * 1.3);
        const Rgba bulb = (i % 3 == 0) ? hex(0xff8fc8) : (i % 3 == 1) ? hex(0x8fdcff) : hex(0xfff07a);
        softFill(cr, {x, y + 10}, 14, 14, withAlpha(bulb, 0.5));
        paint(cr, ellipse({x, y + 10}, 7, 9), {.fill = bulb, .outlineWidth = 1.8});
    }
    // A soft rug of light at the right, where the products and the panel come.
    fill(cr, ellipse({760, 700}, 300, 60), hex(0xffffff, 0.25));
}

// The vanity mirror's frame round her, with its bulbs, and the edge of the dressing table in front
// of her: drawn over her body and dress, under her face.
void drawMirrorFrame(cairo_t* cr)
{
    useLocalFrame(cr, sizes::kScreen);
    cairo_translate(cr, -512, -384);
    // Clear of the menu button in the top left corner, and ending left of the dress-up buttons
    // and panel (from x 580 on).
    const Pt c{332, 400};
    const double rx = 218, ry = 400;
    const Shape outer = ellipse(c, rx + 20, ry + 20), inner = ellipse(c, rx, ry);
    cairo_save(cr);
    outer(cr);
    inner(cr);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_clip(cr);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    fill(cr, outer, hex(0xffd36e));
    for (int i = 0; i < 40; ++i) {
        const double a = i * kPi / 20;
        fill(cr, circle({c.x + std::cos(a) * (rx + 10), c.y + std::sin(a) * (ry + 10)}, 4), hex(0xfff3c0));
    }
    cairo_restore(cr);
    stroke(cr, outer, kOutline, 2.5);
    stroke(cr, inner, kOutline, 2.5);
    for (int i = 0; i < 9; ++i) {
        const double a = kPi + (i + 0.5) * kPi / 9;
        const Pt bulb{c.x + std::cos(a) * (rx + 10), c.y + std::sin(a) * (ry + 10)};
        softFill(cr, bulb, 16, 16, hex(0xfff6c0, 0.8));
        paint(cr, circle(bulb, 8), {.fill = hex(0xfffbe0), .outlineWidth = 2});
    }
    // The table's edge, with a little pot of brushes at the left.
    paint(cr, roundedRect({340, 758}, 700, 40, 14), {.fill = hex(0xf0b8d0), .highlight = false});
    fill(cr, roundedRect({340, 744}, 690, 6, 3), hex(0xffffff, 0.5));
}

// [SECTION] skin overlays: what the purple and the red cream fix, on her face from the start

const Shape kFace = [](cairo_t* cr) { faceShape(cr, kGeometry); };

// A dull, grey film with a few smudges: gone with the purple cream.
void drawDullSkin(cairo_t* cr)
{
    clipped(cr, kFace, [&] {
        fill(cr, kFace, hex(0x9a8a7a, 0.18));
        constexpr Smudge smudges[] = {{{300, 400}, 26, 16}, {{392, 522}, 30, 11}, {{350, 330}, 24, 10}};
        drawSmudges(cr, smudges, looks::kLastMinute.skin);
    });
}

// Hot, shiny cheeks and a sweaty forehead: gone with the red cream.
void drawShinySkin(cairo_t* cr)
{
    clipped(cr, kFace, [&] {
        // Warm cheeks and a shiny forehead, nose and chin: soft sheen, no hard glints that would
        // read as more dots beside the golden ones.
        for (Pt cheek : {Pt{296, 398}, Pt{410, 398}}) softFill(cr, cheek, 34, 24, hex(0xff6a5a, 0.3));
        softFill(cr, {353, 528}, 70, 18, hex(0xfff2a0, 0.35));
        for (Pt p : {Pt{334, 530}, Pt{376, 526}, Pt{354, 420}, Pt{350, 328}}) softFill(cr, p, 13, 6, hex(0xffffff, 0.55));
        // Two drops of sweat at the sides of her forehead: she is in a hurry.
        for (Pt p : {Pt{296, 528}, Pt{412, 522}})
            paint(cr, blob({{p.x, p.y + 7}, {p.x + 4, p.y - 2}, {p.x, p.y - 6}, {p.x - 4, p.y - 2}}),
                {.fill = hex(0xbfeaff), .outlineWidth = 1.4, .shade = false});
    });
}

// [SECTION] creams

// Her dots sit close round her eyes, so the creams leave the eyes clear with a narrow margin.
const CreamBed kBed = [] {
    CreamBed bed = creamBedOf(kGeometry, looks::kLastMinute.hair.style);
    const FaceGeometry& g = kGeometry;
    bed.holes[0] = ellipse(g.leftEye, g.eyeRx + 3, g.eyeRy + 3);
    bed.holes[1] = ellipse(g.rightEye, g.eyeRx + 3, g.eyeRy + 3);
    return bed;
}();

// The whole creams lie over the dots and the stray hairs, wherever they sit.
WholeCream wholeCream()
{
    WholeCream w = wholeCreamOf(kGeometry);
    w.reach = 150;
    for (const game::facial::RemovalRow& targets : {sheet::kGoldenDots, sheet::kBrowHairs, sheet::kRedDots})
        for (int i = 0; i < targets.count; ++i) w.covered.push_back(pointOf(targets.firstTarget + i));
    w.coverRadius = 9;
    return w;
}

// The cream's ellipse on each face part: radii and offset from the region's point.
struct PartShape {
    double rx, ry, dx, dy;
};
enum Part { kForehead, kNose, kLeftCheek, kRightCheek, kChin };
constexpr PartShape kPartShapes[] = {
    {.rx = 78, .ry = 22, .dx = 0, .dy = -2},  // forehead, under the fringe
    {.rx = 18, .ry = 36, .dx = 0, .dy = 0},   // down the nose
    {.rx = 32, .ry = 27, .dx = 0, .dy = 0},   // left cheek
    {.rx = 31, .ry = 25, .dx = 0, .dy = 0},   // right cheek
    {.rx = 30, .ry = 20, .dx = 0, .dy = 0},   // chin
};

struct CreamArt {
    const char* name;        // as in the sheet's file names, for the contact sheet
    Rgba colour;
    Part parts[5];           // the face part of regions 1 to 5
    Pt tipOffset;            // the brush's tip offset: the cream lands there, not under the finger
};
constexpr CreamArt kCreamArt[sheet::kCreamCount] = {
    {.name = "purple", .colour = kCreamPurple, .parts = {kForehead, kNose, kLeftCheek, kRightCheek, kChin}, .tipOffset = {0, 0}},
    {.name = "red", .colour = kCreamRose, .parts = {kForehead, kNose, kLeftCheek, kChin, kRightCheek}, .tipOffset = {59, 47}},
    {.name = "yellow", .colour = kCreamYellow, .parts = {kForehead, kNose, kLeftCheek, kChin, kRightCheek}, .tipOffset = {0, 0}},
};

CreamRegion regionOf(int cream, int region)
{
    const game::facial::CreamRow& row = sheet::kCreams[cream];
    const PartShape s = kPartShapes[kCreamArt[cream].parts[region]];
    std::vector<Pt> stroke;
    for (engine::Vec2 p : row.brushPaths[region]) stroke.push_back({p.x + kCreamArt[cream].tipOffset.x, p.y + kCreamArt[cream].tipOffset.y});
    return {.point = pointOf(row.firstRegion + region), .rx = s.rx, .ry = s.ry, .offset = {s.dx, s.dy}, .stroke = stroke};
}

void addCreams(std::vector<PictureDef>& out)
{
    for (int k = 0; k < 5; ++k)
        out.push_back(localPicture(sheet::kTransparentParts[k], sz::kRegions[k], [](cairo_t*) {}));
    for (int cream = 0; cream < sheet::kCreamCount; ++cream) {
        const game::facial::CreamRow& row = sheet::kCreams[cream];
        for (int region = 0; region < 5; ++region) {
            const game::facial::FrameRun run = row.frames[region];
            const game::ItemPattern names = run.pattern();
            for (int i = 0; i < names.count(); ++i) {
                const double progress = spreadProgress(i + 1, names.count());
                out.push_back(designLayer(names.image(i), sz::kRegions[region], pointOf(row.firstRegion + region),
                    [=](cairo_t* cr) { drawCreamRegion(cr, kBed, regionOf(cream, region), kCreamArt[cream].colour, progress); }));
            }
        }
        // The whole-cream layer's removal frames (the first is the full cream), then the yellow
        // layer's own picture, which its first removal frame repeats.
        const game::ItemPattern wipe = sheet::kWipes[cream].frames[0].pattern();
        const Pt at = pt(sheet::kWholeCreamPoint);
        const Rgba colour = kCreamArt[cream].colour;
        for (int i = 0; i < wipe.count(); ++i) {
            const double wiped = wipeProgress(i + 1, wipe.count());
            out.push_back(designLayer(wipe.image(i), sz::kWholeCream, at,
                [=](cairo_t* cr) { drawWholeCream(cr, kBed, wholeCream(), colour, wiped); }));
        }
    }
    out.push_back(designLayer(sheet::kSprites[sheet::kYellowLayer].file, sz::kWholeCream, pt(sheet::kWholeCreamPoint),
        [](cairo_t* cr) { drawWholeCream(cr, kBed, wholeCream(), kCreamYellow, 0); }));
}

// [SECTION] dots and hairs

// A little golden bump with a shine: what the dot remover takes off.
void drawGoldenDot(cairo_t* cr)
{
    paint(cr, circle({0, 0}, 6.2), {.fill = hex(0xf6c441), .outlineWidth = 1.6, .outline = hex(0xa0701e)});
    fill(cr, circle({-2, -2}, 1.8), hex(0xffffff, 0.9));
}

// A red spot, soft at its edge: left under a golden dot.
void drawRedDot(cairo_t* cr)
{
    softFill(cr, {0, 0}, 7.5, 7.5, hex(0xff6a6a, 0.55));
    paint(cr, circle({0, 0}, 4.6), {.fill = hex(0xf05a5a), .outlineWidth = 1.4});
}

// A dab of the sky-blue cream, dried white, on a red spot.
void drawWhiteDot(cairo_t* cr)
{
    paint(cr, blob({{-6, 1}, {-3, -5}, {3, -6}, {6.5, 0}, {3, 5.5}, {-3, 5.5}}),
        {.fill = hex(0xf4fbff), .outlineWidth = 1.4, .outline = hex(0x6fb8d8)});
    fill(cr, circle({-1.5, -2}, 1.5), hex(0x8fdcff));
}

// One stray brow hair, bent its own way (by its place in the row), so neighbours differ.
void drawStrayHair(cairo_t* cr, double lean)
{
    drawStrayBrowHair(cr, lean, kBrowColour, 14);
}

// [SECTION] steam

// The hit: warm steam rising over her face from below, puffs growing and fading as they go up.
// Frame `frame` of 26; the run loops, so the last frame leads into the first.
void drawSteam(cairo_t* cr, int frame)
{
    const double phase = double(frame - 1) / 26;
    const Pt base{330, 150};
    for (int i = 0; i < 9; ++i) {
        const double t = std::fmod(phase + i / 9.0, 1.0);
        const double x = base.x + 70 * std::sin(i * 2.1 + t * 4) + (i % 3 - 1) * 40;
        const double y = base.y + t * 400;
        const double r = 24 + t * 46;
        const double alpha = 0.8 * std::sin(t * kPi);
        softFill(cr, {x, y}, r, r * 0.8, hex(0xffffff, alpha));
        fill(cr, ellipse({x, y}, r * 0.55, r * 0.45), hex(0xf4fbff, alpha * 0.6));
        stroke(cr, circle({x, y}, r * 0.55), hex(0x9fd6f4, alpha), 3);
    }
    for (int i = 0; i < 7; ++i) {
        const double t = std::fmod(phase * 2 + i / 7.0, 1.0);
        const Pt s{base.x - 120 + i * 40.0, base.y + 60 + t * 360};
        fill(cr, star(s, 7, 3, 4, t * kPi), hex(0xffffff, 0.9 * std::sin(t * kPi)));
    }
}

// [SECTION] products and tools

// A pump bottle of cream with a round label showing the cream's colour.
void drawBottle(cairo_t* cr, Rgba cream)
{
    paint(cr, roundedRect({0, -38}, 16, 14, 3), {.fill = hex(0xffffff)});
    paint(cr, roundedRect({10, -44}, 24, 8, 3), {.fill = hex(0xffffff)});
    paint(cr, roundedRect({0, -26}, 30, 14, 4), {.fill = darker(cream, 0.25)});
    paint(cr, roundedRect({0, 12}, 62, 66, 20), {.fill = cream});
    paint(cr, circle({0, 14}, 20), {.fill = hex(0xfff8ee), .outlineWidth = 2});
    paint(cr, blob({{-10, 20}, {-6, 6}, {0, 2}, {6, 6}, {10, 20}}), {.fill = cream, .outlineWidth = 1.8});
    creamGloss(cr, {-2, 12}, 5);
}

// A product on a round badge, so the spray, the dot remover and the tweezers read as buttons.
void drawToolBadge(cairo_t* cr, Rgba colour, const std::function<void(cairo_t*)>& tool)
{
    paint(cr, circle({0, 0}, 47), {.fill = kBadgeRim});
    paint(cr, circle({0, 0}, 39), {.fill = colour, .outlineWidth = 2});
    tool(cr);
}

// A little face steamer on a badge: the hit's product.
void drawSteamer(cairo_t* cr)
{
    paint(cr, roundedRect({0, 16}, 50, 30, 12), {.fill = hex(0xffffff)});
    paint(cr, roundedRect({0, 0}, 18, 16, 5), {.fill = hex(0x8fdcff)});
    paint(cr, ellipse({0, -10}, 18, 7), {.fill = hex(0xffffff)});
    for (int i = -1; i <= 1; ++i)
        stroke(cr, curve({{i * 10.0, -18}, {i * 10.0 + 5, -26}, {i * 10.0 - 3, -34}}), hex(0xffffff), 3.5);
}

// Local frames for the upright tools: the tool is drawn lying as the toolkit draws it, turned up.
void upright(cairo_t* cr, double angle, const std::function<void()>& draw)
{
    cairo_save(cr);
    cairo_rotate(cr, angle);
    draw();
    cairo_restore(cr);
}

void addProducts(std::vector<PictureDef>& out)
{
    auto file = [](int row) { return std::string(sheet::kSprites[row].file); };
    out.push_back(localPicture(file(sheet::kPurpleTray), sz::kTrayItem, [](cairo_t* cr) { drawBottle(cr, kCreamPurple); }));
    out.push_back(localPicture(file(sheet::kRedTray), sz::kTrayItem, [](cairo_t* cr) { drawBottle(cr, kCreamRose); }));
    out.push_back(localPicture(file(sheet::kSkyBlueTray), sz::kTrayItem, [](cairo_t* cr) { drawBottle(cr, kCreamSkyBlue); }));
    out.push_back(localPicture(file(sheet::kYellowTray), sz::kTrayItem, [](cairo_t* cr) { drawBottle(cr, kCreamYellow); }));
    out.push_back(localPicture(file(sheet::kSprayTray), sz::kTrayItem, [](cairo_t* cr) {
        drawToolBadge(cr, hex(0x8fdcff), [](cairo_t* k) { drawSprayBottle(k, {4, 0}, 62, hex(0x7fd4f0)); });
    }));
    out.push_back(localPicture(file(sheet::kHitTray), sz::kTrayItem, [](cairo_t* cr) { drawToolBadge(cr, hex(0xff8fb8), drawSteamer); }));
    out.push_back(localPicture(file(sheet::kDotRemoverTray), sz::kTrayItem, [](cairo_t* cr) {
        drawToolBadge(cr, hex(0xffc34f), [](cairo_t* k) { upright(k, kPi / 4, [k] { drawDotCutter(k, {0, 26}, 60); }); });
    }));
    out.push_back(localPicture(file(sheet::kCutterTray), sz::kTrayItem, [](cairo_t* cr) {
        drawToolBadge(cr, hex(0xb48cff), [](cairo_t* k) { upright(k, kPi / 4, [k] { drawTweezers(k, {0, -30}, 62, true); }); });
    }));

    // The flat brushes: bristle edge under the finger, dipped in their cream.
    out.push_back(localPicture(file(sheet::kPurpleBrush), sz::kFlatBrush, [](cairo_t* cr) { drawBrush(cr, {0, 0}, 96, 30, &kCreamPurple); }));
    out.push_back(localPicture(file(sheet::kYellowBrush), sz::kFlatBrush, [](cairo_t* cr) { drawBrush(cr, {0, 0}, 96, 30, &kCreamYellow); }));
    // The upright tools: their working end is where their tip rides, up and to the right once the
    // game turns them (their tip offsets point there).
    out.push_back(localPicture(file(sheet::kRedBrush), sz::kRedBrush, [](cairo_t* cr) {
        upright(cr, -kPi / 2, [cr] { drawBrush(cr, {75, 0}, 96, 24, &kCreamRose); });
    }));
    out.push_back(localPicture(file(sheet::kWhiteBrush), sz::kWhiteBrush, [](cairo_t* cr) {
        upright(cr, -kPi / 2, [cr] { drawBrush(cr, {58, 0}, 74, 20, &kCreamSkyBlue); });
    }));
    out.push_back(localPicture(file(sheet::kDotRemover), sz::kDotRemover, [](cairo_t* cr) {
        upright(cr, kPi, [cr] { drawDotCutter(cr, {0, 93}, 176); });
    }));
    out.push_back(localPicture(sheet::kCutterFrames[0].file, sz::kCutter, [](cairo_t* cr) { drawTweezers(cr, {0, -93}, 180, true); }));
    out.push_back(localPicture(sheet::kCutterFrames[1].file, sz::kCutter, [](cairo_t* cr) { drawTweezers(cr, {0, -93}, 180, false); }));
    // The spray's two pictures are drawn with the BabySitter stage, which shows the same spray.
    out.push_back(localPicture(file(sheet::kArrow), sz::kArrow, [](cairo_t* cr) { drawArrow(cr, {0, 0}, 104, 56); }));
}

// [SECTION] buttons

PictureDef badge(const std::string& name, Size size, Icon icon, Rgba colour = kBadge, double shownScaleX = 1)
{
    return localPicture(name, size, [=](cairo_t* cr) {
        drawBadge(cr, {.centre = {0, 0}, .radius = size.height * 0.5 - 1, .colour = colour, .icon = icon});
    }, shownScaleX);
}

// [SECTION] previews

std::vector<Placement> stageAtStart()
{
    std::vector<Placement> p;
    for (int row = sheet::kBackground; row <= sheet::kHair; ++row) {
        const game::facial::SpriteRow& r = sheet::kSprites[row];
        if (r.hidden || r.place == game::facial::Place::Raw) continue;
        p.push_back({r.file, pt(r.at), r.rotation, r.xScale, r.yScale});
    }
    return p;
}

std::vector<PreviewDef> previews()
{
    PreviewDef start{.name = "lastminute-facial-start", .placements = stageAtStart()};
    start.placements.push_back({sheet::kSprites[sheet::kPurpleTray].file, pt(sheet::kTraySlot)});
    start.placements.push_back({sheet::kSprites[sheet::kArrow].file, pt(sheet::kHintPoint), sheet::kHintRotation});

    PreviewDef painting{.name = "lastminute-facial-red-cream", .placements = stageAtStart()};
    const game::facial::CreamRow& red = sheet::kCreams[sheet::kRedCream];
    for (int region = 0; region < 5; ++region) {
        const game::ItemPattern names = red.frames[region].pattern();
        painting.placements.push_back({names.image(region < 3 ? names.count() - 1 : 1), pointOf(red.firstRegion + region)});
    }
    painting.placements.push_back({sheet::kSprites[sheet::kRedBrush].file, {300, 420}, 50});

    PreviewDef steam{.name = "lastminute-facial-hit", .placements = stageAtStart()};
    steam.placements.push_back({"lastminute_spray9_ipad.png", pt(sheet::kHitPoint)});

    PreviewDef dots{.name = "lastminute-facial-dots", .placements = stageAtStart()};
    for (int i = 0; i < 15; ++i) dots.placements.push_back({i < 8 ? "whitedot_ipad.png" : "reddot_ipad.png", pointOf(sheet::kRedDot1 + i)});
    dots.placements.push_back({sheet::kSprites[sheet::kWhiteBrush].file, {300, 300}, 45});

    PreviewDef wipe{.name = "lastminute-facial-purple-wipe", .placements = stageAtStart()};
    wipe.placements.push_back({"lastminute_darkblue4_ipad.png", pt(sheet::kWholeCreamPoint)});
    wipe.placements.push_back({sheet::kSprayFrames[1].file, pt(sheet::kPathP[5])});
    return {start, painting, steam, dots, wipe};
}

}  // namespace

// [SECTION] catalogue

void addLastMinuteFacialPictures(Catalog& catalog)
{
    PictureGroup& group = catalog.beginGroup("lastminute-facial", std::string(ART_SOURCE_STAMP) + toolkitStamp());
    auto& out = group.pictures;
    auto file = [](int row) { return std::string(sheet::kSprites[row].file); };

    out.push_back({.name = file(sheet::kBackground), .size = sizes::kScreen, .draw = drawRoom});
    out.push_back({.name = file(sheet::kFrame), .size = sizes::kScreen, .draw = drawMirrorFrame});
    out.push_back(designLayer(file(sheet::kOverlay1), sz::kFaceOverlay, pointOf(sheet::kOverlay1), drawDullSkin));
    out.push_back(designLayer(file(sheet::kOverlay2), sz::kFaceOverlay, pointOf(sheet::kOverlay2), drawShinySkin));

    addCreams(out);

    // Dots (also the tips that take them), the shared brush tip, and the stray brow hairs.
    out.push_back(localPicture(sheet::kGoldenDotImage, sz::kDot, drawGoldenDot));
    out.push_back(localPicture(sheet::kRedDotImage, sz::kDot, drawRedDot));
    out.push_back(localPicture(sheet::kRedDots.swapImage, sz::kDot, drawWhiteDot));
    out.push_back(localPicture(file(sheet::kSharedTip), sz::kTip, [](cairo_t*) {}));
    for (int i = 0; i < sheet::kBrowHairCount; ++i) {
        const double lean = (i % 2 ? -1 : 1) * (4.0 + i % 3 * 2);
        out.push_back(localPicture(file(sheet::kBrowHair1 + i), sz::kBrowHair, [lean](cairo_t* cr) { drawStrayHair(cr, lean); }));
    }

    // The hit's steam, 26 frames on one canvas.
    const game::ItemPattern steam = sheet::kHitFrames.pattern();
    for (int i = 0; i < steam.count(); ++i)
        out.push_back(designLayer(steam.image(i), sz::kHitMist, pt(sheet::kHitPoint), [i](cairo_t* cr) { drawSteam(cr, i + 1); }));

    addProducts(out);

    // Buttons: the menu is shown at x scale 0.8, so it is drawn 1.25 times as wide.
    out.push_back(badge(sheet::kTopBar.menu, sz::kMenu, Icon::Menu, hex(0xb48cff), game::kMenuScaleX));
    out.push_back(badge(sheet::kTopBar.home, sz::kButton, Icon::Home));
    out.push_back(badge(sheet::kTopBar.soundOn, sz::kButton, Icon::SoundOn));
    out.push_back(badge(sheet::kTopBar.soundOff, sz::kButton, Icon::SoundOff));
    out.push_back(badge(file(sheet::kNext), sz::kNext, Icon::Next, hex(0x6fcf6a)));

    group.previews = previews();
}

const StoryGroupRegistrar kRegistered{{.story = 4, .screen = StoryScreen::Facial, .add = addLastMinuteFacialPictures}};

}  // namespace art
