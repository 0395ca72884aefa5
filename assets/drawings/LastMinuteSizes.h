// Canvas sizes of the LastMinute pictures: the game takes a sprite's hit box from its picture's
// size, so these numbers decide what a touch or a tool tip meets. Pictures that replace each
// other on one sprite (frames, items of one category) share one size.
#pragma once

#include "toolkit/Canvas.h"

#include <array>

namespace art::sizes::lastminute {

// [SECTION] girl layers, each cut around the point the game places it at
inline constexpr Size kCharacter{440, 640};   // head to the bottom of the screen, around (324, 318)
inline constexpr Size kDress{380, 660};       // the whole dress around (327, -70), collar at the top; at 0.4 it fits the panel
inline constexpr Size kHair{480, 600};        // crown to the tips of long hair and braids; at 0.4 a 192 x 240 thumbnail
inline constexpr Size kEyes{190, 80};         // at 0.7: 133 pt wide, list columns are 145 apart
inline constexpr Size kBrows{190, 48};        // at 0.7: 34 pt tall, the eyebrow list rows are 40 apart
inline constexpr Size kBorder{200, 80};
inline constexpr Size kLashes{200, 80};
inline constexpr Size kShadow{200, 80};
inline constexpr Size kBlush{200, 70};
inline constexpr Size kLips{84, 46};          // shown at 1.0 in rows 70 apart
inline constexpr Size kEarrings{290, 120};    // both ears around (349, 372); at 0.5 145 x 60, the list's column spacing
inline constexpr Size kSet{200, 140};         // the necklace round (339, 203), shown at 1.0 on the panel
inline constexpr Size kFaceOverlay{260, 300};

// [SECTION] facial stage: hit boxes
inline constexpr Size kTip{24, 24};           // the brushes' shared invisible tip
inline constexpr Size kDot{16, 16};           // golden, red and white dots, and the tips that take them
inline constexpr Size kBrowHair{20, 20};      // stray brow hairs, and the eyebrow cutter's tip
inline constexpr Size kWholeCream{250, 300};  // the face below the fringe, around (360, 441)
inline constexpr Size kHitMist{320, 520};     // the steam over the face, around (330, 340)
// Region pictures by region number; one picture serves the same number in all three creams
// (region 4 is the right cheek of the purple cream and the chin of the other two).
inline constexpr std::array<Size, 5> kRegions{{{170, 60}, {52, 84}, {72, 62}, {72, 58}, {72, 58}}};

// [SECTION] facial stage: tray and tools (one tray slot; a product is 100 pt)
inline constexpr Size kTrayItem{100, 100};
inline constexpr Size kFlatBrush{196, 40};    // bristle edge at the centre, handle to the left
inline constexpr Size kRedBrush{40, 180};     // upright, bristles 75 pt above the centre
inline constexpr Size kWhiteBrush{36, 140};   // upright, bristles 58 pt above the centre
inline constexpr Size kDotRemover{36, 200};   // upright, ring 93 pt above the centre
inline constexpr Size kCutter{36, 200};       // upright tweezers, tips 93 pt above the centre
inline constexpr Size kArrow{110, 64};

// [SECTION] buttons and panel
inline constexpr Size kMenu{70, 56};          // shown at x 0.8: a 56 pt round badge
inline constexpr Size kButton{80, 80};
inline constexpr Size kNext{130, 130};
inline constexpr Size kCategoryButton{110, 110};  // the bar's buttons are 140 apart
inline constexpr Size kPanel{320, 540};       // around (760, 365): reaches the close button and the page buttons
// The close button (760, 605) and the lips button (709, 620) stand 51 pt apart: their boxes
// keep clear of each other, so a second tap on close cannot open the lips.
inline constexpr Size kClose{44, 44};
inline constexpr Size kLipsButton{56, 56};
inline constexpr Size kPageButton{70, 70};

}  // namespace art::sizes::lastminute
