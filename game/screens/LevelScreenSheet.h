#pragma once
// Story selection's sheet: the background and the home button. Each story's button
// (its picture and its place on the 2 x 2 grid) is in its facial stage's sheet,
// `kStoryButton`, and the story table makes the buttons in its own order.
// Read by the screen, the asset generator and the tests.

#include "game/app/StageSheet.h"

namespace game::LevelScreenSheet {

inline constexpr const char* kBackground = "Level_BG_IPAD.png";

inline constexpr ButtonDef kHomeButton{.image = "shop_home.png", .point = {946, 702}};

}  // namespace game::LevelScreenSheet
