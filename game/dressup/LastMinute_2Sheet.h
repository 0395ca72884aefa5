#pragma once
// The LastMinute dress-up stage's sheet: the girl's layers, the item panel, the
// close button and the three pagers' button pairs in creation order, the eleven
// category buttons, the list and page points, and one row per category (eight
// lists, three pagers with a counter each). The layers the facial stage already
// shows take their files and points from its sheet. Read by the stage, the asset
// generator and the tests.
//
// Sections: top bar | layers | category bar | panel and pagers | categories | wardrobe

#include "game/dressup/DressupSheet.h"
#include "game/facial/LastMinute_1Sheet.h"

#include <iterator>

namespace game::LastMinute_2Sheet {

using engine::Vec2;
namespace facialSheet = LastMinute_1Sheet;

// [SECTION] top bar: the story's, as the facial stage has it; the share sprite parked for good

inline constexpr const char* kBackground = facialSheet::kSprites[facialSheet::kBackground].file;
inline constexpr const TopBarDef& kTopBar = facialSheet::kTopBar;

// [SECTION] layers, in creation order: each draws over the ones before

enum Layer : int {
    kBody, kDressLayer, kFrameOverlay, kEyebrowLayer, kBorderLayer, kShadowLayer, kEyeLayer, kSetLayer,
    kGlowLayer, kHairLayer, kEarringLayer, kLashLayer, kLipsLayer,
    kPanel, kClose, kDressNext, kDressPrevious, kHairNext, kHairPrevious, kSetNext, kSetPrevious,
    kLayerCount
};

constexpr LayerDef fromFacial(int layer, int row) {
    return {.layer = layer, .image = facialSheet::kSprites[row].file, .point = facialSheet::kSprites[row].at};
}

inline constexpr const char* kNextPage = "nxt_ipad.png";
inline constexpr const char* kPreviousPage = "pre_ipad.png";

inline constexpr LayerDef kLayers[] = {
    fromFacial(kBody, facialSheet::kCharacter),
    fromFacial(kDressLayer, facialSheet::kDress),
    fromFacial(kFrameOverlay, facialSheet::kFrame),  // over the body and the dress, under the face
    {.layer = kEyebrowLayer,  .image = "lastminute_eyebro11.png",       .point = facialSheet::kSprites[facialSheet::kEyebrows].at},
    {.layer = kBorderLayer,   .image = "lastminute_border1_ipad.png",   .point = kParked},
    {.layer = kShadowLayer,   .image = "lastminute_shadow1_ipad.png",   .point = kParked},
    fromFacial(kEyeLayer, facialSheet::kEyes),
    {.layer = kSetLayer,      .image = "lastminute_set1_ipad.png",      .point = kParked},
    {.layer = kGlowLayer,     .image = "lastminute_blush1_ipad.png",    .point = kParked},
    fromFacial(kHairLayer, facialSheet::kHair),
    {.layer = kEarringLayer,  .image = "lastminute_earing1_ipad.png",   .point = kParked},
    {.layer = kLashLayer,     .image = "lastminute_eyelash1_ipad.png",  .point = kParked},
    {.layer = kLipsLayer,     .image = "lastminute_lips8_ipad.png",     .point = {348, 371}},
    {.layer = kPanel,         .image = "sideview_ipad.png",             .point = kParked},
    {.layer = kClose,         .image = "cancel_ipad.png",               .point = kParked},
    {.layer = kDressNext,     .image = kNextPage,                       .point = kParked},
    {.layer = kDressPrevious, .image = kPreviousPage,                   .point = kParked},
    {.layer = kHairNext,      .image = kNextPage,                       .point = kParked},
    {.layer = kHairPrevious,  .image = kPreviousPage,                   .point = kParked},
    {.layer = kSetNext,       .image = kNextPage,                       .point = kParked},
    {.layer = kSetPrevious,   .image = kPreviousPage,                   .point = kParked},
};
static_assert(std::size(kLayers) == kLayerCount);
static_assert(tableInOrder(kLayers, &LayerDef::layer), "each layer at the index its enum names");

// [SECTION] category bar

enum Category : int {
    kDress, kEarrings, kEyes, kEyeBorder, kEyebrows, kEyelashes, kEyeShadow, kGlow, kHair, kLips, kJewellery,
    kCategoryCount
};

// In creation order; parked while a category is open.
inline constexpr CategoryButtonDef kButtons[] = {
    {.image = "lastminute_dress_ipad.png",   .point = {635, 490}},  // dress
    {.image = "lastminute_earing_ipad.png",  .point = {775, 490}},  // earrings
    {.image = "lastminute_eye_ipad.png",     .point = {915, 490}},  // eyes
    {.image = "lastminute_border_ipad.png",  .point = {635, 350}},  // eye border
    {.image = "lastminute_eyebro_ipad.png",  .point = {775, 350}},  // eyebrows
    {.image = "lastminute_eyelash_ipad.png", .point = {915, 350}},  // eyelashes
    {.image = "lastminute_shadow_ipad.png",  .point = {635, 210}},  // eye shadow
    {.image = "lastminute_blush_ipad.png",   .point = {775, 210}},  // glow
    {.image = "lastminute_hair_ipad.png",    .point = {915, 210}},  // hair
    {.image = "lastminute_lips_ipad.png",    .point = {709, 620}},  // lips
    {.image = "lastminute_set_ipad.png",     .point = {857, 620}},  // jewellery
};
static_assert(std::size(kButtons) == kCategoryCount);

// [SECTION] panel and pagers

inline constexpr PanelDef kPanelDef{.panel = kPanel, .close = kClose, .panelPoint = {760, 365}, .closePoint = {760, 605}};

// Each pager its own pair, at the same two points.
enum Pager : int { kDressPager, kHairPager, kSetPager, kPagerCount };
inline constexpr Vec2 kNextPagePoint{870, 200};
inline constexpr Vec2 kPreviousPagePoint{645, 200};
inline constexpr PagerButtonsDef kPagerButtons[] = {
    {.next = kDressNext, .previous = kDressPrevious, .nextPoint = kNextPagePoint, .previousPoint = kPreviousPagePoint},
    {.next = kHairNext,  .previous = kHairPrevious,  .nextPoint = kNextPagePoint, .previousPoint = kPreviousPagePoint},
    {.next = kSetNext,   .previous = kSetPrevious,   .nextPoint = kNextPagePoint, .previousPoint = kPreviousPagePoint},
};
static_assert(std::size(kPagerButtons) == kPagerCount);

// [SECTION] categories

// One thumbnail a page, at the page point; opening shows thumbnail 1 there too.
inline constexpr Vec2 kPagePoint[] = {{760, 380}};

// List points: thumbnail N at the N-th point.
inline constexpr Vec2 kL8[] = {{685, 485}, {830, 500}, {685, 395}, {830, 410},
                               {685, 305}, {830, 320}, {685, 215}, {830, 230}};
inline constexpr Vec2 kL15[] = {{685, 510}, {830, 510}, {685, 470}, {830, 470}, {685, 430}, {830, 430},
                                {685, 390}, {830, 390}, {685, 350}, {830, 350}, {685, 310}, {830, 310},
                                {685, 270}, {830, 270}, {763, 218}};
inline constexpr Vec2 kL9[] = {{685, 500}, {830, 500}, {685, 430}, {830, 430}, {685, 360},
                               {830, 360}, {685, 290}, {830, 290}, {763, 230}};

constexpr PagerDef pager(int pages, Pager pair, bool logsPage) {
    return {.pages = pages, .itemsPerPage = 1, .pagePoints = kPagePoint, .openPoints = kPagePoint,
            .buttons = pair, .counter = pair, .logsPage = logsPage};
}

// Each thumbnail is the item's own picture at the thumbnail scale; choosing it puts that picture
// on the target layer, moved first to the layer point where one is given.
inline constexpr CategoryDef kCategories[] = {
    {.mode = Presentation::Pager, .thumbnails = {"lastminute_dress<N>_ipad.png", 1, 8},  .thumbnailScale = 0.4f,
     .pager = pager(8, kDressPager, true), .target = kDressLayer},                                         // dress
    {.mode = Presentation::List,  .thumbnails = {"lastminute_earing<N>_ipad.png", 1, 8}, .thumbnailScale = 0.5f,
     .points = kL8,  .target = kEarringLayer, .layerPoint = Vec2{349, 372}},                               // earrings
    {.mode = Presentation::List,  .thumbnails = {"lastminute_eye<N>_ipad.png", 1, 8},    .thumbnailScale = 0.7f,
     .points = kL8,  .target = kEyeLayer},                                                                 // eyes
    {.mode = Presentation::List,  .thumbnails = {"lastminute_border<N>_ipad.png", 1, 8}, .thumbnailScale = 0.7f,
     .points = kL8,  .target = kBorderLayer, .layerPoint = Vec2{354, 462}},                                // eye border
    {.mode = Presentation::List,  .thumbnails = {"lastminute_eyebro<N>.png", 1, 15},     .thumbnailScale = 0.7f,
     .points = kL15, .target = kEyebrowLayer},                                                             // eyebrows
    {.mode = Presentation::List,  .thumbnails = {"lastminute_eyelash<N>_ipad.png", 1, 8}, .thumbnailScale = 0.7f,
     .points = kL8,  .target = kLashLayer, .layerPoint = Vec2{355, 466}},                                  // eyelashes
    {.mode = Presentation::List,  .thumbnails = {"lastminute_shadow<N>_ipad.png", 1, 8}, .thumbnailScale = 0.7f,
     .points = kL8,  .target = kShadowLayer, .layerPoint = Vec2{353, 470}},                                // eye shadow
    {.mode = Presentation::List,  .thumbnails = {"lastminute_blush<N>_ipad.png", 1, 8},  .thumbnailScale = 0.7f,
     .points = kL8,  .target = kGlowLayer, .layerPoint = Vec2{348, 423}},                                  // glow
    {.mode = Presentation::Pager, .thumbnails = {"lastminute_hair<N>_ipad.png", 1, 9},   .thumbnailScale = 0.4f,
     .pager = pager(9, kHairPager, true), .target = kHairLayer},                                           // hair
    {.mode = Presentation::List,  .thumbnails = {"lastminute_lips<N>_ipad.png", 1, 9},
     .points = kL9,  .target = kLipsLayer},                                                                // lips, factors only
    {.mode = Presentation::Pager, .thumbnails = {"lastminute_set<N>_ipad.png", 1, 8},
     .pager = pager(8, kSetPager, false), .target = kSetLayer, .layerPoint = Vec2{339, 203}},              // jewellery, factors only
};
static_assert(std::size(kCategories) == kCategoryCount);

constexpr bool everyListThumbnailHasItsPoint() {
    for (const CategoryDef& row : kCategories)
        if (row.mode == Presentation::List && static_cast<int>(row.points.size()) != row.thumbnails.count()) return false;
    return true;
}
static_assert(everyListThumbnailHasItsPoint(), "every list thumbnail needs its list point");

// [SECTION] wardrobe

// The close button hides the categories in this order.
inline constexpr int kCloseOrder[] = {kDress, kEyes, kEarrings, kEyeBorder, kEyebrows, kEyelashes,
                                      kEyeShadow, kGlow, kHair, kJewellery, kLips};
static_assert(std::size(kCloseOrder) == kCategoryCount);

// One counter per pager, all 1 at creation; next wraps from the last page to the first. Opening
// a pager shows its first thumbnail and leaves its counter where it was.
inline constexpr WardrobeDef kWardrobe{
    .categories = kCategories, .buttons = kButtons, .panel = kPanelDef, .pagerButtons = kPagerButtons,
    .counters = kPagerCount, .paging = {.nextWraps = true}, .menuParksPanel = true, .closeOrder = kCloseOrder};

// The whole stage, as the dress-up stage class builds it.
inline constexpr DressupStageDef kStage{
    .name = "LastMinute_2", .background = kBackground, .topBar = &kTopBar, .layers = kLayers, .wardrobe = &kWardrobe,
    .hidesMoreButton = true, .closeBeforePagers = true};

}  // namespace game::LastMinute_2Sheet
