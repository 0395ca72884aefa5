/*
 * Ties the stage together as compile-time tables that refer to each other by index. Row values
 * pick sprites out of kSprites, and the tool, cream, wipe, removal, chip, tray and park rows name
 * their sprites with them. Step values pick starters out of kChain, whose rows point on into
 * kSteps and, through their checks, to a cream or a removal set. Control moves from starter to
 * starter along pairs of next step and delay, kept in the checks, in the wipes and in
 * kAfterChipsTap. A row that is added or moved has to be matched in its enum and in the tables
 * that use it.
 */
#pragma once
// The MakeOver facial stage's sheet: every sprite in creation order, the tools,
// the three creams and their wipes, the spots and stray hairs, the tray steps
// and the step chain.
// Read by the stage, by the asset generator (crops and sizes) and by the tests.
//
// Sections: story button | top bar | sprite rows | tools | creams | delays and chain steps | wipes |
//           removals, chips, steps | step chain

#include "game/facial/FacialSheet.h"

namespace game::MakeOver_1Sheet {

using engine::Vec2;
using facial::ChainRow;
using facial::ChipRow;
using facial::CreamRow;
using facial::FrameRun;
using facial::kAtOnce;
using facial::NextRow;
using facial::Offer;
using facial::ParkRow;
using facial::Place;
using facial::RemovalRow;
using facial::SpriteRow;
using facial::StepRow;
using facial::SwingDef;
using facial::ToolRow;
using facial::Treats;
using facial::WipeRow;

// [SECTION] story button (story selection's, which opens this stage)

inline constexpr ButtonDef kStoryButton{.image = "MAKEOVER4_IPAD.png", .point = {720, 210}};

// [SECTION] top bar (the story's, shared with the dress-up stage)

inline constexpr TopBarDef kTopBar{
    .menu = "Makeover2_btnmenu_ipad.png", .menuPoint = {200, 715},
    .home = "Makeover2_btnhome_ipad.png",
    .soundOn = "Makeover2_btnsoundon_ipad.png", .soundOff = "Makeover2_btnsoundoff_ipad.png",
    .share = "Makeover2_btnshare_ipad.png", .sharePoint = kParkedFar2,
};

// [SECTION] sprite rows

// The sprites, in the order they are created and added.
enum Row : int {
    // The values count from 0 and double as indices into kSprites: kBackground is 0, kRedRegion1
    // is 4 and kRowCount comes out at 65. A new sprite goes in here and at the same place in the
    // table.
    kBackground,
    kRedLayer, kGreenLayer, kBlueLayer,                                        // whole-cream layers
    // The five regions of a cream stay together and in order, since CreamRow names only the first.
    // For red, kRedRegion1 + 4 is kRedRegion5, and entry 4 of the cream's frames and brush paths
    // belongs to it.
    kRedRegion1, kRedRegion2, kRedRegion3, kRedRegion4, kRedRegion5,
    kGreenRegion1, kGreenRegion2, kGreenRegion3, kGreenRegion4, kGreenRegion5,
    kBlueRegion1, kBlueRegion2, kBlueRegion3, kBlueRegion4, kBlueRegion5,
    kMenu, kHome, kSound,
    kBackHair, kBody, kRedOverlay, kGreenOverlay, kBlueOverlay, kTop, kHair, kEyes, kEyelashes, kEyebrows,
    // A RemovalRow holds a first target and a count, so these six stay adjacent: kBrowHair1 is 32
    // and 32 + 5 is kBrowHair6. kTweezersTip follows at 38 and would be counted as a hair if the
    // count rose to 7 without a new row before it.
    kBrowHair1, kBrowHair2, kBrowHair3, kBrowHair4, kBrowHair5, kBrowHair6,
    kTweezersTip,
    kSpot1, kSpot2, kSpot3, kSpot4, kSpot5, kSpot6, kSpot7,
    kDotCutterTip,
    kLips,
    kRedTray, kArrow, kBrushInTray, kBrush, kBrushTip,
    kGreenTray, kBlueTray, kSprayTray, kDotCutterTray, kTweezersTray, kChipsTray,
    kTowel, kDotCutter, kChip1, kChip2, kTweezers, kNext,
    kRowCount
};

// Files that more than one sprite shows.
inline constexpr const char* kSpotImage = "Makeover2_mask8_ipad.png";      // spots, and the brush and dot cutter tips
// kBrushInTray and kBrush both show this image at (303, 91) with the same rotation, so the tool
// covers its tray copy until it is moved, and the copy stays behind.
inline constexpr const char* kBrushImage = "Makeover2_product3_ipad.png";
inline constexpr const char* kDotCutterImage = "Makeover2_product4_ipad.png";
inline constexpr const char* kTweezersShut = "Makeover2_product6_ipad.png";  // tray item, and the tool's other frame
inline constexpr const char* kChipImage = "Makeover2_product11_ipad.png";

// Things that come in later start at kParked, while the cream regions stand on the face from the
// outset with image 7, the untreated one; painting uses frames 1 to 6. Tips are hidden as well as
// parked because they serve as hit areas for their tools. File numbers do not follow the cream
// order: the red layer uses part2wash, the green part3wash and the blue part1wash, and the blue
// cream's files say purple.
inline constexpr SpriteRow kSprites[] = {
    {.row = kBackground,    .file = "Makeover2_bg_ipad.png",                .at = {512, 384}},
    {.row = kRedLayer,      .file = "Makeover2_part2wash_red1_ipad.png",    .at = kParked, .z = 2},
    {.row = kGreenLayer,    .file = "Makeover2_part3wash_green1_ipad.png",  .at = kParked, .z = 2},
    {.row = kBlueLayer,     .file = "Makeover2_part1wash_purple1_ipad.png", .at = kParked, .z = 2},
    {.row = kRedRegion1,    .file = "Makeover2_part1_red7_ipad.png",        .at = {724, 536}, .z = 1},
    {.row = kRedRegion2,    .file = "Makeover2_part2_red7_ipad.png",        .at = {711, 431}, .z = 1},
    {.row = kRedRegion3,    .file = "Makeover2_part3_red7_ipad.png",        .at = {654, 368}, .z = 1},
    {.row = kRedRegion4,    .file = "Makeover2_part4_red7_ipad.png",        .at = {794, 381}, .z = 1},
    {.row = kRedRegion5,    .file = "Makeover2_part5_red7_ipad.png",        .at = {726, 314}, .z = 1},
    {.row = kGreenRegion1,  .file = "Makeover2_part1_green7_ipad.png",      .at = {724, 539}, .z = 1},
    {.row = kGreenRegion2,  .file = "Makeover2_part2_green7_ipad.png",      .at = {725, 410}, .z = 1},
    {.row = kGreenRegion3,  .file = "Makeover2_part3_green7_ipad.png",      .at = {661, 369}, .z = 1},
    {.row = kGreenRegion4,  .file = "Makeover2_part4_green7_ipad.png",      .at = {790, 378}, .z = 1},
    {.row = kGreenRegion5,  .file = "Makeover2_part5_green7_ipad.png",      .at = {728, 318}, .z = 1},
    {.row = kBlueRegion1,   .file = "Makeover2_part1_purple7_ipad.png",     .at = {722, 537}, .z = 1},
    {.row = kBlueRegion2,   .file = "Makeover2_part2_purple7_ipad.png",     .at = {712, 433}, .z = 1},
    {.row = kBlueRegion3,   .file = "Makeover2_part3_purple7_ipad.png",     .at = {660, 369}, .z = 1},
    {.row = kBlueRegion4,   .file = "Makeover2_part4_purple7_ipad.png",     .at = {788, 382}, .z = 1},
    {.row = kBlueRegion5,   .file = "Makeover2_part5_purple7_ipad.png",     .at = {729, 319}, .z = 1},
    {.row = kMenu,          .file = kTopBar.menu,                           .at = kTopBar.menuPoint, .xScale = kMenuScaleX},
    {.row = kHome,          .file = kTopBar.home,                           .at = kNeverSeen, .place = Place::Raw},
    {.row = kSound,         .file = kTopBar.soundOn,                        .at = kNeverSeen, .place = Place::Raw},
    {.row = kBackHair,      .file = "Makeover2_hair7back_ipad.png",         .at = {813, 439}},
    {.row = kBody,          .file = "Makeover2_body_ipad.png",              .at = {732, 318}},
    {.row = kRedOverlay,    .file = "Makeover2_mask7_ipad.png",             .at = {725, 427}},  // dirt, under the red cream
    {.row = kGreenOverlay,  .file = "Makeover2_mask6_ipad.png",             .at = {725, 427}},  // shine, under the green
    {.row = kBlueOverlay,   .file = "Makeover2_mask5_ipad.png",             .at = {698, 462}},  // shadows, under the blue
    {.row = kTop,           .file = "Makeover2_top1_ipad.png",              .at = {738, 128}},
    {.row = kHair,          .file = "Makeover2_hair7_ipad.png",             .at = {751, 438}},
    {.row = kEyes,          .file = "Makeover2_eyeball1_ipad.png",          .at = {715, 426}},
    {.row = kEyelashes,     .file = "Makeover2_eyelash1_ipad.png",          .at = {714, 458}},
    {.row = kEyebrows,      .file = "Makeover2_eyebro_ipad.png",            .at = {714, 460}},
    {.row = kBrowHair1,     .file = "Makeover2_eyebrow5_ipad.png",          .at = {644, 488}},
    {.row = kBrowHair2,     .file = "Makeover2_eyebrow6_ipad.png",          .at = {642, 487}},
    {.row = kBrowHair3,     .file = "Makeover2_eyebrow1_ipad.png",          .at = {742, 496}},
    {.row = kBrowHair4,     .file = "Makeover2_eyebrow2_ipad.png",          .at = {762, 507}},
    {.row = kBrowHair5,     .file = "Makeover2_eyebrow3_ipad.png",          .at = {788, 503}},
    {.row = kBrowHair6,     .file = "Makeover2_eyebrow4_ipad.png",          .at = {687, 490}},
    {.row = kTweezersTip,   .file = "Makeover2_eyehair_ipad.png",           .at = kParked, .hidden = true},
    {.row = kSpot1,         .file = kSpotImage,                             .at = {700, 532}},
    {.row = kSpot2,         .file = kSpotImage,                             .at = {796, 376}},
    {.row = kSpot3,         .file = kSpotImage,                             .at = {732, 380}},
    {.row = kSpot4,         .file = kSpotImage,                             .at = {670, 368}},
    {.row = kSpot5,         .file = kSpotImage,                             .at = {733, 305}},
    {.row = kSpot6,         .file = kSpotImage,                             .at = {693, 455}},
    {.row = kSpot7,         .file = kSpotImage,                             .at = {661, 524}},
    {.row = kDotCutterTip,  .file = kSpotImage,                             .at = kParked, .hidden = true},
    {.row = kLips,          .file = "Makeover2_lips1_ipad.png",             .at = {711, 335}},
    {.row = kRedTray,       .file = "Makeover2_product8_ipad.png",          .at = {110, 179}},
    {.row = kArrow,         .file = "makeover2_arrow_ipad.png",             .at = kParked, .z = 3},
    {.row = kBrushInTray,   .file = kBrushImage,                            .at = {303, 91}, .rotation = 90},
    {.row = kBrush,         .file = kBrushImage,                            .at = {303, 91}, .z = 3, .rotation = 90},
    {.row = kBrushTip,      .file = kSpotImage,                             .at = kParked, .hidden = true},
    {.row = kGreenTray,     .file = "Makeover2_product1_ipad.png",          .at = {212, 233}},
    {.row = kBlueTray,      .file = "Makeover2_product7_ipad.png",          .at = {292, 230}},
    {.row = kSprayTray,     .file = "Makeover2_product2_ipad.png",          .at = {371, 248}},
    {.row = kDotCutterTray, .file = kDotCutterImage,                        .at = {144, 89}, .rotation = 90},
    {.row = kTweezersTray,  .file = kTweezersShut,                          .at = {91, 52}, .rotation = 90},
    {.row = kChipsTray,     .file = "Makeover2_product9_ipad.png",          .at = {431, 118}},
    {.row = kTowel,         .file = "Makeover2_product13_ipad.png",         .at = kParked, .z = 3, .hidden = true},
    {.row = kDotCutter,     .file = kDotCutterImage,                        .at = kParked, .z = 3, .rotation = -135, .hidden = true},
    {.row = kChip1,         .file = kChipImage,                             .at = kParked},
    {.row = kChip2,         .file = kChipImage,                             .at = kParked},
    {.row = kTweezers,      .file = "Makeover2_product5_ipad.png",          .at = kParked, .z = 1, .rotation = 45, .hidden = true},
    {.row = kNext,          .file = "Makeover2_btnnext_ipad.png",           .at = kParked},
};
static_assert(std::size(kSprites) == kRowCount, "one row per sprite");
static_assert(tableInOrder(kSprites, &SpriteRow::row), "each row at the index its enum names");

// [SECTION] tools

// The tweezers snap open and shut while they are out.
inline constexpr FrameRun kTweezersFrames[] = {{kSprites[kTweezers].file}, {kTweezersShut}};

// The zero offset puts the tip on the brush's own position. The chain locks this tool through its
// sprite, kBrush, when the red cream is complete and again when the chips step starts.
inline constexpr ToolRow kBrushTool{.sprite = kBrush, .tip = kBrushTip, .tipOffset = {0, 0},
                                    .hasDragLock = true, .dragLock = 1};
inline constexpr ToolRow kTowelTool{.sprite = kTowel};  // hits with its own box
// The tip lies up and to the right of the tool's position, so the tool is held below and to the
// left of its target: with the dot cutter at (657, 492) the tip is at (700, 532), on kSpot1.
inline constexpr ToolRow kDotCutterTool{.sprite = kDotCutter, .tip = kDotCutterTip, .tipOffset = {43, 40}};
// The two frames at 0.1 s each open and shut the tweezers once in 0.2 s. The loop goes on until
// the sprite's actions are stopped, which kNextParks does at the end of the stage.
inline constexpr ToolRow kTweezersTool{.sprite = kTweezers, .tip = kTweezersTip, .tipOffset = {43, 40},
                                       .loop = kTweezersFrames, .loopDelay = 0.1};

// [SECTION] creams

// The brush strokes of regions 1 to 5, the same for the three creams.
inline constexpr Vec2 kStroke1[] = {{584, 504}, {614, 540}, {656, 522}, {700, 529}, {747, 537}};
inline constexpr Vec2 kStroke2[] = {{696, 480}, {699, 426}, {699, 387}};
inline constexpr Vec2 kStroke3[] = {{594, 384}, {642, 375}, {611, 340}};
inline constexpr Vec2 kStroke4[] = {{861, 401}, {785, 371}, {786, 337}};
inline constexpr Vec2 kStroke5[] = {{802, 316}, {771, 301}, {721, 286}};
// Entry i is the path for region i + 1. The spans own nothing and point at the constants above,
// which live as long as the program. A sixth path would not compile, but leaving one out would,
// and its region would get an empty path.
inline constexpr std::array<std::span<const Vec2>, facial::kRegions> kStrokes{kStroke1, kStroke2, kStroke3, kStroke4,
                                                                              kStroke5};

// Indexes both kCreams and kWipes, and is what a cream check in kChain gives as .what. The stage
// hands its creams to the toolkit in this order too.
enum Cream : int { kRedCream, kGreenCream, kBlueCream, kCreamCount };

// A frames entry is a file pattern with its first and last number, so red region 1 runs from red1
// to red6; red7 is the image it starts with. The layer's sprite row only knows its parking place,
// and layerPoint is its place on the face.
inline constexpr CreamRow kCreams[] = {
    {.firstRegion = kRedRegion1, .layer = kRedLayer, .layerPoint = {733, 440},
     .frames = {{{"Makeover2_part1_red<N>_ipad.png", 1, 6}, {"Makeover2_part2_red<N>_ipad.png", 1, 6},
                 {"Makeover2_part3_red<N>_ipad.png", 1, 6}, {"Makeover2_part4_red<N>_ipad.png", 1, 6},
                 {"Makeover2_part5_red<N>_ipad.png", 1, 6}}},
     .brushPaths = kStrokes},
    {.firstRegion = kGreenRegion1, .layer = kGreenLayer, .layerPoint = {722, 442},
     .frames = {{{"Makeover2_part1_green<N>_ipad.png", 1, 6}, {"Makeover2_part2_green<N>_ipad.png", 1, 6},
                 {"Makeover2_part3_green<N>_ipad.png", 1, 6}, {"Makeover2_part4_green<N>_ipad.png", 1, 6},
                 {"Makeover2_part5_green<N>_ipad.png", 1, 6}}},
     .brushPaths = kStrokes},
    {.firstRegion = kBlueRegion1, .layer = kBlueLayer, .layerPoint = {722, 442},
     .frames = {{{"Makeover2_part1_purple<N>_ipad.png", 1, 6}, {"Makeover2_part2_purple<N>_ipad.png", 1, 6},
                 {"Makeover2_part3_purple<N>_ipad.png", 1, 6}, {"Makeover2_part4_purple<N>_ipad.png", 1, 6},
                 {"Makeover2_part5_purple<N>_ipad.png", 1, 6}}},
     .brushPaths = kStrokes},
};
// Compares counts only. The rows carry no enum value, so their order has to be kept when one is
// moved: with red and green swapped, the red step would work on the green regions.
static_assert(std::size(kCreams) == kCreamCount);

// [SECTION] delays and chain steps

// Delays, in seconds.
inline constexpr double kCheckInterval = 1.0;     // completion and removal checks
// Starters stop and park the arrow before anything else, so it is away for this long before it
// returns to point at the next tray item.
inline constexpr double kArrowJumpDelay = 1.2;    // step starter to hint jump
// Adds to the check's own interval. If the last region is done 0.3 s after a check, the next check
// sees it 0.7 s later and the next starter runs 1.0 s after that, 1.7 s in all.
inline constexpr double kAfterCream = 1.0;        // completion check to the next starter
// Has to outlast the removal frames, because the next starter parks the towel: 8 frames at 0.2 s
// take 1.6 s, which leaves 2.1 s to spare.
inline constexpr double kAfterWipe = 3.7;         // wipe to the next starter
inline constexpr double kChipsOnEyes = 2.0;       // chips tap to hideChipsAction
// Shorter than kChipsOnEyes, so the spray step starts with the chips still in place. Counted from
// the tap, the starter runs at 1.0 s, the chips leave at 2.0 s and the arrow's hint comes at 1.0 +
// 1.2 = 2.2 s.
inline constexpr double kSprayAfterChips = 1.0;   // chips tap to sprayAction
// The stage passes this one to testNextButton; the constant of the same name in NextButton is a
// separate one, scoped to that struct.
inline constexpr double kFade = 1.0;

// The step starters of the chain, in the order of their rows (steps 1 to 7 of kSteps, then the end).
enum Step : int {
    // The values index kChain from 0, whereas step numbers count from 1: kGreenStep is 2 and its
    // number is 3. kNextStep has no number, as no tray item answers there. kSprayStep is entered
    // three times, after the red cream, the green cream and the chips.
    kRedStep, kSprayStep, kGreenStep, kDotCutterStep, kBlueStep, kChipsStep, kTweezersStep, kNextStep, kStepCount
};

// [SECTION] wipes

// The removal frames: frames 1 to 7 of the layer, then the clean chin (region 5's untreated image).
inline constexpr FrameRun kRedWipeFrames[] = {{"Makeover2_part2wash_red<N>_ipad.png", 1, 7},
                                              {kSprites[kRedRegion5].file}};
// The last frame takes its file from the sprite table, so the clean chin stays the same image that
// region 5 starts with. It has no number range because it is a single file.
inline constexpr FrameRun kGreenWipeFrames[] = {{"Makeover2_part3wash_green<N>_ipad.png", 1, 7},
                                                {kSprites[kGreenRegion5].file}};
inline constexpr FrameRun kBlueWipeFrames[] = {{"Makeover2_part1wash_purple<N>_ipad.png", 1, 7},
                                               {kSprites[kBlueRegion5].file}};
// The towel's strokes over the face, top to bottom.
inline constexpr Vec2 kWipeStrokes[] = {{766, 568}, {845, 530}, {714, 484}, {827, 440}, {722, 432}, {779, 399}};

// One per cream, in cream order.
inline constexpr WipeRow kWipes[] = {
    {.frames = kRedWipeFrames,   .frameDelay = 0.2, .path = kWipeStrokes, .overlay = kRedOverlay,
     .next = {kGreenStep, kAfterWipe}},
    {.frames = kGreenWipeFrames, .frameDelay = 0.2, .path = kWipeStrokes, .overlay = kGreenOverlay,
     .next = {kDotCutterStep, kAfterWipe}},
    {.frames = kBlueWipeFrames,  .frameDelay = 0.2, .path = kWipeStrokes, .overlay = kBlueOverlay,
     .next = {kTweezersStep, kAfterWipe}},
};
// Wipes are looked up with Cream values, so a cream added without its wipe stops the build here.
// The order of the rows is not compared.
static_assert(std::size(kWipes) == kCreamCount);

// [SECTION] removals, chips, steps

enum Removal : int { kSpotSet, kHairSet, kRemovalCount };

// Covers rows kSpot1 to kSpot7, which are 39 to 45; kDotCutterTip comes next and must stay outside
// the count. The first 7 flags belong to the spots, and clearing covers 10, which has to stay
// within RemovalSet::kMaxFlags.
inline constexpr RemovalRow kSpots{.firstTarget = kSpot1, .count = 7, .flagCount = 10};
// Six targets use flags 0 to 5; the other four that are cleared belong to no hair and do not hold
// up the step.
inline constexpr RemovalRow kBrowHairs{.firstTarget = kBrowHair1, .count = 6, .flagCount = 10};

// The chips wait parked like their sprite rows, and onEye is where each one is laid when the tray
// item is tapped.
inline constexpr ChipRow kChips[] = {{.sprite = kChip1, .onEye = {648, 449}}, {.sprite = kChip2, .onEye = {770, 446}}};

// The steps in number order: where the hint jump stands and the tray item that answers.
inline constexpr StepRow kSteps[] = {
    {.step = 1, .arrowAt = {110, 310}, .tray = kRedTray},        // RedCreamAction
    {.step = 2, .arrowAt = {363, 439}, .tray = kSprayTray},      // sprayAction
    {.step = 3, .arrowAt = {208, 413}, .tray = kGreenTray},      // GreenCreamAction
    {.step = 4, .arrowAt = {153, 220}, .tray = kDotCutterTray},  // dotcutterAction
    {.step = 5, .arrowAt = {288, 413}, .tray = kBlueTray},       // BlueCreamAction
    {.step = 6, .arrowAt = {427, 237}, .tray = kChipsTray},      // chipsShowAction
    {.step = 7, .arrowAt = {52, 164},  .tray = kTweezersTray},   // eyebroCutterAction
};
// Turns the arrow for the hint over the tray only; kSwing has its own rotation of 0 for the swing
// beside the face.
inline constexpr float kHintRotation = 90;
// The hint swing at every pick-up, at red region 1 and at each wipe.
inline constexpr SwingDef kSwing{.a = {445, 490}, .b = {485, 490}, .rotation = 0};


// [SECTION] step chain

// What the starters put away: the arrow first (stopped, not hidden), then the tools and layers.
inline constexpr ParkRow kArrowAway{.sprite = kArrow, .at = kParked, .hides = false, .stopsActions = true};
// Shared by all three spray steps. After the chips tap the brush is already parked, and parking it
// again does no harm.
inline constexpr ParkRow kSprayParks[] = {kArrowAway, {.sprite = kBrush, .at = kParkedFar}};
// The red layer goes away here and not at the wipe itself, so its last frame, the clean chin,
// stays in view until the green step begins.
inline constexpr ParkRow kGreenParks[] = {kArrowAway, {.sprite = kTowel, .at = kParkedFar},
                                          {.sprite = kRedLayer, .at = kParkedFar}};
// Serves the dot cutter and the eyebrow starters alike, since both follow a wipe and find the
// towel out.
inline constexpr ParkRow kTowelParks[] = {kArrowAway, {.sprite = kTowel, .at = kParkedFar}};
inline constexpr ParkRow kBlueParks[] = {kArrowAway, {.sprite = kDotCutter, .at = kParkedFar}};
// The green layer stays on the face through the spot removal and the blue cream and leaves only
// here. The blue layer is not in the list because its own wipe comes after the chips.
inline constexpr ParkRow kChipsParks[] = {kArrowAway,
                                          {.sprite = kBrush, .at = kParkedFar},
                                          {.sprite = kBrushTip, .at = kParkedFar, .hides = false},
                                          {.sprite = kTowel, .at = kParkedFar},
                                          {.sprite = kGreenLayer, .at = kParkedFar}};
// The tweezers' actions are stopped because their frame loop would otherwise run on after they are
// parked.
inline constexpr ParkRow kNextParks[] = {{.sprite = kTweezers, .at = kParked, .stopsActions = true},
                                         {.sprite = kArrow, .at = kParked}};  // a swing still runs, unseen
// What a finished cream puts away: the brush tip, so that no touch paints on.
inline constexpr ParkRow kRedDoneParks[] = {{.sprite = kBrushTip, .at = kParked, .hides = false}};
// Leaves the tip's visibility alone, as kRedDoneParks does, since that sprite is hidden from its
// creation; moving it off the face is what counts.
inline constexpr ParkRow kBlueDoneParks[] = {{.sprite = kBrushTip, .at = kParkedFar, .hides = false}};

// Rows stand in Step order, and stepRow is an index into kSteps, so sprayAction with stepRow 1
// offers step number 2. A row with a check polls it and goes on to the check's .next. The spray
// row has neither, because the wipe that follows names the next step: kGreenStep after red,
// kDotCutterStep after green, kTweezersStep after blue. The chips row has none either, and there
// the tap itself leads on.
inline constexpr ChainRow kChain[] = {
    {.name = "RedCreamAction", .offer = Offer::Numbered, .stepRow = 0, .hintDelay = kArrowJumpDelay,
     .check = {.treats = Treats::Cream, .what = kRedCream, .name = "redcremcomplete", .interval = kCheckInterval,
               .parks = kRedDoneParks, .locks = kBrush, .next = {kSprayStep, kAfterCream}}},
    {.name = "sprayAction", .parks = kSprayParks, .offer = Offer::Numbered, .stepRow = 1,
     .hintDelay = kArrowJumpDelay},
    {.name = "GreenCreamAction", .parks = kGreenParks, .givesTouchBack = true, .offer = Offer::Numbered,
     .stepRow = 2, .hintDelay = kArrowJumpDelay,
     .check = {.treats = Treats::Cream, .what = kGreenCream, .name = "greencremcomplete",
               .interval = kCheckInterval, .next = {kSprayStep, kAfterCream}}},
    {.name = "dotcutterAction", .parks = kTowelParks, .givesTouchBack = true, .offer = Offer::Numbered,
     .stepRow = 3, .hintDelay = kArrowJumpDelay,
     .check = {.treats = Treats::Removals, .what = kSpotSet, .name = "dotSpotHideAction",
               .interval = kCheckInterval, .logLine = "call dotspotHide", .next = {kBlueStep, kAtOnce}}},
    {.name = "BlueCreamAction", .parks = kBlueParks, .offer = Offer::Numbered, .stepRow = 4,
     .hintDelay = kArrowJumpDelay,
     .check = {.treats = Treats::Cream, .what = kBlueCream, .name = "bluecremcomplete", .interval = kCheckInterval,
               .parks = kBlueDoneParks, .next = {kChipsStep, kAfterCream}}},
    {.name = "chipsShowAction", .parks = kChipsParks, .givesTouchBack = true, .locks = kBrush,
     .offer = Offer::Numbered, .stepRow = 5, .hintDelay = kArrowJumpDelay},
    {.name = "eyebroCutterAction", .parks = kTowelParks, .givesTouchBack = true, .offer = Offer::Numbered,
     .stepRow = 6, .hintDelay = kArrowJumpDelay,
     .check = {.treats = Treats::Removals, .what = kHairSet, .name = "hideEyebroAction",
               .interval = kCheckInterval, .next = {kNextStep, kAtOnce}}},
    {.name = "nextAction", .parks = kNextParks, .offer = Offer::NextButton},
};
// Guards the count, not the order: startStep and the .next fields pick rows by Step value, so a
// row moved without its enum entry would start the wrong step.
static_assert(std::size(kChain) == kStepCount, "one row per step starter");

// The chips tap: the spray step follows.
inline constexpr NextRow kAfterChipsTap{kSprayStep, kSprayAfterChips};

}  // namespace game::MakeOver_1Sheet
