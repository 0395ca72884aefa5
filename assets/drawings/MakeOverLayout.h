// Where the MakeOver stages show their pictures, read from the stages' own sheets (the game's
// game/facial/MakeOver_1Sheet.h and game/dressup/MakeOver_2Sheet.h): the drawings cut each layer
// around these points and the tests check the hit boxes with them. Only the pictures' canvas sizes
// are the generator's own. Design points, origin bottom-left, y up.
#pragma once

#include "Sizes.h"
#include "toolkit/Canvas.h"

#include "game/dressup/MakeOver_2Sheet.h"
#include "game/facial/MakeOver_1Sheet.h"

#include <array>
#include <span>
#include <string>

namespace art::makeover {

namespace facialSheet = game::MakeOver_1Sheet;
namespace dressUpSheet = game::MakeOver_2Sheet;

constexpr Pt pt(engine::Vec2 v) { return {v.x, v.y}; }
// Where the facial stage shows the sprite of a row.
constexpr Pt facialPoint(int row) { return pt(facialSheet::kSprites[row].at); }
constexpr const char* facialFile(int row) { return facialSheet::kSprites[row].file; }
// Where a choice in a dress-up category puts the category's layer.
constexpr Pt itemPoint(int category) { return pt(*dressUpSheet::kCategories[category].layerPoint); }

// [SECTION] Girl layers
inline constexpr Pt kBackHairPoint = facialPoint(facialSheet::kBackHair);
inline constexpr Pt kBodyPoint = facialPoint(facialSheet::kBody);
inline constexpr Pt kTopPoint = facialPoint(facialSheet::kTop);
inline constexpr Pt kHairPoint = facialPoint(facialSheet::kHair);             // the default hair (hair7)
inline constexpr Pt kHairItemPoint = itemPoint(dressUpSheet::kHairItems);     // hair 1..6 chosen in the dress-up stage
inline constexpr Pt kEyesPoint = facialPoint(facialSheet::kEyes);
inline constexpr Pt kLashesPoint = facialPoint(facialSheet::kEyelashes);
inline constexpr Pt kBrowsPoint = facialPoint(facialSheet::kEyebrows);
inline constexpr Pt kFacialLipsPoint = facialPoint(facialSheet::kLips);
inline constexpr Pt kDressUpLipsPoint = pt(dressUpSheet::kLayers[dressUpSheet::kLips].point);
inline constexpr Pt kEarringPoint = itemPoint(dressUpSheet::kEarringItems);
inline constexpr Pt kEyeShadowPoint = itemPoint(dressUpSheet::kEyeshadowItems);
inline constexpr Pt kBlushPoint = itemPoint(dressUpSheet::kGlowItems);
inline constexpr Pt kNecklacePoint = itemPoint(dressUpSheet::kJewelleryItems);
inline constexpr Pt kDirtOverlayPoint = facialPoint(facialSheet::kRedOverlay);     // mask7, taken off with the red cream
inline constexpr Pt kShineOverlayPoint = facialPoint(facialSheet::kGreenOverlay);  // mask6, taken off with the green cream
inline constexpr Pt kShadowOverlayPoint = facialPoint(facialSheet::kBlueOverlay);  // mask5, taken off with the blue cream
inline constexpr Pt kLeftChipPoint = pt(facialSheet::kChips[0].onEye);
inline constexpr Pt kRightChipPoint = pt(facialSheet::kChips[1].onEye);

// [SECTION] Creams: five regions each, and the whole-cream layer laid on the face when all are done
enum Cream { kRed = facialSheet::kRedCream, kGreen = facialSheet::kGreenCream, kBlue = facialSheet::kBlueCream,
             kCreamCount = facialSheet::kCreamCount };

inline constexpr std::array<Size, 5> kRegionSizes{
    sizes::kRegionForehead,  // 1 forehead
    sizes::kRegionNose,      // 2 nose and the middle of the face
    sizes::kRegionCheek,     // 3 left cheek
    sizes::kRegionCheek,     // 4 right cheek
    sizes::kRegionChin,      // 5 chin
};

inline constexpr auto kRegionPoints = [] {
    std::array<std::array<Pt, 5>, kCreamCount> points{};
    for (int c = 0; c < kCreamCount; ++c)
        for (int r = 0; r < 5; ++r) points[c][r] = facialPoint(facialSheet::kCreams[c].firstRegion + r);
    return points;
}();

inline constexpr auto kWholeCreamPoints = [] {
    std::array<Pt, kCreamCount> points{};
    for (int c = 0; c < kCreamCount; ++c) points[c] = pt(facialSheet::kCreams[c].layerPoint);
    return points;
}();

// Region r of cream c: its frame files and how many there are (the last is the region fully covered).
inline const game::facial::FrameRun& regionFrames(int cream, int region) {
    return facialSheet::kCreams[cream].frames[region];
}
// The region's untreated picture: what the stage shows before the brush comes.
constexpr const char* regionUntreated(int cream, int region) {
    return facialFile(facialSheet::kCreams[cream].firstRegion + region);
}
// The brush's stroke over region r (the same for the three creams).
inline std::span<const engine::Vec2> brushStroke(int region) { return facialSheet::kStrokes[region]; }
// The whole-cream layer's removal frames: a numbered run, then the clean face.
inline const game::facial::FrameRun& wipeFrames(int cream) { return facialSheet::kWipes[cream].frames[0]; }

// The towel's path over the face when it wipes a cream, top to bottom.
inline constexpr auto kTowelPath = [] {
    std::array<Pt, std::size(facialSheet::kWipeStrokes)> points{};
    for (std::size_t i = 0; i < points.size(); ++i) points[i] = pt(facialSheet::kWipeStrokes[i]);
    return points;
}();

// [SECTION] Removal targets
inline constexpr auto kSpotPoints = [] {
    std::array<Pt, facialSheet::kSpots.count> points{};
    for (int i = 0; i < facialSheet::kSpots.count; ++i) points[i] = facialPoint(facialSheet::kSpots.firstTarget + i);
    return points;
}();

struct StrayHair {
    const char* file;
    Pt point;
};
inline constexpr auto kStrayHairs = [] {
    std::array<StrayHair, facialSheet::kBrowHairs.count> hairs{};
    for (int i = 0; i < facialSheet::kBrowHairs.count; ++i) {
        const int row = facialSheet::kBrowHairs.firstTarget + i;
        hairs[i] = {.file = facialFile(row), .point = facialPoint(row)};
    }
    return hairs;
}();

// Tips follow the finger at these offsets while their tool is dragged.
inline constexpr Pt kDotCutterTipOffset = pt(facialSheet::kDotCutterTool.tipOffset);
inline constexpr Pt kTweezersTipOffset = pt(facialSheet::kTweezersTool.tipOffset);
inline constexpr double kDotCutterRotation = facialSheet::kSprites[facialSheet::kDotCutter].rotation;
inline constexpr double kTweezersRotation = facialSheet::kSprites[facialSheet::kTweezers].rotation;

// [SECTION] Tray
struct TrayItem {
    const char* file;
    Pt point;
    double rotation;  // degrees, clockwise on screen
    Size size;
};
constexpr TrayItem trayItem(int row, Size size) {
    const game::facial::SpriteRow& r = facialSheet::kSprites[row];
    return {.file = r.file, .point = pt(r.at), .rotation = r.rotation, .size = size};
}
inline constexpr std::array<TrayItem, 8> kTray{{
    trayItem(facialSheet::kRedTray, sizes::kJar),
    trayItem(facialSheet::kBrushInTray, sizes::kBrush),
    trayItem(facialSheet::kGreenTray, sizes::kJar),
    trayItem(facialSheet::kBlueTray, sizes::kJar),
    trayItem(facialSheet::kSprayTray, sizes::kSpray),
    trayItem(facialSheet::kDotCutterTray, sizes::kDotCutter),
    trayItem(facialSheet::kTweezersTray, sizes::kTweezers),
    trayItem(facialSheet::kChipsTray, sizes::kChipsBowl),
}};

// [SECTION] Dress-up box, category buttons and thumbnails
inline constexpr Pt kBoxPoint = pt(dressUpSheet::kLayers[dressUpSheet::kBox].point);
inline constexpr Pt kMenuPoint = pt(facialSheet::kTopBar.menuPoint);
inline constexpr double kMenuScaleX = game::kMenuScaleX;

inline constexpr auto kCategoryButtonPoints = [] {
    std::array<Pt, dressUpSheet::kCategoryCount> points{};
    for (std::size_t i = 0; i < points.size(); ++i) points[i] = pt(dressUpSheet::kButtons[i].point);
    return points;
}();

// One category's thumbnails, as the dress-up stage shows them in the box.
struct ThumbnailSet {
    const char* category;
    Size size;                 // the item pictures' canvas
    int row;                   // the category's row of the dress-up sheet

    const game::CategoryDef& def() const { return dressUpSheet::kCategories[row]; }
    int count() const { return def().thumbnails.count(); }
    double scale() const { return def().thumbnailScale == 0.0f ? 1.0 : def().thumbnailScale; }
    Pt slot(int i) const { return pt(def().points[i]); }
    std::string file(int i) const { return def().thumbnails.image(i); }
};
inline constexpr std::array<ThumbnailSet, dressUpSheet::kCategoryCount> kThumbnails{{
    {.category = "dress", .size = sizes::kMakeOverTop, .row = dressUpSheet::kDressItems},
    {.category = "earrings", .size = sizes::kMakeOverEarring, .row = dressUpSheet::kEarringItems},
    {.category = "eyes", .size = sizes::kMakeOverEyes, .row = dressUpSheet::kEyeItems},
    {.category = "eyelashes", .size = sizes::kMakeOverLashes, .row = dressUpSheet::kEyelashItems},
    {.category = "eye shadow", .size = sizes::kMakeOverEyeShadow, .row = dressUpSheet::kEyeshadowItems},
    {.category = "glow", .size = sizes::kMakeOverBlush, .row = dressUpSheet::kGlowItems},
    {.category = "hair", .size = sizes::kMakeOverHair, .row = dressUpSheet::kHairItems},
    {.category = "lips", .size = sizes::kMakeOverLips, .row = dressUpSheet::kLipItems},
    {.category = "jewellery", .size = sizes::kMakeOverNecklace, .row = dressUpSheet::kJewelleryItems},
}};

}  // namespace art::makeover
