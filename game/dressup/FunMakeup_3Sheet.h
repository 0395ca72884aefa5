#pragma once
// The FunMakeup dress-up stage's sheet: the pager buttons, the girl's layers, the
// item panel, close button and effect sprites in creation order, the 3 x 3
// category grid, one pager row per category with its pages and target points, and
// the paths of the two effects that fly over her face. The girl's layers that the
// facial stage already shows take their files and points from its sheet. Read by
// the stage, the asset generator and the tests.
//
// Sections: layers | panel | category grid | categories | wardrobe | effects

#include "game/dressup/DressupSheet.h"
#include "game/facial/FunMakeup_2Sheet.h"

#include <iterator>

namespace game::FunMakeup_3Sheet {

using engine::Vec2;
namespace facialSheet = FunMakeup_2Sheet;

inline constexpr const char* kBackground = facialSheet::kSprites[facialSheet::kBackground].file;
// Menu, home, share (parked at (20000, 20000)) and sound sprites, made in that order.
inline constexpr const TopBarDef& kTopBar = facialSheet::kTopBar;

// [SECTION] layers, after the top bar: each draws over the ones before; the pager buttons,
// at z-order 1, over everything

enum Layer : int {
    kNextPage, kPreviousPage, kBody, kDress, kJewellery, kHair, kEyeShadow, kGlow, kEyes,
    kEyelashes, kEyeBorder, kLips, kPanel, kClose, kLipstick, kLeftLash, kRightLash, kLayerCount
};

constexpr LayerDef fromFacial(int layer, int row) {
    return {.layer = layer, .image = facialSheet::kSprites[row].file, .point = facialSheet::kSprites[row].at};
}

inline constexpr LayerDef kLayers[] = {
    {.layer = kNextPage,     .image = "facial_next.png", .zOrder = 1},
    {.layer = kPreviousPage, .image = "facial_pre.png",  .zOrder = 1},
    fromFacial(kBody, facialSheet::kBody),
    fromFacial(kDress, facialSheet::kDress),
    {.layer = kJewellery,    .image = "facialyoga_jwelary1_ipad.png"},  // parked: appears with the first choice
    fromFacial(kHair, facialSheet::kHair),
    {.layer = kEyeShadow,    .image = "facialyoga_shadow1_ipad.png"},
    {.layer = kGlow,         .image = "facialyoga_glow1_ipad.png"},
    fromFacial(kEyes, facialSheet::kEyes),
    {.layer = kEyelashes,    .image = "facialyoga_eyelash8_ipad.png", .point = {685, 507}},
    fromFacial(kEyeBorder, facialSheet::kEyeBorder),
    fromFacial(kLips, facialSheet::kLips),
    {.layer = kPanel,        .image = "facialyoga_sideveiw_ipad.png"},
    {.layer = kClose,        .image = "facialyoga_close_ipad.png"},
    {.layer = kLipstick,     .image = "facialyoga_lips_1_ipad.png"},
    {.layer = kLeftLash,     .image = "facialyoga_eyelash_1_ipad.png", .rotation = 50},
    {.layer = kRightLash,    .image = "facialyoga_eyelash_1_ipad.png", .rotation = -50},
};
static_assert(std::size(kLayers) == kLayerCount);
static_assert(tableInOrder(kLayers, &LayerDef::layer), "each layer at the index its enum names");

// [SECTION] panel

inline constexpr Vec2 kPanelPoint{234, 385};
inline constexpr Vec2 kClosePoint{234, 153};
inline constexpr Vec2 kNextPagePoint{398, 405};
inline constexpr Vec2 kPreviousPagePoint{67, 405};

// [SECTION] category grid, in creation order; a category's number (what its show operation
// stores) is its place in the grid, 1 to 9

enum Category : int {
    kDressItems, kEyeItems, kEyeBorderItems, kEyelashItems, kEyeShadowItems, kGlowItems,
    kHairItems, kJewelleryItems, kLipItems, kCategoryCount
};

inline constexpr CategoryButtonDef kButtons[] = {
    {.image = "facialyoga_dress_ipad.png",     .point = {90, 550}},   // 1 dress
    {.image = "facialyoga_eye_ipad.png",       .point = {240, 550}},  // 2 eyes
    {.image = "facialyoga_eyeborder_ipad.png", .point = {390, 550}},  // 3 eye border
    {.image = "facialyoga_eyelash_ipad.png",   .point = {90, 390}},   // 4 eyelashes
    {.image = "facialyoga_eyeshadow_ipad.png", .point = {240, 390}},  // 5 eye shadow
    {.image = "facialyoga_glow_ipad.png",      .point = {390, 390}},  // 6 glow
    {.image = "facialyoga_hair_ipad.png",      .point = {90, 230}},   // 7 hair
    {.image = "facialyoga_jwelary_ipad.png",   .point = {240, 230}},  // 8 jewellery
    {.image = "facialyoga_lips_ipad.png",      .point = {390, 230}},  // 9 lips
};
static_assert(std::size(kButtons) == kCategoryCount);

// [SECTION] categories: all pagers on the one button pair and the one shared counter;
// thumbnail N is the item's own picture and applies image N

inline constexpr Vec2 kSinglePage[] = {{230, 408}};
inline constexpr Vec2 kSingleOpening[] = {{230, 385}};
inline constexpr Vec2 kThreePerPage[] = {{230, 520}, {230, 400}, {230, 270}};
inline constexpr Vec2 kDressPoint = facialSheet::kDressPoint;
inline constexpr Vec2 kShadowPoint{688, 512};
inline constexpr Vec2 kGlowPoint{701, 487};
inline constexpr Vec2 kJewelleryPoints[] = {{720, 304}, {715, 298}, {712, 300}, {715, 303}, {712, 300}, {716, 301}};

// One item per page (dress, hair, jewellery) or three (the rest).
constexpr PagerDef singles(int pages, std::span<const Vec2> opening) {
    return {.pages = pages, .itemsPerPage = 1, .pagePoints = kSinglePage, .openPoints = opening};
}
inline constexpr PagerDef kThrees{.pages = 3, .itemsPerPage = 3, .pagePoints = kThreePerPage, .openPoints = kThreePerPage};

inline constexpr CategoryDef kCategories[] = {
    {.mode = Presentation::Pager, .thumbnails = {"facialyoga_dress<N>_ipad.png", 1, 7}, .thumbnailScale = 0.5f,
     .pager = singles(7, kSingleOpening), .target = kDress, .layerPoint = kDressPoint},                        // dress
    {.mode = Presentation::Pager, .thumbnails = {"facialyoga_eye<N>_ipad.png", 1, 8},
     .pager = kThrees, .target = kEyes},                                                                        // eyes
    {.mode = Presentation::Pager, .thumbnails = {"facialyoga_eyeborder<N>_ipad.png", 1, 8},
     .pager = kThrees, .target = kEyeBorder},                                                                   // eye border
    {.mode = Presentation::Pager, .thumbnails = {"facialyoga_eyelash<N>_ipad.png", 1, 8},
     .pager = kThrees, .target = kEyelashes, .effect = EffectTiming::AfterSwap},                                // eyelashes: lash flick
    {.mode = Presentation::Pager, .thumbnails = {"facialyoga_shadow<N>_ipad.png", 1, 8},
     .pager = kThrees, .target = kEyeShadow, .layerPoint = kShadowPoint},                                      // eye shadow
    {.mode = Presentation::Pager, .thumbnails = {"facialyoga_glow<N>_ipad.png", 1, 8},
     .pager = kThrees, .target = kGlow, .layerPoint = kGlowPoint},                                              // glow
    // Seven hairs on six pages: hair 7, her own, is never offered.
    {.mode = Presentation::Pager, .thumbnails = {"facialyoga_hair<N>_ipad.png", 1, 7}, .thumbnailScale = 0.35f,
     .pager = singles(6, kSingleOpening), .target = kHair},                                                    // hair
    {.mode = Presentation::Pager, .thumbnails = {"facialyoga_jwelary<N>_ipad.png", 1, 6}, .thumbnailScale = 0.9f,
     .pager = singles(6, kSinglePage), .target = kJewellery, .itemLayerPoints = kJewelleryPoints},             // jewellery
    {.mode = Presentation::Pager, .thumbnails = {"facialyoga_lips<N>_ipad.png", 1, 8},
     .pager = kThrees, .target = kLips, .effect = EffectTiming::AfterSwap},                                     // lips: lipstick stroke
};
static_assert(std::size(kCategories) == kCategoryCount);

// Thumbnail tests of a touch, by category.
inline constexpr int kTouchOrder[] = {kDressItems, kEyeItems, kEyelashItems, kEyeBorderItems, kGlowItems,
                                      kHairItems, kJewelleryItems, kLipItems, kEyeShadowItems};
static_assert(std::size(kTouchOrder) == kCategoryCount);

// [SECTION] wardrobe

inline constexpr PagerButtonsDef kPagerButtons[] = {
    {.next = kNextPage, .previous = kPreviousPage, .nextPoint = kNextPagePoint, .previousPoint = kPreviousPagePoint}};

// One counter for all: opening sets it to 1, closing to 0, next wraps on the last page. The
// panel stays where it is at a close (behind the grid from then on) and each page places it.
inline constexpr WardrobeDef kWardrobe{
    .categories = kCategories, .buttons = kButtons,
    .panel = {.panel = kPanel, .close = kClose, .panelPoint = kPanelPoint, .closePoint = kClosePoint},
    .pagerButtons = kPagerButtons, .counters = 1,
    .paging = {.nextWraps = true, .resetOnOpen = true, .zeroOnClose = true},
    .closeKeepsPanel = true, .pagePlacesPanel = true};

// [SECTION] effects

// Lash flick: the left wand, then (0.6 s later) the right one; 0.1 s per move, the last one
// off the screen.
inline constexpr Vec2 kLeftLashPath[] = {{567, 479}, {560, 490}, {560, 483}, {560, 490}, {10000, 10000}};
inline constexpr Vec2 kRightLashPath[] = {{795, 477}, {800, 490}, {795, 477}, {800, 490}, {10000, 10000}};
inline constexpr double kLashStep = 0.1;
inline constexpr double kRightLashDelay = 0.6;

// Lipstick stroke: three 0.3 s moves over the lips, then 0.01 s off the screen.
inline constexpr Vec2 kLipstickPath[] = {{664, 384}, {708, 389}, {658, 388}, {10000, 10000}};
inline constexpr double kLipstickStep = 0.3;
inline constexpr double kLipstickOff = 0.01;

// The whole stage, as the dress-up stage class builds it.
inline constexpr DressupStageDef kStage{
    .name = "FunMakeup_3", .background = kBackground, .topBar = &kTopBar, .layers = kLayers, .wardrobe = &kWardrobe,
    .touchOrder = kTouchOrder};

}  // namespace game::FunMakeup_3Sheet
