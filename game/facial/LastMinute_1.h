#pragma once
// The LastMinute story's facial stage: purple cream, spray, red cream, spray,
// the hit, golden dots, eyebrow hairs, sky-blue cream on the red dots, yellow
// cream, spray, next button. There is no step number: each step's product
// slides into the one tray slot and is parked again when it is tapped.
//
// Sections: creation | step starters | checks | touches and back key | state

#include "game/facial/FacialStage.h"
#include "game/facial/NextButton.h"

#include <engine/Scene.h>

#include <array>
#include <memory>

namespace game {

class LastMinute_1 : public facial::FacialStage {
public:
    // A new scene holding a new stage layer.
    static std::unique_ptr<engine::Scene> scene();
    // The layer after its creation steps; null when they fail.
    static std::unique_ptr<LastMinute_1> create();
    const char* className() const override { return "LastMinute_1"; }

    // [SECTION] creation
    // Screen name, pop-up flag, promotion button, touch, factors, background, sprites,
    // the purple step, back-key timer.
    bool init() override;
    // Builds every sprite of the stage in its fixed order and zeroes the removal flags.
    void defaultCharacter();

    // [SECTION] step starters: each slides its product into the tray slot
    // The purple bottle; the purple check starts.
    void purpleCreamAction();
    // The spray; puts the three painting brushes away. Runs after each painted cream.
    void sprayShowAction();
    // The red bottle; the spray and the purple layer go; the red check starts.
    void redCreamAction();
    // The hit button; the spray goes.
    void hitShowAction();
    // The dot remover; the hit is cut off; the golden-dot check starts.
    void dotCutterShowAction();
    // The eyebrow cutter; the dot remover goes; the hair check starts.
    void eyebroShowAction();
    // The sky-blue bottle; the eyebrow cutter goes; the red-dot check starts.
    void skyblueCreamAction();
    // The yellow bottle; the red layer, the white brush and the red dots go; the yellow check starts.
    void yellowCreamAction();

    // [SECTION] timers
    // After the yellow wipe: the yellow layer and brush go, the next button follows.
    void hideYellowCreamAction();
    // The hint jump over the tray slot.
    void arrowAction();
    // Touch back on after a slide-in.
    void touchChecked();
    // The last step is over: the next button slides into the tray slot.
    void nextAction();

    // [SECTION] touches and back key
    // Runs every touch test of the stage, in its fixed order.
    void ccTouchesBegan(const engine::TouchSet& touches) override;
    // Drags whichever tools are out.
    void ccTouchesMoved(const engine::TouchSet& touches) override;

    // The spray's drag lock, which is also the wipes' one-shot guard (for tests and dumps).
    int sprayLock() const { return spray_.dragLock; }

private:
    void wireToolkit();
    void slideIn(int step);
    void pickUp(const facial::TrayItem& tray, const facial::Tool& tool);
    void finishCream();
    void tapHit();

    // [SECTION] state (zeroed at creation)
    facial::Tool purpleBrush_, spray_, redBrush_, dotRemover_, cutter_, whiteBrush_, yellowBrush_;
    facial::Cream purple_, red_, yellow_;
    facial::Wipe purpleWipe_, redWipe_, yellowWipe_;
    facial::RemovalSet goldenDots_, hairs_, redDots_;
    std::array<facial::TrayItem, 8> trays_;  // by step, in chain order
    facial::NextButton next_;
};

}  // namespace game
