// Colours of the art: one plain struct, helpers to shade it, and the palette every drawing shares.
#pragma once

#include <algorithm>
#include <cstdint>

namespace art {

struct Rgba {
    double r = 0, g = 0, b = 0, a = 1;
};

// A colour from 0xRRGGBB, as the palette is written.
constexpr Rgba hex(std::uint32_t rgb, double alpha = 1.0)
{
    return {((rgb >> 16) & 0xff) / 255.0, ((rgb >> 8) & 0xff) / 255.0, (rgb & 0xff) / 255.0, alpha};
}

constexpr Rgba mix(Rgba a, Rgba b, double t)
{
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

constexpr Rgba withAlpha(Rgba c, double alpha) { return {c.r, c.g, c.b, alpha}; }

// The soft shade of a flat colour: darker and a little warmer, so shadows never go grey.
constexpr Rgba shadeOf(Rgba c) { return mix(c, Rgba{0.42, 0.16, 0.20, c.a}, 0.22); }

constexpr Rgba lighter(Rgba c, double t) { return mix(c, Rgba{1, 1, 1, c.a}, t); }
constexpr Rgba darker(Rgba c, double t) { return mix(c, Rgba{0.2, 0.1, 0.08, c.a}, t); }

namespace palette {
inline constexpr Rgba kOutline = hex(0x5a3422);      // warm dark brown, never black
inline constexpr Rgba kWhite = hex(0xffffff);
inline constexpr Rgba kHighlight = hex(0xffffff, 0.6);
inline constexpr Rgba kCatchLight = hex(0xffffff);
inline constexpr Rgba kBadge = hex(0xff8fb8);        // pink of the round buttons
inline constexpr Rgba kBadgeRim = hex(0xffd34f);     // golden rim of the round buttons
inline constexpr Rgba kIcon = hex(0xffffff);
inline constexpr Rgba kWood = hex(0xd79a5b);
inline constexpr Rgba kMetal = hex(0xc9d3de);
inline constexpr Rgba kCreamRed = hex(0xff6f86);
inline constexpr Rgba kCreamGreen = hex(0x8fe08a);
inline constexpr Rgba kCreamBlue = hex(0x8f9dff);    // the blue cream (its files say purple)
inline constexpr Rgba kCucumber = hex(0x9bd66a);
inline constexpr Rgba kCucumberRind = hex(0x3f9a45);
inline constexpr Rgba kArrow = hex(0xffb52e);
inline constexpr Rgba kSpot = hex(0xf0707a);
inline constexpr Rgba kTowel = hex(0x7fd4f0);
}  // namespace palette

}  // namespace art
