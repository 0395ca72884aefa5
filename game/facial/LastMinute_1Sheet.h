#pragma once
// The LastMinute facial stage's sheet: every sprite in creation order, the tools
// and their tips, the three creams (regions, frames, brush paths) and the
// spray's wipes, the dots and brow hairs, the tray slot and its slide-ins, the
// arrow, the delays and the step chain. Read by the stage, by the asset
// generator (crops and sizes) and by the tests.
//
// Sections: story button | top bar | sprite rows | tools | creams | delays and chain steps | wipes |
//           removals | tray and arrow | step chain

#include "game/facial/FacialSheet.h"

namespace game::LastMinute_1Sheet {

using engine::Vec2;
using facial::ChainRow;
using facial::CreamRow;
using facial::FrameRun;
using facial::kAtOnce;
using facial::NextRow;
using facial::Offer;
using facial::ParkRow;
using facial::Place;
using facial::RemovalRow;
using facial::SlideInRow;
using facial::SpriteRow;
using facial::SwingDef;
using facial::ToolRow;
using facial::Treats;
using facial::WipeRow;

// [SECTION] story button (story selection's, which opens this stage)

inline constexpr ButtonDef kStoryButton{.image = "MAKEOVER1_IPAD.png", .point = {290, 210}};

// [SECTION] top bar (the story's, shared with the dress-up stage)

inline constexpr TopBarDef kTopBar{
    .menu = "LastMinute_menu_ipad.png", .menuPoint = {145, 700},
    .home = "LastMinute_home_ipad.png",
    .soundOn = "lastminute_soundon_ipad.png", .soundOff = "lastminute_soundoff_ipad.png",
    .share = "LastMinute_share_ipad.png", .sharePoint = kParkedFar2,
};

// [SECTION] sprite rows

// The sprites, in the order they are created and added.
enum Row : int {
    kBackground, kMenu, kHome, kSound, kCharacter, kDress, kFrame, kOverlay1, kOverlay2, kEyebrows,
    kBrowHair1, kBrowHair2, kBrowHair3, kBrowHair4, kBrowHair5, kBrowHair6, kBrowHair7, kBrowHair8,
    kCutterTip, kRedDot1, kRedDot2, kRedDot3, kRedDot4, kRedDot5, kRedDot6, kRedDot7, kRedDot8, kRedDot9,
    kRedDot10, kRedDot11, kRedDot12, kRedDot13, kRedDot14, kRedDot15, kWhiteBrushTip, kGoldenDot1,
    kGoldenDot2, kGoldenDot3, kGoldenDot4, kGoldenDot5, kGoldenDot6, kGoldenDot7, kGoldenDot8, kGoldenDot9,
    kGoldenDot10, kGoldenDot11, kGoldenDot12, kGoldenDot13, kGoldenDot14, kGoldenDot15, kDotRemoverTip,
    kEyes, kHair, kArrow, kPurpleTray, kPurpleLayer, kPurpleRegion1, kPurpleRegion2, kPurpleRegion3,
    kPurpleRegion4, kPurpleRegion5, kPurpleBrush, kSprayTray, kSpray, kRedTray, kRedLayer, kRedRegion1,
    kRedRegion2, kRedRegion3, kRedRegion4, kRedRegion5, kSharedTip, kRedBrush, kHitTray, kHitAnimation,
    kDotRemoverTray, kDotRemover, kCutterTray, kCutter, kSkyBlueTray, kWhiteBrush, kYellowTray, kYellowLayer,
    kYellowRegion1, kYellowRegion2, kYellowRegion3, kYellowRegion4, kYellowRegion5, kYellowBrush, kNext, kRowCount
};

// Files that more than one sprite shows.
inline constexpr const char* kRedDotImage = "reddot_ipad.png";        // red dots, and the white cream brush's tip
inline constexpr const char* kGoldenDotImage = "goldendot_ipad.png";  // golden dots, and the dot remover's tip
inline constexpr const char* kHairTipImage = "left_eyebro2.png";      // brow hair 2, and the eyebrow cutter's tip
inline constexpr const char* kSprayFrame1 = "lastminute_spray_1_ipad.png";
inline constexpr const char* kCutterFrame1 = "lastminute_cutter1_ipad.png";
// The untreated region pictures (transparent), one per region number, shared by the three creams;
// the fifth is also the last removal frame of every whole-cream layer.
inline constexpr const char* kTransparentParts[facial::kRegions] = {
    "lastminute_transpart1_ipad.png", "lastminute_transpart2_ipad.png", "lastminute_transpart3_ipad.png",
    "lastminute_transpart4_ipad.png", "lastminute_transpart5_ipad.png",
};

inline constexpr SpriteRow kSprites[] = {
    {.row = kBackground,       .file = "lastminute_bg_ipad.png",                  .at = {512, 384}},
    {.row = kMenu,             .file = kTopBar.menu,                              .at = kTopBar.menuPoint, .xScale = kMenuScaleX},
    {.row = kHome,             .file = kTopBar.home,                              .at = kNeverSeen, .place = Place::Raw},
    {.row = kSound,            .file = kTopBar.soundOn,                           .at = kNeverSeen, .place = Place::Raw},
    {.row = kCharacter,        .file = "lastminute_character_ipad.png",           .at = {324, 318}},
    {.row = kDress,            .file = "lastminute_dress2_ipad.png",              .at = {327, -70}},
    {.row = kFrame,            .file = "lastminute_bg1_ipad.png",                 .at = {512, 384}},
    {.row = kOverlay1,         .file = "lastminute_cream1_ipad.png",              .at = {355, 442}},
    {.row = kOverlay2,         .file = "lastminute_cream2_ipad.png",              .at = {355, 442}},
    {.row = kEyebrows,         .file = "lastminute_eyebro7.png",                  .at = {354, 486}},
    {.row = kBrowHair1,        .file = "left_eyebro1.png",                        .at = {336, 471}},
    {.row = kBrowHair2,        .file = "left_eyebro2.png",                        .at = {313, 485}},
    {.row = kBrowHair3,        .file = "left_eyebro3.png",                        .at = {291, 493}},
    {.row = kBrowHair4,        .file = "left_eyebro4.png",                        .at = {276, 493}},
    {.row = kBrowHair5,        .file = "right_eyebro1.png",                       .at = {367, 469}},
    {.row = kBrowHair6,        .file = "right_eyebro2.png",                       .at = {384, 472}},
    {.row = kBrowHair7,        .file = "right_eyebro3.png",                       .at = {410, 477}},
    {.row = kBrowHair8,        .file = "right_eyebro4.png",                       .at = {428, 475}},
    {.row = kCutterTip,        .file = kHairTipImage,                             .at = kParked, .hidden = true},
    {.row = kRedDot1,          .file = kRedDotImage,                              .at = {309, 522}},
    {.row = kRedDot2,          .file = kRedDotImage,                              .at = {347, 533}},
    {.row = kRedDot3,          .file = kRedDotImage,                              .at = {360, 510}},
    {.row = kRedDot4,          .file = kRedDotImage,                              .at = {286, 440}},
    {.row = kRedDot5,          .file = kRedDotImage,                              .at = {294, 428}},
    {.row = kRedDot6,          .file = kRedDotImage,                              .at = {316, 433}},
    {.row = kRedDot7,          .file = kRedDotImage,                              .at = {351, 438}},
    {.row = kRedDot8,          .file = kRedDotImage,                              .at = {390, 416}},
    {.row = kRedDot9,          .file = kRedDotImage,                              .at = {417, 413}},
    {.row = kRedDot10,         .file = kRedDotImage,                              .at = {405, 392}},
    {.row = kRedDot11,         .file = kRedDotImage,                              .at = {357, 414}},
    {.row = kRedDot12,         .file = kRedDotImage,                              .at = {283, 403}},
    {.row = kRedDot13,         .file = kRedDotImage,                              .at = {316, 337}},
    {.row = kRedDot14,         .file = kRedDotImage,                              .at = {336, 337}},
    {.row = kRedDot15,         .file = kRedDotImage,                              .at = {327, 323}},
    {.row = kWhiteBrushTip,    .file = kRedDotImage,                              .at = kParked, .hidden = true},
    {.row = kGoldenDot1,       .file = kGoldenDotImage,                           .at = {309, 522}},
    {.row = kGoldenDot2,       .file = kGoldenDotImage,                           .at = {347, 533}},
    {.row = kGoldenDot3,       .file = kGoldenDotImage,                           .at = {360, 510}},
    {.row = kGoldenDot4,       .file = kGoldenDotImage,                           .at = {286, 440}},
    {.row = kGoldenDot5,       .file = kGoldenDotImage,                           .at = {294, 428}},
    {.row = kGoldenDot6,       .file = kGoldenDotImage,                           .at = {316, 433}},
    {.row = kGoldenDot7,       .file = kGoldenDotImage,                           .at = {351, 438}},
    {.row = kGoldenDot8,       .file = kGoldenDotImage,                           .at = {390, 416}},
    {.row = kGoldenDot9,       .file = kGoldenDotImage,                           .at = {417, 413}},
    {.row = kGoldenDot10,      .file = kGoldenDotImage,                           .at = {405, 392}},
    {.row = kGoldenDot11,      .file = kGoldenDotImage,                           .at = {357, 414}},
    {.row = kGoldenDot12,      .file = kGoldenDotImage,                           .at = {283, 403}},
    {.row = kGoldenDot13,      .file = kGoldenDotImage,                           .at = {316, 337}},
    {.row = kGoldenDot14,      .file = kGoldenDotImage,                           .at = {336, 337}},
    {.row = kGoldenDot15,      .file = kGoldenDotImage,                           .at = {327, 323}},
    {.row = kDotRemoverTip,    .file = kGoldenDotImage,                           .at = kParked, .hidden = true},
    {.row = kEyes,             .file = "lastminute_eye8_ipad.png",                .at = {352, 462}},
    {.row = kHair,             .file = "lastminute_hair9_ipad.png",               .at = {334, 332}},
    {.row = kArrow,            .file = "lastminute_arrow_ipad.png",               .at = kParked},
    {.row = kPurpleTray,       .file = "lastminute_bluecreambottle_ipad.png",     .at = kParked},
    {.row = kPurpleLayer,      .file = "lastminute_darkblue1_ipad.png",           .at = kParked},
    {.row = kPurpleRegion1,    .file = kTransparentParts[0],                      .at = {361, 526}, .z = 1},
    {.row = kPurpleRegion2,    .file = kTransparentParts[1],                      .at = {357, 448}, .z = 1},
    {.row = kPurpleRegion3,    .file = kTransparentParts[2],                      .at = {299, 407}, .z = 1},
    {.row = kPurpleRegion4,    .file = kTransparentParts[3],                      .at = {399, 388}, .z = 1},
    {.row = kPurpleRegion5,    .file = kTransparentParts[4],                      .at = {338, 338}, .z = 1},
    {.row = kPurpleBrush,      .file = "lastminute_bluecreambrush_ipad.png",      .at = kParked, .z = 1, .hidden = true},
    {.row = kSprayTray,        .file = "lastminute_button5_ipad.png",             .at = kParked},
    {.row = kSpray,            .file = kSprayFrame1,                              .at = kParked, .z = 1, .hidden = true},
    {.row = kRedTray,          .file = "lastminute_redcreambottle_ipad.png",      .at = kParked},
    {.row = kRedLayer,         .file = "lastminute_redani1_ipad.png",             .at = kParked},
    {.row = kRedRegion1,       .file = kTransparentParts[0],                      .at = {360, 528}, .z = 1},
    {.row = kRedRegion2,       .file = kTransparentParts[1],                      .at = {357, 455}, .z = 1},
    {.row = kRedRegion3,       .file = kTransparentParts[2],                      .at = {303, 407}, .z = 1},
    {.row = kRedRegion4,       .file = kTransparentParts[3],                      .at = {345, 340}, .z = 1},
    {.row = kRedRegion5,       .file = kTransparentParts[4],                      .at = {398, 396}, .z = 1},
    {.row = kSharedTip,        .file = "whitetransparent_ipad.png",               .at = kParked, .z = 1, .hidden = true},
    {.row = kRedBrush,         .file = "lastminute_brush_ipad.png",               .at = kParked, .z = 1, .rotation = 50, .hidden = true},
    {.row = kHitTray,          .file = "lastminute_hitbutton_ipad.png",           .at = kParked},
    {.row = kHitAnimation,     .file = "lastminute_spray1_ipad.png",              .at = kParked, .hidden = true},
    {.row = kDotRemoverTray,   .file = "lastminute_button7_ipad.png",             .at = kParked},
    {.row = kDotRemover,       .file = "lastminute_dotremover_ipad.png",          .at = kParked, .rotation = 45, .hidden = true},
    {.row = kCutterTray,       .file = "lastminute_button8_ipad.png",             .at = kParked},
    {.row = kCutter,           .file = kCutterFrame1,                             .at = kParked, .z = 1, .rotation = 45, .hidden = true},
    {.row = kSkyBlueTray,      .file = "lastminute_skybluecreambottle_ipad.png",  .at = kParked},
    {.row = kWhiteBrush,       .file = "lastminute_whitecreambrush_ipad.png",     .at = kParked, .rotation = 45, .hidden = true},
    {.row = kYellowTray,       .file = "lastminute_yellowcreambottle_ipad.png",   .at = kParked},
    {.row = kYellowLayer,      .file = "lastminute_yellowcreamface_ipad.png",     .at = kParkedFar},
    {.row = kYellowRegion1,    .file = kTransparentParts[0],                      .at = {361, 522}, .z = 1},
    {.row = kYellowRegion2,    .file = kTransparentParts[1],                      .at = {356, 465}, .z = 1},
    {.row = kYellowRegion3,    .file = kTransparentParts[2],                      .at = {302, 413}, .z = 1},
    {.row = kYellowRegion4,    .file = kTransparentParts[3],                      .at = {343, 343}, .z = 1},
    {.row = kYellowRegion5,    .file = kTransparentParts[4],                      .at = {392, 399}, .z = 1},
    {.row = kYellowBrush,      .file = "lastminute_yellowcreambrush_ipad.png",    .at = kParked, .z = 1, .hidden = true},
    {.row = kNext,             .file = "next_ipad.png",                           .at = kParked},
};
static_assert(std::size(kSprites) == kRowCount);
static_assert(tableInOrder(kSprites, &SpriteRow::row), "each row at the index its enum names");

inline constexpr int kGoldenDotCount = 15, kRedDotCount = 15, kBrowHairCount = 8;

// [SECTION] tools

inline constexpr FrameRun kSprayFrames[] = {{kSprayFrame1}, {"lastminute_spray_2_ipad.png"}};
inline constexpr FrameRun kCutterFrames[] = {{kCutterFrame1}, {"lastminute_cutter2_ipad.png"}};

// The purple and yellow brushes carry the shared tip under the finger; the red brush at an offset.
inline constexpr ToolRow kPurpleBrushTool{.sprite = kPurpleBrush, .tip = kSharedTip, .tipOffset = {0, 0},
                                          .hasDragLock = true};
// The spray hits with its own box; its drag lock is also the wipes' one-shot guard.
inline constexpr ToolRow kSprayTool{.sprite = kSpray, .hasDragLock = true, .loop = kSprayFrames, .loopDelay = 0.1};
inline constexpr ToolRow kRedBrushTool{.sprite = kRedBrush, .tip = kSharedTip, .tipOffset = {59, 47}};
inline constexpr ToolRow kDotRemoverTool{.sprite = kDotRemover, .tip = kDotRemoverTip, .tipOffset = {68, 64}};
inline constexpr ToolRow kCutterTool{.sprite = kCutter, .tip = kCutterTip, .tipOffset = {68, 64},
                                     .loop = kCutterFrames, .loopDelay = 0.1};
inline constexpr ToolRow kWhiteBrushTool{.sprite = kWhiteBrush, .tip = kWhiteBrushTip, .tipOffset = {42, 40}};
inline constexpr ToolRow kYellowBrushTool{.sprite = kYellowBrush, .tip = kSharedTip, .tipOffset = {0, 0},
                                          .hasDragLock = true};

// [SECTION] creams

// Brush paths (0.3 s per point); the purple and yellow creams share theirs, region by face part.
inline constexpr Vec2 kForeheadPath[] = {{300, 516}, {334, 537}, {351, 506}, {383, 522}, {407, 528}, {435, 505}};
inline constexpr Vec2 kNosePath[] = {{361, 491}, {359, 473}, {355, 443}, {353, 430}};
inline constexpr Vec2 kLeftCheekPath[] = {{260, 433}, {306, 422}, {281, 391}, {292, 355}};
inline constexpr Vec2 kRightCheekPath[] = {{451, 398}, {410, 402}, {428, 376}, {404, 341}};
inline constexpr Vec2 kChinPath[] = {{375, 333}, {333, 317}, {304, 342}};
// The red brush is held at its tip offset, so its paths run below and left of its regions.
inline constexpr Vec2 kRedPath1[] = {{213, 458}, {251, 496}, {293, 470}, {324, 464}, {364, 464}, {378, 442}};
inline constexpr Vec2 kRedPath2[] = {{288, 431}, {285, 409}, {285, 388}, {285, 370}};
inline constexpr Vec2 kRedPath3[] = {{199, 401}, {231, 388}, {260, 374}, {243, 355}, {223, 324}};
inline constexpr Vec2 kRedPath4[] = {{308, 292}, {281, 277}, {246, 292}, {240, 305}};
inline constexpr Vec2 kRedPath5[] = {{375, 369}, {319, 366}, {355, 328}, {332, 306}};

// Where every completion check lays its whole-cream layer on the face.
inline constexpr Vec2 kWholeCreamPoint{360, 441};

enum Cream : int { kPurpleCream, kRedCream, kYellowCream, kCreamCount };

// Region k's frames are "...<k>part<i>": the region number first, then the frame.
inline constexpr CreamRow kCreams[] = {
    {.firstRegion = kPurpleRegion1, .layer = kPurpleLayer, .layerPoint = kWholeCreamPoint,
     .frames = {{{"lastminute_darkblue1part<N>_ipad.png", 1, 7}, {"lastminute_darkblue2part<N>_ipad.png", 1, 5},
                 {"lastminute_darkblue3part<N>_ipad.png", 1, 6}, {"lastminute_darkblue4part<N>_ipad.png", 1, 6},
                 {"lastminute_darkblue5part<N>_ipad.png", 1, 5}}},
     .brushPaths = {kForeheadPath, kNosePath, kLeftCheekPath, kRightCheekPath, kChinPath}},
    {.firstRegion = kRedRegion1, .layer = kRedLayer, .layerPoint = kWholeCreamPoint,
     .frames = {{{"lastminute_red1part<N>_ipad.png", 1, 6}, {"lastminute_red2part<N>_ipad.png", 1, 5},
                 {"lastminute_red3part<N>_ipad.png", 1, 5}, {"lastminute_red4part<N>_ipad.png", 1, 4},
                 {"lastminute_red5part<N>_ipad.png", 1, 4}}},
     .brushPaths = {kRedPath1, kRedPath2, kRedPath3, kRedPath4, kRedPath5}},
    // The yellow cream's fourth region is the chin and its fifth the right cheek.
    {.firstRegion = kYellowRegion1, .layer = kYellowLayer, .layerPoint = kWholeCreamPoint,
     .frames = {{{"lastminute_yellow1part<N>_ipad.png", 1, 6}, {"lastminute_yellow2part<N>_ipad.png", 1, 3},
                 {"lastminute_yellow3part<N>_ipad.png", 1, 4}, {"lastminute_yellow4part<N>_ipad.png", 1, 5},
                 {"lastminute_yellow5part<N>_ipad.png", 1, 4}}},
     .brushPaths = {kForeheadPath, kNosePath, kLeftCheekPath, kChinPath, kRightCheekPath}},
};
static_assert(std::size(kCreams) == kCreamCount);

// [SECTION] delays and chain steps

// Delays, in seconds.

inline constexpr double kCheckInterval = 1.0;     // completion and removal checks
inline constexpr double kAfterCream = 1.0;        // completion check to sprayShowAction
inline constexpr double kAfterPurpleWipe = 4.7;   // to redCreamAction, while the removal frames still play
inline constexpr double kAfterRedWipe = 4.7;      // to hitShowAction, likewise
inline constexpr double kAfterYellowWipe = 4.0;   // to hideYellowCreamAction
inline constexpr double kAfterHit = 7.0;          // to dotCutterShowAction, which cuts the hit off
inline constexpr double kAfterSkyBlue = 1.0;      // to yellowCreamAction
inline constexpr double kBeforeNext = 1.0;        // hideYellowCreamAction to nextAction
inline constexpr double kFade = 1.0;              // the next button's fade into the dress-up stage

// The step starters of the chain, in the order of their rows: the eight that slide a product
// in (kSlideIns' order), then the two after the yellow wipe.
enum Step : int {
    kPurpleStep, kSprayStep, kRedStep, kHitStep, kDotStep, kHairStep, kSkyBlueStep, kYellowStep,
    kSlideInCount,
    kHideYellowStep = kSlideInCount, kNextStep,
    kStepCount
};

// [SECTION] wipes (the spray against a whole-cream layer)

inline constexpr FrameRun kPurpleWipeFrames[] = {{"lastminute_darkblue<N>_ipad.png", 1, 10}, {kTransparentParts[4]}};
inline constexpr FrameRun kRedWipeFrames[] = {{"lastminute_redani<N>_ipad.png", 1, 9}, {kTransparentParts[4]}};
inline constexpr FrameRun kYellowWipeFrames[] = {{"lastminute_yellowcreamani<N>_ipad.png", 1, 5}, {kTransparentParts[4]}};

// The spray's strokes over the face, 0.5 s each.
inline constexpr Vec2 kPathP[] = {{317, 581}, {377, 544}, {432, 526}, {472, 485}, {381, 486}, {317, 474},
                                  {273, 463}, {334, 433}, {386, 395}, {427, 369}, {338, 345}, {393, 286}};
inline constexpr Vec2 kPathQ[] = {{321, 545}, {422, 501}, {335, 451}, {284, 421}, {402, 380}, {319, 348}};

// One per cream, in cream order. The yellow wipe parks overlay 1 again (already parked).
inline constexpr WipeRow kWipes[] = {
    {.frames = kPurpleWipeFrames, .frameDelay = 0.45, .path = kPathP, .overlay = kOverlay1,
     .next = {kRedStep, kAfterPurpleWipe}},
    {.frames = kRedWipeFrames,    .frameDelay = 0.5,  .path = kPathP, .overlay = kOverlay2,
     .next = {kHitStep, kAfterRedWipe}},
    {.frames = kYellowWipeFrames, .frameDelay = 0.4,  .path = kPathQ, .overlay = kOverlay1,
     .next = {kHideYellowStep, kAfterYellowWipe}},
};
static_assert(std::size(kWipes) == kCreamCount);

// [SECTION] removals

enum Removal : int { kGoldenDotSet, kHairSet, kRedDotSet, kRemovalCount };

inline constexpr RemovalRow kGoldenDots{.firstTarget = kGoldenDot1, .count = kGoldenDotCount, .flagCount = 15};
inline constexpr RemovalRow kBrowHairs{.firstTarget = kBrowHair1, .count = kBrowHairCount, .flagCount = 10};
// The sky-blue cream turns a red dot white where it is; the dot stays until the yellow step.
inline constexpr RemovalRow kRedDots{.firstTarget = kRedDot1, .count = kRedDotCount, .flagCount = 15,
                                     .swapImage = "whitedot_ipad.png"};

// The hit: 26 frames at 0.1 s, four times over, on a sprite laid over the face.
inline constexpr Vec2 kHitPoint{330, 340};
inline constexpr FrameRun kHitFrames{"lastminute_spray<N>_ipad.png", 1, 26};
inline constexpr double kHitFrameDelay = 0.1;
inline constexpr int kHitRepeats = 4;

// [SECTION] tray and arrow

inline constexpr Vec2 kTraySlot{740, 350};
inline constexpr Vec2 kFromLowerRight{1016, 12};

// Each step's product, in chain order, and where it slides in from.
inline constexpr SlideInRow kSlideIns[] = {
    {.tray = kPurpleTray,     .from = kFromLowerRight, .slot = kTraySlot},
    {.tray = kSprayTray,      .from = {3, 93},         .slot = kTraySlot},  // the spray comes from the lower left
    {.tray = kRedTray,        .from = kFromLowerRight, .slot = kTraySlot},
    {.tray = kHitTray,        .from = kFromLowerRight, .slot = kTraySlot},
    {.tray = kDotRemoverTray, .from = kFromLowerRight, .slot = kTraySlot},
    {.tray = kCutterTray,     .from = kFromLowerRight, .slot = kTraySlot},
    {.tray = kSkyBlueTray,    .from = kFromLowerRight, .slot = kTraySlot},
    {.tray = kYellowTray,     .from = kFromLowerRight, .slot = kTraySlot},
};
static_assert(std::size(kSlideIns) == kSlideInCount);

// The next button slides in the same way, into the same slot.
inline constexpr SlideInRow kNextSlideIn{.tray = kNext, .from = kFromLowerRight, .slot = kTraySlot};

// The hint jump stands over the tray slot, pointing down at it; every pick-up swings it at the face.
inline constexpr Vec2 kHintPoint{745, 530};
inline constexpr float kHintRotation = 90;
inline constexpr SwingDef kSwing{.a = {565, 428}, .b = {535, 428}, .rotation = 180};

// [SECTION] step chain

// What the starters and checks put away.
inline constexpr ParkRow kBrushesAway[] = {{.sprite = kPurpleBrush}, {.sprite = kRedBrush}, {.sprite = kYellowBrush}};
inline constexpr ParkRow kRedParks[] = {{.sprite = kSpray}, {.sprite = kPurpleLayer}};
inline constexpr ParkRow kSprayAway[] = {{.sprite = kSpray}};
inline constexpr ParkRow kHitAway[] = {{.sprite = kHitAnimation, .stopsActions = true}};  // cut off mid-play
inline constexpr ParkRow kDotRemoverAway[] = {{.sprite = kDotRemover}};
inline constexpr ParkRow kCutterAway[] = {{.sprite = kCutter, .stopsActions = true}};
inline constexpr ParkRow kYellowParks[] = {{.sprite = kRedLayer}, {.sprite = kWhiteBrush},
                                           {.sprite = kRedDot1, .count = kRedDotCount, .hides = false}};
inline constexpr ParkRow kHideYellowParks[] = {{.sprite = kYellowLayer}, {.sprite = kYellowBrush}};
inline constexpr ParkRow kNextParks[] = {{.sprite = kArrow, .hides = false, .stopsActions = true}};
// After each cream: the tip the three brushes share, so that no touch paints on.
inline constexpr ParkRow kSharedTipAway[] = {{.sprite = kSharedTip, .hides = false}};

inline constexpr ChainRow kChain[] = {
    {.name = "purpleCreamAction", .offer = Offer::SlideIn, .stepRow = kPurpleStep,
     .check = {.treats = Treats::Cream, .what = kPurpleCream, .name = "purplecremcomplete",
               .interval = kCheckInterval, .parks = kSharedTipAway, .locks = kPurpleBrush,
               .next = {kSprayStep, kAfterCream}}},
    {.name = "sprayShowAction", .parks = kBrushesAway, .offer = Offer::SlideIn, .stepRow = kSprayStep},
    // No lock here: the red brush follows the finger until sprayShowAction puts it away.
    {.name = "redCreamAction", .parks = kRedParks, .offer = Offer::SlideIn, .stepRow = kRedStep,
     .check = {.treats = Treats::Cream, .what = kRedCream, .name = "redcremcomplete", .interval = kCheckInterval,
               .parks = kSharedTipAway, .next = {kSprayStep, kAfterCream}}},
    {.name = "hitShowAction", .parks = kSprayAway, .offer = Offer::SlideIn, .stepRow = kHitStep},
    {.name = "dotCutterShowAction", .parks = kHitAway, .offer = Offer::SlideIn, .stepRow = kDotStep,
     .check = {.treats = Treats::Removals, .what = kGoldenDotSet, .name = "dotSpotHideAction",
               .interval = kCheckInterval, .logLine = "call dotspotHide", .next = {kHairStep, kAtOnce}}},
    {.name = "eyebroShowAction", .parks = kDotRemoverAway, .offer = Offer::SlideIn, .stepRow = kHairStep,
     .check = {.treats = Treats::Removals, .what = kHairSet, .name = "hideEyebroAction",
               .interval = kCheckInterval, .next = {kSkyBlueStep, kAtOnce}}},
    {.name = "skyblueCreamAction", .parks = kCutterAway, .offer = Offer::SlideIn, .stepRow = kSkyBlueStep,
     .check = {.treats = Treats::Removals, .what = kRedDotSet, .name = "hideSkyBlueCreamAction",
               .interval = kCheckInterval, .logLine = "test", .next = {kYellowStep, kAfterSkyBlue}}},
    // The yellow check arms the third wipe: the spray's lock goes back to 0.
    {.name = "yellowCreamAction", .parks = kYellowParks, .offer = Offer::SlideIn, .stepRow = kYellowStep,
     .check = {.treats = Treats::Cream, .what = kYellowCream, .name = "yellowcreamcomplete",
               .interval = kCheckInterval, .parks = kSharedTipAway, .locks = kYellowBrush, .unlocks = kSpray,
               .next = {kSprayStep, kAfterCream}}},
    {.name = "hideYellowCreamAction", .parks = kHideYellowParks, .then = {kNextStep, kBeforeNext}},
    {.name = "nextAction", .parks = kNextParks, .givesTouchBack = true, .offer = Offer::NextButton},
};
static_assert(std::size(kChain) == kStepCount, "one row per step starter");

// The hit tap: the dot step follows once the hit has played.
inline constexpr NextRow kAfterHitTap{kDotStep, kAfterHit};

}  // namespace game::LastMinute_1Sheet
