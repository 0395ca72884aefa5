#pragma once
// The LastMinute story's facial stage: purple cream, spray, red cream, spray,
// the hit, golden dots, eyebrow hairs, sky-blue cream on the red dots, yellow
// cream, spray, next button. There is no step number: each step's product
// slides into the one tray slot and is parked again when it is tapped. The
// step chain is the sheet's; the toolkit runs it.
//
// Sections: creation | touches and back key | state

#include "game/facial/FacialStage.h"
#include "game/facial/LastMinute_1Sheet.h"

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

    // [SECTION] touches and back key
    // Runs every touch test of the stage, in its fixed order.
    void ccTouchesBegan(const engine::TouchSet& touches) override;
    // Drags whichever tools are out.
    void ccTouchesMoved(const engine::TouchSet& touches) override;

    // The spray's drag lock, which is also the wipes' one-shot guard (for tests and dumps).
    int sprayLock() const { return spray_.dragLock; }

private:
    void wireToolkit();
    void tapHit();

    // [SECTION] state (zeroed at creation)
    facial::Tool purpleBrush_, spray_, redBrush_, dotRemover_, cutter_, whiteBrush_, yellowBrush_;
    facial::Cream purple_, red_, yellow_;
    facial::Wipe purpleWipe_, redWipe_, yellowWipe_;
    facial::RemovalSet goldenDots_, hairs_, redDots_;
    std::array<facial::TrayItem, LastMinute_1Sheet::kSlideInCount> trays_;  // by step, in chain order
};

}  // namespace game
