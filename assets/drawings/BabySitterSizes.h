// Canvas sizes of the BabySitter pictures: the game takes a sprite's hit box from its picture's
// size, so these numbers decide what a touch or a tool's tip meets. Pictures that replace each
// other on one sprite share one size.
#pragma once

#include "toolkit/Canvas.h"

namespace art::babysitter::sizes {

// [SECTION] The girl, each layer cut around the point the game places it at
inline constexpr Size kBody{420, 684};         // character.png: shoulders to the crown
inline constexpr Size kDress{500, 480};        // dresses 1..7, skirts flared; at 0.5 one fills the pager's page
inline constexpr Size kHairPiece{320, 170};    // dress8: the curly cap over her crown
inline constexpr Size kHair{400, 620};         // hair 1..5, the crown and a bun inside; at 0.3 in the list
inline constexpr Size kEyes{200, 100};         // default_eye.png (eyes and brows)
inline constexpr Size kEyeItem{200, 90};       // the eyes layer, eye border, lashes, shadow
inline constexpr Size kLips{90, 50};
inline constexpr Size kGlow{240, 140};
inline constexpr Size kEarrings{290, 84};      // both ears; 84 tall keeps the list's rows 43 pt apart
inline constexpr Size kSet{340, 300};          // a necklace and both earrings
inline constexpr Size kFace{210, 230};         // overlays and the whole-cream layers

// [SECTION] Facial stage: hit boxes
inline constexpr Size kDot{48, 48};            // shown at 0.5 (dots, 24 pt) and 0.3 (tips, 14 pt)
inline constexpr Size kBrowHair{20, 30};
inline constexpr Size kEyeCircle{200, 80};     // the blue cream's circle and its hit target
inline constexpr Size kBlueEffect{220, 96};
inline constexpr Size kChips{130, 60};         // a slice on each eye; the same picture in the tray
// Face regions: a 14 pt tip at one region's centre misses every other region's box.
inline constexpr Size kRegions[5] = {{150, 56}, {80, 70}, {50, 60}, {60, 56}, {70, 40}};

// [SECTION] Tray and tools (tray items 56-150 pt, clear of each other)
inline constexpr Size kJar{58, 62};            // yellow and green jars stand 62 pt apart
inline constexpr Size kSprayBottle{58, 100};
inline constexpr Size kBrush{40, 150};         // bristles at the top, 63 pt above the centre
inline constexpr Size kDotRemover{30, 200};    // ring 85 pt above the centre, where the tip rides
inline constexpr Size kBrowRemover{30, 124};   // tips at the top
inline constexpr Size kArrow{60, 100};         // pointing down
inline constexpr Size kSpray{110, 110};        // the spray in the hand, with its mist

// [SECTION] Buttons, panel
inline constexpr Size kStageMenu{70, 56};      // shown at x 0.8: a 56 pt round badge
inline constexpr Size kStageButton{80, 80};
inline constexpr Size kNext{150, 150};
inline constexpr Size kCategoryButton{64, 64};
inline constexpr Size kPanel{380, 560};
inline constexpr Size kClose{64, 64};
inline constexpr Size kPageButton{70, 70};
inline constexpr Size kSideThumbnail{150, 90};  // eyes, eye border, lashes, shadow: 175 x 105 apart
inline constexpr Size kGlowThumbnail{150, 110};
inline constexpr Size kLipsThumbnail{130, 80};
inline constexpr Size kSparkle{260, 260};

}  // namespace art::babysitter::sizes
