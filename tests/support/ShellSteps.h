#pragma once
// Steps a player takes on the shell's screens, shared by the shell's tests.

#include "GameHarness.h"

#include <engine/Menu.h>

#include <gtest/gtest.h>

#include <string>

namespace testing_support {

inline engine::MenuItem* menuItemShowing(const GameHarness& h, const std::string& image) {
    return dynamic_cast<engine::MenuItem*>(h.findByImage(image));
}

// The home screen's sound item, whichever picture it shows.
inline engine::MenuItem* soundItem(const GameHarness& h) {
    if (auto* on = menuItemShowing(h, "BTN_Soundon.png")) return on;
    return menuItemShowing(h, "BTN_Soundoff.png");
}

// Taps the setting button and waits until the items have slid out and come alive.
inline void openSettingPanel(GameHarness& h) {
    ASSERT_TRUE(h.tapImage("BTN_Setting.png"));
    h.advance(1.1);
}

// On the home screen with the panel open: one tap on the sound item.
inline void tapSoundItem(GameHarness& h) {
    engine::MenuItem* item = soundItem(h);
    ASSERT_NE(item, nullptr);
    h.tap(h.centreOf(*item));
}

// Waits out a scene's first second, after which its back key works.
inline void waitForBackKey(GameHarness& h) { h.advance(1.2); }

}  // namespace testing_support
