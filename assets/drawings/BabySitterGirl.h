// The BabySitter girl: where her face is and the items she can wear. Both BabySitter stages draw
// her from these tables; the points come from the stages' sheets.
#pragma once

#include "girls/Girl.h"
#include "girls/Looks.h"

#include <array>

namespace art::babysitter {

// Her face, read off the stages' points: the chips lie on her eyes at (762, 517), the stray brow
// hairs sit at y 524 to 566 over them, the dots spread from (690, 504) to (816, 557), her lips
// are at (747, 445) and the whole-cream mask is centred at (762, 518). Her earrings hang from
// both lobes, her set lies round her neck at (711, 331).
inline constexpr FaceGeometry kGeometry{
    .leftEye = {727, 507},
    .rightEye = {799, 507},
    .eyeRx = 17,
    .eyeRy = 18,
    .headCentre = {762, 528},
    .headRx = 86,
    .headRy = 90,
    .chin = {753, 412},
    .nose = {764, 476},
    .mouth = {751, 450},
    .browLift = 34,  // the brows run under the stray hairs at y 524 to 566, low enough for the outer ones
    .neckBase = {756, 358},
    .neckHalfWidth = 26,
    .shoulderHalfWidth = 118,
    .waistDrop = 150,
    .noseShape = NoseShape::Button,
    .cheekFullness = 1,
    .smileWidth = 0.8,
    .skin = looks::kBabySitter.skin,
    .earOut = 2,
    .skirtHalfWidth = 174,  // the dress pictures end at x 936
    .hemLimit = -95,
};

inline constexpr const GirlLook& kLook = looks::kBabySitter;
inline constexpr BrowDef kBrows{.colour = hex(0x3a2418), .shape = BrowShape::Soft, .thickness = 4};  // fine and soft: the youngest

// Where her curly hair cap meets her forehead, left to right: the dots and stray brow hairs all
// lie below it.
inline constexpr std::array<Pt, 9> kHairline{{
    {668, 540}, {680, 566}, {700, 580}, {730, 592}, {762, 600}, {796, 596}, {826, 584}, {846, 566}, {858, 540}}};

// [SECTION] Items, one row per file number (row 0 is item 1).
inline constexpr std::array<DressDef, 7> kDresses{{
    {.bodice = {.colour = hex(0xff9cc2), .trim = hex(0xffffff), .pattern = Pattern::Hearts}, .skirt = hex(0xff9cc2),
     .style = SkirtStyle::Tutu, .sash = hex(0xffffff), .length = 260},                                                   // 1 pink tutu
    {.bodice = {.colour = hex(0x8fd3ff), .trim = hex(0xffffff), .pattern = Pattern::Dots, .neckline = Neckline::Collar},
     .skirt = hex(0x8fd3ff), .style = SkirtStyle::ALine, .skirtPattern = Pattern::Dots, .sash = hex(0xffd34f), .length = 260},  // 2 sky dots
    {.bodice = {.colour = hex(0xffd84f), .trim = hex(0xff8a3d), .pattern = Pattern::Flowers}, .skirt = hex(0xffd84f),
     .style = SkirtStyle::Ruffle, .sash = hex(0xff8a3d), .length = 260},                                                 // 3 sunny ruffles
    {.bodice = {.colour = hex(0xb48cff), .trim = hex(0xfff07a), .pattern = Pattern::Stars, .neckline = Neckline::Square},
     .skirt = hex(0xb48cff), .style = SkirtStyle::Tiered, .skirtPattern = Pattern::Stars, .sash = hex(0xfff07a), .length = 260},  // 4 lilac stars
    {.bodice = {.colour = hex(0xff7a6e), .trim = hex(0xffe0a0), .neckline = Neckline::Vee}, .skirt = hex(0xff7a6e),
     .style = SkirtStyle::ALine, .skirtPattern = Pattern::Stripes, .sash = hex(0xffe0a0), .length = 260},                // 5 coral stripes
    {.bodice = {.colour = hex(0xffffff), .trim = hex(0xff6f9a), .pattern = Pattern::Hearts, .neckline = Neckline::Collar},
     .skirt = hex(0xffd6e4), .style = SkirtStyle::Tutu, .sash = hex(0xff6f9a), .length = 260},                           // 6 party white (sits lower)
    {.bodice = {.colour = hex(0x7fdcc0), .trim = hex(0xffffff), .pattern = Pattern::Flowers, .neckline = Neckline::Vee},
     .skirt = hex(0x7fdcc0), .style = SkirtStyle::ALine, .skirtPattern = Pattern::Flowers, .sash = hex(0xffffff), .length = 260},  // 7 her mint dress
}};

inline constexpr std::array<HairDef, 5> kHairs{{
    {.style = HairStyle::CurlyPuff, .colour = hex(0x2e1c14), .accessory = hex(0xff6f9a)},     // 1 dark curls, pink clip
    {.style = HairStyle::SideBraid, .colour = hex(0x3b2418), .accessory = hex(0xffd34f)},     // 2 long braid
    {.style = HairStyle::TopBun, .colour = hex(0x5a3422), .accessory = hex(0x7fd4f0)},        // 3 bun
    {.style = HairStyle::Wavy, .colour = hex(0x8a4a2a), .accessory = hex(0xfff07a)},          // 4 auburn waves
    {.style = HairStyle::SidePonytail, .colour = hex(0x2e1c14), .accessory = hex(0xb48cff)},  // 5 ponytail
}};

// The eyes layer lies over her own eyes: eye 1 is her own brown, 2 to 7 new colours.
inline constexpr std::array<Rgba, 7> kIrises{{
    hex(0x7a4a2a), hex(0x4fa8ff), hex(0x4fbf6a), hex(0xb07cff), hex(0x2fc8c8), hex(0xffa52e), hex(0xff6fa8)}};

inline constexpr std::array<BorderDef, 8> kBorders{{
    {.colour = hex(0x2a1810), .style = BorderStyle::Thin},     // 1
    {.colour = hex(0x2a1810), .style = BorderStyle::Bold},     // 2
    {.colour = hex(0x2a1810), .style = BorderStyle::Wing},     // 3
    {.colour = hex(0x2f7fd8), .style = BorderStyle::Wing},     // 4 blue wing
    {.colour = hex(0x6f4fd8), .style = BorderStyle::Lower},    // 5 purple, above and below
    {.colour = hex(0xd83f7a), .style = BorderStyle::Dotted},   // 6 berry dots
    {.colour = hex(0x2fa86a), .style = BorderStyle::Glitter},  // 7 green glitter
    {.colour = hex(0xc88a2a), .style = BorderStyle::Glitter},  // 8 gold glitter
}};

inline constexpr std::array<LashDef, 8> kLashes{{
    {.colour = hex(0x2a1810), .flicks = 3, .length = 8},                 // 1 soft
    {.colour = hex(0x2a1810), .flicks = 4, .length = 10},                // 2 long
    {.colour = hex(0x2a1810), .flicks = 3, .length = 9, .lower = true},  // 3 top and bottom
    {.colour = hex(0x6f4fd8), .flicks = 3, .length = 10},                // 4 purple
    {.colour = hex(0x2f7fd8), .flicks = 5, .length = 9},                 // 5 blue, many
    {.colour = hex(0xd83f7a), .flicks = 4, .length = 10},                // 6 berry
    {.colour = hex(0x2a1810), .flicks = 2, .length = 11, .lower = true}, // 7 two long flicks
    {.colour = hex(0x2fa86a), .flicks = 4, .length = 9, .lower = true},  // 8 green
}};

inline constexpr std::array<EyeShadowDef, 8> kShadows{{
    {.colour = hex(0xc59bff)},                           // 1 lilac
    {.colour = hex(0x7fd4f0)},                           // 2 sky
    {.colour = hex(0xffa3c8), .accent = hex(0xff6f9a)},  // 3 pink with rose corners
    {.colour = hex(0x9be07a)},                           // 4 mint
    {.colour = hex(0xffc34f), .accent = hex(0xff8a3d)},  // 5 sunset
    {.colour = hex(0xff8a6e), .glitter = false},         // 6 peach
    {.colour = hex(0x8f9dff), .accent = hex(0xc59bff)},  // 7 periwinkle
    {.colour = hex(0xffe07a), .glitter = true},          // 8 gold
}};

inline constexpr std::array<BlushDef, 6> kGlows{{
    {.colour = hex(0xff7a9a), .shape = BlushShape::Round},     // 1 rosy
    {.colour = hex(0xff5a8a), .shape = BlushShape::Heart},     // 2 hearts
    {.colour = hex(0xffa34f), .shape = BlushShape::Star},      // 3 stars
    {.colour = hex(0xff8a8a), .shape = BlushShape::Freckles},  // 4 freckles
    {.colour = hex(0xc27aff), .shape = BlushShape::Swirl},     // 5 swirls
    {.colour = hex(0xff6f6f), .shape = BlushShape::Stripes},   // 6 cat stripes
}};

inline constexpr std::array<LipDef, 8> kLips{{
    {.colour = hex(0xe0607a), .open = true},   // 1 her own smile
    {.colour = hex(0xff6f8a)},                 // 2 rosy
    {.colour = hex(0xff5a5a), .heart = true},  // 3 cherry gloss
    {.colour = hex(0xff8a5a)},                 // 4 coral
    {.colour = hex(0xd8609a), .open = true},   // 5 berry smile
    {.colour = hex(0xffa0c0), .heart = true},  // 6 bubble-gum gloss
    {.colour = hex(0xc98aff)},                 // 7 lilac
    {.colour = hex(0xff7a7a), .open = true},   // 8 strawberry smile
}};

inline constexpr std::array<EarringDef, 6> kEarrings{{
    {.style = EarringStyle::Heart, .colour = hex(0xff4f7b)},   // 1 hearts
    {.style = EarringStyle::Star, .colour = hex(0xffd34f)},    // 2 stars
    {.style = EarringStyle::Hoop, .colour = hex(0xffd34f)},    // 3 hoops
    {.style = EarringStyle::Pearl, .colour = hex(0xfff6f0)},   // 4 pearls
    {.style = EarringStyle::Flower, .colour = hex(0x8fd3ff)},  // 5 flowers
    {.style = EarringStyle::Cherry, .colour = hex(0xff4f5a)},  // 6 cherries
}};

// Jewellery sets: a necklace with earrings that match it.
inline constexpr std::array<SetDef, 6> kSets{{
    {.necklace = {.style = JewelStyle::Pearls, .colour = hex(0xfff6f0)}, .earrings = {.style = EarringStyle::Pearl, .colour = hex(0xfff6f0)}, .withHeadpiece = false},
    {.necklace = {.style = JewelStyle::Heart, .colour = hex(0xff4f7b)}, .earrings = {.style = EarringStyle::Heart, .colour = hex(0xff4f7b)}, .withHeadpiece = false},
    {.necklace = {.style = JewelStyle::Star, .colour = hex(0xffd34f)}, .earrings = {.style = EarringStyle::Star, .colour = hex(0xffd34f)}, .withHeadpiece = false},
    {.necklace = {.style = JewelStyle::Beads, .colour = hex(0x7fd4f0)}, .earrings = {.style = EarringStyle::Hoop, .colour = hex(0x7fd4f0)}, .withHeadpiece = false},
    {.necklace = {.style = JewelStyle::Flower, .colour = hex(0xff9cc2)}, .earrings = {.style = EarringStyle::Flower, .colour = hex(0xff9cc2)}, .withHeadpiece = false},
    {.necklace = {.style = JewelStyle::Locket, .colour = hex(0xffd34f)}, .earrings = {.style = EarringStyle::Cherry, .colour = hex(0xff4f5a)}, .withHeadpiece = false},
}};

}  // namespace art::babysitter
