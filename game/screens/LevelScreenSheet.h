#pragma once
// Story selection's sheet: the background and every button with its design point,
// home first, then the stories' 2 x 2 grid in the order the buttons are made.
// Read by the screen, the story table, the asset generator and the tests.

#include <engine/Geometry.h>

#include <cstddef>

namespace game::LevelScreenSheet {

struct ButtonDef {
    const char* image;
    engine::Vec2 point;
};

inline constexpr const char* kBackground = "Level_BG_IPAD.png";

enum Button : int { kHome, kFunMakeup, kBabySitter, kLastMinute, kMakeOver, kButtonCount };

inline constexpr ButtonDef kButtons[] = {
    {.image = "shop_home.png",      .point = {946, 702}},  // home
    {.image = "MAKEOVER2_IPAD.png", .point = {290, 530}},  // FunMakeup
    {.image = "MAKEOVER3_IPAD.png", .point = {720, 530}},  // BabySitter
    {.image = "MAKEOVER1_IPAD.png", .point = {290, 210}},  // LastMinute
    {.image = "MAKEOVER4_IPAD.png", .point = {720, 210}},  // MakeOver
};
static_assert(std::size(kButtons) == kButtonCount);

}  // namespace game::LevelScreenSheet
