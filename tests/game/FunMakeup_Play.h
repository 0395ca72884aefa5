#pragma once
// The FunMakeup story played as a player plays it: the way to the stage, and each
// step of the facial stage by touch, at the points the sprites show. The steps
// check nothing themselves; the tests around them look at what the player sees.
// Touches go through the tests' player (support/Player.h), which writes them down for the replays.

#include "support/Player.h"

#include "game/dressup/FunMakeup_3.h"
#include "game/facial/FunMakeup_2.h"
#include "game/facial/FunMakeup_2Sheet.h"

#include <engine/Sprite.h>

#include <functional>

namespace funmakeup_test {

using engine::Vec2;
using testing_support::Player;
using testing_support::GameHarness;
namespace sheet = game::FunMakeup_2Sheet;

// Story selection's FunMakeup button.
inline constexpr Vec2 kFunMakeupButton = sheet::kStoryButton.point;
inline constexpr Vec2 kSlot = sheet::kTraySlot;

class FacialPlay {
public:
    FacialPlay(GameHarness& h, Player& p) : h_(h), p_(p) {}

    // Splash, home, story selection, the FunMakeup button and its fade.
    void open() { p_.openStory(kFunMakeupButton); }

    game::FunMakeup_2* stage() const { return dynamic_cast<game::FunMakeup_2*>(h_.layer()); }
    engine::Sprite* sprite(int row) const { return stage()->rowSprite(row); }
    Vec2 at(int row) const { return h_.worldPosition(*sprite(row)); }
    Vec2 centre(int row) const { return h_.centreOf(*sprite(row)); }
    bool touchOn() const { return stage() && stage()->isTouchEnabled(); }

    // Frames until `done` holds, at most `seconds`; false if it never did.
    bool waitUntil(const std::function<bool()>& done, double seconds) {
        for (double t = 0; t < seconds; t += 1.0 / 60) {
            if (done()) return true;
            p_.frame();
        }
        return done();
    }
    // The step's product rests in the slot and touch is back.
    bool waitForProduct(int tray) {
        return waitUntil([&] { return touchOn() && at(tray) == kSlot; }, 20);
    }
    bool waitForTouch() { return waitUntil([&] { return touchOn(); }, 3); }

    // Picks the product up where it lies.
    void pickUp(int tray) { p_.tap(centre(tray)); }

    // Brings the tool's tip over `target` (a tip follows at its offset) and touches there.
    void treatWith(int tool, Vec2 offset, Vec2 target) {
        const Vec2 finger = target - offset;
        p_.drag(at(tool), finger);
        p_.tap(finger);
    }

    // The cream's five regions, one touch each, waiting for touch to come back in between.
    void paintCream(int firstRegion) {
        for (int k = 0; k < 5; ++k) {
            treatWith(sheet::kBrush, sheet::kBrushTool.tipOffset, centre(firstRegion + k));
            waitForTouch();
        }
    }

    // The towel out of the tray, onto the cream, lifted, and a touch there.
    void wipe() {
        const Vec2 onCream = sheet::kWholeCreamPoint;
        p_.drag(at(sheet::kTowel), onCream);
        p_.tap(onCream);
    }

    void cutSpots() {
        for (int i = 0; i < sheet::kSpots; ++i)
            if (at(sheet::kSpot1 + i) != game::kParked)
                treatWith(sheet::kDotCutter, sheet::kDotCutterTool.tipOffset, centre(sheet::kSpot1 + i));
    }

    void cutBrowHairs() {
        for (int i = 0; i < sheet::kBrowHairs; ++i)
            if (at(sheet::kBrow1 + i) != game::kParked)  // hairs close together go with one cut
                treatWith(sheet::kEyebrowCutter, sheet::kEyebrowCutterTool.tipOffset, centre(sheet::kBrow1 + i));
    }

    // The whole chain, from the green jar to the next button in the slot.
    void playToNextButton() {
        waitForProduct(sheet::kGreenJar);
        pickUp(sheet::kGreenJar);
        paintCream(sheet::kGreenRegion1);
        waitForProduct(sheet::kTowelItem);
        pickUp(sheet::kTowelItem);
        wipe();
        waitForProduct(sheet::kDotCutterItem);
        pickUp(sheet::kDotCutterItem);
        cutSpots();
        waitForProduct(sheet::kBlueJar);
        pickUp(sheet::kBlueJar);
        paintCream(sheet::kBlueRegion1);
        waitForProduct(sheet::kTowelItem);
        pickUp(sheet::kTowelItem);
        wipe();
        waitForProduct(sheet::kSprayItem);
        pickUp(sheet::kSprayItem);
        waitForProduct(sheet::kRedJar);
        pickUp(sheet::kRedJar);
        paintCream(sheet::kRedRegion1);
        waitForProduct(sheet::kChipsBowl);
        pickUp(sheet::kChipsBowl);
        waitForProduct(sheet::kEyebrowCutterItem);
        pickUp(sheet::kEyebrowCutterItem);
        cutBrowHairs();
        waitUntil([&] { return at(sheet::kNext) == kSlot; }, 3);
    }

private:
    GameHarness& h_;
    Player& p_;
};

}  // namespace funmakeup_test
