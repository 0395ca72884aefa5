// The MakeOver dress-up stage: the thumbnail box, the nine category buttons and every item the
// girl can wear. Each item is cut around the point where the game shows it, so it sits on the
// girl; its thumbnail is the same picture shown smaller, so items are drawn boldly.
#include "Catalog.h"
#include "drawings/MakeOverGirl.h"
#include "drawings/MakeOverLayout.h"
#include "drawings/Pictures.h"
#include "drawings/RoundTheEyes.h"
#include "toolkit/Badges.h"
#include "toolkit/Shapes.h"

namespace art {

namespace {

using namespace makeover;
using namespace palette;

using namespace dressUpSheet;

// The category buttons' badges, in the sheet's button order (the files come from the sheet).
struct CategoryButton {
    Icon icon;
    Rgba colour;
};
constexpr std::array<CategoryButton, kCategoryCount> kCategoryButtons{{
    {.icon = Icon::Dress, .colour = hex(0xff8fb8)},        // dress
    {.icon = Icon::Earring, .colour = hex(0xffa34f)},      // earrings
    {.icon = Icon::Eye, .colour = hex(0x6fb6ff)},          // eyes
    {.icon = Icon::Eyelash, .colour = hex(0xb48cff)},      // eyelashes
    {.icon = Icon::EyeShadow, .colour = hex(0x7fcfa8)},    // eye shadow
    {.icon = Icon::Blush, .colour = hex(0xff7a9a)},        // glow
    {.icon = Icon::Hair, .colour = hex(0xc98a5a)},         // hair
    {.icon = Icon::Lipstick, .colour = hex(0xff6f8a)},     // lips
    {.icon = Icon::Necklace, .colour = hex(0x8f9dff)},     // jewellery
}};

// Item n of a category, named as its thumbnails are.
std::string item(int category, int n) { return game::ItemPattern{kCategories[category].thumbnails.pattern, n, n}.image(0); }
int lastItem(int category) { return kCategories[category].thumbnails.last; }
const char* layerImage(int layer) { return kLayers[layer].image; }
static_assert(kCategories[kGlowItems].thumbnails.last == kCategories[kEyeshadowItems].thumbnails.last &&
              kCategories[kJewelleryItems].thumbnails.last == kCategories[kEyeshadowItems].thumbnails.last &&
              kCategories[kEarringItems].thumbnails.last == kCategories[kEyeshadowItems].thumbnails.last,
              "eye shadows, glows, necklaces and earrings are drawn side by side");
Pt layerPoint(int layer) { return pt(kLayers[layer].point); }

// The frame's rim: a rounded rectangle laid through the category buttons (design points), so
// that every button sits across it as a badge set on the frame. The canvas's sides hold the rim
// inside the buttons at the far left and right; the bottom edge runs a little under the two
// bottom buttons so the lowest hair thumbnail stays on the board. The box is drawn over the
// menu button: above the rim and the seats the canvas stays clear, so the button stays in sight.
constexpr double kRimLeft = 78, kRimRight = 462, kRimBottom = 106, kRimTop = 634, kRimCorner = 90;
constexpr double kRimWidth = 18;     // the pink band inside the rim
constexpr double kSeatRadius = 33;   // a button's gold seat, a little wider than the button

// One tile centred on each of the six places that tops, earrings, lashes, shadows and blushes
// share (necklaces and hair stand on them too, a little off): a stud or a soft blush has a tile
// to read on. The places lie 147 points apart across and 119 down at the least.
constexpr double kTileWidth = 138, kTileHeight = 104, kTileCorner = 24;

Pt inBox(Pt design) { return {design.x - kBoxPoint.x, kBoxPoint.y - design.y}; }

Shape boxRim()
{
    return roundedRect(inBox({(kRimLeft + kRimRight) / 2, (kRimBottom + kRimTop) / 2}), kRimRight - kRimLeft, kRimTop - kRimBottom, kRimCorner);
}

// The frame the thumbnails appear in: a quilted board inside a pink band whose rim runs through
// the category buttons, a round gold seat under each button, and the six tiles.
void drawBox(cairo_t* cr)
{
    const Shape rim = boxRim();
    clipped(cr, rim, [&] {
        fill(cr, rim, hex(0xfff6f0));
        const double w = sizes::kThumbnailBox.width, h = sizes::kThumbnailBox.height;
        for (double y = -h / 2 + 30; y < h / 2; y += 44)
            for (double x = -w / 2 + 20; x < w / 2; x += 44) fill(cr, heart({x, y}, 9), hex(0xffc4d8, 0.4));
        // The band: the rim stroked twice its width, so that only the inner half shows.
        stroke(cr, rim, kOutline, 2 * kRimWidth + 5);
        stroke(cr, rim, hex(0xff9cc2), 2 * kRimWidth);
        stroke(cr, rim, hex(0xffc0d8), kRimWidth - 6);
        // Each button's seat: the half of it on the frame shows round the button.
        for (const Pt& button : kCategoryButtonPoints) {
            paint(cr, circle(inBox(button), kSeatRadius), {.fill = hex(0xffd36e), .outlineWidth = 2.5, .highlight = false});
            stroke(cr, circle(inBox(button), kSeatRadius - 6), hex(0xfff3c0), 2);
        }
        stroke(cr, rim, kOutline, 5);
    });
    for (const engine::Vec2& p : kSixPoints)
        paint(cr, roundedRect(inBox(pt(p)), kTileWidth, kTileHeight, kTileCorner), {.fill = hex(0xfffdf8), .outlineWidth = 2.5, .highlight = false});
}

std::vector<Placement> stageWithBox(bool dressed)
{
    std::vector<Placement> p{{kBackground, {512, 384}}, {kTopBar.menu, kMenuPoint, 0, kMenuScaleX}};
    auto layer = [&](int l, std::string dressedImage = {}) {
        p.push_back({dressed && !dressedImage.empty() ? dressedImage : layerImage(l), layerPoint(l)});
    };
    if (!dressed) layer(kHairBack);
    layer(kBody);
    layer(kDress, item(kDressItems, 5));
    layer(kEyebrows);
    p.push_back(dressed ? Placement{item(kHairItems, 3), kHairItemPoint} : Placement{layerImage(kHair), layerPoint(kHair)});
    if (dressed) p.push_back({item(kEyeshadowItems, 2), kEyeShadowPoint});
    layer(kEyes, item(kEyeItems, 4));
    layer(kEyelashes, item(kEyelashItems, 3));
    layer(dressUpSheet::kLips, item(kLipItems, 6));
    if (dressed) {
        p.push_back({item(kJewelleryItems, 2), kNecklacePoint});
        p.push_back({item(kGlowItems, 2), kBlushPoint});
        p.push_back({item(kEarringItems, 1), kEarringPoint});
    }
    layer(kBox);
    for (size_t i = 0; i < kCategoryButtons.size(); ++i) p.push_back({kButtons[i].image, kCategoryButtonPoints[i]});
    return p;
}

std::vector<PreviewDef> dressUpPreviews()
{
    std::vector<PreviewDef> out;
    for (size_t set = 0; set < kThumbnails.size(); ++set) {
        const ThumbnailSet& t = kThumbnails[set];
        PreviewDef preview{.name = std::string("makeover-dressup-") + std::to_string(set + 1), .placements = stageWithBox(set % 2 == 1)};
        for (int i = 0; i < t.count(); ++i) preview.placements.push_back({t.file(i), t.slot(i), 0, t.scale(), t.scale()});
        out.push_back(preview);
    }
    // The girl wearing each hair item.
    for (int n = 1; n <= lastItem(kHairItems); ++n) {
        PreviewDef preview{.name = "makeover-dressup-hair" + std::to_string(n), .placements = {}};
        for (const Placement& p : stageWithBox(false))
            if (p.name.find("hair") == std::string::npos) preview.placements.push_back(p);
        preview.placements.insert(preview.placements.begin() + 5, {item(kHairItems, n), kHairItemPoint});
        out.push_back(preview);
    }
    return out;
}

}  // namespace

void addMakeOverDressUpPictures(Catalog& catalog)
{
    PictureGroup& group = catalog.beginGroup("makeover-dressup", std::string(ART_SOURCE_STAMP) + toolkitStamp());
    auto& out = group.pictures;

    out.push_back(localPicture(layerImage(kBox), sizes::kThumbnailBox, drawBox));
    for (size_t i = 0; i < kCategoryButtons.size(); ++i)
        out.push_back(localPicture(kButtons[i].image, sizes::kCategoryButton, [b = kCategoryButtons[i]](cairo_t* cr) {
            drawBadge(cr, {.centre = {0, 0}, .radius = sizes::kCategoryButton.height * 0.5 - 1, .colour = b.colour, .icon = b.icon});
        }));

    // Item n is drawn from the girl's looks n. Item 1 of tops, eyes and lashes, lips 1 and hair 7
    // are the facial stage's default look; top 2, the dress-up stage's default dress, has no thumbnail.
    for (int n = 2; n <= lastItem(kDressItems); ++n)
        out.push_back(designLayer(item(kDressItems, n), sizes::kMakeOverTop, kTopPoint,
            [n](cairo_t* cr) { drawTop(cr, kGeometry, kTops[n - 1]); }));
    for (int n = 1; n <= lastItem(kHairItems); ++n)
        out.push_back(designLayer(item(kHairItems, n), sizes::kMakeOverHair, kHairItemPoint,
            [n](cairo_t* cr) { drawFrontHair(cr, kHairItemGeometry, kHairs[n - 1], true); }));
    for (int n = 2; n <= lastItem(kEyeItems); ++n)
        out.push_back(designLayer(item(kEyeItems, n), sizes::kMakeOverEyes, kEyesPoint,
            [n](cairo_t* cr) { drawEyes(cr, kGeometry, kIrises[n - 1]); }));
    for (int n = 2; n <= lastItem(kEyelashItems); ++n)
        out.push_back(designLayer(item(kEyelashItems, n), sizes::kMakeOverLashes, kLashesPoint,
            [n](cairo_t* cr) { drawLashes(cr, kGeometry, kLashes[n - 1]); }));
    for (int n = 2; n <= lastItem(kLipItems); ++n)
        out.push_back(designLayer(item(kLipItems, n), sizes::kMakeOverLips, kDressUpLipsPoint,
            [n](cairo_t* cr) { drawLips(cr, kGeometry, kLips[n - 1]); }));
    // Eye shadows, glows, necklaces and earrings come six each, drawn side by side.
    for (int n = 1; n <= lastItem(kEyeshadowItems); ++n) {
        out.push_back(designLayer(item(kEyeshadowItems, n), sizes::kMakeOverEyeShadow, kEyeShadowPoint,
            [n](cairo_t* cr) {
                drawRoundTheEyes(cr, kGeometry, looks::kMakeOver.iris, [&] { drawEyeShadow(cr, kGeometry, {.colour = kEyeShadows[n - 1]}); });
            }));
        out.push_back(designLayer(item(kGlowItems, n), sizes::kMakeOverBlush, kBlushPoint,
            [n](cairo_t* cr) { drawBlush(cr, kGeometry, kBlushes[n - 1]); }));
        out.push_back(designLayer(item(kJewelleryItems, n), sizes::kMakeOverNecklace, kNecklacePoint,
            [n](cairo_t* cr) { drawNecklace(cr, kGeometry, kNecklaces[n - 1]); }));
        out.push_back(designLayer(item(kEarringItems, n), sizes::kMakeOverEarring, kEarringPoint,
            [n](cairo_t* cr) { drawEarring(cr, rightEarlobe(kGeometry), kEarrings[n - 1]); }));
    }

    group.previews = dressUpPreviews();
}

const StoryGroupRegistrar kRegistered{{.story = 1, .screen = StoryScreen::DressUp, .add = addMakeOverDressUpPictures}};

}  // namespace art
