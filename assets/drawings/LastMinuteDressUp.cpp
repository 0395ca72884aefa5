// The LastMinute girl and her dress-up stage: her body, every item of the eleven categories (each
// category on one canvas, cut around the point the game shows it at), the category buttons, the
// item panel, its close button and the page buttons. The facial stage shows the same girl.
// Points come from the stage's sheet.
//
// Sections: [girl] [items] [bar and panel] [previews] [catalogue].
#include "Catalog.h"
#include "drawings/LastMinuteGirl.h"
#include "drawings/LastMinuteSizes.h"
#include "drawings/Pictures.h"
#include "drawings/RoundTheEyes.h"
#include "toolkit/Badges.h"
#include "toolkit/Shapes.h"

#include "game/dressup/LastMinute_2Sheet.h"

#include <functional>
#include <string>
#include <vector>

namespace art {

namespace {

using namespace lastminute;
using namespace palette;
namespace sheet = game::LastMinute_2Sheet;
namespace sz = sizes::lastminute;

// [SECTION] girl

// Her body with her own lips: the facial stage shows no lips layer of its own.
void drawCharacter(cairo_t* cr)
{
    drawBody(cr, kGeometry, looks::kLastMinute.skin);
    drawLips(cr, kGeometry, looks::kLastMinute.lips);
}

// [SECTION] items: category c's pictures, each drawn by item index (0 is item 1)

struct ItemArt {
    Size size;
    std::function<void(cairo_t*, int)> draw;
};

ItemArt itemArt(int category)
{
    const FaceGeometry& g = kGeometry;
    switch (category) {
    case sheet::kDress: return {sz::kDress, [&g](cairo_t* cr, int i) { drawDress(cr, g, kDresses[i]); }};
    case sheet::kEarrings:
        return {sz::kEarrings, [&g](cairo_t* cr, int i) {
                    for (int side : {-1, 1}) drawEarring(cr, earlobe(g, side), kEarrings[i]);
                }};
    case sheet::kEyes: return {sz::kEyes, [&g](cairo_t* cr, int i) { drawEyes(cr, g, kIrises[i]); }};
    // Borders and shadows lie under her eyes layer: drawn round her eyes, they read as thumbnails.
    case sheet::kEyeBorder:
        return {sz::kBorder, [&g](cairo_t* cr, int i) { drawRoundTheEyes(cr, g, looks::kLastMinute.iris, [&] { drawEyeBorder(cr, g, kBorders[i]); }); }};
    case sheet::kEyebrows: return {sz::kBrows, [&g](cairo_t* cr, int i) { drawBrows(cr, g, kBrows[i]); }};
    case sheet::kEyelashes: return {sz::kLashes, [&g](cairo_t* cr, int i) { drawLashes(cr, g, kLashes[i]); }};
    case sheet::kEyeShadow:
        return {sz::kShadow, [&g](cairo_t* cr, int i) { drawRoundTheEyes(cr, g, looks::kLastMinute.iris, [&] { drawEyeShadow(cr, g, kShadows[i]); }); }};
    case sheet::kGlow: return {sz::kBlush, [&g](cairo_t* cr, int i) { drawBlush(cr, g, kBlushes[i]); }};
    case sheet::kHair: return {sz::kHair, [&g](cairo_t* cr, int i) { drawFrontHair(cr, g, kHairs[i], true); }};
    case sheet::kLips: return {sz::kLips, [&g](cairo_t* cr, int i) { drawLips(cr, g, kLips[i]); }};
    case sheet::kJewellery: return {sz::kSet, [&g](cairo_t* cr, int i) { drawNecklace(cr, g, kSets[i]); }};
    }
    return {};
}

// Where a category's pictures are cut: the point its layer takes when an item is chosen, or
// where the layer stands from the start.
Pt itemPoint(int category)
{
    const game::CategoryDef& row = sheet::kCategories[category];
    return pt(row.layerPoint ? *row.layerPoint : sheet::kLayers[row.target].point);
}

void addItems(std::vector<PictureDef>& out)
{
    for (int c = 0; c < sheet::kCategoryCount; ++c) {
        const game::ItemPattern names = sheet::kCategories[c].thumbnails;
        const ItemArt art = itemArt(c);
        for (int i = 0; i < names.count(); ++i)
            out.push_back(designLayer(names.image(i), art.size, itemPoint(c), [draw = art.draw, i](cairo_t* cr) { draw(cr, i); }));
    }
}

// [SECTION] bar and panel

// The icon the toolkit has no badge for: the brows.
void iconBrows(cairo_t* cr, Pt c, double r)
{
    for (int side : {-1, 1})
        stroke(cr, curve({{c.x + side * r * 0.15, c.y + r * 0.05}, {c.x + side * r * 0.5, c.y - r * 0.25}, {c.x + side * r * 0.95, c.y + r * 0.05}}),
            kWhite, 8);
    for (int side : {-1, 1}) fill(cr, ellipse({c.x + side * r * 0.55, c.y + r * 0.45}, r * 0.22, r * 0.14), kWhite);
}

struct ButtonArt {
    Rgba colour;
    std::function<void(cairo_t*, Pt, double)> icon;
};

ButtonArt buttonArt(int category)
{
    auto icon = [](Icon i) { return [i](cairo_t* cr, Pt c, double r) { drawIcon(cr, i, c, r); }; };
    switch (category) {
    case sheet::kDress: return {hex(0xff8fb8), icon(Icon::Dress)};
    case sheet::kEarrings: return {hex(0xffb86f), icon(Icon::Earring)};
    case sheet::kEyes: return {hex(0x6fb8ff), icon(Icon::Eye)};
    case sheet::kEyeBorder: return {hex(0x8fdcff), icon(Icon::EyeBorder)};
    case sheet::kEyebrows: return {hex(0xb8865a), iconBrows};
    case sheet::kEyelashes: return {hex(0x8f9dff), icon(Icon::Eyelash)};
    case sheet::kEyeShadow: return {hex(0xb48cff), icon(Icon::EyeShadow)};
    case sheet::kGlow: return {hex(0xff9a9a), icon(Icon::Blush)};
    case sheet::kHair: return {hex(0xc98a5a), icon(Icon::Hair)};
    case sheet::kLips: return {hex(0xff6f8a), icon(Icon::Lipstick)};
    case sheet::kJewellery: return {hex(0x7fdcc0), icon(Icon::Necklace)};
    }
    return {};
}

PictureDef categoryButton(int category)
{
    const Size size = category == sheet::kLips ? sz::kLipsButton : sz::kCategoryButton;
    return localPicture(sheet::kButtons[category].image, size, [category, size](cairo_t* cr) {
        const ButtonArt art = buttonArt(category);
        const double r = size.height * 0.5 - 4;
        paint(cr, circle({0, 2}, r), {.fill = kBadgeRim});
        const double inner = r * 0.86;  // the rim keeps its share of a smaller button
        paint(cr, circle({0, 2}, inner), {.fill = art.colour, .outlineWidth = 2});
        art.icon(cr, {0, 2}, inner * (size.height < 80 ? 0.9 : 0.72));  // a small button, a bolder icon
    });
}

// The card of the panel, in design points: every list point of every category stands on it. The
// lists' two columns (at x 685 and 830) sit centred on its two halves, which a soft seam divides
// down to the bottom row, where the last brow and the last lips stand between the columns; the
// pages show their one thumbnail in the middle. The rows of the lists (40, 70 and 90 points apart)
// cross each other, so the card is not cut into one tile per point.
constexpr double kColumnLeft = 685, kColumnRight = 830, kColumnWidth = 144;
constexpr double kCardBottom = 182, kCardTop = 540, kSeamBottom = 252;

// The panel the thumbnails lie on: a soft card with a dotted border, clear of the girl, and the
// card the thumbnails stand on.
void drawPanel(cairo_t* cr)
{
    const double w = sz::kPanel.width - 8, h = sz::kPanel.height - 8;
    paint(cr, roundedRect({0, 0}, w, h, 34), {.fill = hex(0xffe6f1), .outlineWidth = 3});
    stroke(cr, roundedRect({0, 0}, w - 12, h - 12, 30), hex(0xffb8d8), 2.5);
    const Pt centre = pt(sheet::kPanelDef.panelPoint);
    auto local = [&](double x, double y) { return Pt{x - centre.x, centre.y - y}; };
    const double left = kColumnLeft - kColumnWidth / 2, right = kColumnRight + kColumnWidth / 2, middle = (left + right) / 2;
    paint(cr, roundedRect(local(middle, (kCardBottom + kCardTop) / 2), right - left, kCardTop - kCardBottom, 22),
        {.fill = hex(0xfffbf4), .outlineWidth = 2.5, .highlight = false});
    stroke(cr, curve({local(middle, kCardTop - 14), local(middle, kSeamBottom)}), hex(0xffc6dc), 3);
    for (int i = 0; i < 5; ++i) fill(cr, heart({-w * 0.5 + 56 + i * 52.0, h * 0.5 - 16}, 7), hex(0xffb8d8, 0.8));
}

void drawClose(cairo_t* cr)
{
    const double r = sz::kClose.height * 0.5 - 2;
    paint(cr, circle({0, 0}, r), {.fill = kBadgeRim});
    paint(cr, circle({0, 0}, r * 0.83), {.fill = hex(0xff5a6e), .outlineWidth = 2});
    for (int side : {-1, 1}) stroke(cr, curve({{-r * 0.35, -side * r * 0.35}, {r * 0.35, side * r * 0.35}}), kWhite, r * 0.2);
}

PictureDef pageButton(const char* name, bool previous)
{
    return localPicture(name, sz::kPageButton, [previous](cairo_t* cr) {
        if (previous) cairo_scale(cr, -1, 1);  // the next-page arrow, turned to point back
        drawBadge(cr, {.centre = {0, 0}, .radius = sz::kPageButton.height * 0.5 - 2, .colour = hex(0x6fcf6a), .icon = Icon::Next});
    });
}

// [SECTION] previews

std::vector<Placement> girlAsShown()
{
    std::vector<Placement> p{{sheet::kBackground, {512, 384}}};
    for (const game::LayerDef& layer : sheet::kLayers)
        if (layer.point.x < 5000) p.push_back({layer.image, pt(layer.point)});
    return p;
}

std::vector<PreviewDef> previews()
{
    PreviewDef bar{.name = "lastminute-dressup-bar", .placements = girlAsShown()};
    for (const game::CategoryButtonDef& b : sheet::kButtons) bar.placements.push_back({b.image, pt(b.point)});
    bar.placements.push_back({game::LastMinute_1Sheet::kTopBar.menu, pt(game::LastMinute_1Sheet::kTopBar.menuPoint), 0, game::kMenuScaleX});

    // A list (the 15 brows) and a pager (a dress page), on the panel as the game shows them.
    auto open = [](const char* name, int category, int page) {
        PreviewDef d{.name = name, .placements = girlAsShown()};
        d.placements.push_back({sheet::kLayers[sheet::kPanel].image, pt(sheet::kPanelDef.panelPoint)});
        d.placements.push_back({sheet::kLayers[sheet::kClose].image, pt(sheet::kPanelDef.closePoint)});
        const game::CategoryDef& row = sheet::kCategories[category];
        const game::ItemPattern names = row.thumbnails;
        const double scale = row.thumbnailScale == 0 ? 1 : row.thumbnailScale;
        if (row.mode == game::Presentation::List)
            for (int i = 0; i < names.count(); ++i) d.placements.push_back({names.image(i), pt(row.points[i]), 0, scale, scale});
        else {
            d.placements.push_back({names.image(page - 1), pt(row.pager.pagePoints[0]), 0, scale, scale});
            d.placements.push_back({sheet::kNextPage, pt(sheet::kNextPagePoint)});
            d.placements.push_back({sheet::kPreviousPage, pt(sheet::kPreviousPagePoint)});
        }
        return d;
    };
    PreviewDef dressed{.name = "lastminute-dressup-dressed", .placements = girlAsShown()};
    for (int c : {sheet::kEyeShadow, sheet::kEyeBorder, sheet::kEyelashes, sheet::kGlow, sheet::kEarrings, sheet::kJewellery})
        dressed.placements.push_back({sheet::kCategories[c].thumbnails.image(2), itemPoint(c)});
    return {bar, open("lastminute-dressup-brows", sheet::kEyebrows, 1), open("lastminute-dressup-eyes", sheet::kEyes, 1),
        open("lastminute-dressup-dress-page", sheet::kDress, 3), open("lastminute-dressup-hair-page", sheet::kHair, 4), dressed};
}

}  // namespace

// [SECTION] catalogue

void addLastMinuteDressUpPictures(Catalog& catalog)
{
    PictureGroup& group = catalog.beginGroup("lastminute-dressup", std::string(ART_SOURCE_STAMP) + toolkitStamp());
    auto& out = group.pictures;

    out.push_back(designLayer(sheet::kLayers[sheet::kBody].image, sz::kCharacter, pt(sheet::kLayers[sheet::kBody].point), drawCharacter));
    addItems(out);

    for (int c = 0; c < sheet::kCategoryCount; ++c) out.push_back(categoryButton(c));
    out.push_back(localPicture(sheet::kLayers[sheet::kPanel].image, sz::kPanel, drawPanel));
    out.push_back(localPicture(sheet::kLayers[sheet::kClose].image, sz::kClose, drawClose));
    out.push_back(pageButton(sheet::kNextPage, false));
    out.push_back(pageButton(sheet::kPreviousPage, true));
    out.push_back(localPicture(sheet::kTopBar.share, sz::kButton, [](cairo_t* cr) {
        drawBadge(cr, {.centre = {0, 0}, .radius = sz::kButton.height * 0.5 - 1, .icon = Icon::Share});
    }));

    group.previews = previews();
}

const StoryGroupRegistrar kRegistered{{.story = 4, .screen = StoryScreen::DressUp, .add = addLastMinuteDressUpPictures}};

}  // namespace art
