#pragma once
// The MakeOver dress-up stage's sheet: the girl's layers and the box in creation
// order, the nine category buttons, the thumbnail points inside the box and one
// row per category. The girl's layers that the facial stage already shows take
// their files and points from its sheet. Read by the stage, the asset generator
// and the tests.

#include "game/dressup/DressupSheet.h"
#include "game/facial/MakeOver_1Sheet.h"

namespace game::MakeOver_2Sheet {

using engine::Vec2;
namespace facialSheet = MakeOver_1Sheet;

inline constexpr const char* kBackground = facialSheet::kSprites[facialSheet::kBackground].file;
inline constexpr const TopBarDef& kTopBar = facialSheet::kTopBar;

// The girl's layers and the box, in creation order: each draws over the one before.
enum Layer : int {
    kHairBack, kBody, kDress, kEyebrows, kHair, kEyeShadow, kEyes,
    kEyelashes, kLips, kNecklace, kGlow, kEarrings, kBox, kLayerCount
};

inline constexpr LayerDef kLayers[] = {
    {.layer = kHairBack,  .image = facialSheet::kSprites[facialSheet::kBackHair].file,  .point = facialSheet::kSprites[facialSheet::kBackHair].at},
    {.layer = kBody,      .image = facialSheet::kSprites[facialSheet::kBody].file,      .point = facialSheet::kSprites[facialSheet::kBody].at},
    {.layer = kDress,     .image = "Makeover2_top2_ipad.png",                 .point = facialSheet::kSprites[facialSheet::kTop].at},
    {.layer = kEyebrows,  .image = facialSheet::kSprites[facialSheet::kEyebrows].file,  .point = facialSheet::kSprites[facialSheet::kEyebrows].at},
    {.layer = kHair,      .image = facialSheet::kSprites[facialSheet::kHair].file,      .point = facialSheet::kSprites[facialSheet::kHair].at},
    {.layer = kEyeShadow, .image = "Makeover2_eyeshade1_ipad.png",            .point = kParked},
    {.layer = kEyes,      .image = facialSheet::kSprites[facialSheet::kEyes].file,      .point = facialSheet::kSprites[facialSheet::kEyes].at},
    {.layer = kEyelashes, .image = facialSheet::kSprites[facialSheet::kEyelashes].file, .point = facialSheet::kSprites[facialSheet::kEyelashes].at},
    {.layer = kLips,      .image = "Makeover2_lips2_ipad.png",                .point = {712, 339}},
    {.layer = kNecklace,  .image = "Makeover2_nacklaces1_ipad.png",           .point = kParked},
    {.layer = kGlow,      .image = "Makeover2_blush1_ipad.png",               .point = kParked},
    {.layer = kEarrings,  .image = "Makeover2_earring1_ipad.png",             .point = kParked},
    {.layer = kBox,       .image = "Makeover2_box_ipad.png",                  .point = {269, 388}},  // frames the thumbnails
};
static_assert(std::size(kLayers) == kLayerCount);
static_assert(tableInOrder(kLayers, &LayerDef::layer), "each layer at the index its enum names");

enum Category : int {
    kDressItems, kEarringItems, kEyeItems, kEyelashItems, kEyeshadowItems,
    kGlowItems, kHairItems, kLipItems, kJewelleryItems, kCategoryCount
};

// The category bar, in creation order; the buttons stay on screen.
inline constexpr CategoryButtonDef kButtons[] = {
    {.image = "Makeover2_btntop_ipad.png",       .point = {155, 620}},  // dress
    {.image = "Makeover2_btnearring_ipad.png",   .point = {83, 504}},   // earrings
    {.image = "Makeover2_btneyeball_ipad.png",   .point = {56, 366}},   // eyes
    {.image = "Makeover2_btneyelash_ipad.png",   .point = {89, 236}},   // eyelashes
    {.image = "Makeover2_btneyeshade_ipad.png",  .point = {184, 121}},  // eye shadow
    {.image = "Makeover2_btnblush_ipad.png",     .point = {391, 128}},  // glow
    {.image = "Makeover2_btnhair_ipad.png",      .point = {380, 636}},  // hair
    {.image = "Makeover2_btnlipsstik_ipad.png",  .point = {478, 526}},  // lips
    {.image = "Makeover2_btnnacklaces_ipad.png", .point = {482, 250}},  // jewellery
};
static_assert(std::size(kButtons) == kCategoryCount);

// Thumbnail points inside the box, in item order.
inline constexpr Vec2 kSixPoints[] = {{208, 523}, {367, 486}, {180, 376}, {356, 354}, {196, 228}, {343, 235}};
inline constexpr Vec2 kEyePoints[] = {{270, 582}, {183, 459}, {373, 455}, {177, 339}, {367, 331}, {208, 223}, {358, 214}};
inline constexpr Vec2 kHairPoints[] = {{211, 491}, {369, 512}, {180, 376}, {397, 346}, {196, 228}, {313, 141}};
inline constexpr Vec2 kJewelleryPoints[] = {{211, 491}, {369, 512}, {180, 376}, {397, 346}, {196, 228}, {355, 219}};
inline constexpr Vec2 kLipPoints[] = {{222, 562}, {345, 566}, {184, 469}, {358, 473}, {180, 370},
                                      {364, 370}, {181, 264}, {355, 271}, {262, 187}};

// A hair choice takes the default hair's back part away for the rest of the visit.
inline constexpr int kHairParks[] = {kHairBack};

// The category rows, in creation order, all in box mode: thumbnail N applies image N
// to the target layer.
inline constexpr CategoryDef kCategories[] = {
    {.thumbnails = {"Makeover2_top<N>_ipad.png", 3, 8},       .thumbnailScale = 0.4f,
     .points = kSixPoints,       .target = kDress},                                             // dress
    {.thumbnails = {"Makeover2_earring<N>_ipad.png", 1, 6},
     .points = kSixPoints,       .target = kEarrings,  .layerPoint = Vec2{846, 371}},           // earrings
    {.thumbnails = {"Makeover2_eyeball<N>_ipad.png", 1, 7},   .thumbnailScale = 0.7f,
     .points = kEyePoints,       .target = kEyes},                                              // eyes
    {.thumbnails = {"Makeover2_eyelash<N>_ipad.png", 1, 6},   .thumbnailScale = 0.7f,
     .points = kSixPoints,       .target = kEyelashes},                                         // eyelashes
    {.thumbnails = {"Makeover2_eyeshade<N>_ipad.png", 1, 6},  .thumbnailScale = 0.7f,
     .points = kSixPoints,       .target = kEyeShadow, .layerPoint = Vec2{717, 448}},           // eye shadow
    {.thumbnails = {"Makeover2_blush<N>_ipad.png", 1, 6},     .thumbnailScale = 0.7f,
     .points = kSixPoints,       .target = kGlow,      .layerPoint = Vec2{740, 380}},           // glow
    {.thumbnails = {"Makeover2_hair<N>_ipad.png", 1, 6},      .thumbnailScale = 0.3f,
     .points = kHairPoints,      .target = kHair,      .layerPoint = Vec2{782, 443},
     .parks = kHairParks},                                                                      // hair
    {.thumbnails = {"Makeover2_lips<N>_ipad.png", 2, 10},
     .points = kLipPoints,       .target = kLips},                                              // lips, from 2
    {.thumbnails = {"Makeover2_nacklaces<N>_ipad.png", 1, 6}, .thumbnailScale = 0.7f,
     .points = kJewelleryPoints, .target = kNecklace,  .layerPoint = Vec2{746, 209}},           // jewellery
};
static_assert(std::size(kCategories) == kCategoryCount);

constexpr bool pointsMatchCounts() {
    for (const CategoryDef& row : kCategories)
        if (static_cast<int>(row.points.size()) != row.thumbnails.count()) return false;
    return true;
}
static_assert(pointsMatchCounts(), "every thumbnail needs its point in the box");

inline constexpr WardrobeDef kWardrobe{.categories = kCategories, .buttons = kButtons};

// The whole stage, as the dress-up stage class builds it.
inline constexpr DressupStageDef kStage{
    .name = "MakeOver_2", .background = kBackground, .topBar = &kTopBar, .layers = kLayers, .wardrobe = &kWardrobe};

}  // namespace game::MakeOver_2Sheet
