#pragma once
// The BabySitter story's facial stage: yellow cream, spray, ten dots cut off,
// green cream, spray, blue cream around the eyes, cucumber chips, five stray
// brow hairs, next button. All products lie in the tray from the start; the
// step number (1, 2, 3, 4, 2, 5, 7, 8: there is no step 6) decides which of
// them answers. The step chain is the sheet's; the toolkit runs it; the stage
// keeps the blue cream, the chips and the one-shot guards of its washes.
//
// Sections: creation | timers | touches | state

#include "game/facial/FacialStage.h"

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

    // [SECTION] timers
    // The chips slide off the eyes and take the tired look with them.
    void hideChipsAction();

    // [SECTION] touches
    // Runs every touch test of the stage, in its fixed order.
    void ccTouchesBegan(const engine::TouchSet& touches) override;
    // Drags whichever tools are out.
    void ccTouchesMoved(const engine::TouchSet& touches) override;
    // Logs the point in the layer's space and shows the menu sprite again.
    void ccTouchesEnded(const engine::TouchSet& touches) override;

private:
    void wireToolkit();
    // The dot and blue starters end a wash: the hint jump may give touch back again.
    void stepStarts(int starter) override;
    void tryWash(const facial::Wipe& wash, facial::NextRow next);
    void pickUpBlueCream(engine::Vec2 p);
    void tryBlueCreamHit();
    void tapChips();

    // [SECTION] state (zeroed at creation)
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
};

}  // namespace game
