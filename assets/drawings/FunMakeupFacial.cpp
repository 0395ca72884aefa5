// The FunMakeup facial stage: the spa, the girl's layers, the dull and the puffy spots the creams
// and the chips take away, the three creams (regions, frames and whole-cream layers with the
// towel's wipe frames), spots and stray brow hairs, the products that slide into the tray, the
// tools, the mist, the chips and the watch, and the stage's buttons.
//
// Sections: [salon] [girl] [skin] [creams] [removal targets] [tray and tools] [buttons]
// [previews] [catalogue].
#include "Catalog.h"
#include "drawings/FunMakeupLayout.h"
#include "drawings/Pictures.h"
#include "toolkit/Badges.h"
#include "toolkit/Creams.h"
#include "toolkit/Props.h"
#include "toolkit/Shapes.h"

#include <cmath>
#include <string>
#include <vector>

namespace art {

namespace {

using namespace funmakeup;
using namespace palette;
constexpr double kPi = 3.14159265358979323846;

// [SECTION] salon: a calm spa with plants, candles and rolled towels, nothing that belongs to one stage

void drawSpa(cairo_t* cr)
{
    useLocalFrame(cr, sizes::kScreen);
    cairo_translate(cr, -512, -384);  // screen pixels, y down
    gradientFill(cr, roundedRect({512, 384}, 1024, 768, 0), {0, 0}, {0, 768}, hex(0xd8f1ee), hex(0xe8dcf6));
    // Soft wall tiles.
    for (int y = 0; y < 560; y += 70)
        for (int x = (y / 70 % 2) * 35; x < 1024; x += 70) fill(cr, roundedRect({x + 35.0, y + 35.0}, 62, 62, 14), hex(0xffffff, 0.16));
    // A round window with the sky and leaves behind the girl.
    const Pt window{700, 300};
    paint(cr, circle(window, 250), {.fill = hex(0xf6e3c4), .highlight = false});
    gradientFill(cr, circle(window, 226), {window.x, 80}, {window.x, 520}, hex(0xbfe8ff), hex(0xf4fbff));
    // Soft clouds in the sky, low-contrast so the girl stands out.
    for (const Pt cloud : {Pt{window.x - 130, 150}, Pt{window.x + 120, 120}, Pt{window.x - 20, 210}}) {
        const Shape puff = unite({ellipse(cloud, 46, 18), circle({cloud.x - 18, cloud.y - 12}, 20), circle({cloud.x + 14, cloud.y - 16}, 24)});
        fill(cr, puff, hex(0xffffff, 0.75));
    }
    stroke(cr, circle(window, 226), kOutline, 2.5);
    // A little shelf with two candles and a towel roll high in the top right corner, clear of the
    // window's frame and of everything either stage puts on the left; a plant at the right.
    paint(cr, roundedRect({948, 112}, 132, 16, 7), {.fill = kWood, .highlight = false});
    for (int i = 0; i < 2; ++i) {
        const Pt candle{906 + i * 40.0, 82};
        paint(cr, roundedRect(candle, 28, 42, 8), {.fill = hex(0xfff6e8)});
        softFill(cr, {candle.x, candle.y - 36}, 13, 17, hex(0xffe08a, 0.6));
        paint(cr, ellipse({candle.x, candle.y - 30}, 6, 10), {.fill = hex(0xffc34f), .outlineWidth = 1.5, .shade = false});
    }
    const Pt roll{990, 86};
    paint(cr, circle(roll, 18), {.fill = hex(0xb8eedc)});
    stroke(cr, circle(roll, 8), withAlpha(kOutline, 0.5), 2);
    paint(cr, roundedRect({960, 700}, 90, 110, 20), {.fill = hex(0xffb08a)});
    for (int i = 0; i < 5; ++i) {
        const double a = kPi * (0.1 + i * 0.2);
        paint(cr, ellipse({960 - std::cos(a) * 50, 620 - std::sin(a) * 60}, 18, 40), {.fill = hex(0x6fcf6a), .outlineWidth = 2});
    }
    // Bubbles floating about.
    for (int i = 0; i < 14; ++i) {
        const Pt b{40 + i * 71.0, 260 + std::sin(i * 1.7) * 90};
        stroke(cr, circle(b, 6 + (i % 3) * 4), hex(0xffffff, 0.7), 2);
    }
}

// [SECTION] girl

const Shape kFace = [](cairo_t* cr) { faceShape(cr, kGeometry); };

void drawGirlBody(cairo_t* cr)
{
    drawBody(cr, kGeometry, looks::kFunMakeup.skin);
    drawBrows(cr, kGeometry, {.colour = kBrowColour, .shape = BrowShape::Arched, .thickness = 4.5});  // her brows are part of her face in both stages
}

// [SECTION] skin: what the creams and the chips take away

void drawDarkSpots(cairo_t* cr)
{
    clipped(cr, kFace, [&] {
        constexpr Smudge blotches[] = {{{640, 450}, 30, 20}, {{746, 452}, 28, 20}, {{700, 586}, 44, 16}, {{660, 404}, 20, 10}};
        drawSmudges(cr, blotches, looks::kFunMakeup.skin);
    });
}

void drawLightSpots(cairo_t* cr)
{
    // Puffy, tired bags under both eyes: the cucumber chips soothe them away.
    for (Pt eye : {kGeometry.leftEye, kGeometry.rightEye}) {
        // A soft shade, darkest just under the lower lid, with a faint puffy light under it.
        softFill(cr, {eye.x, eye.y - 34}, 30, 12, hex(0x9a7ac0, 0.35));
        softFill(cr, {eye.x, eye.y - 28}, 22, 6, hex(0x8a6ab0, 0.3));
        softFill(cr, {eye.x - 4, eye.y - 40}, 12, 4, hex(0xffffff, 0.25));
    }
}

// [SECTION] creams

// The creams' colours, in the sheet's cream order (green, blue, red).
constexpr std::array<Rgba, facial::kCreamCount> kCreamColours{hex(0x8fe08a), hex(0x8fb8ff), hex(0xff7a8a)};

// The cream's shape on each region, as an ellipse around the region's point (offset, radii).
struct RegionShape {
    double dx, dy, rx, ry;
};
constexpr std::array<RegionShape, 5> kRegionShapes{{
    {0, 2, 84, 28},   // forehead
    {4, -4, 24, 44},  // down the nose
    {0, -4, 36, 34},  // right cheek
    {-2, -2, 46, 16}, // chin, clear of the nose region's rest point
    {0, -4, 32, 34},  // left cheek
}};

// Cream stays off the eyes and the mouth, like a real mask, and tucks under her fringe.
CreamBed bed()
{
    CreamBed b{.face = kFace, .holes = {}, .cover = [](cairo_t* cr) { frontHairOutline(cr, kGeometry, looks::kFunMakeup.hair.style); }};
    for (Pt eye : {kGeometry.leftEye, kGeometry.rightEye}) b.holes.push_back(ellipse(eye, kGeometry.eyeRx + 6, kGeometry.eyeRy + 6));
    b.holes.push_back(ellipse({kGeometry.mouth.x, kGeometry.mouth.y - 2}, 32, 13));
    return b;
}

CreamRegion creamRegion(int k, std::span<const engine::Vec2> path)
{
    const RegionShape s = kRegionShapes[k];
    CreamRegion r{.point = pt(facial::kRegionPoints[k]), .rx = s.rx, .ry = s.ry, .offset = {s.dx, s.dy}, .stroke = {}};
    for (engine::Vec2 p : path) r.stroke.push_back(pt(p));
    return r;
}

// The towel wipes from the hairline down to the chin.
const WholeCream kWholeCreamLook{
    .from = {688, 632}, .to = {686, 384}, .reach = 150,
    .swirls = {{640, 580}, {740, 580}, {630, 440}, {750, 440}, {686, 404}},
    .glosses = {{612, 560}, {700, 600}, {606, 452}, {760, 462}},
    .covered = [] {
        std::vector<Pt> out;
        for (engine::Vec2 spot : facial::kSpotPoints) out.push_back(pt(spot));
        for (const facial::Target& hair : facial::kBrowHairTargets) out.push_back(pt(hair.at));
        return out;
    }(),
    .coverRadius = 9,
};

// [SECTION] removal targets

void drawSpot(cairo_t* cr)
{
    softFill(cr, {0, 0}, 11, 11, hex(0xe07a6a, 0.55));
    paint(cr, circle({0, 0}, 6), {.fill = hex(0xc8584a), .outlineWidth = 1.8});
    fill(cr, circle({-2, -2}, 1.7), hex(0xffffff, 0.8));
}

// A stray hair, bent its own way so neighbours do not look alike. Its points lie low, round the
// top of her eyes: it grows up from just over its point, short, so it stays off the lashes.
void drawStrayHair(cairo_t* cr, double lean)
{
    cairo_save(cr);
    cairo_translate(cr, 0, -2.5);
    drawStrayBrowHair(cr, lean, darker(kBrowColour, 0.3), 12);
    cairo_restore(cr);
}
constexpr std::array<double, 9> kHairLean{6, -7, 8, -5, 7, -6, 9, -8, 5};

// [SECTION] tray and tools

void jar(cairo_t* cr, Rgba cream, Rgba lid)
{
    drawJar(cr, {.centre = {0, 4}, .width = 118, .height = 118, .cream = cream, .lid = lid});
}

// The brush held at its centre with the bristles up; `sizes::kBrush` leaves them 79 pt above.
void drawUprightBrush(cairo_t* cr)
{
    cairo_rotate(cr, -kPi / 2);
    drawBrush(cr, {88, 0}, 176, 34);
}

void drawUprightDotCutter(cairo_t* cr)
{
    cairo_rotate(cr, kPi);
    drawDotCutter(cr, {0, 71}, 150);
}

void drawWatch(cairo_t* cr)
{
    // The dial's centre is where the game turns the hand: 5 pt right and 6 pt up of the picture's centre.
    const Pt dial{5, -6};
    paint(cr, roundedRect({dial.x, dial.y}, 40, 160, 14), {.fill = hex(0xff8fb8)});
    paint(cr, circle(dial, 58), {.fill = hex(0xffd34f)});
    paint(cr, circle(dial, 48), {.fill = kWhite, .highlight = false});
    for (int i = 0; i < 12; ++i) {
        const double a = i * kPi / 6;
        const Pt from{dial.x + std::sin(a) * 40, dial.y - std::cos(a) * 40};
        fill(cr, circle(from, i % 3 == 0 ? 4 : 2.4), kOutline);
    }
    paint(cr, roundedRect({dial.x, dial.y - 70}, 16, 12, 4), {.fill = hex(0xffd34f), .outlineWidth = 2});
}

void drawWatchHand(cairo_t* cr)
{
    // Drawn from its foot (the bottom of the picture) up, since the hand turns about its foot.
    paint(cr, polygon({{-4, 26}, {4, 26}, {2, -22}, {0, -26}, {-2, -22}}), {.fill = hex(0xff4f6e), .outlineWidth = 1.6, .shade = false});
    paint(cr, circle({0, 22}, 5), {.fill = kOutline, .outlineWidth = 0, .shade = false, .highlight = false});
}

void drawChipsOnEyes(cairo_t* cr)
{
    const Pt centre = pt(facial::kChipsRow[0].onEye);
    for (Pt eye : {kGeometry.leftEye, kGeometry.rightEye}) drawCucumberSlice(cr, {eye.x - centre.x, centre.y - eye.y}, 46);
}

// The mist: a puff from the nozzle that grows into a glittering cloud, frame by frame.
void drawMist(cairo_t* cr, int frame)
{
    const double t = frame / 19.0;
    const double size = 30 + 55 * std::min(1.0, t * 1.6);
    softFill(cr, {0, 0}, size, size * 0.8, hex(0xdff6ff, 0.55));
    for (int i = 0; i < 22; ++i) {
        const double a = i * 2.4 + frame * 0.35;
        const double r = size * (0.25 + 0.7 * std::fmod(i * 0.37, 1.0));
        const Pt d{std::cos(a) * r, std::sin(a) * r * 0.8};
        fill(cr, circle(d, 2.5 + (i % 3)), hex(0xbfe8ff, 0.9));
        if ((i + frame) % 5 == 0) paint(cr, star(d, 6, 2.5, 4), {.fill = kWhite, .outlineWidth = 0, .shade = false, .highlight = false});
    }
}

// [SECTION] buttons

PictureDef badge(std::string name, Size size, Icon icon, Rgba colour = kBadge, double shownScaleX = 1)
{
    return localPicture(std::move(name), size, [=](cairo_t* cr) {
        drawBadge(cr, {.centre = {0, 0}, .radius = size.height * 0.5 - 1, .colour = colour, .icon = icon});
    }, shownScaleX);
}

// [SECTION] previews

std::vector<Placement> girlAtStart()
{
    std::vector<Placement> p{{facial::kSprites[facial::kBackground].file, {512, 384}}};
    for (int n = facial::kMenu; n <= facial::kSpot1 + facial::kSpots - 1; ++n) {
        const facial::SpriteRow& r = facial::kSprites[n];
        if (r.place == facial::Place::Raw) continue;
        p.push_back({r.file, pt(r.at), r.rotation, r.xScale});
    }
    return p;
}

std::vector<PreviewDef> facialPreviews()
{
    PreviewDef start{.name = "funmakeup-facial-start", .placements = girlAtStart()};
    start.placements.push_back({"facialyoga_greencream_ipad.png", pt(facial::kTraySlot)});
    start.placements.push_back({"facialyoga_arrow_ipad.png", pt(facial::kHintPoint), facial::kHintRotation});

    PreviewDef painting{.name = "funmakeup-facial-green", .placements = girlAtStart()};
    const char* greens[] = {"facialyoga_1cream1_ipad.png", "facialyoga_2green4_ipad.png", "facialyoga_3cream1_ipad.png"};
    for (int k = 0; k < 3; ++k) painting.placements.push_back({greens[k], pt(facial::kRegionPoints[k])});
    painting.placements.push_back({"facialyoga_brush_ipad.png", {760, 330}, 45});
    painting.placements.push_back({"facialyoga_spot_ipad.png", {760 + 59, 330 + 53}});
    painting.placements.push_back({"facialyoga_arrow_ipad.png", pt(facial::kSwing.a)});

    PreviewDef wipe{.name = "funmakeup-facial-wipe", .placements = girlAtStart()};
    wipe.placements.push_back({"facialyoga_wholecream6_ipad.png", pt(facial::kWholeCreamPoint)});
    wipe.placements.push_back({"facialyoga_towel1_ipad.png", pt(facial::kTowelPath[3])});

    PreviewDef tools{.name = "funmakeup-facial-tools", .placements = girlAtStart()};
    tools.placements.push_back({"facialyoga_dotcutter1_ipad.png", {600, 300}, 30});
    tools.placements.push_back({"facialyoga_spot_ipad.png", {600 + 35, 300 + 62}});
    tools.placements.push_back({"facialyoga_eyebrocutter1_ipad.png", pt(facial::kEyebrowCutterOnFace), 30});
    tools.placements.push_back({"facialyoga_spray1_ipad.png", {840, 404}});
    tools.placements.push_back({"facialyoga_spray10_ipad.png", {733, 442}});

    PreviewDef chips{.name = "funmakeup-facial-chips", .placements = girlAtStart()};
    chips.placements.push_back({"facialyoga_cream3_ipad.png", pt(facial::kWholeCreamPoint)});
    chips.placements.push_back({"facialyoga_chips1_ipad.png", pt(facial::kChipsRow[0].onEye)});
    chips.placements.push_back({"watch1.png", pt(facial::kWatchPoint)});
    chips.placements.push_back({"watch2.png", {489, 679 + 26}});  // foot on the dial's centre
    chips.placements.push_back({"facialyoga_NEXT.png", pt(facial::kTraySlot)});
    return {start, painting, wipe, tools, chips};
}

}  // namespace

// [SECTION] catalogue

void addFunMakeupFacialPictures(Catalog& catalog)
{
    PictureGroup& group = catalog.beginGroup("funmakeup-facial", std::string(ART_SOURCE_STAMP) + toolkitStamp());
    auto& out = group.pictures;
    using namespace facial;

    out.push_back({.name = kSprites[kBackground].file, .size = sizes::kScreen, .draw = drawSpa});

    // The girl as both stages show her at first.
    out.push_back(designLayer("facialyoga_character_ipad.png", sizes::kBody, pt(kBodyPoint), drawGirlBody));
    out.push_back(designLayer("facialyoga_hair7_ipad.png", sizes::kHair, pt(kHairPoint), [](cairo_t* cr) { drawFrontHair(cr, kGeometry, kHairs[6], false); }));
    out.push_back(designLayer("facialyoga_eye9_ipad.png", sizes::kEyes, pt(kEyesPoint), [](cairo_t* cr) {
        drawEyes(cr, kGeometry, kIrises[7], {.leftEyeOpen = 0, .rightEyeOpen = 0});
    }));
    out.push_back(designLayer("facialyoga_spot_dark_ipad.png", sizes::kDarkSpots, pt(kDarkSpotsPoint), drawDarkSpots));
    out.push_back(designLayer("facialyoga_spot_light_ipad.png", sizes::kLightSpots, pt(kLightSpotsPoint), drawLightSpots));

    // Creams: the regions start clean (transparent); each cream's frames spread it over the region.
    for (int k = 0; k < 5; ++k) {
        out.push_back(designLayer(kRegionFiles[k], sizes::kRegions[k], pt(kRegionPoints[k]), [](cairo_t*) {}));
        out.push_back(designLayer(kGreenFinals[k], sizes::kRegions[k], pt(kRegionPoints[k]),
            [k](cairo_t* cr) { drawCreamRegion(cr, bed(), creamRegion(k, kCreams[kGreenCream].brushPaths[k]), kCreamColours[kGreenCream], 1.0); }));
    }
    out.push_back(designLayer(kGreenRegionFiles[4], sizes::kRegions[4], pt(kRegionPoints[4]), [](cairo_t*) {}));
    for (int c = 0; c < kCreamCount; ++c) {
        const CreamRow& cream = kCreams[c];
        // Every run ends on the region covered: green's last frame stays until a later touch
        // swaps its final image in, which normal play may never give.
        for (int k = 0; k < 5; ++k) {
            const FrameRun& run = cream.frames[k];
            for (int n = run.first; n <= run.last; ++n) {
                const double progress = spreadProgress(n, run.last);
                out.push_back(designLayer(run.pattern().image(n - run.first), sizes::kRegions[k], pt(kRegionPoints[k]),
                    [=](cairo_t* cr) { drawCreamRegion(cr, bed(), creamRegion(k, kCreams[c].brushPaths[k]), kCreamColours[c], progress); }));
            }
        }
    }

    // Whole-cream layers and the towel's wipe frames (their last frames are the clean region files).
    const Pt layer = pt(kWholeCreamPoint);
    for (int n = 1; n <= 13; ++n)
        out.push_back(designLayer(kGreenWipeFrames[0].pattern().image(n - 1), sizes::kWholeCream, layer,
            [n](cairo_t* cr) { drawWholeCream(cr, bed(), kWholeCreamLook, kCreamColours[kGreenCream], wipeProgress(n, 13)); }));
    std::vector<std::string> blue{"facialyoga_bluecreamani_ipad.png"};
    for (int n = 1; n <= 14; ++n) blue.push_back(n == 3 ? "facialyoga_bluecreamani3_pad.png" : kBlueWipeFrames[1].pattern().image(n - 1));
    for (size_t n = 0; n < blue.size(); ++n)
        out.push_back(designLayer(blue[n], sizes::kWholeCream, layer, [n](cairo_t* cr) { drawWholeCream(cr, bed(), kWholeCreamLook, kCreamColours[kBlueCream], wipeProgress(int(n) + 1, 15)); }));
    out.push_back(designLayer("facialyoga_cream3_ipad.png", sizes::kWholeCream, layer, [](cairo_t* cr) { drawWholeCream(cr, bed(), kWholeCreamLook, kCreamColours[kRedCream], 0); }));

    // Spots (also the invisible brush and spot tips) and the stray brow hairs (the second is the brow tip).
    out.push_back(localPicture(kSpotFile, sizes::kTip, drawSpot));
    for (int i = 0; i < kBrowHairs; ++i)
        out.push_back(localPicture(kBrowHairTargets[i].file, sizes::kBrowHair, [i](cairo_t* cr) { drawStrayHair(cr, kHairLean[i]); }));

    // Products that slide into the tray, and the tools they give.
    out.push_back(localPicture("facialyoga_greencream_ipad.png", sizes::kJar, [](cairo_t* cr) { jar(cr, kCreamColours[kGreenCream], hex(0x4fbf6a)); }));
    out.push_back(localPicture("facialyoga_bluecream_ipad.png", sizes::kJar, [](cairo_t* cr) { jar(cr, kCreamColours[kBlueCream], hex(0x6f7dff)); }));
    out.push_back(localPicture("facialyoga_redcream_ipad.png", sizes::kJar, [](cairo_t* cr) { jar(cr, kCreamColours[kRedCream], hex(0xff4f6e)); }));
    out.push_back(localPicture("facialyoga_towel_ipad.png", sizes::kTowelItem, [](cairo_t* cr) { drawTowel(cr, {0, 0}, 140, 100, hex(0xffb0c8)); }));
    out.push_back(localPicture("facialyoga_towel1_ipad.png", sizes::kTowel, [](cairo_t* cr) { drawTowel(cr, {0, 0}, 120, 88, hex(0xffb0c8)); }));
    out.push_back(localPicture("facialyoga_dotcutter_ipad.png", sizes::kCutterItem, [](cairo_t* cr) { cairo_rotate(cr, kPi); drawDotCutter(cr, {0, 62}, 150); }));
    out.push_back(localPicture("facialyoga_dotcutter1_ipad.png", sizes::kDotCutter, drawUprightDotCutter));
    out.push_back(localPicture("facialyoga_eyebrocutter_ipad.png", sizes::kCutterItem, [](cairo_t* cr) { drawTweezers(cr, {0, -72}, 150, true); }));
    out.push_back(localPicture("facialyoga_eyebrocutter1_ipad.png", sizes::kEyebrowCutter, [](cairo_t* cr) { drawTweezers(cr, {0, -75}, 160, true); }));
    out.push_back(localPicture("facialyoga_brush_ipad.png", sizes::kBrush, drawUprightBrush));
    out.push_back(localPicture("facialyoga_spray_ipad.png", sizes::kSprayItem, [](cairo_t* cr) { drawSprayBottle(cr, {4, 0}, 140, hex(0x9fdcff)); }));
    for (int n = 1; n <= 19; ++n) out.push_back(localPicture(kMistFrames.pattern().image(n - 1), sizes::kMist, [n](cairo_t* cr) { drawMist(cr, n); }));
    out.push_back(localPicture("facialyoga_chips_ipad.png", sizes::kChipsBowl, [](cairo_t* cr) { drawChipsBowl(cr, {0, 6}, 140, 92); }));
    out.push_back(localPicture("facialyoga_chips1_ipad.png", sizes::kChips, drawChipsOnEyes));
    out.push_back(localPicture("watch1.png", sizes::kWatch, drawWatch));
    out.push_back(localPicture("watch2.png", sizes::kWatchHand, drawWatchHand));
    out.push_back(localPicture("facialyoga_arrow_ipad.png", sizes::kArrow, [](cairo_t* cr) { drawArrow(cr, {0, 0}, 160, 70); }));

    // Buttons: the menu is shown at x scale 0.8, so it is drawn 1.25 times as wide.
    out.push_back(badge(kTopBar.menu, sizes::kMenu, Icon::Menu, hex(0x7fc8c0), game::kMenuScaleX));
    out.push_back(badge(kTopBar.home, sizes::kStageButton, Icon::Home));
    out.push_back(badge(kTopBar.soundOn, sizes::kStageButton, Icon::SoundOn));
    out.push_back(badge(kTopBar.soundOff, sizes::kStageButton, Icon::SoundOff));
    out.push_back(badge("facialyoga_NEXT.png", sizes::kNext, Icon::Next, hex(0x6fcf6a)));

    group.previews = facialPreviews();
}

const StoryGroupRegistrar kRegistered{{.story = 3, .screen = StoryScreen::Facial, .add = addFunMakeupFacialPictures}};

}  // namespace art
