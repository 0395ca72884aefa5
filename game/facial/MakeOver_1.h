#pragma once
// The MakeOver story's facial stage: red cream, spray, green cream, spray, spot
// removal, blue cream, cucumber chips, spray, eyebrow plucking, next button.
// All products lie in the tray from the start; the step number decides which
// of them answers. The step chain is the sheet's; the toolkit runs it.
//
// Sections: creation | timers | touches | state

#include "game/facial/FacialStage.h"

#include <engine/Scene.h>

#include <memory>

namespace game {

class MakeOver_1 : public facial::FacialStage {
public:
    // A new scene holding a new stage layer.
    static std::unique_ptr<engine::Scene> scene();
    // The layer after its creation steps; null when they fail.
    static std::unique_ptr<MakeOver_1> create();
    const char* className() const override { return "MakeOver_1"; }

    // [SECTION] creation
    // Screen name, pop-up flag, touch, factors, background, sprites, first step, back-key timer.
    bool init() override;
    // Builds every sprite of the stage in its fixed order and zeroes the removal flags.
    void defaultCharacter();

    // [SECTION] timers
    // The chips slide off the eyes.
    void hideChipsAction();

    // [SECTION] touches
    // Runs every touch test of the stage, in its fixed order.
    void ccTouchesBegan(const engine::TouchSet& touches) override;
    // Drags whichever tools are out.
    void ccTouchesMoved(const engine::TouchSet& touches) override;

private:
    void wireToolkit();
    void paintRegions(facial::Cream& cream, bool swingsAtFirstRegion);
    void tapChips();

    // [SECTION] state (zeroed at creation)
    facial::Tool brush_;     // the only tool with a drag lock
    facial::Tool towel_;     // the wiping tool; hits with its own box
    facial::Tool dotCutter_;
    facial::Tool tweezers_;
    facial::Cream red_, green_, blue_;
    facial::Wipe redWipe_, greenWipe_, blueWipe_;
    facial::RemovalSet spots_, hairs_;
    facial::Chips chips_;
    facial::TrayItem redTray_, greenTray_, blueTray_, sprayTray_, dotCutterTray_, tweezersTray_, chipsTray_;
};

}  // namespace game
