// The FunMakeup dress-up stage: the item panel with its close and page buttons, the 3 x 3 grid
// of category buttons, every item the girl can wear (each cut around the point where the game
// shows it, its thumbnail the same picture on the panel), and the lipstick and mascara wands
// that fly over her face after a choice.
//
// Sections: [buttons] [panel] [effects] [previews] [catalogue].
#include "Catalog.h"
#include "drawings/FunMakeupLayout.h"
#include "drawings/Pictures.h"
#include "drawings/RoundTheEyes.h"
#include "toolkit/Badges.h"
#include "toolkit/Shapes.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

namespace art {

namespace {

using namespace funmakeup;
using namespace palette;

// [SECTION] buttons

struct CategoryButton {
    Icon icon;
    Rgba colour;
};
constexpr std::array<CategoryButton, dressup::kCategoryCount> kCategoryButtons{{
    {Icon::Dress, hex(0xff8fb8)},               // dress
    {Icon::Eye, hex(0x6fb6ff)},                 // eyes
    {Icon::EyeBorder, hex(0x8f9dff)},           // eye border
    {Icon::Eyelash, hex(0xb48cff)},             // eyelashes
    {Icon::EyeShadow, hex(0x7fcfa8)},           // eye shadow
    {Icon::Blush, hex(0xff7a9a)},               // glow
    {Icon::Hair, hex(0xc98a5a)},                // hair
    {Icon::Necklace, hex(0xffa34f)},            // jewellery
    {Icon::Lipstick, hex(0xff6f8a)},            // lips
}};

// The badge is drawn smaller than its touch box so that the grid's outer columns, 150 pt apart
// round the middle one, stand on the panel: the right column's edge ends at 430, inside the
// board that stops at the panel picture's edge (434).
constexpr double kCategoryBadgeRadius = 40;

void drawCategoryButton(cairo_t* cr, const CategoryButton& b)
{
    const double r = kCategoryBadgeRadius;
    drawBadge(cr, {.centre = {0, 0}, .radius = r, .colour = b.colour, .icon = b.icon});
}

void drawPageButton(cairo_t* cr, bool next)
{
    // The flip must come before the badge, since it only affects what is drawn after it. It
    // mirrors the whole badge and stays set on cr when the function returns.
    if (!next) cairo_scale(cr, -1, 1);  // the previous-page button is the next one turned round
    drawBadge(cr, {.centre = {0, 0}, .radius = sizes::kPageButton.height * 0.5 - 2, .colour = hex(0x6fcf6a), .icon = Icon::Next});
}

void drawCloseButton(cairo_t* cr)
{
    const double r = sizes::kClose.height * 0.5 - 2;
    paint(cr, circle({0, 0}, r), {.fill = hex(0xff6f6f)});
    stroke(cr, circle({0, 0}, r - 4), kBadgeRim, 3);
    // Side 1 runs from top left to bottom right, side -1 from bottom left to top right. Each bar
    // gets its outline before its white, 11 under 7, which leaves 2 units of rim on each side.
    for (int side : {-1, 1}) {
        const Shape bar = curve({{-r * 0.38, side * -r * 0.38}, {r * 0.38, side * r * 0.38}});
        stroke(cr, bar, kOutline, 11);
        stroke(cr, bar, kWhite, 7);
    }
}

// [SECTION] panel: a soft board the thumbnails lie on, with a place for the close button

// Three shelves across the panel, in design points (bottom, top): each holds one page point and
// one row of the category grid, which stands on the panel from the first close on, so a thin
// border or a soft blush has a tile to read on and the grid sits in the panel's rows.
constexpr double kShelves[][2] = {{462, 598}, {336, 452}, {190, 326}};
constexpr double kShelfInset = 10;   // from the board's inner sides
constexpr double kShelfShift = 3;    // to the right: the grid's middle column is at x 240, the panel's centre at 234

// A pale, featureless face under each of the three page points: every category that shows
// three items a page (eyes, eye border, lashes, shadow, glow, lips) is something worn on the
// face, so a thin border or a soft blush sits on what it goes on. Pale and without an outline of
// its own, so the category grid that stands on the panel after a close reads over it.
void drawFaceTile(cairo_t* cr, Pt eyeLine)
{
    const Rgba skin = hex(0xffeadc), rim = hex(0xf2cdb8);
    const Pt centre{eyeLine.x, eyeLine.y + 8};
    for (int side : {-1, 1}) paint(cr, ellipse({centre.x + side * 100, centre.y + 4}, 13, 18), {.fill = skin, .outlineWidth = 2, .outline = rim, .shade = false, .highlight = false});
    paint(cr, ellipse(centre, 102, 50), {.fill = skin, .outlineWidth = 2, .outline = rim, .shade = false, .highlight = false});
    // A soft fringe across the brow, so the oval reads as a head.
    clipped(cr, ellipse(centre, 102, 50), [&] { fill(cr, ellipse({centre.x, centre.y - 58}, 110, 26), hex(0xf6dccb)); });
}

void drawPanel(cairo_t* cr)
{
    const Size s = sizes::kPanel;
    const double w = s.width - 4, h = s.height - 6;
    paint(cr, roundedRect({0, 0}, w, h, 40), {.fill = hex(0x9fd8d0), .highlight = false});
    paint(cr, roundedRect({0, -8}, w - 26, h - 42, 30), {.fill = hex(0xeaf6f2), .highlight = false});
    for (double y = -h / 2 + 40; y < h / 2 - 40; y += 46)
        for (double x = -w / 2 + 40; x < w / 2 - 20; x += 46) fill(cr, star({x, y}, 7, 3, 4), hex(0xbfe8e0, 0.6));
    const double centreY = dressup::kPanelPoint.y;
    for (const auto& shelf : kShelves)
        paint(cr, roundedRect({kShelfShift, centreY - (shelf[0] + shelf[1]) / 2}, w - 26 - 2 * kShelfInset, shelf[1] - shelf[0], 24),
            {.fill = hex(0xfffdf8), .outlineWidth = 2.5, .highlight = false});
    for (engine::Vec2 at : dressup::kThreePerPage) drawFaceTile(cr, {at.x - dressup::kPanelPoint.x, centreY - at.y});
}

// [SECTION] effects: a lipstick with its tip up, a mascara wand with its brush up

void drawLipstick(cairo_t* cr)
{
    // Built from the bottom up, each part overlapping the last by 2 units so no gap shows: the
    // case spans y 0 to 52, the collar -14 to 2, and the colour starts at -12.
    paint(cr, roundedRect({0, 26}, 30, 52, 6), {.fill = hex(0xffd34f)});
    paint(cr, roundedRect({0, -6}, 24, 16, 3), {.fill = hex(0xe0e0ea)});
    paint(cr, blob({{-11, -12}, {-11, -36}, {4, -50}, {11, -40}, {11, -12}}), {.fill = hex(0xff4f7b)});
}

void drawLashWand(cairo_t* cr)
{
    paint(cr, roundedRect({0, 30}, 18, 56, 8), {.fill = hex(0xb48cff)});
    // The rod starts at the handle's top edge, y 2, and ends at -30. The brush spans -57 to -27
    // and is painted later, so it hides the rod's end.
    stroke(cr, curve({{0, 2}, {0, -30}}), kOutline, 5);
    stroke(cr, curve({{0, 2}, {0, -30}}), kMetal, 2.5);
    paint(cr, roundedRect({0, -42}, 16, 30, 8), {.fill = hex(0x2a1810), .outlineWidth = 2});
    for (int i = 0; i < 5; ++i) {
        // The bristles lie at y -54, -48, -42, -36 and -30, centred on the brush, and stick out 3
        // units past each of its sides.
        const double y = -54 + i * 6;
        stroke(cr, curve({{-11, y}, {11, y}}), hex(0x2a1810), 2);
    }
}

// [SECTION] previews

std::vector<Placement> dressedGirl(bool changed)
{
    std::vector<Placement> p{{dressup::kBackground, {512, 384}}, {facial::kTopBar.menu, pt(facial::kTopBar.menuPoint), 0, game::kMenuScaleX}};
    using namespace dressup;
    p.push_back({kLayers[kBody].image, pt(kLayers[kBody].point)});
    p.push_back({changed ? "facialyoga_dress3_ipad.png" : kLayers[kDress].image, pt(kLayers[kDress].point)});
    // Each jewellery picture is cut around its own point, so item 2 must use index 1; another
    // item's point would shift it on her neck.
    if (changed) p.push_back({"facialyoga_jwelary2_ipad.png", pt(kJewelleryPoints[1])});
    p.push_back({changed ? "facialyoga_hair4_ipad.png" : kLayers[kHair].image, pt(kLayers[kHair].point)});
    // Shadow and glow go in before the loop below, so that the eyes, lashes, border and lips lie
    // over them.
    if (changed) {
        p.push_back({"facialyoga_shadow2_ipad.png", pt(kShadowPoint)});
        p.push_back({"facialyoga_glow2_ipad.png", pt(kGlowPoint)});
    }
    for (int i : {kEyes, kEyelashes, kEyeBorder, kLips}) p.push_back({kLayers[i].image, pt(kLayers[i].point)});
    return p;
}

// Gives kCategoryCount + 2 previews: the button grid, one page for each category, and the wands
// over her face. Odd values of c use the changed look, so both looks are seen behind the panel.
std::vector<PreviewDef> dressUpPreviews()
{
    using namespace dressup;
    PreviewDef grid{.name = "funmakeup-dressup-grid", .placements = dressedGirl(false)};
    grid.placements.push_back({kLayers[kPanel].image, pt(kPanelPoint)});  // stays behind the grid after a close
    for (const game::CategoryButtonDef& b : kButtons) grid.placements.push_back({b.image, pt(b.point)});

    std::vector<PreviewDef> out{grid};
    for (int c = 0; c < kCategoryCount; ++c) {
        const game::CategoryDef& row = kCategories[c];
        PreviewDef page{.name = "funmakeup-dressup-" + std::to_string(c + 1), .placements = dressedGirl(c % 2 == 1)};
        page.placements.push_back({kLayers[kPanel].image, pt(kPanelPoint)});
        page.placements.push_back({kLayers[kClose].image, pt(kClosePoint)});
        // A scale of 0 in the table means none was set. Passed on as it is, it would shrink the
        // thumbnail to nothing.
        const double scale = row.thumbnailScale == 0 ? 1.0 : row.thumbnailScale;
        const int perPage = row.pager.itemsPerPage;
        // Items continue from the first page while the points start again at 0. With 4 items per
        // page and 6 thumbnails, images 4 and 5 land on points 0 and 1, and the check skips the
        // rest. A category that fits on one page shows an empty panel here.
        for (int i = 0; i < perPage; ++i)  // page 2
            if (perPage + i < row.thumbnails.count())
                page.placements.push_back({row.thumbnails.image(perPage + i), pt(row.pager.pagePoints[i]), 0, scale, scale});
        page.placements.push_back({kLayers[kNextPage].image, pt(kNextPagePoint)});
        page.placements.push_back({kLayers[kPreviousPage].image, pt(kPreviousPagePoint)});
        out.push_back(page);
    }
    PreviewDef effects{.name = "funmakeup-dressup-effects", .placements = dressedGirl(true)};
    effects.placements.push_back({kLayers[kLipstick].image, pt(kLipstickPath[1])});
    effects.placements.push_back({kLayers[kLeftLash].image, pt(kLeftLashPath[1]), 50});
    effects.placements.push_back({kLayers[kRightLash].image, pt(kRightLashPath[1]), -50});
    out.push_back(effects);
    return out;
}

}  // namespace

// [SECTION] catalogue

void addFunMakeupDressUpPictures(Catalog& catalog)
{
    PictureGroup& group = catalog.beginGroup("funmakeup-dressup", std::string(ART_SOURCE_STAMP) + toolkitStamp());
    auto& out = group.pictures;
    using namespace dressup;

    out.push_back(localPicture(kLayers[kPanel].image, sizes::kPanel, drawPanel));
    out.push_back(localPicture(kLayers[kClose].image, sizes::kClose, drawCloseButton));
    out.push_back(localPicture(kLayers[kNextPage].image, sizes::kPageButton, [](cairo_t* cr) { drawPageButton(cr, true); }));
    out.push_back(localPicture(kLayers[kPreviousPage].image, sizes::kPageButton, [](cairo_t* cr) { drawPageButton(cr, false); }));
    out.push_back(localPicture(facial::kTopBar.share, sizes::kStageButton, [](cairo_t* cr) {
        drawBadge(cr, {.centre = {0, 0}, .radius = sizes::kStageButton.height * 0.5 - 1, .icon = Icon::Share});
    }));
    for (int c = 0; c < kCategoryCount; ++c)
        out.push_back(localPicture(kButtons[c].image, sizes::kCategoryButton, [c](cairo_t* cr) { drawCategoryButton(cr, kCategoryButtons[c]); }));
    out.push_back(localPicture(kLayers[kLipstick].image, sizes::kLipstick, drawLipstick));
    out.push_back(localPicture(kLayers[kLeftLash].image, sizes::kLashWand, drawLashWand));

    // Items: thumbnail N is item N's own picture. Hair 7 (her own) comes with the facial stage.
    const auto& rows = kCategories;
    for (int n = 1; n <= rows[kDressItems].thumbnails.count(); ++n)
        out.push_back(designLayer(rows[kDressItems].thumbnails.image(n - 1), sizes::kDress, pt(kDressPoint), [n](cairo_t* cr) { drawTop(cr, kGeometry, kDresses[n - 1]); }));
    for (int n = 1; n <= 6; ++n)
        out.push_back(designLayer(rows[kHairItems].thumbnails.image(n - 1), sizes::kHair, pt(kLayers[kHair].point),
            [n](cairo_t* cr) { drawFrontHair(cr, kGeometry, kHairs[n - 1], true); }));
    for (int n = 1; n <= 8; ++n) {
        out.push_back(designLayer(rows[kEyeItems].thumbnails.image(n - 1), sizes::kEyes, pt(kLayers[kEyes].point), [n](cairo_t* cr) { drawEyes(cr, kGeometry, kIrises[n - 1]); }));
        out.push_back(designLayer(rows[kEyeBorderItems].thumbnails.image(n - 1), sizes::kEyeBorder, pt(kLayers[kEyeBorder].point),
            [n](cairo_t* cr) { drawEyeBorder(cr, kGeometry, kBorders[n - 1]); }));
        out.push_back(designLayer(rows[kEyelashItems].thumbnails.image(n - 1), sizes::kEyelashes, pt(kLayers[kEyelashes].point),
            [n](cairo_t* cr) { drawLashes(cr, kGeometry, kLashes[n - 1]); }));
        out.push_back(designLayer(rows[kEyeShadowItems].thumbnails.image(n - 1), sizes::kEyeShadow, pt(kShadowPoint),
            [n](cairo_t* cr) {
                drawRoundTheEyes(cr, kGeometry, looks::kFunMakeup.iris, [&] { drawEyeShadow(cr, kGeometry, {.colour = kShadows[n - 1]}); });
            }));
        out.push_back(designLayer(rows[kGlowItems].thumbnails.image(n - 1), sizes::kGlow, pt(kGlowPoint), [n](cairo_t* cr) { drawBlush(cr, kGeometry, kGlows[n - 1]); }));
        out.push_back(designLayer(rows[kLipItems].thumbnails.image(n - 1), sizes::kLips, pt(kLayers[kLips].point), [n](cairo_t* cr) { drawLips(cr, kGeometry, kLipLooks[n - 1]); }));
    }
    for (int n = 1; n <= rows[kJewelleryItems].thumbnails.count(); ++n)
        out.push_back(designLayer(rows[kJewelleryItems].thumbnails.image(n - 1), sizes::kJewellery, pt(kJewelleryPoints[n - 1]),
            [n](cairo_t* cr) { drawNecklace(cr, kGeometry, kJewellery[n - 1]); }));

    group.previews = dressUpPreviews();
}

const StoryGroupRegistrar kRegistered{{.story = 3, .screen = StoryScreen::DressUp, .add = addFunMakeupDressUpPictures}};

}  // namespace art
