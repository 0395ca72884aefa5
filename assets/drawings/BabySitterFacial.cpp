// The BabySitter facial stage: the nursery, the girl's layers (shared with her dress-up stage),
// the dull skin, redness and tired eyes the treatment takes away, the yellow and green creams
// (five regions each, the whole-cream layer and its wash frames), the blue cream round the eyes,
// the dots and stray brow hairs, the tray of products and tools, and the stage's buttons.
//
// Sections: [girl] [nursery] [skin] [creams] [blue cream and chips] [targets] [tray and tools]
// [buttons] [previews] [catalogue].
#include "Catalog.h"
#include "drawings/BabySitterGirl.h"
#include "drawings/BabySitterSizes.h"
#include "Sizes.h"
#include "drawings/Pictures.h"
#include "toolkit/Badges.h"
#include "toolkit/Creams.h"
#include "toolkit/Props.h"
#include "toolkit/Shapes.h"

#include "game/facial/BabySitterFacial_1Sheet.h"

#include <cmath>
#include <string>
#include <vector>

namespace art {

namespace {

using namespace babysitter;
using namespace palette;
namespace sheet = game::BabySitterFacial_1Sheet;
constexpr double kPi = 3.14159265358979323846;
const FaceGeometry& g = kGeometry;

Pt at(int row) { return {sheet::kSprites[row].at.x, sheet::kSprites[row].at.y}; }
Pt pt(engine::Vec2 v) { return {v.x, v.y}; }

// [SECTION] girl

// Her curly hair cap: from the hairline over her crown, with a puff on top tied with her band.
Shape hairCapShape()
{
    std::vector<Pt> pts(kHairline.begin(), kHairline.end());
    for (Pt p : {Pt{874, 586}, Pt{856, 646}, Pt{808, 684}, Pt{762, 692}, Pt{714, 684}, Pt{668, 646}, Pt{650, 586}}) pts.push_back(p);
    return blob(pts);
}

void drawHairCap(cairo_t* cr)
{
    const Rgba hair = kLook.hair.colour;
    const Rgba crease = withAlpha(lighter(hair, 0.45), 0.9);
    // The cap over her crown, its edge made of round curls.
    const Shape cap = hairCapShape();
    std::vector<Shape> curls{cap};
    for (Pt p : {Pt{866, 590}, Pt{852, 630}, Pt{822, 660}, Pt{786, 676}, Pt{744, 676}, Pt{706, 660}, Pt{676, 632}, Pt{660, 592}})
        curls.push_back(circle(p, 14));
    paintUnion(cr, curls, hair);  // overlapping curls, one outline round the clump
    clipped(cr, cap, [&] {
        // Curls over the crown and along the hairline: each a little lit crescent on its top.
        auto curlAt = [&](Pt p, double r) {
            stroke(cr, [=](cairo_t* k) { cairo_arc(k, p.x, p.y, r, kPi * 0.15, kPi * 0.85); }, crease, 2.4);
        };
        for (Pt p : {Pt{700, 628}, Pt{742, 646}, Pt{790, 644}, Pt{828, 622}, Pt{764, 614}, Pt{812, 596}, Pt{716, 598}, Pt{742, 590}, Pt{790, 604}})
            curlAt(p, 7);
        for (size_t i = 0; i + 1 < kHairline.size(); ++i) {
            const Pt a = kHairline[i], b = kHairline[i + 1];
            curlAt({(a.x + b.x) / 2, (a.y + b.y) / 2 + 10}, 5.5);
        }
        // A soft gleam across the crown.
        softFill(cr, {730, 650}, 34, 9, withAlpha(lighter(hair, 0.55), 0.45));
    });
    // The puff on top of the cap: a cloud of curls.
    const Pt puff{770, 664};
    std::vector<Shape> cloud{circle(puff, 22)};
    for (int k = 0; k < 7; ++k) cloud.push_back(circle({puff.x + 20 * std::cos(k * kPi / 3.5), puff.y + 16 * std::sin(k * kPi / 3.5)}, 12));
    paintUnion(cr, cloud, hair);
    for (Pt p : {Pt{766, 668}, Pt{784, 660}, Pt{756, 652}}) stroke(cr, curve({{p.x - 6, p.y - 2}, {p.x, p.y + 4}, {p.x + 6, p.y - 2}}), crease, 2);
    // Her band where the puff is tied.
    paint(cr, roundedRect({770, 644}, 50, 12, 6), {.fill = kLook.hair.accessory, .outlineWidth = 2.2});
}

void drawDefaultEyes(cairo_t* cr)
{
    drawEyes(cr, g, kLook.iris);
    drawLashes(cr, g, kLook.lashes);
    drawBrows(cr, g, kBrows);
}

// [SECTION] nursery: soft, so that the girl and the tools stand out; nothing of one stage in it

constexpr double kFloorY = 615;  // screen pixels, y down: the wall ends, the floor begins

void drawNursery(cairo_t* cr)
{
    useLocalFrame(cr, ::art::sizes::kScreen);
    cairo_translate(cr, -512, -384);  // screen pixels, y down
    gradientFill(cr, roundedRect({512, 384}, 1024, 768, 0), {0, 0}, {0, 768}, hex(0xe4f6ee), hex(0xd4eee6));
    // Wallpaper: tiny stars and moons.
    for (int y = 40; y < 560; y += 70)
        for (int x = 30 + (y / 70 % 2) * 35; x < 1024; x += 70)
            fill(cr, (x + y) % 140 < 70 ? star({double(x), double(y)}, 7, 3) : circle({double(x), double(y)}, 4), hex(0xffffff, 0.55));
    // A round window with a night sky and a crescent moon, up in the corner beside the girl's
    // hair and above the toy shelf: clear of the dress-up panel and of every place the facial
    // stage's hint arrow stands or swings, so the arrow never reads as part of the window.
    const Pt c{948, 104};
    const double r = 50;  // the sky; the frame is 10 px round it
    paint(cr, circle(c, r + 10), {.fill = hex(0xfff3d6), .highlight = false});
    gradientFill(cr, circle(c, r), {c.x, c.y - r}, {c.x, c.y + r}, hex(0x9fb8ff), hex(0xc8d6ff));
    fill(cr, circle({c.x + r * 0.26, c.y - r * 0.23}, r * 0.36), hex(0xfff6c0));
    fill(cr, circle({c.x + r * 0.41, c.y - r * 0.33}, r * 0.31), hex(0xb4c6ff));
    for (Pt s : {Pt{-0.51, -0.51}, Pt{-0.69, 0.38}, Pt{0.41, 0.59}, Pt{-0.26, 0.77}})
        fill(cr, star({c.x + s.x * r, c.y + s.y * r}, 4.5, 2), hex(0xffffff, 0.9));
    stroke(cr, circle(c, r), kOutline, 2.5);
    // A shelf of soft toys on the right wall and a mobile hanging over the girl.
    paint(cr, roundedRect({930, 250}, 150, 14, 6), {.fill = hex(0xf6d3ab), .highlight = false});
    paint(cr, circle({900, 214}, 24), {.fill = hex(0xffc4d8), .outlineWidth = 2});
    paint(cr, circle({886, 192}, 9), {.fill = hex(0xffc4d8), .outlineWidth = 2});
    paint(cr, circle({914, 192}, 9), {.fill = hex(0xffc4d8), .outlineWidth = 2});
    paint(cr, roundedRect({960, 220}, 40, 44, 10), {.fill = hex(0xb8e0ff), .outlineWidth = 2});
    stroke(cr, curve({{620, 0}, {620, 40}}), hex(0x5a3422, 0.6), 2);
    stroke(cr, curve({{570, 40}, {670, 40}}), hex(0x5a3422, 0.6), 2);
    for (int i = 0; i < 3; ++i) {
        const double x = 575 + i * 45;
        stroke(cr, curve({{x, 40}, {x, 66}}), hex(0x5a3422, 0.5), 1.5);
        fill(cr, star({x, 76}, 11, 5), i == 1 ? hex(0xfff07a) : hex(0xffc4d8));
    }
    // The floor: a soft rug under everything.
    paint(cr, roundedRect({512, 700}, 1060, 170, 0), {.fill = hex(0xf3dcc0), .outlineWidth = 0, .highlight = false});
    stroke(cr, curve({{0, kFloorY}, {1024, kFloorY}}), hex(0x5a3422, 0.5), 2);
    paint(cr, ellipse({640, 700}, 380, 50), {.fill = hex(0xfff0d8), .highlight = false});
    // A toy cupboard on the left with three shelves: the facial stage's products stand on it in
    // rows, and so do the dress-up stage's category buttons, in the same four rows.
    paint(cr, roundedRect({138, 498}, 264, 500, 26), {.fill = hex(0xf6d3ab), .highlight = false});
    paint(cr, roundedRect({138, 492}, 236, 472, 18), {.fill = hex(0xfffaf0), .shade = false, .highlight = false});
    for (double y : {345.0, 462.0, 600.0}) {
        fill(cr, roundedRect({138, y + 8}, 232, 10, 4), hex(0x5a3422, 0.12));
        paint(cr, roundedRect({138, y}, 244, 12, 5), {.fill = hex(0xf0c08e), .outlineWidth = 2, .highlight = false});
    }
    for (double x : {60.0, 216.0}) paint(cr, roundedRect({x, 752}, 26, 12, 4), {.fill = hex(0xe8b078), .outlineWidth = 2, .highlight = false});
}

// [SECTION] skin: what the treatment takes away, visible on the face from the start

const Shape kFace = [](cairo_t* cr) { faceShape(cr, kGeometry); };

// Dull, grubby skin over the whole face: the yellow wash takes it off.
void drawDarkOverlay(cairo_t* cr)
{
    clipped(cr, kFace, [&] {
        // A dusty film that shows on her deep skin, with a few clear smudges.
        fill(cr, kFace, withAlpha(grimeOn(kLook.skin), 0.18));
        constexpr Smudge smudges[] = {{{716, 472}, 22, 13}, {{760, 578}, 36, 12}, {{752, 430}, 20, 8}};
        drawSmudges(cr, smudges, kLook.skin);
    });
}

// Red, bumpy patches on the cheeks and the nose: the green cream calms them.
void drawRedness(cairo_t* cr)
{
    clipped(cr, kFace, [&] {
        // Soft, even patches: bumps drawn in them would be noise beside the dots.
        for (Pt p : {Pt{712, 470}, Pt{812, 470}, Pt{764, 486}})
            softFill(cr, p, p.x == 764 ? 12 : 24, p.x == 764 ? 10 : 16, hex(0xff4f4f, 0.45));
    });
}

// Puffy, tired shadows under the eyes: the chips take them away.
void drawTiredEyes(cairo_t* cr)
{
    for (Pt eye : {g.leftEye, g.rightEye}) {
        softFill(cr, {eye.x, eye.y - g.eyeRy - 2}, g.eyeRx + 8, 9, hex(0x5a3a6a, 0.45));
        softFill(cr, {eye.x, eye.y - g.eyeRy + 1}, g.eyeRx + 2, 5, hex(0x4a2a5a, 0.3));
    }
}

// [SECTION] creams

constexpr Rgba kCreamYellow = hex(0xffe066);
constexpr Rgba kCreamGreenBaby = hex(0x9be07a);
constexpr Rgba kCreamBlueBaby = hex(0x7fc8ff);

CreamBed bed()
{
    return {.face = kFace,
        .holes = {ellipse(g.leftEye, g.eyeRx + 5, g.eyeRy + 5), ellipse(g.rightEye, g.eyeRx + 5, g.eyeRy + 5),
            ellipse({g.mouth.x, g.mouth.y - 1}, 22, 10)},
        .cover = hairCapShape()};
}

// The dots and the stray hairs: the whole creams lie over them, wherever they sit.
std::vector<Pt> coveredTargets()
{
    std::vector<Pt> out;
    for (const game::facial::RemovalRow& targets : {sheet::kDotTargets, sheet::kBrowTargets})
        for (int i = 0; i < targets.count; ++i) out.push_back(at(targets.firstTarget + i));
    return out;
}

WholeCream wholeCream()
{
    const Pt l = g.leftEye, r = g.rightEye, m = g.mouth;
    return {.from = {g.nose.x, kHairline[4].y + 6}, .to = {g.nose.x, g.chin.y - 4}, .reach = 200,
        .swirls = {{l.x + 4, l.y + 52}, {r.x, r.y + 56}, {l.x - 10, l.y - 40}, {r.x + 14, r.y - 38}, {m.x, m.y - 24}, {g.nose.x, g.nose.y + 24}},
        .glosses = {{l.x - 12, l.y + 44}, {g.nose.x - 8, l.y + 66}, {l.x - 20, l.y - 34}, {r.x, r.y - 30}, {m.x - 14, m.y - 18}},
        .covered = coveredTargets(), .coverRadius = 8};
}

// Region k of a cream: its pictures are centred on the region's point; the cream spreads along
// the brush's path, which the brush's tip follows at its offset.
CreamRegion regionOf(Pt point, int region)
{
    const Size s = babysitter::sizes::kRegions[region];
    CreamRegion r{.point = point, .rx = s.width * 0.5 - 4, .ry = s.height * 0.5 - 4, .offset = {}, .stroke = {}};
    for (engine::Vec2 p : sheet::kStrokes[region])
        r.stroke.push_back({p.x + sheet::kBrushTool.tipOffset.x, p.y + sheet::kBrushTool.tipOffset.y});
    return r;
}

// The frames of one region's run, drawn on the canvas of the region sprite that plays them.
void addRegionFrames(std::vector<PictureDef>& out, const game::facial::FrameRun& run, int regionRow, int region,
    Rgba colour)
{
    const Pt point = at(regionRow);
    const Size size = babysitter::sizes::kRegions[region];
    const int frames = run.count();
    for (int i = 0; i < frames; ++i) {
        const double progress = spreadProgress(i + 1, frames);
        out.push_back(designLayer(run.pattern().image(i), size, point, [=](cairo_t* cr) {
            drawCreamRegion(cr, bed(), regionOf(point, region), colour, progress);
        }));
    }
}

// A cream's five regions, its whole-cream layer and the wash frames that take it off: the
// layer's first picture is the full cream, the numbered ones wipe it off from the hairline down.
void addCream(std::vector<PictureDef>& out, const game::facial::CreamRow& cream, const game::facial::WipeRow& wash, Rgba colour)
{
    for (int k = 0; k < game::facial::kRegions; ++k) {
        // A region's frames are drawn for the sprite that plays them (the green cream's regions
        // 3 and 4 swap their files).
        addRegionFrames(out, cream.frames[k], cream.firstRegion + k, k, colour);
    }
    const Pt point = pt(cream.layerPoint);
    // Runs: the full cream, the numbered wash frames, then the clean face (drawn with the regions).
    const game::facial::FrameRun& washing = wash.frames[1];
    const int frames = 1 + washing.count();
    out.push_back(designLayer(wash.frames[0].file, babysitter::sizes::kFace, point,
        [=](cairo_t* cr) { drawWholeCream(cr, bed(), wholeCream(), colour, 0.0); }));
    for (int i = 0; i < washing.count(); ++i) {
        const double wiped = wipeProgress(i + 2, frames);
        out.push_back(designLayer(washing.pattern().image(i), babysitter::sizes::kFace, point,
            [=](cairo_t* cr) { drawWholeCream(cr, bed(), wholeCream(), colour, wiped); }));
    }
}

// [SECTION] blue cream and chips

// A glossy half-moon of blue cream under each eye, following the lower lid like an eye patch,
// with the eye itself left clear.
void drawEyeCircles(cairo_t* cr)
{
    const Rgba rim = shadeOf(shadeOf(kCreamBlueBaby));
    for (Pt eye : {g.leftEye, g.rightEye}) {
        const double rx = g.eyeRx, ry = g.eyeRy;
        // The canvas ends 29 pt under the eyes' centres: the patch stays 3 pt inside it.
        const Shape patch = blob({{eye.x - rx - 10, eye.y - 6}, {eye.x - rx + 3, eye.y - ry + 5}, {eye.x, eye.y - ry + 1},
            {eye.x + rx - 3, eye.y - ry + 5}, {eye.x + rx + 10, eye.y - 6}, {eye.x + rx + 5, eye.y - ry - 6},
            {eye.x, eye.y - ry - 10}, {eye.x - rx - 5, eye.y - ry - 6}});
        paint(cr, patch, {.fill = withAlpha(kCreamBlueBaby, 0.92), .outlineWidth = 2.2, .outline = rim});
        creamGloss(cr, {eye.x - rx * 0.4, eye.y - ry - 2}, 5);
    }
}

// Cool blue sparkles swirling round the eyes while the blue brush is out; `phase` 0..2.
void drawBlueEffect(cairo_t* cr, int phase)
{
    for (Pt eye : {g.leftEye, g.rightEye})
        for (int i = 0; i < 6; ++i) {
            const double a = (i * 60 + phase * 20) * kPi / 180;
            const Pt p{eye.x + std::cos(a) * (g.eyeRx + 18), eye.y + std::sin(a) * (g.eyeRy + 14)};
            const double r = (i + phase) % 3 == 0 ? 7 : 4.5;
            paint(cr, star(p, r, r * 0.4, 4, a), {.fill = (i % 2) ? kWhite : lighter(kCreamBlueBaby, 0.3), .outlineWidth = 1.2,
                                                 .outline = shadeOf(kCreamBlueBaby), .shade = false, .highlight = false});
        }
}

// A cucumber slice on each eye; the same picture lies in the tray.
void drawChips(cairo_t* cr)
{
    const Pt centre = pt(sheet::kChipsOnEyes[0].onEye);
    // Slices of 24 pt end a few points inside the canvas, outline and all.
    for (Pt eye : {g.leftEye, g.rightEye}) drawCucumberSlice(cr, {eye.x - centre.x, -(eye.y - centre.y)}, 24);
}

// [SECTION] targets: dots and stray brow hairs

void drawDot(cairo_t* cr)
{
    softFill(cr, {0, 0}, 20, 20, hex(0xd0507a, 0.3));
    paint(cr, circle({0, 0}, 11), {.fill = hex(0xd8607a), .outlineWidth = 2.4});
    fill(cr, circle({-3.5, -3.5}, 3), hex(0xffffff, 0.7));
}

// A stray hair standing up from its point, bent its own way. Over her left brow the hairs stand
// low in their pictures, growing out of the brow. Where a point lies low, over her upper lid,
// the hair is short and stands at the very top of its picture, over the lash line and leaning
// out the way her brow grows, as near the brow as its picture reaches.
struct BrowHairDef {
    double lean;
    Pt shift;  // from the picture's centre, in its own frame (y down)
    double length;
};
inline constexpr BrowHairDef kBrowHairDefs[] = {
    {.lean = 5, .shift = {0, 0}, .length = 18},    // between the brows
    {.lean = -6, .shift = {0, 4}, .length = 18},   // out of her left brow
    {.lean = 7, .shift = {0, 6}, .length = 14},    // just over her left brow, as low as its picture reaches
    {.lean = 5, .shift = {-2, -9}, .length = 7},   // just under the middle of her right brow, over the lash line
    {.lean = 6, .shift = {3, -6}, .length = 12},    // on the outer end of her right brow
};

void drawBrowHair(cairo_t* cr, const BrowHairDef& hair)
{
    cairo_save(cr);
    cairo_translate(cr, hair.shift.x, hair.shift.y);
    drawStrayBrowHair(cr, hair.lean, hex(0x4e2e1c), hair.length);  // brown, a little paler than her brows
    cairo_restore(cr);
}

// [SECTION] tray and tools

// A jar of cream drawn to the edges of its small canvas (the tray's jars stand 62 points apart):
// a round glass belly full of the cream, a white label with a heart of the cream on it, a glass
// neck and a ridged lid in the lid's colour.
void drawCreamJar(cairo_t* cr, Rgba cream, Rgba lid)
{
    const Size jar = babysitter::sizes::kJar;
    const double w = jar.width - 6, top = -jar.height / 2.0 + 3, bottom = jar.height / 2.0 - 3;
    const double lidHeight = 15, neck = top + lidHeight + 2;
    const double bellyTop = neck + 1, belly = (bellyTop + bottom) / 2;
    paint(cr, roundedRect({0, belly}, w, bottom - bellyTop, w * 0.4), {.fill = lighter(cream, 0.2)});
    fill(cr, ellipse({-w * 0.33, belly - 4}, 3, 9), withAlpha(kWhite, 0.75));  // the glass's gleam
    paint(cr, roundedRect({0, neck}, w * 0.74, 7, 3), {.fill = hex(0xfff4f8), .outlineWidth = 2, .shade = false, .highlight = false});
    const Pt label{0, belly + 2};
    paint(cr, ellipse(label, w * 0.3, 10.5), {.fill = kWhite, .outlineWidth = 2, .shade = false, .highlight = false});
    paint(cr, heart(label, 15), {.fill = cream, .outlineWidth = 1.5, .shade = false, .highlight = false});
    paint(cr, roundedRect({0, top + lidHeight / 2}, w * 0.88, lidHeight, 5), {.fill = lid});
    for (int i = -3; i <= 3; ++i) {
        const double x = i * w * 0.11;
        stroke(cr, curve({{x, top + 3.5}, {x, top + lidHeight - 3.5}}), withAlpha(kOutline, 0.35), 1.5);
    }
}

void drawBrushUp(cairo_t* cr)
{
    cairo_rotate(cr, -kPi / 2);  // bristles point up
    drawBrush(cr, {70, 0}, 140, 26);
}

// The ring sits where the tip rides (85 pt out, straight up once the game turns the tool by 45
// degrees); the finger holds the handle at the centre, and the handle ends 50 pt below it so that,
// lying in the tray, it stays clear of the spray bottle beside it.
void drawDotRemoverUp(cairo_t* cr)
{
    cairo_rotate(cr, kPi);  // the ring at the top
    drawDotCutter(cr, {0, 85}, 135);
}

// The spray in the hand, puffing mist to the left: `frame` 1 and 2 alternate while it is out.
// LastMinute's facial stage shows the same two pictures.
void drawSprayInHand(cairo_t* cr, int frame)
{
    // Bottle and mist end a few points inside the 110-point canvas: the nozzle is at (-1, -21).
    drawSprayBottle(cr, {26, 4}, 86, hex(0xb8ecff));
    const double spread = frame == 1 ? 0.7 : 1.0;
    for (int i = 0; i < 7; ++i) {
        const double a = (i - 3) * 0.22 * spread;
        const double d = 14 + (i % 3) * 10 * spread;
        const Pt p{-8 - std::cos(a) * d, -21 + std::sin(a) * d};
        paint(cr, circle(p, (frame == 1 ? 4.5 : 6.5) - (i % 3)), {.fill = hex(0xe4f8ff, 0.9), .outlineWidth = 1.4, .outline = hex(0x7fc8e8),
                                                                 .shade = false, .highlight = false});
    }
}

void drawArrowDown(cairo_t* cr)
{
    cairo_rotate(cr, kPi / 2);
    drawArrow(cr, {0, 0}, 94, 52);
}

// [SECTION] buttons

PictureDef badge(const char* name, Size size, Icon icon, Rgba colour = kBadge, double shownScaleX = 1)
{
    return localPicture(name, size, [=](cairo_t* cr) {
        drawBadge(cr, {.centre = {0, 0}, .radius = size.height * 0.5 - 1, .colour = colour, .icon = icon});
    }, shownScaleX);
}

// [SECTION] previews

std::vector<Placement> stageAtStart()
{
    std::vector<Placement> p;
    for (int row = sheet::kBackground; row < sheet::kRowCount; ++row) {
        const sheet::SpriteRow& r = sheet::kSprites[row];
        if (r.hidden || r.at == game::kParked || r.place == sheet::Place::Raw) continue;
        p.push_back({r.file, pt(r.at), r.rotation, r.xScale, r.yScale});
    }
    return p;
}

std::vector<PreviewDef> previews()
{
    PreviewDef start{.name = "babysitter-facial-start", .placements = stageAtStart()};
    PreviewDef yellow{.name = "babysitter-facial-yellow-cream", .placements = stageAtStart()};
    yellow.placements.push_back({"Babysitter_yellowcream_remove_11.png", pt(sheet::kCreams[sheet::kYellowCream].layerPoint)});
    PreviewDef painting{.name = "babysitter-facial-painting", .placements = stageAtStart()};
    for (int k = 0; k < 3; ++k)
        painting.placements.push_back({"Babysitter_greencream_part" + std::to_string(k == 2 ? 4 : k + 1) + "_6.png",
            at(sheet::kGreenRegion1 + k)});
    painting.placements.push_back({sheet::kBrushImage, {700, 470}, 45});
    PreviewDef blue{.name = "babysitter-facial-blue", .placements = stageAtStart()};
    blue.placements.push_back({sheet::kEyeCircleImage, at(sheet::kEyeCircleLayer)});
    blue.placements.push_back({"babysitterfacial_bluecream_animation2_ipad.png", pt(sheet::kBlueEffectPoint)});
    PreviewDef chips{.name = "babysitter-facial-chips", .placements = stageAtStart()};
    chips.placements.push_back({sheet::kChipsImage, pt(sheet::kChipsOnEyes[0].onEye)});
    chips.placements.push_back({"babysitterfacial_nextbuton_ipad.png", pt(sheet::kNextTo)});
    return {start, yellow, painting, blue, chips};
}

}  // namespace

// [SECTION] catalogue

void addBabySitterFacialPictures(Catalog& catalog)
{
    PictureGroup& group = catalog.beginGroup("babysitter-facial", std::string(ART_SOURCE_STAMP) + toolkitStamp());
    auto& out = group.pictures;
    namespace sz = babysitter::sizes;

    out.push_back({.name = "babysitterfacial_bg_ipad.png", .size = ::art::sizes::kScreen, .draw = drawNursery});

    // The girl as both stages show her at first.
    out.push_back(designLayer("character.png", sz::kBody, at(sheet::kBody), [](cairo_t* cr) { drawBody(cr, g, kLook.skin); }));
    out.push_back(designLayer("babysitterfacial_dress7_ipad.png", sz::kDress, at(sheet::kDress), [](cairo_t* cr) { drawDress(cr, g, kDresses[6]); }));
    out.push_back(designLayer("babysitterfacial_dress8_ipad.png", sz::kHairPiece, at(sheet::kSecondDress), drawHairCap));
    out.push_back(designLayer("default_eye.png", sz::kEyes, at(sheet::kEyes), drawDefaultEyes));
    out.push_back(designLayer("obj_babysitterfacial_lips1_ipad.png", sz::kLips, at(sheet::kLips), [](cairo_t* cr) { drawLips(cr, g, kLips[0]); }));

    // What the treatment takes away.
    out.push_back(designLayer("babysitterfacial_blackskinface_ipad.png", sz::kFace, at(sheet::kDarkOverlay), drawDarkOverlay));
    out.push_back(designLayer("babysitterfacial_cream4_ipad.png", sz::kFace, at(sheet::kFaceLayerA), drawRedness));
    out.push_back(designLayer("babysitterfacial_cream5_ipad.png", sz::kFace, at(sheet::kFaceLayerB), drawTiredEyes));
    // The eye-circle layer shows nothing until the blue cream swaps its circle in.
    out.push_back(designLayer("babysitterfacial_cream6_ipad.png", sz::kEyeCircle, at(sheet::kEyeCircleLayer), [](cairo_t*) {}));
    out.push_back(designLayer(sheet::kEyeCircleImage, sz::kEyeCircle, at(sheet::kEyeCircleLayer), drawEyeCircles));
    for (int phase = 0; phase < 3; ++phase)
        out.push_back(designLayer(numbered("babysitterfacial_bluecream_animation", phase + 1, "_ipad.png"), sz::kBlueEffect,
            pt(sheet::kBlueEffectPoint), [phase](cairo_t* cr) { drawBlueEffect(cr, phase); }));
    out.push_back(localPicture(sheet::kChipsImage, sz::kChips, drawChips));

    // Creams: the untreated regions show nothing; the frames spread the cream.
    for (int k = 0; k < game::facial::kRegions; ++k)
        out.push_back(designLayer(numbered("babysitterfacial_part", k + 1, "trans_ipad.png"), sz::kRegions[k],
            at(sheet::kYellowRegion1 + k), [](cairo_t*) {}));
    addCream(out, sheet::kCreams[sheet::kYellowCream], sheet::kWashes[sheet::kYellowCream], kCreamYellow);
    addCream(out, sheet::kCreams[sheet::kGreenCream], sheet::kWashes[sheet::kGreenCream], kCreamGreenBaby);

    // Dots (also the invisible tips of the brush and the dot remover) and stray brow hairs.
    out.push_back(localPicture(sheet::kDotImage, sz::kDot, drawDot));
    const char* hairs[] = {"Bleft_eyebrow1.png", "Bleft_eyebrow2.png", "Bleft_eyebrow3.png", "Bright_eyebrow1.png", "Bright_eyebrow2.png"};
    static_assert(std::size(kBrowHairDefs) == sheet::kBrowHairs);
    for (int i = 0; i < sheet::kBrowHairs; ++i)
        out.push_back(localPicture(hairs[i], sz::kBrowHair, [i](cairo_t* cr) { drawBrowHair(cr, kBrowHairDefs[i]); }));

    // Tray items and tools.
    out.push_back(localPicture("babysitterfacial_yellowcream_ipad.png", sz::kJar, [](cairo_t* cr) {
        drawCreamJar(cr, kCreamYellow, hex(0xffb52e));
    }));
    out.push_back(localPicture("babysitterfacial_greencream_ipad.png", sz::kJar, [](cairo_t* cr) {
        drawCreamJar(cr, kCreamGreenBaby, hex(0x4fbf6a));
    }));
    out.push_back(localPicture("babysitterfacial_bluecream_ipad.png", sz::kJar, [](cairo_t* cr) {
        drawCreamJar(cr, kCreamBlueBaby, hex(0x4f8fff));
    }));
    out.push_back(localPicture("babysitterfacial_spray_ipad.png", sz::kSprayBottle, [](cairo_t* cr) { drawSprayBottle(cr, {3, 0}, 94, hex(0xb8ecff)); }));
    out.push_back(localPicture(sheet::kBrushImage, sz::kBrush, drawBrushUp));
    out.push_back(localPicture(sheet::kDotRemoverImage, sz::kDotRemover, drawDotRemoverUp));
    // The tweezers' points reach the top of their canvas, where the tip rides (65 pt out at 45 degrees).
    out.push_back(localPicture(sheet::kBrowRemoverImage, sz::kBrowRemover, [](cairo_t* cr) { drawTweezers(cr, {0, -60}, 116, false); }));
    for (int frame = 1; frame <= 2; ++frame)
        out.push_back(localPicture(sheet::kSprayFrames[frame - 1].file, sz::kSpray, [frame](cairo_t* cr) { drawSprayInHand(cr, frame); }));
    out.push_back(localPicture("babysitterfacial_arrow_ipad.png", sz::kArrow, drawArrowDown));

    // Buttons: the menu is shown at x scale 0.8, so it is drawn 1.25 times as wide.
    out.push_back(badge("babysitterfacial_menu_ipad.png", sz::kStageMenu, Icon::Menu, hex(0x5fc8a8), 0.8));
    out.push_back(badge("babysitterfacial_home_ipad.png", sz::kStageButton, Icon::Home));
    out.push_back(badge("babysitterfacial_soundon_ipad.png", sz::kStageButton, Icon::SoundOn));
    out.push_back(badge("babysitterfacial_soundoff_ipad.png", sz::kStageButton, Icon::SoundOff));
    out.push_back(badge("babysitterfacial_share_ipad.png", sz::kStageButton, Icon::Share));
    out.push_back(badge("babysitterfacial_nextbuton_ipad.png", sz::kNext, Icon::Next, hex(0x6fcf6a)));

    group.previews = previews();
}

const StoryGroupRegistrar kRegistered{{.story = 2, .screen = StoryScreen::Facial, .add = addBabySitterFacialPictures}};

}  // namespace art
