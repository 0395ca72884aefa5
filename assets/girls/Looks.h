// The four story girls: each story's own skin tone, hair and outfit, so the story buttons show
// four different girls and each story's stages draw the same girl again.
#pragma once

#include "Girl.h"

namespace art::looks {

inline constexpr GirlLook kMakeOver{
    .skin = hex(0xffe0cb),  // light
    .hair = {.style = HairStyle::LongSwept, .colour = hex(0xb8683a), .accessory = hex(0xff6f9a)},
    .iris = hex(0x4fa8ff),
    .top = {.colour = hex(0xff9cc2), .trim = hex(0xffffff), .pattern = Pattern::Hearts},
    .lips = {.colour = hex(0xff8fa0), .open = true},
    .lashes = {.colour = hex(0x5a3422)},
};

inline constexpr GirlLook kLastMinute{
    .skin = hex(0xeab58b),  // medium
    .hair = {.style = HairStyle::Bob, .colour = hex(0x3b2a2a), .accessory = hex(0xffd34f)},
    .iris = hex(0x9a6a3a),
    .top = {.colour = hex(0xffd84f), .trim = hex(0xff8a3d), .pattern = Pattern::Dots, .neckline = Neckline::Collar},
    .lips = {.colour = hex(0xff7a7a), .open = true},
    .lashes = {.colour = hex(0x3a2218)},
    .browColour = hex(0x5a3626),  // warm brown, lighter than her hair
};

inline constexpr GirlLook kFunMakeup{
    .skin = hex(0xc98d5e),  // tan
    .hair = {.style = HairStyle::Pigtails, .colour = hex(0xf2c14e), .accessory = hex(0x8f6bff)},
    .iris = hex(0x4fbf6a),
    .top = {.colour = hex(0xb48cff), .trim = hex(0xfff07a), .pattern = Pattern::Stars, .neckline = Neckline::Square},
    .lips = {.colour = hex(0xff6f9a), .open = true},
    .lashes = {.colour = hex(0x5a3422)},
    .brows = BrowShape::Arched,
};

inline constexpr GirlLook kBabySitter{
    .skin = hex(0x8d5a3b),  // deep
    .hair = {.style = HairStyle::Puffs, .colour = hex(0x2e1c14), .accessory = hex(0xffb52e)},
    .iris = hex(0x7a4a2a),
    .top = {.colour = hex(0x7fdcc0), .trim = hex(0xffffff), .pattern = Pattern::Flowers, .neckline = Neckline::Vee},
    .lips = {.colour = hex(0xe0607a), .open = true},
    .lashes = {.colour = hex(0x2a1810)},
    .brows = BrowShape::Soft,
};

}  // namespace art::looks
