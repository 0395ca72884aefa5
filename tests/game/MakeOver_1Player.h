#pragma once
// What the tests' player (support/Player.h) needs for the MakeOver facial stage:
// the files it looks for, as the stage's sheet names them, and the way in.

#include "support/GameHarness.h"
#include "support/Player.h"

#include "game/facial/MakeOver_1Sheet.h"

#include <engine/Node.h>
#include <engine/Sprite.h>

#include <string>
#include <vector>

namespace makeover_test {

using engine::Vec2;

using testing_support::kHomePlay;
using testing_support::kSplashPlay;
using testing_support::Player;

// Story selection's MakeOver button.
inline constexpr Vec2 kMakeOverButton = game::MakeOver_1Sheet::kStoryButton.point;
// A point on the background that no control of the stage covers.
inline constexpr Vec2 kEmptySpot{500, 650};

// Files the player looks for, as the stage's sheet names them.
namespace sheet = game::MakeOver_1Sheet;
inline const char* file(int row) { return sheet::kSprites[row].file; }
inline const char* const kRedJar = file(sheet::kRedTray);
inline const char* const kGreenJar = file(sheet::kGreenTray);
inline const char* const kBlueJar = file(sheet::kBlueTray);
inline const char* const kSprayBottle = file(sheet::kSprayTray);
inline const char* const kDotCutterItem = file(sheet::kDotCutterTray);
inline const char* const kTweezersItem = file(sheet::kTweezersTray);
inline const char* const kChipsBowl = file(sheet::kChipsTray);
inline const char* const kBrushImage = file(sheet::kBrush);
inline const char* const kTowelImage = file(sheet::kTowel);
inline const char* const kChipImage = file(sheet::kChip1);
inline const char* const kMenuImage = sheet::kTopBar.menu;
inline const char* const kNextImage = file(sheet::kNext);
inline const char* const kArrowImage = file(sheet::kArrow);
inline const char* const kSpotImage = sheet::kSpotImage;
inline const char* const kRedLayer = file(sheet::kRedLayer);
inline const char* const kGreenLayer = file(sheet::kGreenLayer);
inline const char* const kBlueLayer = file(sheet::kBlueLayer);
inline const char* const kHairImages[] = {file(sheet::kBrowHair1), file(sheet::kBrowHair2), file(sheet::kBrowHair3),
                                          file(sheet::kBrowHair4), file(sheet::kBrowHair5), file(sheet::kBrowHair6)};
inline constexpr Vec2 kCutterTipOffset = sheet::kDotCutterTool.tipOffset;  // the tweezers' tip is offset the same
static_assert(sheet::kTweezersTool.tipOffset == sheet::kDotCutterTool.tipOffset);

// The cream of a name ("red", "green", "purple").
inline int creamOf(const std::string& cream) {
    return cream == "red" ? sheet::kRedCream : cream == "green" ? sheet::kGreenCream : sheet::kBlueCream;
}
// The image a region shows untreated (k = 1..5).
inline std::string regionImage(const std::string& cream, int k) {
    return file(sheet::kCreams[creamOf(cream)].firstRegion + k - 1);
}
// Frame i (1-based) of region k's animation.
inline std::string regionFrame(const std::string& cream, int k, int i) {
    return sheet::kCreams[creamOf(cream)].frames[k - 1].pattern().image(i - 1);
}

// Splash, home, story selection, then the MakeOver button.
inline void openMakeOver(Player& p) { p.openStory(kMakeOverButton); }

}  // namespace makeover_test
