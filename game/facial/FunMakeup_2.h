#pragma once
// The FunMakeup story's facial stage: green cream, towel, ten spots, blue cream,
// towel, spray, red cream with cucumber chips and the watch, nine stray brow
// hairs, next button. Each step's product waits parked until its starter slides
// it into the tray slot; touching it wherever it lies picks it up and parks it
// again, so there is no step number. The step chain is the sheet's; the toolkit
// runs it.
//
// Sections: creation | timers | touches | state

#include "game/facial/FacialStage.h"

#include <engine/Scene.h>

#include <memory>

namespace game {

class FunMakeup_2 : public facial::FacialStage {
public:
    // A new scene holding a new stage layer.
    static std::unique_ptr<engine::Scene> scene();
    // The layer after its creation steps; null when they fail.
    static std::unique_ptr<FunMakeup_2> create();
    const char* className() const override { return "FunMakeup_2"; }

    // [SECTION] creation
    // Screen name, pop-up flag, touch, factors, background, sprites, first step, spot check, back key.
    bool init() override;
    // Builds every sprite of the stage in its fixed order and zeroes the removal flags.
    void defaultCharacter();

    // [SECTION] timers
    void WatchAction();         // the watch hand turns a full circle in 3.0 s
    void hideChipsAction();     // chips, watch and the red cream leave the face

    // [SECTION] touches
    // Runs every touch test of the stage, in its fixed order.
    void ccTouchesBegan(const engine::TouchSet& touches) override;
    // Drags whichever tools are out.
    void ccTouchesMoved(const engine::TouchSet& touches) override;

private:
    void wireToolkit();
    // The red starter opens her eyes again, which the spray shut.
    void stepStarts(int step) override;
    void park(int r);
    void paintGreen();
    void tapSpray();
    void tapChips();
    engine::Vec2 design(engine::Vec2 p) const { return factors().at(p.x, p.y); }

    // [SECTION] state (zeroed at creation)
    facial::Tool brush_;  // the only tool with a drag lock
    facial::Tool towel_;  // the wiping tool; hits with its own box
    facial::Tool dotCutter_;
    facial::Tool eyebrowCutter_;
    facial::Cream green_, blue_, red_;
    facial::Wipe greenWipe_, blueWipe_;
    facial::RemovalSet spots_, browHairs_;
    facial::Chips chips_;
};

}  // namespace game
