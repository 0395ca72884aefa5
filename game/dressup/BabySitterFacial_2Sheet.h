#pragma once
// The BabySitter dress-up stage as data: the top bar, the girl's layers and the
// panel sprites in creation order, the category bar, and one row per category
// (thumbnail files, scale, points, the layer a choice changes, the image it
// applies and where the layer goes). The stage, the asset generator and the
// tests all read this sheet.
//
// Sections: top bar and layers | panel and pagers | category bar | categories | sparkle

#include "game/dressup/DressupSheet.h"
#include "game/facial/BabySitterFacial_1Sheet.h"

#include <iterator>

namespace game::BabySitterFacial_2Sheet {

using engine::Vec2;

// [SECTION] top bar and layers

namespace facialSheet = BabySitterFacial_1Sheet;

inline constexpr const char* kBackground = facialSheet::kSprites[facialSheet::kBackground].file;
inline constexpr const TopBarDef& kTopBar = facialSheet::kTopBar;

// The girl's layers and the panel sprites, in creation order: each draws over the one before.
enum Layer : int {
    kBody, kDress, kGlow, kSet, kHair, kEarrings, kDefaultHairPiece, kEyeShadow, kDefaultEyes, kEyes,
    kEyeBorder, kEyelashes, kLips, kEffect, kPanel, kDressNext, kDressPrevious, kSetNext, kSetPrevious,
    kClose, kLayerCount
};

// The girl's layers the facial stage shows already take their files and points from its sheet.
inline constexpr LayerDef kLayers[] = {
    {.layer = kBody,              .image = facialSheet::kSprites[facialSheet::kBody].file, .point = facialSheet::kSprites[facialSheet::kBody].at},  // body
    {.layer = kDress,             .image = facialSheet::kSprites[facialSheet::kDress].file, .point = facialSheet::kSprites[facialSheet::kDress].at},  // dress
    {.layer = kGlow,              .image = "babysitterfacial_glow1_ipad.png", .point = kParked},  // glow
    {.layer = kSet,               .image = "babysitterfacial_set1_ipad.png", .point = kParked},  // set
    {.layer = kHair,              .image = "babysitterfacial_hair1_ipad.png", .point = kParked},  // hair
    {.layer = kEarrings,          .image = "babysitterfacial_earing1_ipad.png", .point = kParked},  // earrings
    {.layer = kDefaultHairPiece,  .image = facialSheet::kSprites[facialSheet::kSecondDress].file, .point = facialSheet::kSprites[facialSheet::kSecondDress].at},  // default hair piece
    {.layer = kEyeShadow,         .image = "babysitterfacial_eyeshadow1_ipad.png", .point = kParked},  // eye shadow
    {.layer = kDefaultEyes,       .image = facialSheet::kSprites[facialSheet::kEyes].file, .point = facialSheet::kSprites[facialSheet::kEyes].at},  // default eyes, never change
    {.layer = kEyes,              .image = "babysitterfacial_eye1_ipad.png", .point = kParked},  // eyes
    {.layer = kEyeBorder,         .image = "babysitterfacial_eyeborder1_ipad.png", .point = kParked},  // eye border
    {.layer = kEyelashes,         .image = "babysitterfacial_eyelash1_ipad.png", .point = kParked},  // eyelashes
    {.layer = kLips,              .image = facialSheet::kSprites[facialSheet::kLips].file, .point = facialSheet::kSprites[facialSheet::kLips].at},  // lips
    {.layer = kEffect,            .image = "animation_1.png", .point = kParked},  // sparkle
    {.layer = kPanel,             .image = "babysitterfacial_sideview_ipad.png", .point = kParked},  // item panel
    {.layer = kDressNext,         .image = "babysitterfacial_next_ipad.png", .point = kParked},  // dress next-page
    {.layer = kDressPrevious,     .image = "babysitterfacial_pre_ipad.png", .point = kParked},  // dress previous-page
    {.layer = kSetNext,           .image = "babysitterfacial_next_ipad.png", .point = kParked},  // set next-page
    {.layer = kSetPrevious,       .image = "babysitterfacial_pre_ipad.png", .point = kParked},  // set previous-page
    {.layer = kClose,             .image = "babysitterfacial_close_ipad.png", .point = kParked},  // close
};
static_assert(std::size(kLayers) == kLayerCount);
static_assert(tableInOrder(kLayers, &LayerDef::layer), "each layer at the index its enum names");

// [SECTION] panel and pagers

inline constexpr Vec2 kPanelPoint{197, 362};
inline constexpr Vec2 kClosePoint{200, 106};
inline constexpr Vec2 kNextPagePoint{350, 180};
inline constexpr Vec2 kPreviousPagePoint{50, 180};
inline constexpr Vec2 kPagerThumbnailPoint{200, 410};
inline constexpr Vec2 kPagerPoints[] = {kPagerThumbnailPoint};
inline constexpr int kDressPages = 7;
inline constexpr int kSetPages = 6;

// [SECTION] category bar, in creation order

enum Category : int {
    kDressItems, kEarringItems, kEyeItems, kEyeBorderItems, kEyelashItems, kEyeShadowItems,
    kGlowItems, kHairItems, kLipItems, kSetItems, kCategoryCount
};

inline constexpr CategoryButtonDef kButtons[] = {
    {"babysitterfacial_dress_ipad.png",      {78, 235}},   // dress (pager)
    {"babysitterfacial_earing_ipad.png",     {157, 361}},  // earrings
    {"babysitterfacial_eye_ipad.png",        {119, 97}},   // eyes
    {"babysitterfacial_eyeborder_ipad.png",  {202, 463}},  // eye border
    {"babysitterfacial_eyelash_ipad.png",    {42, 103}},   // eyelashes
    {"babysitterfacial_eyeshadow_ipad.png",  {190, 119}},  // eye shadow
    {"babysitterfacial_glow_ipad.png",       {53, 475}},   // glow
    {"babysitterfacial_hair_ipad.png",       {126, 473}},  // hair
    {"babysitterfacial_lips_ipad.png",       {193, 228}},  // lips
    {"babysitterfacial_set_ipad.png",        {49, 361}},   // set (pager)
};
static_assert(std::size(kButtons) == kCategoryCount);

// [SECTION] categories

// List points, in item order.
inline constexpr Vec2 kEarringPoints[] = {{187, 552}, {180, 446}, {174, 367}, {172, 320}, {170, 228}, {174, 185}};
inline constexpr Vec2 kEyePoints[] = {{115, 535}, {290, 535}, {115, 430}, {290, 430}, {115, 325}, {290, 325}, {290, 220}};
inline constexpr Vec2 kEightPoints[] = {{115, 535}, {290, 535}, {115, 430}, {290, 430},
                                        {115, 325}, {290, 325}, {115, 220}, {290, 220}};
inline constexpr Vec2 kGlowPoints[] = {{115, 535}, {290, 535}, {115, 375}, {290, 375}, {115, 210}, {290, 210}};
inline constexpr Vec2 kHairPoints[] = {{104, 490}, {106, 326}, {287, 487}, {240, 379}, {208, 206}};

// Where a choice moves the target layer.
inline constexpr Vec2 kDressLayerPoints[] = {{686, 126}, {686, 126}, {686, 126}, {686, 126},
                                             {686, 126}, {691, 139}, {686, 126}};  // dress 6 sits lower
inline constexpr Vec2 kEarringLayerPoints[] = {{738, 473}, {734, 468}, {731, 466}, {729, 466}, {728, 462}, {736, 465}};
inline constexpr Vec2 kEyeLayerPoint{764, 514};
inline constexpr Vec2 kEyeBorderLayerPoint{765, 524};
inline constexpr Vec2 kEyelashLayerPoint{766, 529};
inline constexpr Vec2 kEyeShadowLayerPoint{767, 529};
inline constexpr Vec2 kGlowLayerPoint{745, 517};
inline constexpr Vec2 kHairLayerPoint{780, 384};
inline constexpr Vec2 kSetLayerPoint{711, 331};

// Eye thumbnail N shows eye N + 1 on the girl, and the last thumbnail eye 1.
inline constexpr const char* kEyeImages[] = {
    "babysitterfacial_eye2_ipad.png", "babysitterfacial_eye3_ipad.png", "babysitterfacial_eye4_ipad.png",
    "babysitterfacial_eye5_ipad.png", "babysitterfacial_eye6_ipad.png", "babysitterfacial_eye7_ipad.png",
    "babysitterfacial_eye1_ipad.png"};

// A hair choice takes the default hair piece off for the rest of the visit.
inline constexpr int kHairParks[] = {kDefaultHairPiece};
// Set thumbnail 6 alone is shown smaller.
inline constexpr float kSetThumbnailScales[] = {0, 0, 0, 0, 0, 0.7f};

// The pager buttons: one pair per pager, and a counter each.
enum PagerPair : int { kDressPager, kSetPager };
inline constexpr PagerButtonsDef kPagerButtons[] = {
    {.next = kDressNext, .previous = kDressPrevious, .nextPoint = kNextPagePoint, .previousPoint = kPreviousPagePoint},
    {.next = kSetNext, .previous = kSetPrevious, .nextPoint = kNextPagePoint, .previousPoint = kPreviousPagePoint},
};

// The category rows, in creation order: thumbnail N applies image N to the target layer
// unless the row says otherwise.
inline constexpr CategoryDef kCategories[] = {
    {.mode = Presentation::Pager, .thumbnails = {"babysitterfacial_dress<N>_ipad.png", 1, 7}, .thumbnailScale = 0.5f,
     .pager = {.pages = kDressPages, .itemsPerPage = 1, .pagePoints = kPagerPoints, .openPoints = kPagerPoints,
               .buttons = kDressPager, .counter = kDressPager, .logsPage = true},
     .target = kDress, .itemLayerPoints = kDressLayerPoints, .effect = EffectTiming::BeforeMove},     // dress
    {.mode = Presentation::List, .thumbnails = {"babysitterfacial_earing<N>_ipad.png", 1, 6},
     .points = kEarringPoints, .target = kEarrings, .itemLayerPoints = kEarringLayerPoints},          // earrings
    {.mode = Presentation::List, .thumbnails = {"babysitterfacial_sideeye<N>_ipad.png", 1, 7},
     .points = kEyePoints, .target = kEyes, .appliedImages = kEyeImages, .layerPoint = kEyeLayerPoint},  // eyes
    {.mode = Presentation::List, .thumbnails = {"babysitterfacial_sideeyeborder<N>_ipad.png", 1, 8},
     .points = kEightPoints, .target = kEyeBorder, .appliedPattern = "babysitterfacial_eyeborder<N>_ipad.png",
     .layerPoint = kEyeBorderLayerPoint},                                                               // eye border
    {.mode = Presentation::List, .thumbnails = {"babysitterfacial_sideeyelash<N>_ipad.png", 1, 8},
     .points = kEightPoints, .target = kEyelashes, .appliedPattern = "babysitterfacial_eyelash<N>_ipad.png",
     .layerPoint = kEyelashLayerPoint},                                                                 // eyelashes
    {.mode = Presentation::List, .thumbnails = {"babysitterfacial_sideeyeshadow<N>_ipad.png", 1, 8},
     .points = kEightPoints, .target = kEyeShadow, .appliedPattern = "babysitterfacial_eyeshadow<N>_ipad.png",
     .layerPoint = kEyeShadowLayerPoint},                                                               // eye shadow
    {.mode = Presentation::List, .thumbnails = {"babysitterfacial_sideglow<N>_ipad.png", 1, 6},
     .points = kGlowPoints, .target = kGlow, .appliedPattern = "babysitterfacial_glow<N>_ipad.png",
     .layerPoint = kGlowLayerPoint},                                                                    // glow
    {.mode = Presentation::List, .thumbnails = {"babysitterfacial_hair<N>_ipad.png", 1, 5}, .thumbnailScale = 0.3f,
     .points = kHairPoints, .target = kHair, .layerPoint = kHairLayerPoint, .parks = kHairParks},      // hair
    {.mode = Presentation::List, .thumbnails = {"babysitterfacial_lips<N>_ipad.png", 1, 8},
     .points = kEightPoints, .target = kLips, .appliedPattern = "obj_babysitterfacial_lips<N>_ipad.png"},  // lips keep their place
    {.mode = Presentation::Pager, .thumbnails = {"babysitterfacial_set<N>_ipad.png", 1, 6},
     .itemThumbnailScales = kSetThumbnailScales,
     .pager = {.pages = kSetPages, .itemsPerPage = 1, .pagePoints = kPagerPoints, .openPoints = kPagerPoints,
               .buttons = kSetPager, .counter = kSetPager},
     .target = kSet, .layerPoint = kSetLayerPoint, .effect = EffectTiming::AfterSwap},                // set
};
static_assert(std::size(kCategories) == kCategoryCount);

// The close button hides the categories in this order.
inline constexpr int kCloseOrder[] = {kDressItems, kEyeItems, kEarringItems, kEyeBorderItems, kEyelashItems,
                                      kEyeShadowItems, kGlowItems, kHairItems, kSetItems, kLipItems};

// At the last page "next" stays; closing and opening leave the counters alone.
inline constexpr WardrobeDef kWardrobe{
    .categories = kCategories, .buttons = kButtons,
    .panel = {.panel = kPanel, .close = kClose, .panelPoint = kPanelPoint, .closePoint = kClosePoint},
    .pagerButtons = kPagerButtons, .counters = 2, .paging = {.nextWraps = false},
    .menuParksPanel = true, .closeOrder = kCloseOrder};

// [SECTION] sparkle

inline constexpr const char* kSparkleFrames = "animation_<N>.png";
inline constexpr int kSparkleFrameCount = 29;
inline constexpr double kSparkleFrameDelay = 0.1;
inline constexpr Vec2 kDressSparklePoint{700, 126};  // started before the dress changes
inline constexpr Vec2 kSetSparklePoint{711, 331};    // started after the set changes

// The whole stage, as the dress-up stage class builds it.
inline constexpr DressupStageDef kStage{
    .name = "BabySitterFacial_2", .background = kBackground, .topBar = &kTopBar, .layers = kLayers, .wardrobe = &kWardrobe};

}  // namespace game::BabySitterFacial_2Sheet
