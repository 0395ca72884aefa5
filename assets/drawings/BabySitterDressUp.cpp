// The BabySitter dress-up stage: the item panel with its close and page buttons, the ten
// category buttons, every item the girl can wear (each cut around the point where the game shows
// it, so it sits on her), the close-up thumbnails of the eye, glow and lip categories, and the
// sparkle that plays after a dress or a set is chosen.
//
// Sections: [buttons and panel] [close-ups] [sparkle] [previews] [catalogue].
#include "Catalog.h"
#include "drawings/BabySitterGirl.h"
#include "drawings/BabySitterSizes.h"
#include "drawings/Pictures.h"
#include "toolkit/Badges.h"
#include "toolkit/Shapes.h"

#include "game/dressup/BabySitterFacial_2Sheet.h"

#include <cmath>
#include <string>
#include <vector>

namespace art {

namespace {

using namespace babysitter;
using namespace palette;
namespace sheet = game::BabySitterFacial_2Sheet;
namespace sz = babysitter::sizes;
constexpr double kPi = 3.14159265358979323846;
// The one set of face measurements for all items in this group, which is what makes separately
// drawn layers meet on her face.
const FaceGeometry& g = kGeometry;

// Converts the game's points to the toolkit's type, so that pictures and previews use the same
// layout numbers as the game.
Pt pt(engine::Vec2 v) { return {v.x, v.y}; }

// Puts a number in place of "<N>": "babysitterfacial_dress<N>_ipad.png" with 3 gives
// "babysitterfacial_dress3_ipad.png". The pattern must contain "<N>", as the result of the search
// is used unchecked.
std::string itemName(const char* pattern, int n)
{
    const std::string p = pattern;
    const size_t at = p.find("<N>");
    return p.substr(0, at) + std::to_string(n) + p.substr(at + 3);
}

// [SECTION] buttons and panel

struct CategoryButton {
    Icon icon;
    Rgba colour;
};
constexpr CategoryButton kCategoryButtons[sheet::kCategoryCount] = {
    {Icon::Dress, hex(0xff8fb8)},     // dress
    {Icon::Earring, hex(0xffa34f)},   // earrings
    {Icon::Eye, hex(0x6fb6ff)},       // eyes
    {Icon::EyeBorder, hex(0x6f7dd8)}, // eye border
    {Icon::Eyelash, hex(0xb48cff)},   // eyelashes
    {Icon::EyeShadow, hex(0x7fcfa8)}, // eye shadow
    {Icon::Blush, hex(0xff7a9a)},     // glow
    {Icon::Hair, hex(0xc98a5a)},      // hair
    {Icon::Lipstick, hex(0xff6f8a)},  // lips
    {Icon::Necklace, hex(0x8f9dff)},  // set
};

void drawCategoryButton(cairo_t* cr, const CategoryButton& b)
{
    // One unit less than half the height keeps the rim off the canvas edge.
    drawBadge(cr, {.centre = {0, 0}, .radius = sz::kCategoryButton.height * 0.5 - 1, .colour = b.colour, .icon = b.icon});
}

// The tiles of the panel: one neutral card centred on each of the eight list points that eye
// borders, lashes, shadows, lips and eyes share (the points stand 175 apart across and 105 down).
// Each earring pair has a stud on the left and the right card of its row; glows, hair and the
// pages take points of their own between the rows and lie over the cards.
constexpr double kTileWidth = 160, kTileHeight = 96;

// The board the thumbnails of an open category lie on, with its tiles.
void drawPanel(cairo_t* cr)
{
    const double w = sz::kPanel.width - 6, h = sz::kPanel.height - 6;
    paint(cr, roundedRect({0, 0}, w, h, 40), {.fill = hex(0x7fdcc0), .highlight = false});
    paint(cr, roundedRect({0, 0}, w - 22, h - 22, 32), {.fill = hex(0xe4f8f0), .highlight = false});
    const Pt centre = pt(sheet::kPanelPoint);
    for (const engine::Vec2& point : sheet::kEightPoints) {
        const Pt c{point.x - centre.x, centre.y - point.y};
        paint(cr, roundedRect(c, kTileWidth, kTileHeight, 20), {.fill = hex(0xfffdf6), .outlineWidth = 2.5, .highlight = false});
        for (int side : {-1, 1}) fill(cr, star({c.x + side * 14, c.y - kTileHeight / 2 + 12}, 5, 2.2), hex(0xbfeedd));
    }
}

// A round badge with a cross, to close the panel.
void drawClose(cairo_t* cr)
{
    const double r = sz::kClose.height * 0.5 - 1;
    fill(cr, circle({r * 0.04, r * 0.07}, r * 0.96), hex(0x5a3422, 0.25));
    paint(cr, circle({0, 0}, r * 0.93), {.fill = kBadgeRim, .highlight = false});
    paint(cr, circle({0, 0}, r * 0.76), {.fill = hex(0xff6f8a)});
    // The sign flips only y, giving the two diagonals of the cross. Each bar is stroked at 10 and
    // then at 6, so 2 units of outline remain on either side.
    for (int s : {-1, 1}) {
        const Shape bar = curve({{-r * 0.34, -s * r * 0.34}, {r * 0.34, s * r * 0.34}});
        stroke(cr, bar, kOutline, 10);
        stroke(cr, bar, kIcon, 6);
    }
}

void drawPageButton(cairo_t* cr, bool next)
{
    // Mirroring the finished badge means both directions share one drawing and cannot drift apart.
    if (!next) cairo_scale(cr, -1, 1);  // the previous-page arrow points left
    drawBadge(cr, {.centre = {0, 0}, .radius = sz::kPageButton.height * 0.5 - 1, .colour = hex(0x6fcf6a), .icon = Icon::Next});
}

// Her ears are small: earrings are drawn at 60 % of the toolkit's size, hanging from the lobe.
void drawSmallEarring(cairo_t* cr, Pt lobe, const EarringDef& e)
{
    cairo_save(cr);
    // Moving the lobe to the origin, scaling and moving back keeps the lobe fixed while the rest
    // shrinks towards it: a point 10 below the lobe ends up 6 below.
    cairo_translate(cr, lobe.x, lobe.y);
    cairo_scale(cr, 0.6, 0.6);
    cairo_translate(cr, -lobe.x, -lobe.y);
    drawEarring(cr, lobe, e);
    cairo_restore(cr);
}

// [SECTION] close-ups: eye, glow and lip thumbnails show that part of her face, up close

// A rounded card of her skin, with the design space around `centre` drawn into it at `scale`.
void closeUp(cairo_t* cr, Size size, Pt centre, double scale, const std::function<void(cairo_t*)>& draw)
{
    // `size` must be the size of the picture being drawn, since both the frame and the card are
    // worked out from it.
    useLocalFrame(cr, size);
    const Shape card = roundedRect({0, 0}, size.width - 6, size.height - 6, 18);
    paint(cr, card, {.fill = kLook.skin, .highlight = false});
    clipped(cr, card, [&] {
        cairo_save(cr);
        // Design space counts y upwards, hence the negative factor. Together with the shift below,
        // `centre` lands in the middle of the card, and at scale 1.3 a point 10 above it lands 13
        // above the middle.
        cairo_scale(cr, scale, -scale);
        cairo_translate(cr, -centre.x, -centre.y);
        draw(cr);
        cairo_restore(cr);
    });
    // Stroked after the clip has ended, so the drawing cannot cover the border and its outer half
    // is not cut off.
    stroke(cr, card, kOutline, 2.5);
}

// Midway between the eyes and 8 above them, towards the brows.
const Pt kEyesCentre{(g.leftEye.x + g.rightEye.x) / 2, g.leftEye.y + 8};

// Her own eyes as the backdrop of a close-up, painted in the order eyes, lashes, brows.
void drawOwnEyes(cairo_t* cr)
{
    drawEyes(cr, g, kLook.iris);
    drawLashes(cr, g, kLook.lashes);
    drawBrows(cr, g, kBrows);
}

// Makes an eye thumbnail that shows the item together with her own eyes. `over` chooses the order:
// true paints the item on top of them, false puts it underneath, as eye shadow needs.
PictureDef eyeCloseUp(std::string name, std::function<void(cairo_t*)> item, bool over = true)
{
    // The item is moved into the lambda because the drawing runs later, long after this function
    // has returned.
    return {.name = std::move(name), .size = sz::kSideThumbnail, .draw = [item = std::move(item), over](cairo_t* cr) {
                closeUp(cr, sz::kSideThumbnail, kEyesCentre, 1.3, [&](cairo_t* k) {
                    if (!over) item(k);
                    drawOwnEyes(k);
                    if (over) item(k);
                });
            }};
}

// [SECTION] sparkle: stars burst out and fade; the last frame is empty, since it stays shown

void drawSparkle(cairo_t* cr, int frame)
{
    // Leaves the canvas transparent.
    if (frame == sheet::kSparkleFrameCount) return;
    // Runs from 0 at frame 1 towards 1 at the last frame. The return above also keeps a
    // single-frame animation from dividing by zero.
    const double t = double(frame - 1) / (sheet::kSparkleFrameCount - 1);
    // Fades slowly at first: 0.75 at t = 0.5. From about t = 0.77 it stays at 0.4, so the late
    // stars are still visible.
    const double alpha = std::max(0.4, 1 - t * t);
    for (int i = 0; i < 10; ++i) {
        // Ten stars 36 degrees apart, the whole ring turning by up to 1.2 radians as it grows.
        const double a = i * 2 * kPi / 10 + t * 1.2;
        // Odd stars fly further than even ones, which makes two rings: at t = 0.5 they are 70 and
        // 57.5 from the centre.
        const double d = 20 + t * 100 * (i % 2 ? 1.0 : 0.75);
        const Pt p{std::cos(a) * d, std::sin(a) * d};
        // Stars swell and shrink again: an odd one has radius 7.2 at t = 0, 16.8 at t = 0.5, and
        // heads back to 7.2.
        const double r = (i % 2 ? 12 : 8) * (0.6 + 0.8 * std::sin(t * kPi));
        paint(cr, star(p, r, r * 0.42, 4, a), {.fill = withAlpha(i % 3 == 0 ? hex(0xfff07a) : kWhite, alpha), .outlineWidth = 1.5,
                                               .outline = withAlpha(hex(0xffb52e), alpha), .shade = false, .highlight = false});
    }
    // The white core shrinks as the stars leave it.
    fill(cr, circle({0, 0}, 18 * (1 - t)), withAlpha(kWhite, 0.5 * alpha));
}

// [SECTION] previews

std::vector<Placement> stage(bool dressed)
{
    // The common base of the previews, listed back to front: background, menu button, body, then
    // either a chosen outfit or her default layers. Callers append the panel and buttons, which
    // therefore lie on top.
    std::vector<Placement> p{{sheet::kBackground, {512, 384}}, {sheet::kTopBar.menu, pt(sheet::kTopBar.menuPoint), 0, game::kMenuScaleX}};
    p.push_back({"character.png", pt(sheet::kLayers[sheet::kBody].point)});
    if (dressed) {
        // Each dress has a layer point of its own, so the index must follow the number in the file
        // name: dress 3 goes with point 2.
        p.push_back({"babysitterfacial_dress3_ipad.png", pt(sheet::kDressLayerPoints[2])});
        p.push_back({"babysitterfacial_glow2_ipad.png", pt(sheet::kGlowLayerPoint)});
        p.push_back({"babysitterfacial_set2_ipad.png", pt(sheet::kSetLayerPoint)});
        p.push_back({"babysitterfacial_hair3_ipad.png", pt(sheet::kHairLayerPoint)});
        p.push_back({"babysitterfacial_eyeshadow3_ipad.png", pt(sheet::kEyeShadowLayerPoint)});
        // The default eyes go in before the chosen ones, so eye 4 is painted over them.
        p.push_back({"default_eye.png", pt(sheet::kLayers[sheet::kDefaultEyes].point)});
        p.push_back({"babysitterfacial_eye4_ipad.png", pt(sheet::kEyeLayerPoint)});
        p.push_back({"babysitterfacial_eyeborder3_ipad.png", pt(sheet::kEyeBorderLayerPoint)});
        p.push_back({"babysitterfacial_eyelash2_ipad.png", pt(sheet::kEyelashLayerPoint)});
        p.push_back({"obj_babysitterfacial_lips3_ipad.png", pt(sheet::kLayers[sheet::kLips].point)});
    } else {
        for (int layer : {sheet::kDress, sheet::kDefaultHairPiece, sheet::kDefaultEyes, sheet::kLips})
            p.push_back({sheet::kLayers[layer].image, pt(sheet::kLayers[layer].point)});
    }
    return p;
}

// Builds the list only; the pictures are looked up when the previews are written, so items drawn
// by other groups can be named here too.
std::vector<PreviewDef> previews()
{
    PreviewDef bar{.name = "babysitter-dressup-bar", .placements = stage(false)};
    for (int c = 0; c < sheet::kCategoryCount; ++c) bar.placements.push_back({sheet::kButtons[c].image, pt(sheet::kButtons[c].point)});
    std::vector<PreviewDef> out{bar};
    // Each list category open on the panel, the dress and set pagers on a middle page.
    struct Open { int category; std::span<const engine::Vec2> points; };
    // Pairs each category with the points of its thumbnails. A list needs at least as many points
    // as the category has thumbnails, because the loop below indexes it without a check.
    const Open lists[] = {{sheet::kEarringItems, sheet::kEarringPoints}, {sheet::kEyeItems, sheet::kEyePoints},
        {sheet::kEyeBorderItems, sheet::kEightPoints}, {sheet::kEyelashItems, sheet::kEightPoints},
        {sheet::kEyeShadowItems, sheet::kEightPoints}, {sheet::kGlowItems, sheet::kGlowPoints},
        {sheet::kHairItems, sheet::kHairPoints}, {sheet::kLipItems, sheet::kEightPoints}};
    for (const Open& o : lists) {
        const game::CategoryDef& row = sheet::kCategories[o.category];
        // The number in the name is the category index plus 1. Odd indexes show her dressed and
        // even ones in her defaults, so both looks appear behind the panel.
        PreviewDef open{.name = "babysitter-dressup-" + std::to_string(o.category + 1), .placements = stage(o.category % 2 == 1)};
        open.placements.push_back({"babysitterfacial_sideview_ipad.png", pt(sheet::kPanelPoint)});
        open.placements.push_back({"babysitterfacial_close_ipad.png", pt(sheet::kClosePoint)});
        // A scale of 0 stands for unscaled and must become 1, or the thumbnails would vanish.
        const double s = row.thumbnailScale != 0 ? row.thumbnailScale : 1.0;
        for (int i = 0; i < row.thumbnails.count(); ++i)
            open.placements.push_back({row.thumbnails.image(i), pt(o.points[i]), 0, s, s});
        out.push_back(open);
    }
    for (int c : {sheet::kDressItems, sheet::kSetItems}) {
        const game::CategoryDef& row = sheet::kCategories[c];
        PreviewDef page{.name = "babysitter-dressup-" + std::to_string(c + 1), .placements = stage(true)};
        page.placements.push_back({"babysitterfacial_sideview_ipad.png", pt(sheet::kPanelPoint)});
        page.placements.push_back({"babysitterfacial_close_ipad.png", pt(sheet::kClosePoint)});
        page.placements.push_back({"babysitterfacial_next_ipad.png", pt(sheet::kNextPagePoint)});
        page.placements.push_back({"babysitterfacial_pre_ipad.png", pt(sheet::kPreviousPagePoint)});
        const double s = row.thumbnailScale != 0 ? row.thumbnailScale : 1.0;
        // Indexes start at 0, so this is the third thumbnail; a pager shows one at a time.
        page.placements.push_back({row.thumbnails.image(2), pt(sheet::kPagerThumbnailPoint), 0, s, s});
        // The sparkle has a different point for each of the two categories.
        page.placements.push_back({"animation_8.png", pt(c == sheet::kDressItems ? sheet::kDressSparklePoint : sheet::kSetSparklePoint)});
        out.push_back(page);
    }
    return out;
}

}  // namespace

// [SECTION] catalogue

void addBabySitterDressUpPictures(Catalog& catalog)
{
    // Joining both stamps redraws the group when either this file or the shared drawing code is
    // rebuilt. The reference stays valid because no other group is begun in this function.
    PictureGroup& group = catalog.beginGroup("babysitter-dressup", std::string(ART_SOURCE_STAMP) + toolkitStamp());
    auto& out = group.pictures;

    // The lambdas here and below capture by value: they run after the loops have ended, when a
    // reference to a loop variable would dangle.
    for (int c = 0; c < sheet::kCategoryCount; ++c)
        out.push_back(localPicture(sheet::kButtons[c].image, sz::kCategoryButton,
            [b = kCategoryButtons[c]](cairo_t* cr) { drawCategoryButton(cr, b); }));
    out.push_back(localPicture("babysitterfacial_sideview_ipad.png", sz::kPanel, drawPanel));
    out.push_back(localPicture("babysitterfacial_close_ipad.png", sz::kClose, drawClose));
    out.push_back(localPicture("babysitterfacial_next_ipad.png", sz::kPageButton, [](cairo_t* cr) { drawPageButton(cr, true); }));
    out.push_back(localPicture("babysitterfacial_pre_ipad.png", sz::kPageButton, [](cairo_t* cr) { drawPageButton(cr, false); }));

    // Dresses 1 to 6 (7, her own, and 8, her hair cap, come with the facial stage); each is cut
    // around the point the dress layer moves to when it is chosen.
    for (int n = 1; n <= 6; ++n)
        out.push_back(designLayer(itemName("babysitterfacial_dress<N>_ipad.png", n), sz::kDress, pt(sheet::kDressLayerPoints[n - 1]),
            [n](cairo_t* cr) { drawDress(cr, g, kDresses[n - 1]); }));
    // Item numbers in file names start at 1 and the tables at 0, hence n - 1 throughout. One
    // picture holds both earrings of a pair.
    for (int n = 1; n <= 6; ++n)
        out.push_back(designLayer(itemName("babysitterfacial_earing<N>_ipad.png", n), sz::kEarrings, pt(sheet::kEarringLayerPoints[n - 1]),
            [n](cairo_t* cr) {
                for (int side : {-1, 1}) drawSmallEarring(cr, earlobe(g, side), kEarrings[n - 1]);
            }));
    // All hairs are cut around the same point, so one can replace another without the layer
    // moving.
    for (int n = 1; n <= 5; ++n)
        out.push_back(designLayer(itemName("babysitterfacial_hair<N>_ipad.png", n), sz::kHair, pt(sheet::kHairLayerPoint),
            [n](cairo_t* cr) { drawFrontHair(cr, g, kHairs[n - 1], true); }));
    for (int n = 1; n <= 6; ++n)
        out.push_back(designLayer(itemName("babysitterfacial_set<N>_ipad.png", n), sz::kSet, pt(sheet::kSetLayerPoint),
            [n](cairo_t* cr) { drawSet(cr, g, kSets[n - 1]); }));

    // Eyes: thumbnail N shows the colour eye N + 1 puts on her (the last one eye 1).
    for (int n = 1; n <= 7; ++n) {
        out.push_back(designLayer(itemName("babysitterfacial_eye<N>_ipad.png", n), sz::kEyeItem, pt(sheet::kEyeLayerPoint),
            [n](cairo_t* cr) { drawEyes(cr, g, kIrises[n - 1]); }));
        // Thumbnail 3 shows eye 4, which is kIrises[3]. Thumbnail 7 would ask for an eye 8, so it
        // wraps round to eye 1.
        const int shows = n == 7 ? 1 : n + 1;
        // The item is painted over her own eyes and lashes, so the lashes are drawn once more on
        // top of the new eyes.
        out.push_back(eyeCloseUp(itemName("babysitterfacial_sideeye<N>_ipad.png", n),
            [shows](cairo_t* cr) { drawEyes(cr, g, kIrises[shows - 1]); drawLashes(cr, g, kLook.lashes); }));
    }
    // Borders, eyelashes and eye shadows come in eights and share one canvas size, but each kind
    // is cut around its own layer point. The worn layer and its thumbnail use the same table
    // entry, so they show the same item.
    for (int n = 1; n <= 8; ++n) {
        out.push_back(designLayer(itemName("babysitterfacial_eyeborder<N>_ipad.png", n), sz::kEyeItem, pt(sheet::kEyeBorderLayerPoint),
            [n](cairo_t* cr) { drawEyeBorder(cr, g, kBorders[n - 1]); }));
        out.push_back(eyeCloseUp(itemName("babysitterfacial_sideeyeborder<N>_ipad.png", n),
            [n](cairo_t* cr) { drawEyeBorder(cr, g, kBorders[n - 1]); }));
        out.push_back(designLayer(itemName("babysitterfacial_eyelash<N>_ipad.png", n), sz::kEyeItem, pt(sheet::kEyelashLayerPoint),
            [n](cairo_t* cr) { drawLashes(cr, g, kLashes[n - 1]); }));
        out.push_back(eyeCloseUp(itemName("babysitterfacial_sideeyelash<N>_ipad.png", n),
            [n](cairo_t* cr) { drawLashes(cr, g, kLashes[n - 1]); }));
        out.push_back(designLayer(itemName("babysitterfacial_eyeshadow<N>_ipad.png", n), sz::kEyeItem, pt(sheet::kEyeShadowLayerPoint),
            [n](cairo_t* cr) { drawEyeShadow(cr, g, kShadows[n - 1]); }));
        // The final false puts the shadow beneath her eyes, lashes and brows.
        out.push_back(eyeCloseUp(itemName("babysitterfacial_sideeyeshadow<N>_ipad.png", n),
            [n](cairo_t* cr) { drawEyeShadow(cr, g, kShadows[n - 1]); }, false));
    }
    for (int n = 1; n <= 6; ++n) {
        out.push_back(designLayer(itemName("babysitterfacial_glow<N>_ipad.png", n), sz::kGlow, pt(sheet::kGlowLayerPoint),
            [n](cairo_t* cr) { drawBlush(cr, g, kGlows[n - 1]); }));
        // Built directly instead of through eyeCloseUp, because it needs a wider view: the centre
        // is 32 above the mouth and the scale 0.85. The blush goes down first, then her eyes and
        // the first lips.
        out.push_back({.name = itemName("babysitterfacial_sideglow<N>_ipad.png", n), .size = sz::kGlowThumbnail, .draw = [n](cairo_t* cr) {
            closeUp(cr, sz::kGlowThumbnail, {g.headCentre.x, g.mouth.y + 32}, 0.85, [n](cairo_t* k) {
                drawBlush(k, g, kGlows[n - 1]);
                drawOwnEyes(k);
                drawLips(k, g, kLips[0]);
            });
        }});
    }
    for (int n = 1; n <= 8; ++n) {
        // Lips 1 gets only a thumbnail here. A picture name may be made just once in the whole
        // catalog, as the generator stops on a repeated one.
        if (n > 1)
            out.push_back(designLayer(itemName("obj_babysitterfacial_lips<N>_ipad.png", n), sz::kLips, pt(sheet::kLayers[sheet::kLips].point),
                [n](cairo_t* cr) { drawLips(cr, g, kLips[n - 1]); }));
        out.push_back({.name = itemName("babysitterfacial_lips<N>_ipad.png", n), .size = sz::kLipsThumbnail, .draw = [n](cairo_t* cr) {
            closeUp(cr, sz::kLipsThumbnail, {g.mouth.x, g.mouth.y - 2}, 2.0, [n](cairo_t* k) { drawLips(k, g, kLips[n - 1]); });
        }});
    }

    // Includes the last frame, which is written as a fully transparent picture.
    for (int n = 1; n <= sheet::kSparkleFrameCount; ++n)
        out.push_back(localPicture(itemName(sheet::kSparkleFrames, n), sz::kSparkle, [n](cairo_t* cr) { drawSparkle(cr, n); }));

    // A picture renamed above must be renamed in the previews as well, since a placement without
    // its file makes the run fail.
    group.previews = previews();
}

const StoryGroupRegistrar kRegistered{{.story = 2, .screen = StoryScreen::DressUp, .add = addBabySitterDressUpPictures}};

}  // namespace art
