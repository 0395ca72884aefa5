#pragma once
// The BabySitter story's facial stage: yellow cream, spray, ten dots cut off,
// green cream, spray, blue cream around the eyes, cucumber chips, five stray
// brow hairs, next button. All products lie in the tray from the start; the
// step number (1, 2, 3, 4, 2, 5, 7, 8: there is no step 6) decides which of
// them answers.
//
// Sections: creation | step starters | checks | touches | state

#include "game/facial/FacialStage.h"
#include "game/facial/NextButton.h"

#include <engine/Scene.h>

#include <memory>

namespace game {

class BabySitterFacial_1 : public facial::FacialStage {
public:
    // A new scene holding a new stage layer.
    static std::unique_ptr<engine::Scene> scene();
    // The layer after its creation steps; null when they fail.
    static std::unique_ptr<BabySitterFacial_1> create();
    const char* className() const override { return "BabySitterFacial_1"; }

    // [SECTION] creation
    // Screen name, pop-up flag, touch, factors, background, sprites, first step, back-key timer.
    bool init() override;
    // Builds every sprite of the stage in its fixed order and zeroes the removal flags.
    void defaultcharacter();

    // [SECTION] step starters
    // Step 1: the yellow jar answers; the yellow check starts.
    void yellowcreamAction();
    // Step 2: the spray answers; puts the brush away. Runs after each cream.
    void sprayShowAction();
    // Step 3: the dot remover answers; puts the spray away; the dot check starts.
    void dotCutterShowAction();
    // Step 4: the green jar answers; the yellow layer and the dot remover go.
    void greencreamAction();
    // Step 5: the blue jar answers; the green layer and the spray go.
    void blueCreamAction();
    // Step 7: the chips bowl answers; the blue circles come off the eyes.
    void chipsAction();
    // The chips slide off the eyes and take the tired look with them.
    void hideChipsAction();
    // Step 8: the eyebrow remover answers; the brow check starts.
    void eyebrowAction();
    // The last hair is out: the next button slides in.
    void nextAction();

    // [SECTION] checks and timers
    // The arrow's hint jump; touch comes back with it.
    void arrowAction();

    // [SECTION] touches
    // Runs every touch test of the stage, in its fixed order.
    void ccTouchesBegan(const engine::TouchSet& touches) override;
    // Drags whichever tools are out.
    void ccTouchesMoved(const engine::TouchSet& touches) override;
    // Logs the point in the layer's space and shows the menu sprite again.
    void ccTouchesEnded(const engine::TouchSet& touches) override;

    // The current step (0 before the first), for tests and dumps.
    int stepNumber() const { return stepNumber_; }

private:
    using Starter = void (BabySitterFacial_1::*)();

    void wireToolkit();
    void beginStep(int step);
    void pickUp(facial::Tool& tool, engine::Vec2 p);
    void pickUpCream(facial::Cream& cream, engine::Vec2 p);
    void tryWash(const facial::Wipe& wash, Starter next);
    void pickUpBlueCream(engine::Vec2 p);
    void tryBlueCreamHit();
    void tapChips();

    // [SECTION] state (zeroed at creation)
    int stepNumber_ = 0;
    // The blue cream answers once: after its hit neither the jar nor the hit answer again,
    // so no second pick-up brings back a brush and an effect that nothing puts away, and
    // `chipsAction` is scheduled exactly once.
    int blueCreamDone_ = 0;
    // The chips bowl answers once, for the same reason: a second tap would lay the chips on
    // again and start a second eyebrow step after the next button is out.
    int chipsDone_ = 0;
    // Each wash runs once: the spray parks at the point where the other cream's layer lies
    // parked, so without its guard a touch there would wash that cream again.
    int yellowWashed_ = 0;
    int greenWashed_ = 0;
    // 1 from a wash until the starter after it: the hint jump leaves touch off meanwhile.
    int washing_ = 0;
    facial::Tool brush_;        // the only tool with a drag lock
    facial::Tool spray_;        // the washing tool; hits with its own box
    facial::Tool dotRemover_;
    facial::Tool browRemover_;
    facial::Cream yellow_, green_;
    facial::Wipe yellowWash_, greenWash_;
    facial::RemovalSet dots_;   // ten flags
    facial::RemovalSet brows_;  // five flags, one per hair
    facial::Chips chips_;
    facial::TrayItem yellowTray_, sprayTray_, dotRemoverTray_, greenTray_, blueTray_, chipsTray_, browRemoverTray_;
    facial::NextButton next_;
};

}  // namespace game
