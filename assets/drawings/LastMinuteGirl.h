// The LastMinute girl: where her face is and the items she can wear. Both LastMinute stages draw
// her from these tables; her look is the one on her story button (looks::kLastMinute).
#pragma once

#include "girls/Girl.h"
#include "girls/Looks.h"

#include <engine/Geometry.h>

#include <array>

namespace art::lastminute {

// A point of the stage sheets (the game's own type) as the drawings take it.
inline Pt pt(engine::Vec2 v) { return {v.x, v.y}; }

// Her face, read off the stages' points: brow hairs from (276, 493) to (428, 475) over eyes at
// about (308, 458) and (398, 458), lips at (348, 371), the chin dots down to (327, 323), the
// forehead dots up to (347, 533) just under her fringe.
inline constexpr FaceGeometry kGeometry{
    .leftEye = {308, 458},
    .rightEye = {398, 458},
    .eyeRx = 22,
    .eyeRy = 24,
    .headCentre = {353, 468},
    .headRx = 110,
    .headRy = 114,
    .chin = {350, 312},
    .nose = {354, 414},
    .mouth = {349, 370},
    .browLift = 30,
    .fringeFloor = 546,  // her forehead dots reach y 541
    .neckBase = {348, 250},
    .neckHalfWidth = 35,
    .shoulderHalfWidth = 128,
    .bottom = -4,
    .waistDrop = 196,
    .noseShape = NoseShape::Curve,
    .cheekFullness = 0.9,
    .smileWidth = 1.15,
    .skin = looks::kLastMinute.skin,
    .earOut = 0,
    .skirtHalfWidth = 160,  // the dress pictures end at x 517
    .hemLimit = -390,
};

inline constexpr Rgba kBrowColour = *looks::kLastMinute.browColour;
inline constexpr Rgba kCreamPurple = hex(0x8a6cff);   // the bottle and frames call it "darkblue"
inline constexpr Rgba kCreamRose = hex(0xff6a6a);      // the red cream
inline constexpr Rgba kCreamYellow = hex(0xffd84f);
inline constexpr Rgba kCreamSkyBlue = hex(0x8fdcff);

// [SECTION] Items, one row per file number (row 0 is item 1).
inline constexpr std::array<DressDef, 8> kDresses{{
    {.bodice = {.colour = hex(0xff9cc2), .trim = hex(0xffffff), .pattern = Pattern::Hearts}, .skirt = hex(0xff9cc2),
     .style = SkirtStyle::Tutu, .sash = hex(0xff5a8a)},                                                                  // 1 pink tutu
    {.bodice = looks::kLastMinute.top, .skirt = hex(0xffd84f), .style = SkirtStyle::ALine, .skirtPattern = Pattern::Dots,
     .sash = hex(0xff8a3d)},                                                                                              // 2 her yellow dots
    {.bodice = {.colour = hex(0x8fd3ff), .trim = hex(0xffffff), .pattern = Pattern::Stars, .neckline = Neckline::Square},
     .skirt = hex(0x6fb8ff), .style = SkirtStyle::Tiered, .sash = hex(0xffffff)},                                        // 3 sky tiers
    {.bodice = {.colour = hex(0xb48cff), .trim = hex(0xfff07a), .pattern = Pattern::None, .neckline = Neckline::Vee},
     .skirt = hex(0xb48cff), .style = SkirtStyle::Ruffle, .skirtPattern = Pattern::Stars, .sash = hex(0xfff07a)},       // 4 lilac ruffle
    {.bodice = {.colour = hex(0x7fdcc0), .trim = hex(0xffffff), .pattern = Pattern::Flowers}, .skirt = hex(0x7fdcc0),
     .style = SkirtStyle::ALine, .skirtPattern = Pattern::Flowers, .sash = hex(0x2fa88a)},                               // 5 mint flowers
    {.bodice = {.colour = hex(0xff7a6e), .trim = hex(0xffe0a0), .pattern = Pattern::Stripes, .neckline = Neckline::Round},
     .skirt = hex(0xff7a6e), .style = SkirtStyle::Tiered, .sash = hex(0xffe0a0)},                                        // 6 coral tiers
    {.bodice = {.colour = hex(0xffffff), .trim = hex(0xff6f9a), .pattern = Pattern::Hearts, .neckline = Neckline::Collar},
     .skirt = hex(0xffe4ef), .style = SkirtStyle::Tutu, .skirtPattern = Pattern::Hearts, .sash = hex(0xff6f9a)},         // 7 white hearts tutu
    {.bodice = {.colour = hex(0x6f8dff), .trim = hex(0xffd34f), .pattern = Pattern::Stars, .neckline = Neckline::Vee},
     .skirt = hex(0x4f6dff), .style = SkirtStyle::Ruffle, .skirtPattern = Pattern::Stars, .sash = hex(0xffd34f)},       // 8 starry night
}};

inline constexpr std::array<HairDef, 9> kHairs{{
    {.style = HairStyle::SidePonytail, .colour = hex(0xf2c14e), .accessory = hex(0xff6f9a)},  // 1 blonde ponytail
    {.style = HairStyle::TopBun, .colour = hex(0x6a3a22), .accessory = hex(0x7fd4f0)},        // 2 brown bun
    {.style = HairStyle::Wavy, .colour = hex(0xe0703a), .accessory = hex(0xfff07a)},          // 3 ginger waves
    {.style = HairStyle::SideBraid, .colour = hex(0x3b2a2a), .accessory = hex(0xffffff)},     // 4 dark braid
    {.style = HairStyle::Pixie, .colour = hex(0xff8fc8), .accessory = hex(0xffd34f)},         // 5 pink pixie
    {.style = HairStyle::CurlyPuff, .colour = hex(0x8a5a3a), .accessory = hex(0xb48cff)},     // 6 chestnut curls
    {.style = HairStyle::Pigtails, .colour = hex(0xb8683a), .accessory = hex(0x7fdcc0)},      // 7 auburn bunches
    {.style = HairStyle::LongSwept, .colour = hex(0x8f6bff), .accessory = hex(0xffd34f)},     // 8 violet long hair
    looks::kLastMinute.hair,                                                                  // 9 her own bob
}};

inline constexpr std::array<Rgba, 8> kIrises{{
    hex(0x4fa8ff),  // 1 blue
    hex(0x4fbf6a),  // 2 green
    hex(0x2fc8c8),  // 3 teal
    hex(0xb07cff),  // 4 violet
    hex(0xffa52e),  // 5 amber
    hex(0xff6fa8),  // 6 pink
    hex(0x6a7a8a),  // 7 grey
    looks::kLastMinute.iris,  // 8 her own brown
}};

inline constexpr std::array<BorderDef, 8> kBorders{{
    {.colour = hex(0x2a1810), .style = BorderStyle::Thin},     // 1 fine dark line
    {.colour = hex(0x2a1810), .style = BorderStyle::Wing},     // 2 dark wing
    {.colour = hex(0x2f7fd8), .style = BorderStyle::Bold},     // 3 bold blue
    {.colour = hex(0x6f4fd8), .style = BorderStyle::Lower},    // 4 purple above and below
    {.colour = hex(0x2fa88a), .style = BorderStyle::Dotted},   // 5 green dots
    {.colour = hex(0xd83f7a), .style = BorderStyle::Glitter},  // 6 berry glitter
    {.colour = hex(0x5a3422), .style = BorderStyle::Bold},     // 7 bold brown
    {.colour = hex(0xffa52e), .style = BorderStyle::Wing},     // 8 golden wing
}};

inline constexpr std::array<BrowDef, 15> kBrows{{
    {.colour = kBrowColour, .shape = BrowShape::Soft, .thickness = 5},         //  1 soft
    {.colour = kBrowColour, .shape = BrowShape::Arched, .thickness = 5},       //  2 arched
    {.colour = kBrowColour, .shape = BrowShape::Straight, .thickness = 5},     //  3 straight
    {.colour = kBrowColour, .shape = BrowShape::Round, .thickness = 5},        //  4 half-moon
    {.colour = kBrowColour, .shape = BrowShape::Angled, .thickness = 5},       //  5 angled
    {.colour = kBrowColour, .shape = BrowShape::Wavy, .thickness = 5},         //  6 wavy
    {.colour = kBrowColour, .shape = BrowShape::Bushy, .thickness = 6},        //  7 full: her own, before the tweezers
    {.colour = kBrowColour, .shape = BrowShape::Tapered, .thickness = 8},      //  8 tapered
    {.colour = kBrowColour, .shape = BrowShape::Feathered, .thickness = 6},    //  9 feathered
    {.colour = kBrowColour, .shape = BrowShape::Dotted, .thickness = 5},       // 10 dotted
    {.colour = kBrowColour, .shape = BrowShape::Soft, .thickness = 5},         // 11 tidy: after the tweezers
    {.colour = hex(0x8a5a3a), .shape = BrowShape::Arched, .thickness = 4},     // 12 light brown, fine
    {.colour = hex(0xff8fc8), .shape = BrowShape::Round, .thickness = 6},      // 13 pink, for fun
    {.colour = hex(0x8f6bff), .shape = BrowShape::Wavy, .thickness = 6},       // 14 violet wave
    {.colour = hex(0xf2c14e), .shape = BrowShape::Tapered, .thickness = 7},    // 15 golden
}};

inline constexpr std::array<LashDef, 8> kLashes{{
    {.colour = hex(0x3a2218), .flicks = 3, .length = 9},                  // 1 soft dark
    {.colour = hex(0x2a1810), .flicks = 4, .length = 11},                 // 2 long dark
    {.colour = hex(0x6f4fd8), .flicks = 3, .length = 11, .lower = true},  // 3 purple
    {.colour = hex(0x2f7fd8), .flicks = 5, .length = 10},                 // 4 blue, many
    {.colour = hex(0x2a1810), .flicks = 2, .length = 12, .lower = true},  // 5 two long flicks
    {.colour = hex(0xd83f7a), .flicks = 4, .length = 11},                 // 6 berry
    {.colour = hex(0x2fa88a), .flicks = 3, .length = 10, .lower = true},  // 7 green
    {.colour = hex(0x5a3422), .flicks = 5, .length = 12, .lower = true},  // 8 full brown
}};

inline constexpr std::array<EyeShadowDef, 8> kShadows{{
    {.colour = hex(0xc59bff)},                           // 1 lilac
    {.colour = hex(0x7fd4f0)},                           // 2 sky
    {.colour = hex(0xffa3c8), .accent = hex(0xff5a8a)},  // 3 pink and rose
    {.colour = hex(0x9be07a), .glitter = false},         // 4 mint
    {.colour = hex(0xffc34f), .accent = hex(0xff8a3d)},  // 5 sunset
    {.colour = hex(0xff8a6e), .glitter = false},         // 6 peach
    {.colour = hex(0x8fa8ff), .accent = hex(0xb07cff)},  // 7 blue and violet
    {.colour = hex(0xfff07a)},                           // 8 gold glitter
}};

inline constexpr std::array<BlushDef, 8> kBlushes{{
    {.colour = hex(0xff7a9a), .shape = BlushShape::Round},     // 1 rosy
    {.colour = hex(0xff5a8a), .shape = BlushShape::Heart},     // 2 hearts
    {.colour = hex(0xffa34f), .shape = BlushShape::Star},      // 3 stars
    {.colour = hex(0xff9a8a), .shape = BlushShape::Freckles},  // 4 freckles
    {.colour = hex(0xc27aff), .shape = BlushShape::Swirl},     // 5 swirls
    {.colour = hex(0xff6f6f), .shape = BlushShape::Stripes},   // 6 cat stripes
    {.colour = hex(0xff9a7a), .shape = BlushShape::Round},     // 7 peach
    {.colour = hex(0x4fc8ff), .shape = BlushShape::Star},      // 8 blue stars
}};

inline constexpr std::array<LipDef, 9> kLips{{
    {.colour = hex(0xff8fa0)},                 // 1 natural pink
    {.colour = hex(0xff6f8a)},                 // 2 rosy
    {.colour = hex(0xff5a5a), .heart = true},  // 3 cherry gloss
    {.colour = hex(0xff8a5a)},                 // 4 coral
    {.colour = hex(0xd8609a), .open = true},   // 5 berry, big smile
    {.colour = hex(0xffa0c0), .heart = true},  // 6 bubble-gum gloss
    {.colour = hex(0xc98aff)},                 // 7 lilac
    looks::kLastMinute.lips,                   // 8 her own strawberry
    {.colour = hex(0xe0506e), .heart = true},  // 9 raspberry gloss
}};

inline constexpr std::array<EarringDef, 8> kEarrings{{
    {.style = EarringStyle::Heart, .colour = hex(0xff4f7b)},   // 1 heart
    {.style = EarringStyle::Star, .colour = hex(0xffd34f)},    // 2 star
    {.style = EarringStyle::Hoop, .colour = hex(0xffd34f)},    // 3 gold hoop
    {.style = EarringStyle::Pearl, .colour = hex(0xfff6f0)},   // 4 pearl drop
    {.style = EarringStyle::Flower, .colour = hex(0x8fd3ff)},  // 5 flower
    {.style = EarringStyle::Cherry, .colour = hex(0xff4f5a)},  // 6 cherries
    {.style = EarringStyle::Hoop, .colour = hex(0xff8fc8)},    // 7 pink hoop
    {.style = EarringStyle::Star, .colour = hex(0x8fdcff)},    // 8 sky star
}};

inline constexpr std::array<JewelDef, 8> kSets{{
    {.style = JewelStyle::Pearls, .colour = hex(0xfff6f0)},  // 1 pearls
    {.style = JewelStyle::Heart, .colour = hex(0xff4f7b)},   // 2 heart
    {.style = JewelStyle::Star, .colour = hex(0xffd34f)},    // 3 star
    {.style = JewelStyle::Beads, .colour = hex(0x7fd4f0)},   // 4 beads
    {.style = JewelStyle::Flower, .colour = hex(0xff9cc2)},  // 5 flower
    {.style = JewelStyle::Locket, .colour = hex(0xffd34f)},  // 6 locket
    {.style = JewelStyle::Heart, .colour = hex(0x8f6bff)},   // 7 violet heart
    {.style = JewelStyle::Flower, .colour = hex(0xfff07a)},  // 8 sunflower
}};

}  // namespace art::lastminute
