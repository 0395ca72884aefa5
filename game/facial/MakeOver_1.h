#pragma once
// The MakeOver story's facial stage: red cream, spray, green cream, spray, spot
// removal, blue cream, cucumber chips, spray, eyebrow plucking, next button.
// All products lie in the tray from the start; the step number decides which
// of them answers.
//
// Sections: creation | step starters | checks | touches and back key | state

#include "game/facial/FacialStage.h"
#include "game/facial/NextButton.h"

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

    // [SECTION] step starters (steps 1, 2, 3, 2, 4, 5, 6, 2, 7)
    // Step 1: the red jar answers; the red check starts.
    void RedCreamAction();
    // Step 2: the spray answers; puts the brush away. Runs after each cream.
    void sprayAction();
    // Step 3: the green jar answers; takes the red layer off the face.
    void GreenCreamAction();
    // Step 4: the dot cutter answers; the spot check starts.
    void dotcutterAction();
    // Step 5: the blue jar answers; puts the dot cutter away.
    void BlueCreamAction();
    // Step 6: the chips bowl answers; puts brush, towel and the green layer away.
    void chipsShowAction();
    // Step 7: the tweezers answer; the hair check starts.
    void eyebroCutterAction();
    // The last step is over: the next button comes to the centre.
    void nextAction();

    // [SECTION] checks and timers
    // The chips slide off the eyes.
    void hideChipsAction();
    // The arrow's hint jump over the current tray item.
    void arrowAction();

    // [SECTION] touches and back key
    // Runs every touch test of the stage, in its fixed order.
    void ccTouchesBegan(const engine::TouchSet& touches) override;
    // Drags whichever tools are out.
    void ccTouchesMoved(const engine::TouchSet& touches) override;

    // The current step (0 before the first), for tests and dumps.
    int stepNumber() const { return stepNumber_; }

private:
    void wireToolkit();
    void beginStep(int step);
    void putArrowAway();
    void pickUpCream(facial::Cream& cream, engine::Vec2 p);
    void paintRegions(facial::Cream& cream, bool swingsAtFirstRegion);
    void tapChips();
    void leaveToNextStage();

    // [SECTION] state (zeroed at creation)
    int stepNumber_ = 0;
    facial::Tool brush_;     // the only tool with a drag lock
    facial::Tool towel_;     // the wiping tool; hits with its own box
    facial::Tool dotCutter_;
    facial::Tool tweezers_;
    facial::Cream red_, green_, blue_;
    facial::Wipe redWipe_, greenWipe_, blueWipe_;
    facial::RemovalSet spots_, hairs_;
    facial::Chips chips_;
    facial::TrayItem redTray_, greenTray_, blueTray_, sprayTray_, dotCutterTray_, tweezersTray_, chipsTray_;
    facial::NextButton next_;
};

}  // namespace game
