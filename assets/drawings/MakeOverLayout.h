// Where the MakeOver stages show their pictures: the drawings cut each layer around these points
// and the tests check the hit boxes with them. Design points, origin bottom-left, y up.
#pragma once

#include "Sizes.h"
#include "toolkit/Canvas.h"

#include <array>

namespace art::makeover {

// [SECTION] Girl layers
inline constexpr Pt kBackHairPoint{813, 439};
inline constexpr Pt kBodyPoint{732, 318};
inline constexpr Pt kTopPoint{738, 128};
inline constexpr Pt kHairPoint{751, 438};       // the default hair (hair7)
inline constexpr Pt kHairItemPoint{782, 443};   // hair 1..6 chosen in the dress-up stage
inline constexpr Pt kEyesPoint{715, 426};
inline constexpr Pt kLashesPoint{714, 458};
inline constexpr Pt kBrowsPoint{714, 460};
inline constexpr Pt kFacialLipsPoint{711, 335};
inline constexpr Pt kDressUpLipsPoint{712, 339};
inline constexpr Pt kEarringPoint{846, 371};
inline constexpr Pt kEyeShadowPoint{717, 448};
inline constexpr Pt kBlushPoint{740, 380};
inline constexpr Pt kNecklacePoint{746, 209};
inline constexpr Pt kDirtOverlayPoint{725, 427};   // mask7, taken off with the red cream
inline constexpr Pt kShineOverlayPoint{725, 427};  // mask6, taken off with the green cream
inline constexpr Pt kShadowOverlayPoint{698, 462}; // mask5, taken off with the blue cream
inline constexpr Pt kLeftChipPoint{648, 449};
inline constexpr Pt kRightChipPoint{770, 446};

// [SECTION] Creams: five regions each, and the whole-cream layer laid on the face when all are done
enum Cream { kRed, kGreen, kBlue, kCreamCount };

inline constexpr std::array<Size, 5> kRegionSizes{
    sizes::kRegionForehead,  // 1 forehead
    sizes::kRegionNose,      // 2 nose and the middle of the face
    sizes::kRegionCheek,     // 3 left cheek
    sizes::kRegionCheek,     // 4 right cheek
    sizes::kRegionChin,      // 5 chin
};

inline constexpr std::array<std::array<Pt, 5>, kCreamCount> kRegionPoints{{
    {{{724, 536}, {711, 431}, {654, 368}, {794, 381}, {726, 314}}},  // red
    {{{724, 539}, {725, 410}, {661, 369}, {790, 378}, {728, 318}}},  // green
    {{{722, 537}, {712, 433}, {660, 369}, {788, 382}, {729, 319}}},  // blue
}};

inline constexpr std::array<Pt, kCreamCount> kWholeCreamPoints{{{733, 440}, {722, 442}, {722, 442}}};

// The towel's path over the face when it wipes a cream, top to bottom.
inline constexpr std::array<Pt, 6> kTowelPath{{{766, 568}, {845, 530}, {714, 484}, {827, 440}, {722, 432}, {779, 399}}};

// [SECTION] Removal targets
inline constexpr std::array<Pt, 7> kSpotPoints{{{700, 532}, {796, 376}, {732, 380}, {670, 368}, {733, 305}, {693, 455}, {661, 524}}};

struct StrayHair {
    int file;   // n in "Makeover2_eyebrow<n>_ipad.png"
    Pt point;
};
inline constexpr std::array<StrayHair, 6> kStrayHairs{{
    {.file = 5, .point = {644, 488}},
    {.file = 6, .point = {642, 487}},
    {.file = 1, .point = {742, 496}},
    {.file = 2, .point = {762, 507}},
    {.file = 3, .point = {788, 503}},
    {.file = 4, .point = {687, 490}},
}};

// Tips follow the finger at these offsets while their tool is dragged.
inline constexpr Pt kDotCutterTipOffset{43, 40};
inline constexpr Pt kTweezersTipOffset{43, 40};
inline constexpr double kDotCutterRotation = -135;
inline constexpr double kTweezersRotation = 45;

// [SECTION] Tray
struct TrayItem {
    const char* file;
    Pt point;
    double rotation;  // degrees, clockwise on screen
    Size size;
};
inline constexpr std::array<TrayItem, 8> kTray{{
    {.file = "Makeover2_product8_ipad.png", .point = {110, 179}, .rotation = 0, .size = sizes::kJar},          // red jar
    {.file = "Makeover2_product3_ipad.png", .point = {303, 91}, .rotation = 90, .size = sizes::kBrush},        // brush
    {.file = "Makeover2_product1_ipad.png", .point = {212, 233}, .rotation = 0, .size = sizes::kJar},          // green jar
    {.file = "Makeover2_product7_ipad.png", .point = {292, 230}, .rotation = 0, .size = sizes::kJar},          // blue jar
    {.file = "Makeover2_product2_ipad.png", .point = {371, 248}, .rotation = 0, .size = sizes::kSpray},        // spray
    {.file = "Makeover2_product4_ipad.png", .point = {144, 89}, .rotation = 90, .size = sizes::kDotCutter},    // dot cutter
    {.file = "Makeover2_product6_ipad.png", .point = {91, 52}, .rotation = 90, .size = sizes::kTweezers},      // tweezers
    {.file = "Makeover2_product9_ipad.png", .point = {431, 118}, .rotation = 0, .size = sizes::kChipsBowl},    // chips bowl
}};

// [SECTION] Dress-up box, category buttons and thumbnails
inline constexpr Pt kBoxPoint{269, 388};
inline constexpr Pt kMenuPoint{200, 715};
inline constexpr double kMenuScaleX = 0.8;

inline constexpr std::array<Pt, 9> kCategoryButtonPoints{{
    {155, 620},  // dress
    {83, 504},   // earrings
    {56, 366},   // eyes
    {89, 236},   // eyelashes
    {184, 121},  // eye shadow
    {391, 128},  // glow
    {380, 636},  // hair
    {478, 526},  // lips
    {482, 250},  // jewellery
}};

inline constexpr std::array<Pt, 6> kSixSlots{{{208, 523}, {367, 486}, {180, 376}, {356, 354}, {196, 228}, {343, 235}}};
inline constexpr std::array<Pt, 7> kEyeSlots{{{270, 582}, {183, 459}, {373, 455}, {177, 339}, {367, 331}, {208, 223}, {358, 214}}};
inline constexpr std::array<Pt, 6> kHairSlots{{{211, 491}, {369, 512}, {180, 376}, {397, 346}, {196, 228}, {313, 141}}};
inline constexpr std::array<Pt, 6> kJewelSlots{{{211, 491}, {369, 512}, {180, 376}, {397, 346}, {196, 228}, {355, 219}}};
inline constexpr std::array<Pt, 9> kLipSlots{
    {{222, 562}, {345, 566}, {184, 469}, {358, 473}, {180, 370}, {364, 370}, {181, 264}, {355, 271}, {262, 187}}};

struct ThumbnailSet {
    const char* category;
    Size size;            // the item pictures' canvas
    double scale;         // the thumbnail's uniform scale
    const Pt* slots;
    int count;
};
inline constexpr std::array<ThumbnailSet, 9> kThumbnails{{
    {.category = "dress", .size = sizes::kMakeOverTop, .scale = 0.4, .slots = kSixSlots.data(), .count = 6},
    {.category = "earrings", .size = sizes::kMakeOverEarring, .scale = 1.0, .slots = kSixSlots.data(), .count = 6},
    {.category = "eyes", .size = sizes::kMakeOverEyes, .scale = 0.7, .slots = kEyeSlots.data(), .count = 7},
    {.category = "eyelashes", .size = sizes::kMakeOverLashes, .scale = 0.7, .slots = kSixSlots.data(), .count = 6},
    {.category = "eye shadow", .size = sizes::kMakeOverEyeShadow, .scale = 0.7, .slots = kSixSlots.data(), .count = 6},
    {.category = "glow", .size = sizes::kMakeOverBlush, .scale = 0.7, .slots = kSixSlots.data(), .count = 6},
    {.category = "hair", .size = sizes::kMakeOverHair, .scale = 0.3, .slots = kHairSlots.data(), .count = 6},
    {.category = "lips", .size = sizes::kMakeOverLips, .scale = 1.0, .slots = kLipSlots.data(), .count = 9},
    {.category = "jewellery", .size = sizes::kMakeOverNecklace, .scale = 0.7, .slots = kJewelSlots.data(), .count = 6},
}};

}  // namespace art::makeover
