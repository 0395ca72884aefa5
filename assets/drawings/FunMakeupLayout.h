// The FunMakeup girl and the canvas sizes of her pictures. The points come from the two stage
// sheets of the game, so the layers are cut where the game puts them; the sizes decide the hit
// boxes (tips, regions, tray items, thumbnails on the panel).
#pragma once

#include "girls/Girl.h"
#include "girls/Looks.h"
#include "toolkit/Canvas.h"

#include "game/dressup/FunMakeup_3Sheet.h"
#include "game/facial/FunMakeup_2Sheet.h"

#include <array>

namespace art::funmakeup {

namespace facial = game::FunMakeup_2Sheet;
namespace dressup = game::FunMakeup_3Sheet;

// A game point as a drawing point.
constexpr Pt pt(engine::Vec2 v) { return {v.x, v.y}; }

// Her face, read off the stage's points: brow hairs at y 523 to 550 over eyes at about (640, 503)
// and (736, 503) (where the chips go, centred at (681, 495)), lips at (683, 431), the chin under
// the spot at (690, 407), the right cheek's spots out to x 779.
inline constexpr FaceGeometry kGeometry{
    .leftEye = {640, 503},
    .rightEye = {736, 503},
    .eyeRx = 24,
    .eyeRy = 28,
    .headCentre = {688, 520},
    .headRx = 110,
    .headRy = 112,
    .chin = {686, 390},
    .nose = {686, 463},
    .mouth = {683, 433},
    .browLift = 40,
    .browArch = 6,  // her arched brows, part of her face in both stages
    .neckBase = {688, 334},
    .neckHalfWidth = 37,
    .shoulderHalfWidth = 140,
    .bottom = -4,
    .noseShape = NoseShape::Dot,
    .cheekFullness = 0.5,
    .smileWidth = 1.1,
    .skin = looks::kFunMakeup.skin,
    .skirtHalfWidth = 184,
    .hemLimit = 26,  // the dress pictures end at y 19
};

inline constexpr Rgba kBrowColour = hex(0xb8862e);

// [SECTION] sizes: girl layers, cut around their points
namespace sizes {
inline constexpr Size kScreen{1024, 768};
inline constexpr Size kBody{460, 680};
inline constexpr Size kDress{420, 330};        // at 0.5 on the panel: 210 x 165, clear of the page buttons
inline constexpr Size kHair{420, 470};         // at 0.35: 147 x 165
inline constexpr Size kEyes{240, 90};          // three to a page, 120 pt apart
inline constexpr Size kEyeBorder{240, 90};
inline constexpr Size kEyelashes{240, 100};
inline constexpr Size kEyeShadow{240, 100};
inline constexpr Size kGlow{260, 90};
inline constexpr Size kLips{100, 56};
inline constexpr Size kJewellery{220, 120};    // at 0.9: 198 x 108
inline constexpr Size kLightSpots{260, 140};
inline constexpr Size kDarkSpots{260, 240};

// Facial stage: hit boxes. A 24 pt tip at one region's centre misses every other region, and the
// tip's rest point after a hit meets no other region of the same cream.
inline constexpr Size kTip{24, 24};            // a spot, the spot tip and the brush tip
inline constexpr Size kBrowHair{22, 22};       // a stray hair and the brow tip
inline constexpr std::array<Size, 5> kRegions{{
    {180, 70},   // 1 forehead
    {70, 100},   // 2 between the eyes and down the nose
    {80, 80},    // 3 right cheek: clear of a tip on the chin
    {110, 40},   // 4 chin: stays under the nose region's rest point (678, 377)
    {70, 80},    // 5 left cheek: clear of a tip between the eyes
}};
inline constexpr Size kWholeCream{260, 300};
inline constexpr Size kMist{180, 180};
inline constexpr Size kChips{260, 110};        // one picture with a slice on each eye

// Tray items come one at a time into the slot; tools are held at their centre.
inline constexpr Size kJar{130, 130};
inline constexpr Size kTowelItem{150, 110};
inline constexpr Size kTowel{130, 96};
inline constexpr Size kSprayItem{100, 150};
inline constexpr Size kCutterItem{60, 170};
inline constexpr Size kChipsBowl{150, 110};
inline constexpr Size kBrush{44, 190};         // bristles up, 79 pt from the centre
inline constexpr Size kDotCutter{44, 170};     // ring up, 71 pt from the centre
inline constexpr Size kEyebrowCutter{44, 180}; // tips up, 75 pt from the centre
inline constexpr Size kArrow{170, 86};
inline constexpr Size kWatch{140, 170};
inline constexpr Size kWatchHand{14, 52};      // turns at its foot

// Buttons.
inline constexpr Size kMenu{70, 56};           // shown at x 0.8: a 56 pt badge
inline constexpr Size kStageButton{80, 80};
inline constexpr Size kNext{150, 150};
inline constexpr Size kCategoryButton{110, 110};
inline constexpr Size kPageButton{64, 64};
inline constexpr Size kClose{64, 64};
inline constexpr Size kPanel{400, 580};        // from y 95 to 675: under the menu button
inline constexpr Size kLipstick{40, 110};      // its tip 47 pt above the centre
inline constexpr Size kLashWand{36, 120};
}  // namespace sizes

// [SECTION] her items, one row per file number (row 0 is item 1); the last row of dresses,
// hairs, eyes, eye borders, lashes and lips is her own look.
inline constexpr std::array<TopDef, 7> kDresses{{
    {.colour = hex(0xff9cc2), .trim = hex(0xffffff), .pattern = Pattern::Hearts},                              // 1 pink hearts
    {.colour = hex(0x8fd3ff), .trim = hex(0xffffff), .pattern = Pattern::Dots, .neckline = Neckline::Collar}, // 2 sky dots
    {.colour = hex(0xffd84f), .trim = hex(0xff8a3d), .pattern = Pattern::Flowers},                              // 3 sunny flowers
    {.colour = hex(0x7fdcc0), .trim = hex(0xffffff), .pattern = Pattern::Stripes, .neckline = Neckline::Vee}, // 4 mint stripes
    {.colour = hex(0xff7a6e), .trim = hex(0xffe0a0), .pattern = Pattern::None},                                 // 5 coral
    {.colour = hex(0x6f8dff), .trim = hex(0xffd34f), .pattern = Pattern::Stars},                                // 6 blue stars
    looks::kFunMakeup.top,                                                                                      // 7 her lilac stars
}};

inline constexpr std::array<HairDef, 7> kHairs{{
    {.style = HairStyle::SidePonytail, .colour = hex(0x6a3a22), .accessory = hex(0xff6f9a)},  // 1 brown ponytail
    {.style = HairStyle::TopBun, .colour = hex(0x3b2a2a), .accessory = hex(0x7fd4f0)},        // 2 dark bun
    {.style = HairStyle::Wavy, .colour = hex(0xe0703a), .accessory = hex(0xfff07a)},          // 3 ginger waves
    {.style = HairStyle::Bob, .colour = hex(0xff8fc8), .accessory = hex(0xffd34f)},           // 4 pink bob
    {.style = HairStyle::CurlyPuff, .colour = hex(0x8a5a3a), .accessory = hex(0xb48cff)},     // 5 chestnut curls
    {.style = HairStyle::SideBraid, .colour = hex(0xf2c14e), .accessory = hex(0xffffff)},     // 6 golden braid
    looks::kFunMakeup.hair,                                                                   // 7 her golden pigtails
}};

inline constexpr std::array<Rgba, 8> kIrises{{
    hex(0x4fa8ff), hex(0x9a6a3a), hex(0xb07cff), hex(0x2fc8c8),
    hex(0xffa52e), hex(0xff6fa8), hex(0x6f8dff), looks::kFunMakeup.iris,
}};

inline constexpr std::array<BorderDef, 8> kBorders{{
    {hex(0x2a1810), BorderStyle::Wing}, {hex(0x2f7fd8), BorderStyle::Bold}, {hex(0x6f4fd8), BorderStyle::Glitter},
    {hex(0x3f9a45), BorderStyle::Lower}, {hex(0xd83f7a), BorderStyle::Dotted}, {hex(0x8a5a3a), BorderStyle::Thin},
    {hex(0x2fc8c8), BorderStyle::Wing}, {hex(0x5a3422), BorderStyle::Thin},  // 8 her own
}};

inline constexpr std::array<LashDef, 8> kLashes{{
    {.colour = hex(0x2a1810), .flicks = 4, .length = 12},
    {.colour = hex(0x6f4fd8), .flicks = 3, .length = 12, .lower = true},
    {.colour = hex(0x2f7fd8), .flicks = 5, .length = 11},
    {.colour = hex(0x2a1810), .flicks = 2, .length = 14, .lower = true},
    {.colour = hex(0xd83f7a), .flicks = 4, .length = 12},
    {.colour = hex(0x3f9a45), .flicks = 3, .length = 10},
    {.colour = hex(0x2a1810), .flicks = 5, .length = 13, .lower = true},
    looks::kFunMakeup.lashes,
}};

inline constexpr std::array<Rgba, 8> kShadows{{
    hex(0xc59bff), hex(0x7fd4f0), hex(0xffa3c8), hex(0x9be07a),
    hex(0xffc34f), hex(0xff8a6e), hex(0x6f8dff), hex(0xff6fa8),
}};

inline constexpr std::array<BlushDef, 8> kGlows{{
    {.colour = hex(0xff7a9a), .shape = BlushShape::Round},
    {.colour = hex(0xff5a8a), .shape = BlushShape::Heart},
    {.colour = hex(0xffa34f), .shape = BlushShape::Star},
    {.colour = hex(0xff9a8a), .shape = BlushShape::Freckles},
    {.colour = hex(0xc27aff), .shape = BlushShape::Swirl},
    {.colour = hex(0xff6f6f), .shape = BlushShape::Stripes},
    {.colour = hex(0xffb08a), .shape = BlushShape::Round},
    {.colour = hex(0xff8fc8), .shape = BlushShape::Heart},
}};

inline constexpr std::array<LipDef, 8> kLipLooks{{
    {.colour = hex(0xff5a5a), .heart = true},
    {.colour = hex(0xff8a5a)},
    {.colour = hex(0xd8609a), .open = true},
    {.colour = hex(0xffa0c0), .heart = true},
    {.colour = hex(0xc98aff)},
    {.colour = hex(0xff7a7a), .open = true},
    {.colour = hex(0xe0506e), .heart = true},
    looks::kFunMakeup.lips,
}};

inline constexpr std::array<JewelDef, 6> kJewellery{{
    {.style = JewelStyle::Pearls, .colour = hex(0xfff6f0)},
    {.style = JewelStyle::Heart, .colour = hex(0xff4f7b)},
    {.style = JewelStyle::Star, .colour = hex(0xffd34f)},
    {.style = JewelStyle::Beads, .colour = hex(0x7fd4f0)},
    {.style = JewelStyle::Flower, .colour = hex(0xff9cc2)},
    {.style = JewelStyle::Locket, .colour = hex(0xffd34f)},
}};

}  // namespace art::funmakeup
