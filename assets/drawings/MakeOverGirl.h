// The MakeOver girl: where her face is and the items she can wear. Both MakeOver stages and the
// shell screens draw her from these tables.
#pragma once

#include "girls/Girl.h"
#include "girls/Looks.h"

#include <array>

namespace art::makeover {

// Her face, read off the stage's points: eyes at (648, 449) and (770, 446), lips at (711, 335),
// chin just under (726, 314), the earring at (846, 371) hanging from her right lobe.
inline constexpr FaceGeometry kGeometry{
    .leftEye = {648, 449},
    .rightEye = {770, 446},
    .eyeRy = 28,
    .headCentre = {712, 462},
    .headRx = 108,
    .headRy = 120,
    .chin = {712, 296},
    .nose = {711, 393},
    .mouth = {711, 337},
    .browLift = 50,  // the brows run through the stray hairs at y 487 to 507
    .neckBase = {711, 244},
    .neckHalfWidth = 41,
    .shoulderHalfWidth = 145,
    .noseShape = NoseShape::Button,
    .cheekFullness = 0.7,
    .cheekSpread = 0.78,  // the blush picture ends at x 636
    .skin = looks::kMakeOver.skin,
    .skullLeftLimit = 620,  // under the chosen hair styles' left edge (their pictures end at x 616)
    .earOut = 16,           // the earring picture starts at x 818
};

// The hair she picks in the dress-up stage is shown in a picture that ends at x 616 on her
// left, inside her head: those styles keep to it.
inline constexpr FaceGeometry kHairItemGeometry = [] {
    FaceGeometry g = kGeometry;
    g.hairLeftLimit = 616;
    return g;
}();

inline constexpr Rgba kBrowColour = hex(0x7a3f22);

// [SECTION] Items, one row per file number (row 0 is item 1).
inline constexpr std::array<TopDef, 8> kTops{{
    {.colour = hex(0xff9cc2), .trim = hex(0xffffff), .pattern = Pattern::Hearts},                                  // 1 pink hearts
    {.colour = hex(0xff9cc2), .trim = hex(0xffffff), .pattern = Pattern::Hearts},                                  // 2 her pink hearts again: the dress-up stage starts in the facial stage's top
    {.colour = hex(0xffd84f), .trim = hex(0xff8a3d), .pattern = Pattern::Flowers},                                  // 3 sunny flowers
    {.colour = hex(0xb48cff), .trim = hex(0xfff07a), .pattern = Pattern::Stars, .neckline = Neckline::Square},    // 4 lilac stars
    {.colour = hex(0x7fdcc0), .trim = hex(0xffffff), .pattern = Pattern::Stripes, .neckline = Neckline::Vee},     // 5 mint stripes
    {.colour = hex(0xff7a6e), .trim = hex(0xffe0a0), .pattern = Pattern::None, .puffSleeves = true},               // 6 coral plain
    {.colour = hex(0xffffff), .trim = hex(0xff6f9a), .pattern = Pattern::Hearts, .neckline = Neckline::Collar},   // 7 white hearts
    {.colour = hex(0x6f8dff), .trim = hex(0xffd34f), .pattern = Pattern::Stars, .neckline = Neckline::Round},     // 8 blue stars
}};

inline constexpr std::array<HairDef, 7> kHairs{{
    {.style = HairStyle::SidePonytail, .colour = hex(0xf2c14e), .accessory = hex(0xff6f9a)},  // 1 blonde ponytail
    {.style = HairStyle::TopBun, .colour = hex(0x6a3a22), .accessory = hex(0x7fd4f0)},        // 2 brown bun
    {.style = HairStyle::Wavy, .colour = hex(0xe0703a), .accessory = hex(0xfff07a)},          // 3 ginger waves
    {.style = HairStyle::SideBraid, .colour = hex(0x3b2a2a), .accessory = hex(0xffffff)},     // 4 dark braid
    {.style = HairStyle::Pixie, .colour = hex(0xff8fc8), .accessory = hex(0xffd34f)},         // 5 pink pixie
    {.style = HairStyle::CurlyPuff, .colour = hex(0x8a5a3a), .accessory = hex(0xb48cff)},     // 6 chestnut curls
    {.style = HairStyle::LongSwept, .colour = hex(0xb8683a), .accessory = hex(0xff6f9a)},     // 7 her own long hair
}};

inline constexpr std::array<Rgba, 7> kIrises{{
    hex(0x4fa8ff),  // 1 blue
    hex(0x4fbf6a),  // 2 green
    hex(0x9a6a3a),  // 3 brown
    hex(0xb07cff),  // 4 violet
    hex(0x2fc8c8),  // 5 teal
    hex(0xffa52e),  // 6 amber
    hex(0xff6fa8),  // 7 pink
}};

inline constexpr std::array<LashDef, 6> kLashes{{
    {.colour = hex(0x5a3422), .flicks = 3, .length = 10},                 // 1 soft brown
    {.colour = hex(0x2a1810), .flicks = 4, .length = 12},                 // 2 long dark
    {.colour = hex(0x6f4fd8), .flicks = 3, .length = 12, .lower = true},  // 3 purple
    {.colour = hex(0x2f7fd8), .flicks = 5, .length = 11},                 // 4 blue, many
    {.colour = hex(0x2a1810), .flicks = 2, .length = 12, .lower = true},  // 5 two long flicks
    {.colour = hex(0xd83f7a), .flicks = 4, .length = 12},                 // 6 berry
}};

inline constexpr std::array<Rgba, 6> kEyeShadows{{
    hex(0xc59bff),  // 1 lilac
    hex(0x7fd4f0),  // 2 sky
    hex(0xffa3c8),  // 3 pink
    hex(0x9be07a),  // 4 mint
    hex(0xffc34f),  // 5 gold
    hex(0xff8a6e),  // 6 peach
}};

inline constexpr std::array<BlushDef, 6> kBlushes{{
    {.colour = hex(0xff7a9a), .shape = BlushShape::Round},     // 1 rosy
    {.colour = hex(0xff5a8a), .shape = BlushShape::Heart},     // 2 hearts
    {.colour = hex(0xffa34f), .shape = BlushShape::Star},      // 3 stars
    {.colour = hex(0xff9a8a), .shape = BlushShape::Freckles},  // 4 freckles
    {.colour = hex(0xc27aff), .shape = BlushShape::Swirl},     // 5 swirls
    {.colour = hex(0xff6f6f), .shape = BlushShape::Stripes},   // 6 cat stripes
}};

inline constexpr std::array<LipDef, 10> kLips{{
    {.colour = hex(0xff8fa0), .open = true},   // 1 natural pink, her own smile
    {.colour = hex(0xff6f8a)},                 // 2 rosy
    {.colour = hex(0xff5a5a), .heart = true},  // 3 cherry gloss
    {.colour = hex(0xff8a5a)},                 // 4 coral
    {.colour = hex(0xd8609a), .open = true},   // 5 berry, big smile
    {.colour = hex(0xffa0c0), .heart = true},  // 6 bubble-gum gloss
    {.colour = hex(0xc98aff)},                 // 7 lilac
    {.colour = hex(0xff7a7a), .open = true},   // 8 strawberry smile
    {.colour = hex(0xffb08a)},                 // 9 peach
    {.colour = hex(0xe0506e), .heart = true},  // 10 raspberry gloss
}};

inline constexpr std::array<JewelDef, 6> kNecklaces{{
    {.style = JewelStyle::Pearls, .colour = hex(0xfff6f0)},  // 1 pearls
    {.style = JewelStyle::Heart, .colour = hex(0xff4f7b)},   // 2 heart
    {.style = JewelStyle::Star, .colour = hex(0xffd34f)},    // 3 star
    {.style = JewelStyle::Beads, .colour = hex(0x7fd4f0)},   // 4 beads
    {.style = JewelStyle::Flower, .colour = hex(0xff9cc2)},  // 5 flower
    {.style = JewelStyle::Locket, .colour = hex(0xffd34f)},  // 6 locket
}};

inline constexpr std::array<EarringDef, 6> kEarrings{{
    {.style = EarringStyle::Heart, .colour = hex(0xff4f7b)},   // 1 heart
    {.style = EarringStyle::Star, .colour = hex(0xffd34f)},    // 2 star
    {.style = EarringStyle::Hoop, .colour = hex(0xffd34f)},    // 3 hoop
    {.style = EarringStyle::Pearl, .colour = hex(0xfff6f0)},   // 4 pearl drop
    {.style = EarringStyle::Flower, .colour = hex(0x8fd3ff)},  // 5 flower
    {.style = EarringStyle::Cherry, .colour = hex(0xff4f5a)},  // 6 cherries
}};

}  // namespace art::makeover
