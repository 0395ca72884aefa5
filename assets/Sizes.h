// Canvas sizes of every picture, in one place: the game takes a sprite's hit box from its
// picture's size, so these numbers decide what a touch or a tool tip meets.
// Pictures that replace each other on one sprite (frames, items of one category) share one size.
#pragma once

#include "toolkit/Canvas.h"

namespace art::sizes {

// [SECTION] Shell screens
inline constexpr Size kScreen{1024, 768};
inline constexpr Size kHomeBackground{1024, 576};  // shown with y scale 4/3: fills the screen
inline constexpr Size kHomeGirl{430, 600};         // shown at 7/6: about 500 x 700 on screen
inline constexpr Size kSoundAnimation{240, 180};   // centred on the corner, y scale 4/3: a 120 x 120 quarter shows
inline constexpr Size kHomePlay{214, 171};         // shown at 0.933 x 1.167: a 200 pt round button
inline constexpr Size kPanelButton{100, 80};       // shown at x 0.8: 80 pt round badges, 15 pt apart
inline constexpr Size kSplashPlay{200, 200};
inline constexpr Size kStoryButton{360, 270};      // the 2 x 2 grid is 430 x 320 apart: no overlap
inline constexpr Size kStoryHome{88, 88};          // keeps clear of the top-right story button

// [SECTION] MakeOver girl layers, each cut around the point the game places it at
inline constexpr Size kMakeOverBody{460, 640};
inline constexpr Size kMakeOverBackHair{300, 420};
inline constexpr Size kMakeOverTop{364, 256};       // tops at 0.4 must fit the box's slots, 147 pt apart
inline constexpr Size kMakeOverHair{332, 380};      // hair at 0.3: clear of the blush button, 115 pt tall slots
inline constexpr Size kMakeOverEyes{200, 110};      // eyes at 0.7 sit 150 pt apart in the box
inline constexpr Size kMakeOverLashes{208, 90};     // at 0.7 under 147 pt, the slots' spacing
inline constexpr Size kMakeOverEyeShadow{208, 90};
inline constexpr Size kMakeOverBrows{220, 130};
inline constexpr Size kMakeOverLips{90, 50};
inline constexpr Size kMakeOverBlush{208, 80};
inline constexpr Size kMakeOverNecklace{200, 120};
inline constexpr Size kMakeOverEarring{56, 90};
inline constexpr Size kFaceOverlay{300, 300};       // dirt and shine overlays, the whole face
inline constexpr Size kUnderEyeOverlay{250, 120};

// [SECTION] MakeOver facial stage: hit boxes
inline constexpr Size kTip{24, 24};                 // spot picture and the invisible brush / cutter tip
inline constexpr Size kTweezersTip{24, 24};
inline constexpr Size kStrayHair{20, 20};
inline constexpr Size kWholeCream{300, 320};        // the whole face below the hairline
// Face regions: big enough to cover their part, small enough that a 24 pt tip at one region's
// centre misses every other region.
inline constexpr Size kRegionForehead{220, 90};
inline constexpr Size kRegionNose{76, 130};
inline constexpr Size kRegionCheek{100, 90};
inline constexpr Size kRegionChin{110, 66};

// [SECTION] MakeOver tray and tools (tray items 60-110 pt, apart from each other)
inline constexpr Size kJar{76, 76};                 // green and blue jars sit 80 pt apart
inline constexpr Size kSpray{72, 110};
inline constexpr Size kBrush{196, 40};              // bristle tip at the centre, handle to the left
inline constexpr Size kDotCutter{36, 136};          // ring 58 pt below the centre
inline constexpr Size kTweezers{34, 136};           // tips 58 pt above the centre
inline constexpr Size kChipsBowl{100, 72};
inline constexpr Size kCucumberSlice{84, 84};       // covers an eye
inline constexpr Size kTowel{110, 84};
inline constexpr Size kArrow{110, 64};

// [SECTION] MakeOver buttons and dress-up frame
inline constexpr Size kStageMenu{70, 56};           // shown at x 0.8: a 56 pt round badge
inline constexpr Size kStageButton{80, 80};
inline constexpr Size kStageNext{150, 150};
inline constexpr Size kCategoryButton{56, 56};
inline constexpr Size kThumbnailBox{396, 616};      // reaches the lowest hair thumbnail; its top edge is left clear for the menu button

}  // namespace art::sizes
