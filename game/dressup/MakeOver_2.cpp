#include "game/dressup/MakeOver_2.h"

#include "game/facial/MakeOver_1Sheet.h"
#include "game/platform/demoClass.h"

#include <array>

namespace game {
namespace {

using engine::Vec2;

// [SECTION] stage sheet

constexpr const char* kBackground = "Makeover2_bg_ipad.png";

using MakeOver_1Sheet::kTopBar;

// The girl's layers and the box, in creation order: each draws over the one before.
enum LayerIndex : int {
    kHairBack, kBody, kDress, kEyebrows, kHair, kEyeShadow, kEyes,
    kEyelashes, kLips, kNecklace, kGlow, kEarrings, kBox, kLayerCount
};

constexpr LayerDef kLayers[] = {
    {.image = "Makeover2_hair7back_ipad.png",  .point = {813, 439}},  // hair back
    {.image = "Makeover2_body_ipad.png",       .point = {732, 318}},  // body
    {.image = "Makeover2_top2_ipad.png",       .point = {738, 128}},  // dress (top)
    {.image = "Makeover2_eyebro_ipad.png",     .point = {714, 460}},  // eyebrows, never change
    {.image = "Makeover2_hair7_ipad.png",      .point = {751, 438}},  // hair
    {.image = "Makeover2_eyeshade1_ipad.png",  .point = kParked},     // eye shadow
    {.image = "Makeover2_eyeball1_ipad.png",   .point = {715, 426}},  // eyes
    {.image = "Makeover2_eyelash1_ipad.png",   .point = {714, 458}},  // eyelashes
    {.image = "Makeover2_lips2_ipad.png",      .point = {712, 339}},  // lips
    {.image = "Makeover2_nacklaces1_ipad.png", .point = kParked},     // necklace
    {.image = "Makeover2_blush1_ipad.png",     .point = kParked},     // glow
    {.image = "Makeover2_earring1_ipad.png",   .point = kParked},     // earrings
    {.image = "Makeover2_box_ipad.png",        .point = {269, 388}},  // box framing the thumbnails
};
static_assert(std::size(kLayers) == kLayerCount);

enum CategoryIndex : std::size_t {
    kDressItems, kEarringItems, kEyeItems, kEyelashItems, kEyeshadowItems,
    kGlowItems, kHairItems, kLipItems, kJewelleryItems, kCategoryCount
};

// The category bar, in creation order.
constexpr CategoryButtonDef kButtons[] = {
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
constexpr Vec2 kSixPoints[] = {{208, 523}, {367, 486}, {180, 376}, {356, 354}, {196, 228}, {343, 235}};
constexpr Vec2 kEyePoints[] = {{270, 582}, {183, 459}, {373, 455}, {177, 339}, {367, 331}, {208, 223}, {358, 214}};
constexpr Vec2 kHairPoints[] = {{211, 491}, {369, 512}, {180, 376}, {397, 346}, {196, 228}, {313, 141}};
constexpr Vec2 kJewelleryPoints[] = {{211, 491}, {369, 512}, {180, 376}, {397, 346}, {196, 228}, {355, 219}};
constexpr Vec2 kLipPoints[] = {{222, 562}, {345, 566}, {184, 469}, {358, 473}, {180, 370},
                               {364, 370}, {181, 264}, {355, 271}, {262, 187}};

// A hair choice takes the default hair's back part away for the rest of the visit.
constexpr int kHairParks[] = {kHairBack};

// The category rows, in creation order, all in box mode: thumbnail N applies image N
// to the target layer.
constexpr CategoryDef kCategories[] = {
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

// The category buttons' callbacks: the show operations, in bar order.
constexpr std::array<void (MakeOver_2::*)(), kCategoryCount> kShow = {
    &MakeOver_2::showDress, &MakeOver_2::showEaring, &MakeOver_2::showEye,
    &MakeOver_2::showEyelash, &MakeOver_2::showEyeshadow, &MakeOver_2::showGlow,
    &MakeOver_2::showHair, &MakeOver_2::showLip, &MakeOver_2::showJwelary,
};

}  // namespace

// [SECTION] set-up

MakeOver_2::MakeOver_2() : wardrobe_(kCategories) {}

std::unique_ptr<engine::Scene> MakeOver_2::scene() { return sceneWith<MakeOver_2>(); }

std::unique_ptr<MakeOver_2> MakeOver_2::create() { return createLayer<MakeOver_2>(); }

bool MakeOver_2::init() {
    if (!DressupStage::init()) return false;
    sendScreenName(className());
    demoClass::Promotion_ShowHomeScreenPopup(false);
    beginStage(kBackground);
    defaultCharacter();
    createMenu();
    showMenu();
    createDress();
    createEaring();
    createEye();
    createEyelash();
    createEyeshadow();
    createglow();
    createHair();
    createLip();
    createJwelary();
    endStage();
    return true;
}

void MakeOver_2::defaultCharacter() {
    addTopBar(kTopBar);
    addLayers(kLayers);
}

void MakeOver_2::createMenu() {
    bar_.create(*this, kButtons, factors(), [this](std::size_t c) { (this->*kShow[c])(); });
}

void MakeOver_2::showMenu() { bar_.show(); }

// [SECTION] categories

void MakeOver_2::createCategory(std::size_t c) { wardrobe_[c].create(*this, layers(), factors()); }
void MakeOver_2::showCategory(std::size_t c) { wardrobe_.openInBox(c); }

void MakeOver_2::createDress() { createCategory(kDressItems); }
void MakeOver_2::showDress() { showCategory(kDressItems); }
void MakeOver_2::hideDress() { wardrobe_[kDressItems].hide(); }

void MakeOver_2::createEaring() { createCategory(kEarringItems); }
void MakeOver_2::showEaring() { showCategory(kEarringItems); }
void MakeOver_2::hideEaring() { wardrobe_[kEarringItems].hide(); }

void MakeOver_2::createEye() { createCategory(kEyeItems); }
void MakeOver_2::showEye() { showCategory(kEyeItems); }
void MakeOver_2::hideEye() { wardrobe_[kEyeItems].hide(); }

void MakeOver_2::createEyelash() { createCategory(kEyelashItems); }
void MakeOver_2::showEyelash() { showCategory(kEyelashItems); }
void MakeOver_2::hideEyelash() { wardrobe_[kEyelashItems].hide(); }

void MakeOver_2::createEyeshadow() { createCategory(kEyeshadowItems); }
void MakeOver_2::showEyeshadow() { showCategory(kEyeshadowItems); }
void MakeOver_2::hideEyeshadow() { wardrobe_[kEyeshadowItems].hide(); }

void MakeOver_2::createglow() { createCategory(kGlowItems); }
void MakeOver_2::showGlow() { showCategory(kGlowItems); }
void MakeOver_2::hideGlow() { wardrobe_[kGlowItems].hide(); }

void MakeOver_2::createHair() { createCategory(kHairItems); }
void MakeOver_2::showHair() { showCategory(kHairItems); }
void MakeOver_2::hideHair() { wardrobe_[kHairItems].hide(); }

void MakeOver_2::createLip() { createCategory(kLipItems); }
void MakeOver_2::showLip() { showCategory(kLipItems); }
void MakeOver_2::hideLip() { wardrobe_[kLipItems].hide(); }

void MakeOver_2::createJwelary() { createCategory(kJewelleryItems); }
void MakeOver_2::showJwelary() { showCategory(kJewelleryItems); }
void MakeOver_2::hideJwelry() { wardrobe_[kJewelleryItems].hide(); }

// [SECTION] touches

void MakeOver_2::ccTouchesBegan(const engine::TouchSet& touches) {
    if (!readTouch(touches)) return;
    testMenuButton();
    wardrobe_.touch(touchPoint());
}

}  // namespace game
