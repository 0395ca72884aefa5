#pragma once
// The home screen's sheet: the background, the girl and her frames, the sound
// animation, the play sprite and the settings panel, with their design points
// and scales. Read by the screen, the asset generator and the tests.
//
// The screen scales by the x factor (width / 1024) and its own vertical factor
// (width / 768, which stretches the background); the girl and the play sprite
// take the mean of the two. The constants at the end are those scales and
// points on the 1024 x 768 design screen, where the tests and pictures meet them.
//
// Sections: sprites | settings panel | on the design screen

#include <engine/Geometry.h>

#include <array>
#include <cstddef>

namespace game::HelloWorldSheet {

using engine::Vec2;

// [SECTION] sprites

inline constexpr const char* kBackground = "main_bg_ipad.png";  // at the centre

inline constexpr const char* kGirl = "girl1_ipad.png";
inline constexpr Vec2 kGirlPoint{757, 347};
// Played once every few seconds: she blinks and turns back.
inline constexpr std::array<const char*, 7> kGirlFrames = {
    "girl1_ipad.png", "girl2_ipad.png", "girl3_ipad.png", "girl4_ipad.png",
    "girl3_ipad.png", "girl2_ipad.png", "girl1_ipad.png",
};

// "soundon1_ipad.png" ... "soundon13_ipad.png", centred on the bottom-left corner.
inline constexpr const char* kSoundFirstFrame = "soundon1_ipad.png";
inline constexpr int kSoundFrameCount = 13;

inline constexpr const char* kPlay = "play_ipad.png";
inline constexpr Vec2 kPlayPoint{300, 248};
inline constexpr float kPlayLift = 50;        // points above the scaled point, on every screen
inline constexpr double kPlayScaleX = 0.8;    // times the mean scale (its height takes the mean itself)

// [SECTION] settings panel

inline constexpr const char* kSoundOnImage = "BTN_Soundon.png";
inline constexpr const char* kSoundOffImage = "BTN_Soundoff.png";
inline constexpr const char* kShareImage = "share.png";
inline constexpr const char* kSettingImage = "BTN_Setting.png";

inline constexpr Vec2 kPanelMenuPoint{0, 270};
inline constexpr Vec2 kPanelItemHome{80, -130};  // in the menu's space, under the setting button
inline constexpr float kPanelGap = 15;           // between the items slid out beside the setting button
inline constexpr double kPanelItemScaleX = 0.8;  // times the x factor (their height takes the y factor)

// [SECTION] on the design screen (1024 x 768)

inline constexpr double kDesignStretchY = 4.0 / 3.0;   // width / 768: background and sound animation
inline constexpr double kDesignMeanScale = 7.0 / 6.0;  // (1 + 4/3) / 2: the girl and the play sprite
inline constexpr Vec2 kPlayOnDesign{kPlayPoint.x, kPlayPoint.y + kPlayLift};
inline constexpr Vec2 kSettingOnDesign{kPanelMenuPoint.x + kPanelItemHome.x, kPanelMenuPoint.y + kPanelItemHome.y};

}  // namespace game::HelloWorldSheet
