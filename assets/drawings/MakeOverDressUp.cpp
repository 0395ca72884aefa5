// The MakeOver dress-up stage: the thumbnail box, the nine category buttons and every item the
// girl can wear. Each item is cut around the point where the game shows it, so it sits on the
// girl; its thumbnail is the same picture shown smaller, so items are drawn boldly.
#include "Catalog.h"
#include "drawings/MakeOverGirl.h"
#include "drawings/MakeOverLayout.h"
#include "drawings/Pictures.h"
#include "toolkit/Badges.h"
#include "toolkit/Shapes.h"

namespace art {

namespace {

using namespace makeover;
using namespace palette;

struct CategoryButton {
    const char* file;
    Icon icon;
    Rgba colour;
};
constexpr std::array<CategoryButton, 9> kCategoryButtons{{
    {.file = "Makeover2_btntop_ipad.png", .icon = Icon::Dress, .colour = hex(0xff8fb8)},        // dress
    {.file = "Makeover2_btnearring_ipad.png", .icon = Icon::Earring, .colour = hex(0xffa34f)},  // earrings
    {.file = "Makeover2_btneyeball_ipad.png", .icon = Icon::Eye, .colour = hex(0x6fb6ff)},      // eyes
    {.file = "Makeover2_btneyelash_ipad.png", .icon = Icon::Eyelash, .colour = hex(0xb48cff)},  // eyelashes
    {.file = "Makeover2_btneyeshade_ipad.png", .icon = Icon::EyeShadow, .colour = hex(0x7fcfa8)},  // eye shadow
    {.file = "Makeover2_btnblush_ipad.png", .icon = Icon::Blush, .colour = hex(0xff7a9a)},      // glow
    {.file = "Makeover2_btnhair_ipad.png", .icon = Icon::Hair, .colour = hex(0xc98a5a)},        // hair
    {.file = "Makeover2_btnlipsstik_ipad.png", .icon = Icon::Lipstick, .colour = hex(0xff6f8a)},  // lips
    {.file = "Makeover2_btnnacklaces_ipad.png", .icon = Icon::Necklace, .colour = hex(0x8f9dff)},  // jewellery
}};

// The box is drawn over the menu button: its frame stops this far below the canvas top, so the
// transparent strip leaves the button in sight.
constexpr double kBoxTopClearance = 12;

// The frame the thumbnails appear in: a soft quilted board with a dotted border.
void drawBox(cairo_t* cr)
{
    const Size s = sizes::kThumbnailBox;
    const double w = s.width - 6, h = s.height - 4 - kBoxTopClearance;
    const Pt c{0, kBoxTopClearance / 2};
    paint(cr, roundedRect(c, w, h, 46), {.fill = hex(0xff9cc2), .highlight = false});
    paint(cr, roundedRect(c, w - 24, h - 24, 36), {.fill = hex(0xfff6f0), .highlight = false});
    for (double y = c.y - h / 2 + 40; y < c.y + h / 2 - 20; y += 44)
        for (double x = -w / 2 + 40; x < w / 2 - 20; x += 44) fill(cr, heart({x, y}, 10), hex(0xffc4d8, 0.45));
    for (double x = -w / 2 + 34; x < w / 2 - 24; x += 28) {
        fill(cr, circle({x, c.y - h / 2 + 6}, 3.5), hex(0xffffff, 0.85));
        fill(cr, circle({x, c.y + h / 2 - 6}, 3.5), hex(0xffffff, 0.85));
    }
}

// The thumbnails' files, in the order of the layout's thumbnail sets.
struct ThumbnailFiles {
    const char* prefix;
    int first;
};
constexpr std::array<ThumbnailFiles, 9> kThumbnailFiles{{
    {"Makeover2_top", 3}, {"Makeover2_earring", 1}, {"Makeover2_eyeball", 1}, {"Makeover2_eyelash", 1}, {"Makeover2_eyeshade", 1},
    {"Makeover2_blush", 1}, {"Makeover2_hair", 1}, {"Makeover2_lips", 2}, {"Makeover2_nacklaces", 1},
}};

std::vector<Placement> stageWithBox(bool dressed)
{
    std::vector<Placement> p{{"Makeover2_bg_ipad.png", {512, 384}}, {"Makeover2_btnmenu_ipad.png", kMenuPoint, 0, kMenuScaleX}};
    if (!dressed) p.push_back({"Makeover2_hair7back_ipad.png", kBackHairPoint});
    p.push_back({"Makeover2_body_ipad.png", kBodyPoint});
    p.push_back({dressed ? "Makeover2_top5_ipad.png" : "Makeover2_top2_ipad.png", kTopPoint});
    p.push_back({"Makeover2_eyebro_ipad.png", kBrowsPoint});
    p.push_back(dressed ? Placement{"Makeover2_hair3_ipad.png", kHairItemPoint} : Placement{"Makeover2_hair7_ipad.png", kHairPoint});
    if (dressed) p.push_back({"Makeover2_eyeshade2_ipad.png", kEyeShadowPoint});
    p.push_back({dressed ? "Makeover2_eyeball4_ipad.png" : "Makeover2_eyeball1_ipad.png", kEyesPoint});
    p.push_back({dressed ? "Makeover2_eyelash3_ipad.png" : "Makeover2_eyelash1_ipad.png", kLashesPoint});
    p.push_back({dressed ? "Makeover2_lips6_ipad.png" : "Makeover2_lips2_ipad.png", kDressUpLipsPoint});
    if (dressed) {
        p.push_back({"Makeover2_nacklaces2_ipad.png", kNecklacePoint});
        p.push_back({"Makeover2_blush2_ipad.png", kBlushPoint});
        p.push_back({"Makeover2_earring1_ipad.png", kEarringPoint});
    }
    p.push_back({"Makeover2_box_ipad.png", kBoxPoint});
    for (size_t i = 0; i < kCategoryButtons.size(); ++i) p.push_back({kCategoryButtons[i].file, kCategoryButtonPoints[i]});
    return p;
}

std::vector<PreviewDef> dressUpPreviews()
{
    std::vector<PreviewDef> out;
    for (size_t set = 0; set < kThumbnails.size(); ++set) {
        const ThumbnailSet& t = kThumbnails[set];
        PreviewDef preview{.name = std::string("makeover-dressup-") + std::to_string(set + 1), .placements = stageWithBox(set % 2 == 1)};
        for (int i = 0; i < t.count; ++i)
            preview.placements.push_back({numbered(kThumbnailFiles[set].prefix, kThumbnailFiles[set].first + i, "_ipad.png"), t.slots[i], 0, t.scale, t.scale});
        out.push_back(preview);
    }
    // The girl wearing each hair item.
    for (int n = 1; n <= 6; ++n) {
        PreviewDef preview{.name = "makeover-dressup-hair" + std::to_string(n), .placements = {}};
        for (const Placement& p : stageWithBox(false))
            if (p.name.find("hair") == std::string::npos) preview.placements.push_back(p);
        preview.placements.insert(preview.placements.begin() + 5, {numbered("Makeover2_hair", n, "_ipad.png"), kHairItemPoint});
        out.push_back(preview);
    }
    return out;
}

}  // namespace

void addMakeOverDressUpPictures(Catalog& catalog)
{
    PictureGroup& group = catalog.beginGroup("makeover-dressup", std::string(ART_SOURCE_STAMP) + toolkitStamp());
    auto& out = group.pictures;

    out.push_back(localPicture("Makeover2_box_ipad.png", sizes::kThumbnailBox, drawBox));
    for (const CategoryButton& b : kCategoryButtons)
        out.push_back(localPicture(b.file, sizes::kCategoryButton, [b](cairo_t* cr) {
            drawBadge(cr, {.centre = {0, 0}, .radius = sizes::kCategoryButton.height * 0.5 - 1, .colour = b.colour, .icon = b.icon});
        }));

    // Item 1 of tops, eyes and lashes, lips 1 and hair 7 are the facial stage's default look.
    for (int n = 2; n <= 8; ++n)
        out.push_back(designLayer(numbered("Makeover2_top", n, "_ipad.png"), sizes::kMakeOverTop, kTopPoint,
            [n](cairo_t* cr) { drawTop(cr, kGeometry, kTops[n - 1]); }));
    for (int n = 1; n <= 6; ++n)
        out.push_back(designLayer(numbered("Makeover2_hair", n, "_ipad.png"), sizes::kMakeOverHair, kHairItemPoint,
            [n](cairo_t* cr) { drawFrontHair(cr, kGeometry, kHairs[n - 1], true); }));
    for (int n = 2; n <= 7; ++n)
        out.push_back(designLayer(numbered("Makeover2_eyeball", n, "_ipad.png"), sizes::kMakeOverEyes, kEyesPoint,
            [n](cairo_t* cr) { drawEyes(cr, kGeometry, kIrises[n - 1]); }));
    for (int n = 2; n <= 6; ++n)
        out.push_back(designLayer(numbered("Makeover2_eyelash", n, "_ipad.png"), sizes::kMakeOverLashes, kLashesPoint,
            [n](cairo_t* cr) { drawLashes(cr, kGeometry, kLashes[n - 1]); }));
    for (int n = 2; n <= 10; ++n)
        out.push_back(designLayer(numbered("Makeover2_lips", n, "_ipad.png"), sizes::kMakeOverLips, kDressUpLipsPoint,
            [n](cairo_t* cr) { drawLips(cr, kGeometry, kLips[n - 1]); }));
    for (int n = 1; n <= 6; ++n) {
        out.push_back(designLayer(numbered("Makeover2_eyeshade", n, "_ipad.png"), sizes::kMakeOverEyeShadow, kEyeShadowPoint,
            [n](cairo_t* cr) { drawEyeShadow(cr, kGeometry, {.colour = kEyeShadows[n - 1]}); }));
        out.push_back(designLayer(numbered("Makeover2_blush", n, "_ipad.png"), sizes::kMakeOverBlush, kBlushPoint,
            [n](cairo_t* cr) { drawBlush(cr, kGeometry, kBlushes[n - 1]); }));
        out.push_back(designLayer(numbered("Makeover2_nacklaces", n, "_ipad.png"), sizes::kMakeOverNecklace, kNecklacePoint,
            [n](cairo_t* cr) { drawNecklace(cr, kGeometry, kNecklaces[n - 1]); }));
        out.push_back(designLayer(numbered("Makeover2_earring", n, "_ipad.png"), sizes::kMakeOverEarring, kEarringPoint,
            [n](cairo_t* cr) { drawEarring(cr, rightEarlobe(kGeometry), kEarrings[n - 1]); }));
    }

    group.previews = dressUpPreviews();
}

}  // namespace art
