#pragma once
// The BabySitter facial stage's sheet: every sprite in creation order, the
// tools and their tips, the yellow and green creams (regions, frames, brush
// paths) and the spray's washes, the dots and brow hairs, the blue cream, the
// chips, the steps with their tray items and hint points, the delays and the
// step chain. Read by the stage, by the asset generator (crops and sizes) and
// by the tests.
//
// Sections: story button | top bar | sprite rows | tools | creams | delays and chain steps | washes | removals |
//           blue cream and chips | steps | step chain

#include "game/facial/FacialSheet.h"

#include <iterator>

namespace game::BabySitterFacial_1Sheet {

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
using facial::SlideInRow;
using facial::RemovalRow;
using facial::SpriteRow;
using facial::StepRow;
using facial::SwingDef;
using facial::ToolRow;
using facial::Treats;
using facial::WipeRow;

// [SECTION] story button (story selection's, which opens this stage)

inline constexpr ButtonDef kStoryButton{.image = "MAKEOVER3_IPAD.png", .point = {720, 530}};

// [SECTION] top bar (the story's, shared with the dress-up stage)

inline constexpr TopBarDef kTopBar{
    .menu = "babysitterfacial_menu_ipad.png", .menuPoint = {200, 715},
    .home = "babysitterfacial_home_ipad.png",
    .soundOn = "babysitterfacial_soundon_ipad.png", .soundOff = "babysitterfacial_soundoff_ipad.png",
    .share = "babysitterfacial_share_ipad.png", .sharePoint = kParkedFar2,
};

// [SECTION] sprite rows

// The sprites, in the order `defaultcharacter` creates and adds them (the background first).
enum Row : int {
    kBackground,
    kMenu, kHome, kSound, kBody, kDress, kDarkOverlay, kEyes, kLips,
    kFaceLayerA, kFaceLayerB, kEyeCircleLayer,
    kBrowTip,
    kBrowHair1, kBrowHair2, kBrowHair3, kBrowHair4, kBrowHair5,
    kDot1, kDot2, kDot3, kDot4, kDot5, kDot6, kDot7, kDot8, kDot9, kDot10,
    kDotTip,
    kArrow, kYellowJar, kYellowLayer,
    kYellowRegion1, kYellowRegion2, kYellowRegion3, kYellowRegion4, kYellowRegion5,
    kBrushPicture, kBrushTip, kBrush, kSprayBottle, kSpray, kDotRemoverTray, kDotRemover,
    kGreenJar, kGreenLayer,
    kGreenRegion1, kGreenRegion2, kGreenRegion3, kGreenRegion4, kGreenRegion5,
    kBlueJar, kBlueEffect, kEyeCircleTarget, kChipsBowl, kChips, kBrowRemoverTray, kBrowRemover,
    kSecondDress, kNext,
    kRowCount
};

inline constexpr int kBrowHairs = 5;
inline constexpr int kDots = 10;

// Files that more than one sprite shows, or that the logic names.
inline constexpr const char* kDotImage = "BabySitterFacial_dot.png";  // the dots, and the brush and dot tips
inline constexpr const char* kBrushImage = "babysitterfacial_brush_ipad.png";
inline constexpr const char* kDotRemoverImage = "babysitterfacial_dotremover_ipad.png";
inline constexpr const char* kBrowRemoverImage = "babysitterfacial_eyebroremover_ipad.png";
inline constexpr const char* kChipsImage = "babysitterfacial_chips_ipad.png";  // the bowl and the chips on the eyes
inline constexpr const char* kEyeCircleImage = "babysitterfacial_blue_eyecircle_ipad.png";
inline constexpr const char* kBlueEffectImage = "babysitterfacial_bluecream_animation1_ipad.png";
inline constexpr const char* kCleanFaceImage = "babysitterfacial_part5trans_ipad.png";  // last wash frame
inline constexpr const char* kSprayImage = "lastminute_spray_1_ipad.png";

// The ten dots and the dot-shaped tips are shown at these scales (for the 1024 x 768 window).
inline constexpr float kDotScale = 0.5f;
inline constexpr float kTipScale = 0.3f;

inline constexpr SpriteRow kSprites[] = {
    {.row = kBackground,       .file = "babysitterfacial_bg_ipad.png",              .at = {512, 384}},
    {.row = kMenu,             .file = kTopBar.menu,                                .at = kTopBar.menuPoint, .xScale = kMenuScaleX},
    {.row = kHome,             .file = kTopBar.home,                                .at = kNeverSeen, .place = Place::Raw},
    {.row = kSound,            .file = kTopBar.soundOn,                             .at = kNeverSeen, .place = Place::Raw},
    {.row = kBody,             .file = "character.png",                             .at = {690, 337}},
    {.row = kDress,            .file = "babysitterfacial_dress7_ipad.png",          .at = {686, 126}},
    {.row = kDarkOverlay,      .file = "babysitterfacial_blackskinface_ipad.png",   .at = {762, 519}},
    {.row = kEyes,             .file = "default_eye.png",                           .at = {766, 526}},
    {.row = kLips,             .file = "obj_babysitterfacial_lips1_ipad.png",       .at = {747, 445}},
    {.row = kFaceLayerA,       .file = "babysitterfacial_cream4_ipad.png",          .at = {755, 503}},
    {.row = kFaceLayerB,       .file = "babysitterfacial_cream5_ipad.png",          .at = {755, 503}},
    {.row = kEyeCircleLayer,   .file = "babysitterfacial_cream6_ipad.png",          .at = {764, 516}},
    {.row = kBrowTip,          .file = "Bleft_eyebrow1.png",                        .at = kParked, .hidden = true},
    {.row = kBrowHair1,        .file = "Bleft_eyebrow1.png",                        .at = {765, 536}},
    {.row = kBrowHair2,        .file = "Bleft_eyebrow2.png",                        .at = {739, 558}},
    {.row = kBrowHair3,        .file = "Bleft_eyebrow3.png",                        .at = {724, 566}},
    {.row = kBrowHair4,        .file = "Bright_eyebrow1.png",                       .at = {805, 524}},
    {.row = kBrowHair5,        .file = "Bright_eyebrow2.png",                       .at = {823, 527}},
    {.row = kDot1,             .file = kDotImage,                                   .at = {791, 581}, .xScale = kDotScale, .yScale = kDotScale},
    {.row = kDot2,             .file = kDotImage,                                   .at = {816, 557}, .xScale = kDotScale, .yScale = kDotScale},
    {.row = kDot3,             .file = kDotImage,                                   .at = {788, 465}, .xScale = kDotScale, .yScale = kDotScale},
    {.row = kDot4,             .file = kDotImage,                                   .at = {695, 555}, .xScale = kDotScale, .yScale = kDotScale},
    {.row = kDot5,             .file = kDotImage,                                   .at = {690, 504}, .xScale = kDotScale, .yScale = kDotScale},
    {.row = kDot6,             .file = kDotImage,                                   .at = {729, 490}, .xScale = kDotScale, .yScale = kDotScale},
    {.row = kDot7,             .file = kDotImage,                                   .at = {703, 467}, .xScale = kDotScale, .yScale = kDotScale},
    {.row = kDot8,             .file = kDotImage,                                   .at = {770, 516}, .xScale = kDotScale, .yScale = kDotScale},
    {.row = kDot9,             .file = kDotImage,                                   .at = {717, 440}, .xScale = kDotScale, .yScale = kDotScale},
    {.row = kDot10,            .file = kDotImage,                                   .at = {757, 582}, .xScale = kDotScale, .yScale = kDotScale},
    {.row = kDotTip,           .file = kDotImage,                                   .at = kParked, .xScale = kTipScale, .yScale = kTipScale, .hidden = true},
    {.row = kArrow,            .file = "babysitterfacial_arrow_ipad.png",           .at = {205, 590}, .z = 2},
    {.row = kYellowJar,        .file = "babysitterfacial_yellowcream_ipad.png",     .at = {205, 480}},
    {.row = kYellowLayer,      .file = "Babysitter_yellowcream_remove_11.png",      .at = kParked},
    {.row = kYellowRegion1,    .file = "babysitterfacial_part1trans_ipad.png",      .at = {770, 570}},
    {.row = kYellowRegion2,    .file = "babysitterfacial_part2trans_ipad.png",      .at = {720, 511}},
    {.row = kYellowRegion3,    .file = "babysitterfacial_part3trans_ipad.png",      .at = {775, 509}},
    {.row = kYellowRegion4,    .file = "babysitterfacial_part4trans_ipad.png",      .at = {784, 468}},
    {.row = kYellowRegion5,    .file = "babysitterfacial_part5trans_ipad.png",      .at = {744, 438}},
    {.row = kBrushPicture,     .file = kBrushImage,                                 .at = {185, 336}, .rotation = 90},
    {.row = kBrushTip,         .file = kDotImage,                                   .at = kParked, .xScale = kTipScale, .yScale = kTipScale, .hidden = true},
    {.row = kBrush,            .file = kBrushImage,                                 .at = kParked, .z = 2, .rotation = 45, .hidden = true},
    {.row = kSprayBottle,      .file = "babysitterfacial_spray_ipad.png",           .at = {71, 192}},
    {.row = kSpray,            .file = kSprayImage,                                 .at = kParked, .z = 2, .hidden = true},
    {.row = kDotRemoverTray,   .file = kDotRemoverImage,                            .at = {167, 191}, .rotation = 90},
    {.row = kDotRemover,       .file = kDotRemoverImage,                            .at = kParked, .z = 2, .rotation = 45, .hidden = true},
    {.row = kGreenJar,         .file = "babysitterfacial_greencream_ipad.png",      .at = {143, 465}},
    {.row = kGreenLayer,       .file = "Babysitter_greencream_remove_10.png",       .at = kParked},
    {.row = kGreenRegion1,     .file = "babysitterfacial_part1trans_ipad.png",      .at = {771, 568}},
    {.row = kGreenRegion2,     .file = "babysitterfacial_part2trans_ipad.png",      .at = {718, 517}},
    {.row = kGreenRegion3,     .file = "babysitterfacial_part3trans_ipad.png",      .at = {780, 515}},
    {.row = kGreenRegion4,     .file = "babysitterfacial_part4trans_ipad.png",      .at = {784, 465}},
    {.row = kGreenRegion5,     .file = "babysitterfacial_part5trans_ipad.png",      .at = {736, 441}},
    {.row = kBlueJar,          .file = "babysitterfacial_bluecream_ipad.png",       .at = {63, 341}},
    {.row = kBlueEffect,       .file = kBlueEffectImage,                            .at = {758, 507}, .z = 1, .hidden = true},
    {.row = kEyeCircleTarget,  .file = kEyeCircleImage,                             .at = kParked, .z = 2},
    {.row = kChipsBowl,        .file = kChipsImage,                                 .at = {156, 107}, .rotation = -35},
    {.row = kChips,            .file = kChipsImage,                                 .at = kParked, .z = 2},
    {.row = kBrowRemoverTray,  .file = kBrowRemoverImage,                           .at = {78, 57}, .rotation = 90},
    {.row = kBrowRemover,      .file = kBrowRemoverImage,                           .at = kParked, .rotation = 45, .hidden = true},
    {.row = kSecondDress,      .file = "babysitterfacial_dress8_ipad.png",          .at = {754, 621}, .z = 1},
    {.row = kNext,             .file = "babysitterfacial_nextbuton_ipad.png",       .at = kParked},
};
static_assert(std::size(kSprites) == kRowCount, "one row per sprite");
static_assert(tableInOrder(kSprites, &SpriteRow::row), "each row at the index its enum names");

// [SECTION] tools: tips follow the finger at these offsets (values for the 1024 x 768 window)

// The spray runs these two frames forever while it is out.
inline constexpr FrameRun kSprayFrames[] = {{kSprayImage}, {"lastminute_spray_2_ipad.png"}};

// Only the brush has a drag lock; the spray, the dot remover and the eyebrow remover follow
// the finger whenever they are visible.
inline constexpr ToolRow kBrushTool{.sprite = kBrush, .tip = kBrushTip, .tipOffset = {45, 44},
                                    .hasDragLock = true, .dragLock = 1};
inline constexpr ToolRow kSprayTool{.sprite = kSpray, .loop = kSprayFrames, .loopDelay = 0.1};  // hits with its own box
inline constexpr ToolRow kDotRemoverTool{.sprite = kDotRemover, .tip = kDotTip, .tipOffset = {60, 60}};
inline constexpr ToolRow kBrowRemoverTool{.sprite = kBrowRemover, .tip = kBrowTip, .tipOffset = {46, 46}};

// [SECTION] creams: five regions each, painted with the brush tip

// Both creams use the same brush path per region (0.3 s per point).
inline constexpr Vec2 kStroke1[] = {{687, 532}, {711, 540}, {728, 499}, {758, 516}, {781, 496}};
inline constexpr Vec2 kStroke2[] = {{643, 482}, {665, 459}, {682, 439}, {659, 406}, {661, 396}};
inline constexpr Vec2 kStroke3[] = {{731, 480}, {725, 463}, {718, 436}, {713, 424}};
inline constexpr Vec2 kStroke4[] = {{764, 431}, {749, 414}, {720, 408}, {725, 383}};
inline constexpr Vec2 kStroke5[] = {{729, 384}, {707, 380}, {695, 382}, {683, 389}, {675, 405}};
inline constexpr std::array<std::span<const Vec2>, facial::kRegions> kStrokes{kStroke1, kStroke2, kStroke3, kStroke4,
                                                                              kStroke5};

enum Cream : int { kYellowCream, kGreenCream, kCreamCount };

// The final image of a region is its last frame. The green cream's region 3 plays the
// "part4" files and its region 4 the "part3" files.
inline constexpr CreamRow kCreams[] = {
    {.firstRegion = kYellowRegion1, .layer = kYellowLayer, .layerPoint = {762, 518},
     .frames = {{{"Babysitter_yellowcream_part1_<N>.png", 1, 9}, {"Babysitter_yellowcream_part2_<N>.png", 1, 8},
                 {"Babysitter_yellowcream_part3_<N>.png", 1, 7}, {"Babysitter_yellowcream_part4_<N>.png", 1, 6},
                 {"Babysitter_yellowcream_part5_<N>.png", 1, 6}}},
     .brushPaths = kStrokes},
    {.firstRegion = kGreenRegion1, .layer = kGreenLayer, .layerPoint = {762, 518},
     .frames = {{{"Babysitter_greencream_part1_<N>.png", 1, 8}, {"Babysitter_greencream_part2_<N>.png", 1, 8},
                 {"Babysitter_greencream_part4_<N>.png", 1, 6}, {"Babysitter_greencream_part3_<N>.png", 1, 6},
                 {"Babysitter_greencream_part5_<N>.png", 1, 6}}},
     .brushPaths = kStrokes},
};
static_assert(std::size(kCreams) == kCreamCount);

// [SECTION] delays and chain steps

// Delays, in seconds.

inline constexpr double kCheckInterval = 1.0;   // completion and removal checks
inline constexpr double kAfterCream = 1.0;      // completion check to the spray step
inline constexpr double kAfterWash = 3.7;       // wash to the next starter
inline constexpr double kAfterBlueHit = 3.0;    // blue cream hit to the chips step
inline constexpr double kChipsOnEyesFor = 2.0;  // chips tap to hideChipsAction
inline constexpr double kAfterChips = 1.0;      // hideChipsAction to the eyebrow step
inline constexpr double kFade = 1.0;

// The step starters of the chain, in the order of their rows: kSteps' order, then the end.
enum Starter : int {
    kYellowStarter, kSprayStarter, kDotStarter, kGreenStarter, kBlueStarter, kChipsStarter, kBrowStarter,
    kNextStarter, kStarterCount
};

// [SECTION] washes: the spray over the whole-cream layer

// The layer's first picture is the whole cream; the numbered ones wash it off; the last is clean.
inline constexpr FrameRun kYellowWashFrames[] = {{kSprites[kYellowLayer].file},
                                                 {"Babysitter_yellowcream_remove_<N>.png", 1, 10},
                                                 {kCleanFaceImage}};
inline constexpr FrameRun kGreenWashFrames[] = {{kSprites[kGreenLayer].file},
                                                {"Babysitter_greencream_remove_<N>.png", 1, 8},
                                                {kCleanFaceImage}};
// The spray's strokes over the face (0.5 s each), then off to the design point (10000, 10000).
inline constexpr Vec2 kSprayPath[] = {{766, 568}, {845, 530}, {714, 484}, {827, 440}, {722, 432}, {779, 399}};

// One per cream, in cream order; each takes a face layer off with its cream.
inline constexpr WipeRow kWashes[] = {
    {.frames = kYellowWashFrames, .frameDelay = 0.2, .path = kSprayPath, .overlay = kDarkOverlay,
     .next = {kDotStarter, kAfterWash}},
    {.frames = kGreenWashFrames,  .frameDelay = 0.2, .path = kSprayPath, .overlay = kFaceLayerA,
     .next = {kBlueStarter, kAfterWash}},
};
static_assert(std::size(kWashes) == kCreamCount);

// [SECTION] removals

enum Removal : int { kDotSet, kBrowSet, kRemovalCount };

inline constexpr RemovalRow kDotTargets{.firstTarget = kDot1, .count = kDots, .flagCount = 10};
// Five flags for five hairs: the check clears exactly these, so nothing writes past them.
inline constexpr RemovalRow kBrowTargets{.firstTarget = kBrowHair1, .count = kBrowHairs, .flagCount = kBrowHairs};

// [SECTION] blue cream and chips

inline constexpr Vec2 kBlueEffectPoint{758, 507};   // the effect and the eye-circle target at the pick-up
inline constexpr float kBlueBrushRotation = -45;
inline constexpr FrameRun kBlueEffectFrames[] = {{"babysitterfacial_bluecream_animation<N>_ipad.png", 1, 3}};
inline constexpr double kBlueEffectFrameDelay = 0.1;

// One chips sprite covers both eyes.
inline constexpr ChipRow kChipsOnEyes[] = {{.sprite = kChips, .onEye = {762, 517}}};

// [SECTION] steps: 1 yellow cream, 2 spray, 3 dot remover, 4 green cream, 5 blue cream,
// 7 chips, 8 eyebrow remover (there is no step 6)

enum Step : int {
    kYellowStep = 1, kSprayStep = 2, kDotStep = 3, kGreenStep = 4, kBlueStep = 5, kChipsStep = 7, kBrowStep = 8,
};

// Where the hint jump stands (rotation 0) and the tray item that answers, in chain order.
inline constexpr StepRow kSteps[] = {
    {.step = kYellowStep, .arrowAt = {205, 590}, .tray = kYellowJar},        // yellowcreamAction
    {.step = kSprayStep,  .arrowAt = {66, 248},  .tray = kSprayBottle},      // sprayShowAction
    {.step = kDotStep,    .arrowAt = {187, 251}, .tray = kDotRemoverTray},   // dotCutterShowAction
    {.step = kGreenStep,  .arrowAt = {136, 545}, .tray = kGreenJar},         // greencreamAction
    {.step = kBlueStep,   .arrowAt = {63, 417},  .tray = kBlueJar},          // blueCreamAction
    {.step = kChipsStep,  .arrowAt = {75, 150},  .tray = kChipsBowl},        // chipsAction
    {.step = kBrowStep,   .arrowAt = {54, 118},  .tray = kBrowRemoverTray},  // eyebrowAction
};
// The step starter to the hint jump, per step in the same order.
inline constexpr double kJumpDelays[] = {0.5, 0.5, 0.5, 0.5, 0.5, 1.2, 1.2};
static_assert(std::size(kJumpDelays) == std::size(kSteps));
inline constexpr float kHintRotation = 0;

// The hint swing towards the face, at every pick-up and at each wash.
inline constexpr SwingDef kSwing{.a = {534, 537}, .b = {564, 537}, .rotation = 270};

// The next button slides in from the left edge.
inline constexpr Vec2 kNextFrom{3, 595};
inline constexpr Vec2 kNextTo{355, 319};

// [SECTION] step chain

// What the starters put away. The arrow's actions stop last, before the hint moves over the
// next tray item (at step 1 it has none yet).
inline constexpr ParkRow kArrowStopped{.sprite = kArrow, .hides = false, .moves = false, .stopsActions = true};
inline constexpr ParkRow kSprayParks[] = {{.sprite = kBrush}, kArrowStopped};
inline constexpr ParkRow kDotParks[] = {{.sprite = kSpray}, kArrowStopped};
inline constexpr ParkRow kGreenParks[] = {{.sprite = kYellowLayer}, {.sprite = kDotRemover}, kArrowStopped};
inline constexpr ParkRow kBlueParks[] = {{.sprite = kGreenLayer}, {.sprite = kSpray}, kArrowStopped};
inline constexpr ParkRow kChipsParks[] = {{.sprite = kEyeCircleLayer}, kArrowStopped};
inline constexpr ParkRow kBrowParks[] = {kArrowStopped};
inline constexpr ParkRow kNextParks[] = {{.sprite = kBrowRemover},
                                         {.sprite = kArrow, .hides = false, .stopsActions = true}};  // stays visible

// The dot and blue starters also end a wash (the stage's own part); the blue step ends with
// the blue cream's hit, the chips step with the chips leaving.
inline constexpr ChainRow kChain[] = {
    {.name = "yellowcreamAction", .offer = Offer::Numbered, .stepRow = kYellowStarter,
     .hintDelay = kJumpDelays[kYellowStarter],
     .check = {.treats = Treats::Cream, .what = kYellowCream, .name = "yellowcremcomplete",
               .interval = kCheckInterval, .next = {kSprayStarter, kAfterCream}}},
    {.name = "sprayShowAction", .parks = kSprayParks, .offer = Offer::Numbered, .stepRow = kSprayStarter,
     .hintDelay = kJumpDelays[kSprayStarter]},
    {.name = "dotCutterShowAction", .parks = kDotParks, .givesTouchBack = true, .offer = Offer::Numbered,
     .stepRow = kDotStarter, .hintDelay = kJumpDelays[kDotStarter],
     .check = {.treats = Treats::Removals, .what = kDotSet, .name = "dotSpotHideAction",
               .interval = kCheckInterval, .logLine = "call dotspotHide", .next = {kGreenStarter, kAtOnce}}},
    {.name = "greencreamAction", .dropsUnusedTextures = true, .parks = kGreenParks, .offer = Offer::Numbered,
     .stepRow = kGreenStarter, .hintDelay = kJumpDelays[kGreenStarter],
     .check = {.treats = Treats::Cream, .what = kGreenCream, .name = "greencremcomplete",
               .interval = kCheckInterval, .next = {kSprayStarter, kAfterCream}}},
    {.name = "blueCreamAction", .parks = kBlueParks, .givesTouchBack = true, .offer = Offer::Numbered,
     .stepRow = kBlueStarter, .hintDelay = kJumpDelays[kBlueStarter]},
    {.name = "chipsAction", .parks = kChipsParks, .givesTouchBack = true, .offer = Offer::Numbered,
     .stepRow = kChipsStarter, .hintDelay = kJumpDelays[kChipsStarter]},
    {.name = "eyebrowAction", .parks = kBrowParks, .offer = Offer::Numbered, .stepRow = kBrowStarter,
     .hintDelay = kJumpDelays[kBrowStarter],
     .check = {.treats = Treats::Removals, .what = kBrowSet, .name = "hideEyebroAction",
               .interval = kCheckInterval, .next = {kNextStarter, kAtOnce}}},
    {.name = "nextAction", .parks = kNextParks, .offer = Offer::NextButton},
};
static_assert(std::size(kChain) == kStarterCount, "one row per step starter");

// The next button slides in from the left edge.
inline constexpr SlideInRow kNextSlide{.tray = kNext, .from = kNextFrom, .slot = kNextTo};
// The blue cream's hit: the chips step follows.
inline constexpr NextRow kAfterBlueCreamHit{kChipsStarter, kAfterBlueHit};
// The chips leave: the eyebrow step follows.
inline constexpr NextRow kAfterChipsOff{kBrowStarter, kAfterChips};

}  // namespace game::BabySitterFacial_1Sheet
