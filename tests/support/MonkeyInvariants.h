#pragma once
// What must hold after every frame, whatever a child or a host did:
//  - exactly one scene runs, holding one layer of a known screen; a fade ends in time;
//  - the running layer's touch comes back within the longest delay a screen has
//    (the share: 2.0 s, a wipe: 3.7 s, a slide-in: 1.2 s) unless the layer is
//    leaving, and its back key is on once its first second is over;
//  - every child's parent is the node that holds it, every node of the running
//    scene runs, and every running action belongs to a node of that scene;
//  - the settings file parses and holds what the store holds, with no temporary
//    file left behind;
//  - the module calls only the host classes it knows.
// Times are game time (the director's clock), so the background does not count.

#include <array>
#include <string>
#include <string_view>

namespace engine { class Layer; class Node; }

namespace testing_support {

// The screens around the stories; every other screen is a stage of a story in the game's table.
inline constexpr std::array<std::string_view, 3> kShellScreens{"SplashActivity", "HelloWorld", "LevelScreen"};

class GameHarness;

class MonkeyInvariants {
public:
    // Longest a live layer may keep touch off: the longest delay any screen has, with margin
    // (a LastMinute wipe keeps it off 4.7 s, and the slide-in of the next product 1.2 s more).
    static constexpr double kTouchOffLimit = 7.0;
    // The back key comes on 1.0 s after a scene is made.
    static constexpr double kBackKeyLimit = 1.5;
    // Fades take 1.0 s.
    static constexpr double kFadeLimit = 1.5;

    explicit MonkeyInvariants(GameHarness& harness);

    // Empty when everything holds; otherwise what broke.
    std::string check();

private:
    std::string checkScene();
    std::string checkSwitches(engine::Layer& layer);
    std::string checkTree(const engine::Node& scene);
    std::string checkSettings();
    std::string checkHostCalls();

    GameHarness& harness_;
    const engine::Layer* layer_ = nullptr;  // the layer the clocks below belong to
    double layerSince_ = 0.0;
    double touchOffSince_ = -1.0;
    double fadeSince_ = -1.0;
    std::string lastSettingsText_;
};

}  // namespace testing_support
