// The MakeOver facial stage: the salon, the girl's default layers, the skin overlays the creams
// fix, the three creams (five regions each, and the whole-cream layer with its wipe frames),
// spots and stray hairs, the tray of products and tools, and the stage's buttons.
//
// Sections: [tables] [salon] [girl] [skin overlays] [creams] [removal targets] [tray and tools]
// [buttons] [catalogue].
#include "Catalog.h"
#include "drawings/MakeOverGirl.h"
#include "drawings/MakeOverLayout.h"
#include "drawings/Pictures.h"
#include "toolkit/Badges.h"
#include "toolkit/Creams.h"
#include "toolkit/Props.h"
#include "toolkit/Shapes.h"

#include <cmath>
#include <vector>

namespace art {

namespace {

using namespace makeover;
using namespace palette;
constexpr double kPi = 3.14159265358979323846;

// [SECTION] tables

// The creams' colours; their files, frame counts, points and strokes come from the stage's sheet.
struct CreamDef {
    const char* name;  // for the previews' names
    Rgba colour;
};
constexpr std::array<CreamDef, kCreamCount> kCreams{{
    {.name = "red", .colour = kCreamRed},       // red cream
    {.name = "green", .colour = kCreamGreen},   // green cream
    {.name = "purple", .colour = kCreamBlue},   // blue cream
}};

// Cream shape of each region as an ellipse around the region's point: radii and offset.
struct RegionShape {
    double rx, ry, dx, dy;
};
constexpr std::array<RegionShape, 5> kRegionShapes{{
    {.rx = 100, .ry = 28, .dx = 0, .dy = -4},  // forehead, under the fringe
    {.rx = 21, .ry = 56, .dx = 0, .dy = 0},    // down the nose, between the eyes
    {.rx = 44, .ry = 36, .dx = 0, .dy = 0},    // left cheek
    {.rx = 44, .ry = 34, .dx = 0, .dy = 0},    // right cheek
    {.rx = 46, .ry = 21, .dx = 0, .dy = -6},   // chin, under the lower lip
}};

const Shape kFace = [](cairo_t* cr) { faceShape(cr, kGeometry); };

// [SECTION] salon

void drawSalon(cairo_t* cr)
{
    useLocalFrame(cr, sizes::kScreen);
    cairo_translate(cr, -512, -384);  // work in screen pixels, y down
    gradientFill(cr, roundedRect({512, 384}, 1024, 768, 0), {0, 0}, {0, 768}, hex(0xffe6ee), hex(0xffd6c8));
    // Wallpaper: soft stripes and tiny hearts.
    for (int x = 0; x < 1024; x += 64) fill(cr, roundedRect({x + 16.0, 300}, 24, 620, 0), hex(0xffffff, 0.25));
    for (int y = 40; y < 520; y += 80)
        for (int x = 48 + (y / 80 % 2) * 32; x < 1024; x += 64) fill(cr, heart({double(x), double(y)}, 12), hex(0xff9cc2, 0.3));
    // Vanity mirror with bulbs behind the girl.
    const Pt mirror{740, 330};
    paint(cr, roundedRect(mirror, 420, 620, 200), {.fill = hex(0xffd36e), .highlight = false});
    gradientFill(cr, roundedRect(mirror, 380, 580, 180), {mirror.x, 40}, {mirror.x, 640}, hex(0xe4f6ff), hex(0xc4e4f6));
    stroke(cr, roundedRect(mirror, 380, 580, 180), kOutline, 2.5);
    for (int i = 0; i < 9; ++i) {
        const double a = kPi + i * kPi / 8;
        const Pt bulb{mirror.x + std::cos(a) * 196, mirror.y - 110 + std::sin(a) * 196};
        softFill(cr, bulb, 18, 18, hex(0xfff6c0, 0.8));
        paint(cr, circle(bulb, 9), {.fill = hex(0xfffbe0), .outlineWidth = 2});
    }
    fill(cr, polygon({{600, 90}, {640, 90}, {560, 560}, {530, 560}}), hex(0xffffff, 0.35));
    // Bunting along the top.
    for (int i = 0; i < 12; ++i) {
        const double x = 20 + i * 44;
        const Rgba flag = (i % 3 == 0) ? hex(0xff9cc2) : (i % 3 == 1) ? hex(0x8fd3ff) : hex(0xfff07a);
        paint(cr, polygon({{x, 18 + i % 2 * 4.0}, {x + 40, 20 + (i + 1) % 2 * 4.0}, {x + 20, 62}}), {.fill = flag, .outlineWidth = 2, .shade = false, .highlight = false});
    }
    stroke(cr, curve({{10, 18}, {270, 26}, {540, 18}}), kOutline, 2);
    // The vanity counter in front of her, which both stages show: the products stand on it, the
    // dress-up box lies over it. Nothing on it belongs to one stage only.
    paint(cr, roundedRect({512, 660}, 1060, 230, 20), {.fill = hex(0xe7b98a), .highlight = false});
    fill(cr, roundedRect({512, 556}, 1060, 16, 8), hex(0xf6d3ab));
    for (int i = 0; i < 5; ++i) fill(cr, star({40.0 + i * 110, 120.0 + (i % 2) * 60}, 10, 4), hex(0xffffff, 0.7));
}

// [SECTION] girl

// Her long hair's back part also shows beside her neck on the left, where its own picture ends.
void girlHairDefault(cairo_t* cr) { drawFrontHair(cr, kGeometry, kHairs[6], true); }

// [SECTION] skin overlays: what each cream fixes, visible on the face from the start

void drawDirtSmudges(cairo_t* cr)
{
    clipped(cr, kFace, [&] {
        constexpr Smudge smudges[] = {{{650, 382}, 28, 16}, {{772, 548}, 32, 13}, {{698, 304}, 22, 11}, {{800, 372}, 20, 13}};
        drawSmudges(cr, smudges, looks::kMakeOver.skin);
    });
}

void drawOilyShine(cairo_t* cr)
{
    clipped(cr, kFace, [&] {
        // A greasy yellow sheen over the T-zone, with bright glints on it.
        fill(cr, kFace, hex(0xfff2a0, 0.16));
        const Rgba sheen = hex(0xffe98a, 0.45);
        softFill(cr, {712, 528}, 80, 22, sheen);
        softFill(cr, {713, 412}, 20, 44, sheen);
        softFill(cr, {712, 304}, 36, 14, sheen);
        // Soft greasy glints, not sparkles or hard spots: sparkles would read as a treat, spots
        // as more of the spots.
        const Rgba shine = hex(0xffffff, 0.6);
        for (Pt p : {Pt{690, 532}, Pt{740, 526}, Pt{716, 418}, Pt{704, 304}})
            softFill(cr, p, 15, 6, shine);
    });
}

void drawTiredShadows(cairo_t* cr)
{
    for (Pt eye : {kGeometry.leftEye, kGeometry.rightEye})
        clipped(cr, polygon({{eye.x - 50, eye.y - 4}, {eye.x + 50, eye.y - 4}, {eye.x + 50, eye.y - 60}, {eye.x - 50, eye.y - 60}}), [&] {
            // A soft shade under the lower lid, darkest just under it: no drawn line.
            softFill(cr, {eye.x, eye.y - 14}, 38, 26, hex(0x8a6ab0, 0.42));
            softFill(cr, {eye.x, eye.y - kGeometry.eyeRy + 1}, 26, 8, hex(0x7a5aa0, 0.3));
        });
}

// [SECTION] creams

const CreamBed kBed = creamBedOf(kGeometry, kHairs[6].style);
// The whole cream lies over the spots and the stray hairs, wherever they sit.
const WholeCream kWhole = [] {
    WholeCream w = wholeCreamOf(kGeometry);
    for (Pt spot : kSpotPoints) w.covered.push_back(spot);
    for (const StrayHair& h : kStrayHairs) w.covered.push_back(h.point);
    w.coverRadius = 9;
    return w;
}();

// The brush's stroke over the region (the game moves the brush through these points while the
// region's frames play), so the cream spreads the way the brush goes.
CreamRegion regionOf(int cream, int region)
{
    const RegionShape s = kRegionShapes[region];
    std::vector<Pt> stroke;
    for (engine::Vec2 p : brushStroke(region)) stroke.push_back(pt(p));
    return {.point = kRegionPoints[cream][region], .rx = s.rx, .ry = s.ry, .offset = {s.dx, s.dy}, .stroke = stroke};
}

// [SECTION] removal targets

void drawSpot(cairo_t* cr)
{
    softFill(cr, {0, 0}, 11, 11, hex(0xff9a9a, 0.6));
    paint(cr, circle({0, 0}, 6.5), {.fill = kSpot, .outlineWidth = 1.8});
    fill(cr, circle({-2, -2.2}, 1.8), hex(0xffffff, 0.85));
}

// How each stray hair leans, in hair order: hairs 1 and 2 sit almost on one point, so they lean
// the same way instead of crossing. The tweezers' tip leans its own way.
constexpr std::array<double, kStrayHairs.size()> kHairLean{5, 10, 6, -7, 8, -6};
constexpr double kTipLean = 4;

// One stray hair, bent its own way so neighbouring hairs do not look alike.
void drawStrayHair(cairo_t* cr, double lean)
{
    drawStrayBrowHair(cr, lean, kBrowColour);
}

// [SECTION] tray and tools

void drawCreamJar(cairo_t* cr, Rgba cream, Rgba lid)
{
    drawJar(cr, {.centre = {0, 2}, .width = 68, .height = 70, .cream = cream, .lid = lid});
}

// [SECTION] buttons

PictureDef stageBadge(const char* name, Size size, Icon icon, Rgba colour = kBadge, double shownScaleX = 1)
{
    return localPicture(name, size, [=](cairo_t* cr) {
        drawBadge(cr, {.centre = {0, 0}, .radius = size.height * 0.5 - 1, .colour = colour, .icon = icon});
    }, shownScaleX);
}

// [SECTION] previews

std::vector<Placement> girlAtStart()
{
    std::vector<Placement> p{{facialFile(facialSheet::kBackground), facialPoint(facialSheet::kBackground)}};
    for (int row : {facialSheet::kBackHair, facialSheet::kBody, facialSheet::kRedOverlay, facialSheet::kGreenOverlay,
                    facialSheet::kBlueOverlay, facialSheet::kTop, facialSheet::kHair, facialSheet::kEyes,
                    facialSheet::kEyelashes, facialSheet::kEyebrows})
        p.push_back({facialFile(row), facialPoint(row)});
    for (const StrayHair& h : kStrayHairs) p.push_back({h.file, h.point});
    for (Pt spot : kSpotPoints) p.push_back({facialSheet::kSpotImage, spot});
    p.push_back({facialFile(facialSheet::kLips), kFacialLipsPoint});
    for (const TrayItem& t : kTray) p.push_back({t.file, t.point, t.rotation});
    p.push_back({facialSheet::kTopBar.menu, kMenuPoint, 0, kMenuScaleX});
    return p;
}

std::vector<PreviewDef> facialPreviews()
{
    PreviewDef start{.name = "makeover-facial-start", .placements = girlAtStart()};
    start.placements.push_back({facialFile(facialSheet::kArrow), pt(facialSheet::kSteps[0].arrowAt), facialSheet::kHintRotation});

    // Red cream half done: three regions painted, the brush at work, the tools' tips shown.
    PreviewDef painting{.name = "makeover-facial-painting", .placements = girlAtStart()};
    for (int region = 0; region < 5; ++region)
        painting.placements.push_back({regionFrames(kRed, region).pattern().image(region < 3 ? 5 : 2), kRegionPoints[kRed][region]});
    painting.placements.push_back({facialSheet::kBrushImage, kRegionPoints[kRed][3], facialSheet::kSprites[facialSheet::kBrush].rotation});
    painting.placements.push_back({facialFile(facialSheet::kArrow), {465, 490}, facialSheet::kSwing.rotation});
    painting.placements.push_back({facialSheet::kDotCutterImage, {560, 250}, kDotCutterRotation});
    painting.placements.push_back({facialSheet::kSpotImage, {560 + kDotCutterTipOffset.x, 250 + kDotCutterTipOffset.y}});
    painting.placements.push_back({facialFile(facialSheet::kTweezers), {900, 600}, kTweezersRotation});
    painting.placements.push_back({facialFile(facialSheet::kTweezersTip), {900 + kTweezersTipOffset.x, 600 + kTweezersTipOffset.y}});

    // Each whole cream on the face, and a wipe half-way with the towel.
    std::vector<PreviewDef> out{start, painting};
    for (int cream = 0; cream < kCreamCount; ++cream) {
        const CreamDef& c = kCreams[cream];
        for (int frame : {1, 4}) {
            PreviewDef wash{.name = std::string("makeover-facial-") + c.name + "-wash" + std::to_string(frame), .placements = girlAtStart()};
            wash.placements.push_back({wipeFrames(cream).pattern().image(frame - 1), kWholeCreamPoints[cream]});
            if (frame == 4) wash.placements.push_back({facialFile(facialSheet::kTowel), kTowelPath[3]});
            out.push_back(wash);
        }
    }
    PreviewDef chips{.name = "makeover-facial-chips", .placements = girlAtStart()};
    chips.placements.push_back({facialSheet::kChipImage, kLeftChipPoint});
    chips.placements.push_back({facialSheet::kChipImage, kRightChipPoint});
    chips.placements.push_back({facialFile(facialSheet::kNext), facialPoint(facialSheet::kBackground)});  // at the screen centre
    out.push_back(chips);
    return out;
}

}  // namespace

// [SECTION] catalogue

void addMakeOverFacialPictures(Catalog& catalog)
{
    PictureGroup& group = catalog.beginGroup("makeover-facial", std::string(ART_SOURCE_STAMP) + toolkitStamp());
    auto& out = group.pictures;

    out.push_back({.name = facialFile(facialSheet::kBackground), .size = sizes::kScreen, .draw = drawSalon});

    // The girl as the facial stage shows her.
    out.push_back(designLayer(facialFile(facialSheet::kBackHair), sizes::kMakeOverBackHair, kBackHairPoint, [](cairo_t* cr) { drawBackHair(cr, kGeometry, kHairs[6]); }));
    out.push_back(designLayer(facialFile(facialSheet::kBody), sizes::kMakeOverBody, kBodyPoint, [](cairo_t* cr) { drawBody(cr, kGeometry, looks::kMakeOver.skin); }));
    out.push_back(designLayer(facialFile(facialSheet::kTop), sizes::kMakeOverTop, kTopPoint, [](cairo_t* cr) { drawTop(cr, kGeometry, kTops[0]); }));
    out.push_back(designLayer(facialFile(facialSheet::kHair), sizes::kMakeOverHair, kHairPoint, girlHairDefault));
    out.push_back(designLayer(facialFile(facialSheet::kEyes), sizes::kMakeOverEyes, kEyesPoint, [](cairo_t* cr) { drawEyes(cr, kGeometry, kIrises[0]); }));
    out.push_back(designLayer(facialFile(facialSheet::kEyelashes), sizes::kMakeOverLashes, kLashesPoint, [](cairo_t* cr) { drawLashes(cr, kGeometry, kLashes[0]); }));
    out.push_back(designLayer(facialFile(facialSheet::kEyebrows), sizes::kMakeOverBrows, kBrowsPoint, [](cairo_t* cr) { drawBrows(cr, kGeometry, {.colour = kBrowColour}); }));
    out.push_back(designLayer(facialFile(facialSheet::kLips), sizes::kMakeOverLips, kFacialLipsPoint, [](cairo_t* cr) { drawLips(cr, kGeometry, kLips[0]); }));

    // Skin overlays, each taken off with its cream.
    out.push_back(designLayer(facialFile(facialSheet::kRedOverlay), sizes::kFaceOverlay, kDirtOverlayPoint, drawDirtSmudges));
    out.push_back(designLayer(facialFile(facialSheet::kGreenOverlay), sizes::kFaceOverlay, kShineOverlayPoint, drawOilyShine));
    out.push_back(designLayer(facialFile(facialSheet::kBlueOverlay), sizes::kUnderEyeOverlay, kShadowOverlayPoint, drawTiredShadows));

    // Creams: the region's frames spread the cream over it, the untreated picture is empty; the
    // whole-cream layer's frames wipe it off (its last frame, the clean chin, is region 5's untreated).
    for (int cream = 0; cream < kCreamCount; ++cream) {
        for (int region = 0; region < 5; ++region) {
            const game::facial::FrameRun& run = regionFrames(cream, region);
            auto drawn = [=](double progress) {
                return [=](cairo_t* cr) { drawCreamRegion(cr, kBed, regionOf(cream, region), kCreams[cream].colour, progress); };
            };
            for (int frame = 1; frame <= run.count(); ++frame)
                out.push_back(designLayer(run.pattern().image(frame - 1), kRegionSizes[region], kRegionPoints[cream][region],
                    drawn(spreadProgress(frame, run.count()))));
            out.push_back(designLayer(regionUntreated(cream, region), kRegionSizes[region], kRegionPoints[cream][region], drawn(0.0)));
        }
        const game::facial::FrameRun& wipe = wipeFrames(cream);
        for (int frame = 1; frame <= wipe.count(); ++frame)
            out.push_back(designLayer(wipe.pattern().image(frame - 1), sizes::kWholeCream, kWholeCreamPoints[cream],
                [=, frames = wipe.count()](cairo_t* cr) { drawWholeCream(cr, kBed, kWhole, kCreams[cream].colour, wipeProgress(frame, frames)); }));
    }

    // Spots (also the invisible tip of the brush and the dot cutter) and stray brow hairs.
    out.push_back(localPicture(facialSheet::kSpotImage, sizes::kTip, drawSpot));
    out.push_back(localPicture(facialFile(facialSheet::kTweezersTip), sizes::kTweezersTip, [](cairo_t* cr) { drawStrayHair(cr, kTipLean); }));
    for (std::size_t i = 0; i < kStrayHairs.size(); ++i)
        out.push_back(localPicture(kStrayHairs[i].file, sizes::kStrayHair, [lean = kHairLean[i]](cairo_t* cr) { drawStrayHair(cr, lean); }));

    // Tray items and tools.
    out.push_back(localPicture(facialFile(facialSheet::kRedTray), sizes::kJar, [](cairo_t* cr) { drawCreamJar(cr, kCreamRed, hex(0xff4f6e)); }));
    out.push_back(localPicture(facialFile(facialSheet::kGreenTray), sizes::kJar, [](cairo_t* cr) { drawCreamJar(cr, kCreamGreen, hex(0x4fbf6a)); }));
    out.push_back(localPicture(facialFile(facialSheet::kBlueTray), sizes::kJar, [](cairo_t* cr) { drawCreamJar(cr, kCreamBlue, hex(0x6f7dff)); }));
    out.push_back(localPicture(facialFile(facialSheet::kSprayTray), sizes::kSpray, [](cairo_t* cr) { drawSprayBottle(cr, {4, 0}, 104, hex(0x7fd4f0)); }));
    out.push_back(localPicture(facialSheet::kBrushImage, sizes::kBrush, [](cairo_t* cr) { drawBrush(cr, {0, 0}, 96, 30); }));
    out.push_back(localPicture(facialSheet::kDotCutterImage, sizes::kDotCutter, [](cairo_t* cr) { drawDotCutter(cr, {0, 58}, 118); }));
    out.push_back(localPicture(facialFile(facialSheet::kTweezers), sizes::kTweezers, [](cairo_t* cr) { drawTweezers(cr, {0, -58}, 120, true); }));
    out.push_back(localPicture(facialSheet::kTweezersShut, sizes::kTweezers, [](cairo_t* cr) { drawTweezers(cr, {0, -58}, 120, false); }));
    out.push_back(localPicture(facialFile(facialSheet::kChipsTray), sizes::kChipsBowl, [](cairo_t* cr) { drawChipsBowl(cr, {0, 4}, 94, 62); }));
    out.push_back(localPicture(facialSheet::kChipImage, sizes::kCucumberSlice, [](cairo_t* cr) { drawCucumberSlice(cr, {0, 0}, 39); }));
    out.push_back(localPicture(facialFile(facialSheet::kTowel), sizes::kTowel, [](cairo_t* cr) { drawTowel(cr, {0, 0}, 100, 76, kTowel); }));
    out.push_back(localPicture(facialFile(facialSheet::kArrow), sizes::kArrow, [](cairo_t* cr) { drawArrow(cr, {0, 0}, 104, 56); }));

    // Buttons: the menu is shown at x scale 0.8, so it is drawn 1.25 times as wide.
    out.push_back(stageBadge(facialSheet::kTopBar.menu, sizes::kStageMenu, Icon::Menu, hex(0x8f9dff), kMenuScaleX));
    out.push_back(stageBadge(facialSheet::kTopBar.home, sizes::kStageButton, Icon::Home));
    out.push_back(stageBadge(facialSheet::kTopBar.soundOn, sizes::kStageButton, Icon::SoundOn));
    out.push_back(stageBadge(facialSheet::kTopBar.soundOff, sizes::kStageButton, Icon::SoundOff));
    out.push_back(stageBadge(facialSheet::kTopBar.share, sizes::kStageButton, Icon::Share));
    out.push_back(stageBadge(facialFile(facialSheet::kNext), sizes::kStageNext, Icon::Next, hex(0x6fcf6a)));

    group.previews = facialPreviews();
}

const StoryGroupRegistrar kRegistered{{.story = 1, .screen = StoryScreen::Facial, .add = addMakeOverFacialPictures}};

}  // namespace art
