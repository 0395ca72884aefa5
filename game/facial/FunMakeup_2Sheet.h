#pragma once
// The FunMakeup facial stage as data: every sprite row in creation order, the
// three creams' regions, frames, brush paths and tip rest points, the towel's
// wipes, the spray's mist, the tray's slide-ins, the arrow's hints, the chips
// and the watch. The stage, the asset generator and the tests read this one
// sheet, and the stage's step chain.
//
// Sections: story button | top bar | sprite rows | tools | creams | delays and chain steps | wipes |
//           removals and chips | spray | tray and arrow | step chain

#include "game/facial/FacialSheet.h"

#include <iterator>

namespace game::FunMakeup_2Sheet {

using engine::Vec2;
using facial::ChainRow;
using facial::CheckRow;
using facial::ChipRow;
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

inline constexpr ButtonDef kStoryButton{.image = "MAKEOVER2_IPAD.png", .point = {290, 530}};

// [SECTION] top bar (the story's, shared with the dress-up stage)

inline constexpr TopBarDef kTopBar{
    .menu = "facialyoga_menu_ipad.png", .menuPoint = {200, 715},
    .home = "facialyoga_home_ipad.png",
    .soundOn = "facialyoga_soundon_ipad.png", .soundOff = "facialyoga_soundoff_ipad.png",
    .share = "facialyoga_share_ipad.png", .sharePoint = kParkedNear,
};

// [SECTION] sprite rows

inline constexpr Vec2 kPark = kParked;

// The tray slot every product slides into, and where they come from.
inline constexpr Vec2 kTraySlot{355, 319};
inline constexpr Vec2 kFromJars{3, 595};      // green, blue and red jars
inline constexpr Vec2 kFromTop{3, 93};        // towel and chips bowl
inline constexpr Vec2 kFromBottom{167, 765};  // dot cutter, spray and eyebrow cutter
inline constexpr Vec2 kNever = kNeverSeen;

// The rows by name, in the order defaultCharacter creates them (the background comes first,
// made by the scene creation).
enum Row : int {
    kBackground, kMenu, kHome, kSound, kBody, kLightSpots, kDarkSpots, kDress, kHair, kEyes, kEyeBorder, kLips,
    kBrow1, kSpot1 = kBrow1 + 9, kSpotTip = kSpot1 + 10, kGreenRegion1,
    kBrushTip = kGreenRegion1 + 5, kGreenJar, kArrow, kBrush, kGreenLayer, kTowelItem, kTowel,
    kDotCutterItem, kDotCutter, kBlueRegion1, kBlueJar = kBlueRegion1 + 5, kBlueLayer, kSprayItem,
    kMist, kRedJar, kRedLayer, kRedRegion1, kChipsBowl = kRedRegion1 + 5, kChips, kWatch,
    kWatchHand, kEyebrowCutterItem, kEyebrowCutter, kBrowTip, kNext, kRowCount
};

inline constexpr int kBrowHairs = 9;
inline constexpr int kSpots = 10;
inline constexpr int kRemovalFlags = 10;  // both flag arrays hold ten ints

// Face parts, shared by both FunMakeup stages.
inline constexpr Vec2 kBodyPoint{704, 337};
inline constexpr Vec2 kDressPoint{706, 184};
inline constexpr Vec2 kHairPoint{718, 471};
inline constexpr Vec2 kEyesPoint{688, 506};
inline constexpr Vec2 kEyeBorderPoint{689, 511};
inline constexpr Vec2 kLipsPoint{683, 431};
inline constexpr Vec2 kLightSpotsPoint{680, 525};
inline constexpr Vec2 kDarkSpotsPoint{703, 493};

struct Target {
    const char* file;
    Vec2 at;
};
inline constexpr Target kBrowHairTargets[kBrowHairs] = {
    {"left_eyebrow1.png", {659, 530}},   // 1
    {"left_eyebrow2.png", {639, 538}},   // 2
    {"left_eyebrow3.png", {611, 534}},   // 3
    {"left_eyebrow4.png", {614, 523}},   // 4
    {"right_eyebrow1.png", {690, 534}},  // 5
    {"right_eyebrow2.png", {711, 546}},  // 6
    {"right_eyebrow3.png", {736, 550}},  // 7
    {"right_eyebrow4.png", {735, 550}},  // 8
    {"right_eyebrow5.png", {763, 544}},  // 9
};
inline constexpr const char* kSpotFile = "facialyoga_spot_ipad.png";
inline constexpr Vec2 kSpotPoints[kSpots] = {
    {665, 577}, {630, 551}, {702, 573}, {678, 510}, {639, 451},
    {705, 468}, {754, 472}, {779, 483}, {744, 441}, {690, 407},
};

// The five face regions every cream uses, forehead first.
inline constexpr Vec2 kRegionPoints[5] = {{683, 581}, {679, 489}, {744, 466}, {689, 410}, {630, 453}};
inline constexpr const char* kGreenRegionFiles[5] = {
    "facialyoga_1cream2_ipad.png", "facialyoga_2cream2_ipad.png", "facialyoga_3cream2_ipad.png",
    "facialyoga_4cream2_ipad.png", "facialyoga_5greentrans_ipad.png"};
inline constexpr const char* kRegionFiles[5] = {
    "facialyoga_1cream2_ipad.png", "facialyoga_2cream2_ipad.png", "facialyoga_3cream2_ipad.png",
    "facialyoga_4cream2_ipad.png", "facialyoga_5cream2_ipad.png"};

inline constexpr const char* kEyesOpen = "facialyoga_eye8_ipad.png";
inline constexpr const char* kEyesShut = "facialyoga_eye9_ipad.png";  // from the spray until the red cream

inline constexpr SpriteRow kSprites[] = {
    {.row = kBackground, .file = "facialyoga_bg_ipad.png", .at = {512, 384}},                        // background
    {.row = kMenu, .file = kTopBar.menu, .at = kTopBar.menuPoint, .xScale = kMenuScaleX},            // menu sprite
    {.row = kHome, .file = kTopBar.home, .at = kNever, .place = Place::Raw},                         // home sprite, never on screen
    {.row = kSound, .file = kTopBar.soundOn, .at = kNever, .place = Place::Raw},                     // sound sprite, never on screen
    {.row = kBody, .file = "facialyoga_character_ipad.png", .at = kBodyPoint},
    {.row = kLightSpots, .file = "facialyoga_spot_light_ipad.png", .at = kLightSpotsPoint},          // parked when the chips come off
    {.row = kDarkSpots, .file = "facialyoga_spot_dark_ipad.png", .at = kDarkSpotsPoint},             // parked by the blue wipe
    {.row = kDress, .file = "facialyoga_dress7_ipad.png", .at = kDressPoint},
    {.row = kHair, .file = "facialyoga_hair7_ipad.png", .at = kHairPoint},
    {.row = kEyes, .file = kEyesOpen, .at = kEyesPoint},                                             // shut from the spray until the red cream
    {.row = kEyeBorder, .file = "facialyoga_eyeborder8_ipad.png", .at = kEyeBorderPoint},            // parked from the spray until the red cream
    {.row = kLips, .file = "facialyoga_lips8_ipad.png", .at = kLipsPoint},
    {.row = kBrow1, .file = kBrowHairTargets[0].file, .at = kBrowHairTargets[0].at},                 // brow hair 1
    {.row = kBrow1 + 1, .file = kBrowHairTargets[1].file, .at = kBrowHairTargets[1].at},             // brow hair 2
    {.row = kBrow1 + 2, .file = kBrowHairTargets[2].file, .at = kBrowHairTargets[2].at},             // brow hair 3
    {.row = kBrow1 + 3, .file = kBrowHairTargets[3].file, .at = kBrowHairTargets[3].at},             // brow hair 4
    {.row = kBrow1 + 4, .file = kBrowHairTargets[4].file, .at = kBrowHairTargets[4].at},             // brow hair 5
    {.row = kBrow1 + 5, .file = kBrowHairTargets[5].file, .at = kBrowHairTargets[5].at},             // brow hair 6
    {.row = kBrow1 + 6, .file = kBrowHairTargets[6].file, .at = kBrowHairTargets[6].at},             // brow hair 7
    {.row = kBrow1 + 7, .file = kBrowHairTargets[7].file, .at = kBrowHairTargets[7].at},             // brow hair 8
    {.row = kBrow1 + 8, .file = kBrowHairTargets[8].file, .at = kBrowHairTargets[8].at},             // brow hair 9
    {.row = kSpot1, .file = kSpotFile, .at = kSpotPoints[0]},                                        // spot 1
    {.row = kSpot1 + 1, .file = kSpotFile, .at = kSpotPoints[1]},                                    // spot 2
    {.row = kSpot1 + 2, .file = kSpotFile, .at = kSpotPoints[2]},                                    // spot 3
    {.row = kSpot1 + 3, .file = kSpotFile, .at = kSpotPoints[3]},                                    // spot 4
    {.row = kSpot1 + 4, .file = kSpotFile, .at = kSpotPoints[4]},                                    // spot 5
    {.row = kSpot1 + 5, .file = kSpotFile, .at = kSpotPoints[5]},                                    // spot 6
    {.row = kSpot1 + 6, .file = kSpotFile, .at = kSpotPoints[6]},                                    // spot 7
    {.row = kSpot1 + 7, .file = kSpotFile, .at = kSpotPoints[7]},                                    // spot 8
    {.row = kSpot1 + 8, .file = kSpotFile, .at = kSpotPoints[8]},                                    // spot 9
    {.row = kSpot1 + 9, .file = kSpotFile, .at = kSpotPoints[9]},                                    // spot 10
    {.row = kSpotTip, .file = kSpotFile, .at = kPark, .hidden = true},                               // dot cutter tip
    {.row = kGreenRegion1, .file = kGreenRegionFiles[0], .at = kRegionPoints[0]},                    // green region 1
    {.row = kGreenRegion1 + 1, .file = kGreenRegionFiles[1], .at = kRegionPoints[1]},                // green region 2
    {.row = kGreenRegion1 + 2, .file = kGreenRegionFiles[2], .at = kRegionPoints[2]},                // green region 3
    {.row = kGreenRegion1 + 3, .file = kGreenRegionFiles[3], .at = kRegionPoints[3]},                // green region 4
    {.row = kGreenRegion1 + 4, .file = kGreenRegionFiles[4], .at = kRegionPoints[4]},                // green region 5
    {.row = kBrushTip, .file = kSpotFile, .at = kPark, .hidden = true},                              // brush tip
    {.row = kGreenJar, .file = "facialyoga_greencream_ipad.png", .at = kFromJars},                   // slides in at once
    {.row = kArrow, .file = "facialyoga_arrow_ipad.png", .at = kPark},
    {.row = kBrush, .file = "facialyoga_brush_ipad.png", .at = kPark, .z = 3, .rotation = 45, .hidden = true},
    {.row = kGreenLayer, .file = "facialyoga_wholecream1_ipad.png", .at = kPark},                    // green whole-cream layer
    {.row = kTowelItem, .file = "facialyoga_towel_ipad.png", .at = kPark},                           // towel in the tray
    {.row = kTowel, .file = "facialyoga_towel1_ipad.png", .at = kPark, .z = 3, .hidden = true},      // towel (tool)
    {.row = kDotCutterItem, .file = "facialyoga_dotcutter_ipad.png", .at = kPark},                   // dot cutter in the tray
    {.row = kDotCutter, .file = "facialyoga_dotcutter1_ipad.png", .at = kPark, .z = 3, .rotation = 30, .hidden = true}, // dot cutter (tool)
    {.row = kBlueRegion1, .file = kRegionFiles[0], .at = kRegionPoints[0]},                          // blue region 1
    {.row = kBlueRegion1 + 1, .file = kRegionFiles[1], .at = kRegionPoints[1]},                      // blue region 2
    {.row = kBlueRegion1 + 2, .file = kRegionFiles[2], .at = kRegionPoints[2]},                      // blue region 3
    {.row = kBlueRegion1 + 3, .file = kRegionFiles[3], .at = kRegionPoints[3]},                      // blue region 4
    {.row = kBlueRegion1 + 4, .file = kRegionFiles[4], .at = kRegionPoints[4]},                      // blue region 5
    {.row = kBlueJar, .file = "facialyoga_bluecream_ipad.png", .at = kPark},
    {.row = kBlueLayer, .file = "facialyoga_bluecreamani_ipad.png", .at = kPark},                    // blue whole-cream layer
    {.row = kSprayItem, .file = "facialyoga_spray_ipad.png", .at = kPark},                           // spray in the tray
    {.row = kMist, .file = "facialyoga_spray1_ipad.png", .at = kPark, .hidden = true},               // spray mist
    {.row = kRedJar, .file = "facialyoga_redcream_ipad.png", .at = kPark},
    {.row = kRedLayer, .file = "facialyoga_cream3_ipad.png", .at = kPark},                           // red whole-cream layer
    {.row = kRedRegion1, .file = kRegionFiles[0], .at = kRegionPoints[0]},                           // red region 1
    {.row = kRedRegion1 + 1, .file = kRegionFiles[1], .at = kRegionPoints[1]},                       // red region 2
    {.row = kRedRegion1 + 2, .file = kRegionFiles[2], .at = kRegionPoints[2]},                       // red region 3
    {.row = kRedRegion1 + 3, .file = kRegionFiles[3], .at = kRegionPoints[3]},                       // red region 4
    {.row = kRedRegion1 + 4, .file = kRegionFiles[4], .at = kRegionPoints[4]},                       // red region 5
    {.row = kChipsBowl, .file = "facialyoga_chips_ipad.png", .at = kPark},                           // chips bowl in the tray
    {.row = kChips, .file = "facialyoga_chips1_ipad.png", .at = kPark},                              // chips on the eyes
    {.row = kWatch, .file = "watch1.png", .at = kPark},
    {.row = kWatchHand, .file = "watch2.png", .at = kPark},                                          // turns about its foot (kWatchHandAnchor)
    {.row = kEyebrowCutterItem, .file = "facialyoga_eyebrocutter_ipad.png", .at = kPark},            // eyebrow cutter in the tray
    {.row = kEyebrowCutter, .file = "facialyoga_eyebrocutter1_ipad.png", .at = kPark, .rotation = 30, .hidden = true}, // eyebrow cutter (tool)
    {.row = kBrowTip, .file = "left_eyebrow2.png", .at = kPark, .hidden = true},                     // brow tip
    {.row = kNext, .file = "facialyoga_NEXT.png", .at = kPark},                                      // next button
};
static_assert(std::size(kSprites) == kRowCount, "one row per sprite");
static_assert(tableInOrder(kSprites, &SpriteRow::row), "each row at the index its enum names");

// The watch hand turns about the foot of its picture.
inline constexpr Vec2 kWatchHandAnchor{0.5f, 0.0f};

// [SECTION] tools

inline constexpr ToolRow kBrushTool{.sprite = kBrush, .tip = kBrushTip, .tipOffset = {59, 53},
                                    .hasDragLock = true, .dragLock = 1};
inline constexpr ToolRow kTowelTool{.sprite = kTowel};  // hits with its own box
inline constexpr ToolRow kDotCutterTool{.sprite = kDotCutter, .tip = kSpotTip, .tipOffset = {35, 62}};
inline constexpr ToolRow kEyebrowCutterTool{.sprite = kEyebrowCutter, .tip = kBrowTip, .tipOffset = {40, 63}};
inline constexpr Vec2 kEyebrowCutterOnFace{688, 501};  // where its pick-up shows it, not under the finger

// [SECTION] creams

// The brush's stroke over each region (0.3 s per point); the green cream's region 4 has its own.
inline constexpr Vec2 kPath1[] = {{552, 509}, {614, 495}, {668, 549}, {714, 497}};
inline constexpr Vec2 kPath2[] = {{619, 478}, {623, 441}, {624, 406}};
inline constexpr Vec2 kPath3[] = {{736, 462}, {721, 449}, {702, 387}, {664, 368}};
inline constexpr Vec2 kPath4Green[] = {{599, 359}, {633, 346}, {663, 361}};
inline constexpr Vec2 kPath4[] = {{667, 370}, {645, 348}, {604, 361}};
inline constexpr Vec2 kPath5[] = {{558, 429}, {571, 395}, {599, 370}};
// Where a hit leaves the brush tip (it is not parked): the next touch treats what lies there.
inline constexpr Vec2 kTipRests[] = {{791, 539}, {678, 377}, {725, 346}, {720, 336}, {653, 334}};
// Where the completion check lays the whole-cream layer.
inline constexpr Vec2 kWholeCreamPoint{688, 501};

inline constexpr const char* kGreenFinals[] = {"facialyoga_1cream1_ipad.png", "facialyoga_2cream1_ipad.png",
                                               "facialyoga_3cream1_ipad.png", "facialyoga_4cream1_ipad.png",
                                               "facialyoga_5cream1_ipad.png"};

enum Cream : int { kGreenCream, kBlueCream, kRedCream, kCreamCount };

inline constexpr CreamRow kCreams[] = {
    {.firstRegion = kGreenRegion1, .layer = kGreenLayer, .layerPoint = kWholeCreamPoint,
     .frames = {{{"facialyoga_green<N>_ipad.png", 1, 6}, {"facialyoga_2green<N>_ipad.png", 1, 6},
                 {"facialyoga_3green<N>_ipad.png", 1, 5},
                 {kGreenFinals[3], 1, 0},  // an empty run: region 4 shows its final image at once
                 {"facialyoga_5green<N>_ipad.png", 1, 5}}},
     .finalImages = {kGreenFinals[0], kGreenFinals[1], kGreenFinals[2], kGreenFinals[3], kGreenFinals[4]},
     .brushPaths = {kPath1, kPath2, kPath3, kPath4Green, kPath5},
     .tipRests = kTipRests},
    {.firstRegion = kBlueRegion1, .layer = kBlueLayer, .layerPoint = kWholeCreamPoint,
     .frames = {{{"facialyoga_1bluecream<N>_ipad.png", 1, 7}, {"facialyoga_2bluecream<N>_ipad.png", 1, 6},
                 {"facialyoga_3bluecream<N>_ipad.png", 1, 6}, {"facialyoga_4bluecream<N>_ipad.png", 1, 6},
                 {"facialyoga_5bluecream<N>_ipad.png", 1, 6}}},
     .brushPaths = {kPath1, kPath2, kPath3, kPath4, kPath5},
     .tipRests = kTipRests},
    {.firstRegion = kRedRegion1, .layer = kRedLayer, .layerPoint = kWholeCreamPoint,
     .frames = {{{"redcreamani<N>_ipad.png", 1, 8}, {"redcream2partani<N>_ipad.png", 1, 7},
                 {"redcream3partani<N>_ipad.png", 1, 7}, {"redcream4partani<N>_ipad.png", 1, 6},
                 {"redcream5partani<N>_ipad.png", 1, 6}}},
     .brushPaths = {kPath1, kPath2, kPath3, kPath4, kPath5},
     .tipRests = kTipRests},
};
static_assert(std::size(kCreams) == kCreamCount);

// [SECTION] delays and chain steps

// Delays, in seconds.

inline constexpr double kGreenCheck = 2.0;          // the green completion check
inline constexpr double kCheck = 1.0;               // blue and red checks, both removal checks
inline constexpr double kAfterCream = 1.0;          // completion check to the next starter
inline constexpr double kAfterWipe = 3.7;           // wipe to the next starter
inline constexpr double kAfterSpray = 10.0;         // spray tap to redCreamAction: the mist runs its path
inline constexpr double kWatchAfterChips = 1.0;
inline constexpr double kChipsAfterWatch = 3.0;
inline constexpr double kEyebrowAfterChips = 2.0;
inline constexpr double kFade = 1.0;

// The step starters of the chain, in the order of their rows: the eight that slide a product
// in (kSlideIns' order), then the next button.
enum Step : int {
    kGreenStep, kTowelStep, kDotCutterStep, kBlueStep, kSprayStep, kRedStep, kChipsStep, kEyebrowStep,
    kSlideInCount,
    kNextStep = kSlideInCount,
    kStepCount
};

// [SECTION] wipes: the towel over the whole-cream layer (the red cream has none)

// The layer's removal frames, 0.2 s each; the last is a clean (transparent) region picture.
inline constexpr FrameRun kGreenWipeFrames[] = {
    {"facialyoga_wholecream<N>_ipad.png", 1, 13}, {kRegionFiles[0]}};
// The fourth blue frame's file is spelled without the i of "ipad"; it is loaded under that name.
inline constexpr FrameRun kBlueWipeFrames[] = {
    {kSprites[kBlueLayer].file}, {"facialyoga_bluecreamani<N>_ipad.png", 1, 2},
    {"facialyoga_bluecreamani3_pad.png"}, {"facialyoga_bluecreamani<N>_ipad.png", 4, 14},
    {kRegionFiles[1]}};
inline constexpr Vec2 kTowelPath[] = {{652, 556}, {758, 544}, {661, 487}, {780, 449}, {657, 402}, {779, 339}};

inline constexpr WipeRow kGreenWipe{.frames = kGreenWipeFrames, .frameDelay = 0.2, .path = kTowelPath,
                                    .next = {kDotCutterStep, kAfterWipe}};
inline constexpr WipeRow kBlueWipe{.frames = kBlueWipeFrames, .frameDelay = 0.2, .path = kTowelPath,
                                   .overlay = kDarkSpots, .dropsUnusedTextures = false,
                                   .next = {kSprayStep, kAfterWipe}};

// [SECTION] removals and chips

enum Removal : int { kSpotSet, kBrowSet, kRemovalCount };

inline constexpr RemovalRow kSpotRemovals{.firstTarget = kSpot1, .count = kSpots, .flagCount = kRemovalFlags};
inline constexpr RemovalRow kBrowRemovals{.firstTarget = kBrow1, .count = kBrowHairs, .flagCount = kRemovalFlags};
inline constexpr ChipRow kChipsRow[] = {{.sprite = kChips, .onEye = {681, 495}}};

// [SECTION] spray: the mist puffs, then drifts over the face by itself

inline constexpr Vec2 kMistStart{840, 404};
inline constexpr FrameRun kMistFrames{"facialyoga_spray<N>_ipad.png", 1, 19};
inline constexpr double kMistFrameDelay = 0.1;
inline constexpr Vec2 kMistPath[] = {{690, 485}, {733, 442}, {789, 387}, {729, 385}, {691, 382}, {772, 349}, {739, 310}};
inline constexpr double kMistStep = 1.0;

// [SECTION] tray and arrow: each step's product slides into the one slot

inline constexpr SlideInRow kSlideIns[] = {
    {.tray = kGreenJar, .from = kFromJars, .slot = kTraySlot},            // greenCreamAction
    {.tray = kTowelItem, .from = kFromTop, .slot = kTraySlot},            // greenTowelAction (twice)
    {.tray = kDotCutterItem, .from = kFromBottom, .slot = kTraySlot},     // dotCutterAction
    {.tray = kBlueJar, .from = kFromJars, .slot = kTraySlot},             // blueCreamAction
    {.tray = kSprayItem, .from = kFromBottom, .slot = kTraySlot},         // sprayAction
    {.tray = kRedJar, .from = kFromJars, .slot = kTraySlot},              // redCreamAction
    {.tray = kChipsBowl, .from = kFromTop, .slot = kTraySlot},            // chipsAction
    {.tray = kEyebrowCutterItem, .from = kFromBottom, .slot = kTraySlot}, // eyebrowAction
};
static_assert(std::size(kSlideIns) == kSlideInCount);

inline constexpr Vec2 kHintPoint{355, 581};   // the hint jump, above the tray slot
inline constexpr float kHintRotation = 90;
// The hint swing at every pick-up: it leaves for B at once.
inline constexpr SwingDef kSwing{.a = {476, 500}, .b = {520, 500}, .rotation = 0, .movesAtOnce = true};

// The watch beside the face while the chips lie on the eyes; its hand turns a full circle.
inline constexpr Vec2 kWatchPoint{484, 673};
inline constexpr Vec2 kWatchHandPoint{489, 679};
inline constexpr float kWatchHandStart = 1;
inline constexpr float kWatchTurn = 360;
inline constexpr double kWatchSeconds = 3.0;
inline constexpr double kSlideOffSeconds = 3.0;  // red cream and chips off the face

// The next button comes in like a jar.
inline constexpr SlideInRow kNextSlide{.tray = kNext, .from = kFromJars, .slot = kTraySlot};

// [SECTION] step chain

// What the starters put away.
inline constexpr ParkRow kBrushAway[] = {{.sprite = kBrush}, {.sprite = kBrushTip}};
inline constexpr ParkRow kDotCutterParks[] = {{.sprite = kTowel, .moves = false},  // its wipe has parked it already
                                              {.sprite = kTowelItem, .hides = false}};
inline constexpr ParkRow kBlueParks[] = {{.sprite = kGreenLayer}, {.sprite = kDotCutter}, {.sprite = kSpotTip},
                                         {.sprite = kBrush}, {.sprite = kBrushTip}};
inline constexpr ParkRow kTowelAndBrushAway[] = {{.sprite = kTowel}, {.sprite = kBrush}, {.sprite = kBrushTip}};
inline constexpr ParkRow kRedParks[] = {{.sprite = kBlueLayer}, {.sprite = kMist, .hides = false},
                                        {.sprite = kBrush}, {.sprite = kBrushTip}};
inline constexpr ParkRow kNextParks[] = {{.sprite = kEyebrowCutter, .stopsActions = true},
                                         {.sprite = kArrow, .hides = false, .stopsActions = true}};

// The blue and red starters cancel every timer first, checks too (the spot check among them).
inline constexpr ChainRow kChain[] = {
    {.name = "greenCreamAction", .offer = Offer::SlideIn, .stepRow = kGreenStep,
     .check = {.treats = Treats::Cream, .what = kGreenCream, .name = "greencremcomplete", .interval = kGreenCheck,
               .locks = kBrush, .next = {kTowelStep, kAfterCream}}},
    {.name = "greenTowelAction", .parks = kBrushAway, .offer = Offer::SlideIn, .stepRow = kTowelStep},
    {.name = "dotCutterAction", .parks = kDotCutterParks, .offer = Offer::SlideIn, .stepRow = kDotCutterStep},
    {.name = "blueCreamAction", .cancelsTimers = true, .parks = kBlueParks, .offer = Offer::SlideIn,
     .stepRow = kBlueStep,
     .check = {.treats = Treats::Cream, .what = kBlueCream, .name = "bluecreamcomplete", .interval = kCheck,
               .locks = kBrush, .next = {kTowelStep, kAfterCream}}},
    {.name = "sprayAction", .parks = kTowelAndBrushAway, .offer = Offer::SlideIn, .stepRow = kSprayStep},
    {.name = "redCreamAction", .cancelsTimers = true, .parks = kRedParks, .offer = Offer::SlideIn,
     .stepRow = kRedStep,
     .check = {.treats = Treats::Cream, .what = kRedCream, .name = "redcremcomplete", .interval = kCheck,
               .locks = kBrush, .next = {kChipsStep, kAfterCream}}},
    {.name = "chipsAction", .parks = kTowelAndBrushAway, .offer = Offer::SlideIn, .stepRow = kChipsStep},
    {.name = "eyebrowAction", .offer = Offer::SlideIn, .stepRow = kEyebrowStep,
     .check = {.treats = Treats::Removals, .what = kBrowSet, .name = "hideEyebroAction", .interval = kCheck,
               .next = {kNextStep, kAtOnce}}},
    {.name = "nextAction", .parks = kNextParks, .offer = Offer::NextButton},
};
static_assert(std::size(kChain) == kStepCount, "one row per step starter");

// The spot check runs from creation on; the last spot leads to the blue cream.
inline constexpr CheckRow kSpotCheck{.treats = Treats::Removals, .what = kSpotSet, .name = "dotSpotHideAction",
                                     .interval = kCheck, .next = {kBlueStep, kAtOnce}};
// The spray tap: the red cream follows once the mist has run its path.
inline constexpr NextRow kAfterSprayTap{kRedStep, kAfterSpray};
// The chips and the watch leave: the eyebrow step follows.
inline constexpr NextRow kAfterChipsOff{kEyebrowStep, kEyebrowAfterChips};

}  // namespace game::FunMakeup_2Sheet
