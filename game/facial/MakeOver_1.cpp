// The MakeOver facial stage: its creation from its sheet, its touch tests in
// their fixed order and its chips; the toolkit runs the sheet's step chain.
//
// Sections: scene and creation | timers | touches | helpers

#include "game/facial/MakeOver_1.h"

#include "game/facial/MakeOver_1Sheet.h"

#include <engine/Context.h>
#include <engine/Log.h>

namespace game {

using engine::Vec2;
using namespace MakeOver_1Sheet;

// [SECTION] scene and creation

std::unique_ptr<engine::Scene> MakeOver_1::scene() { return sceneWith<MakeOver_1>(); }

// Gives null when the creation steps fail, so a caller tests the pointer before it uses the layer.
std::unique_ptr<MakeOver_1> MakeOver_1::create() { return createLayer<MakeOver_1>(); }

bool MakeOver_1::init() {
    if (!Layer::init()) return false;
    beginStage(className(), kSprites);
    defaultCharacter();
    // The first starter comes after defaultCharacter because the chain, the trays and the creams
    // it works with are wired there.
    startStep(kRedStep);
    endStage();
    return true;
}

void MakeOver_1::defaultCharacter() {
    createRows();
    wireToolkit();
    // Both sets start with zeroed flags: allTaken reads a flag of 1 as a removed target, so
    // leftover ones could end a step early.
    spots_.clear();
    hairs_.clear();
}

void MakeOver_1::wireToolkit() {
    attachTopBar(kMenu, kHome, kSound, kTopBar);
    arrow_.arrow = row(kArrow);
    brush_ = makeTool(kBrushTool);
    towel_ = makeTool(kTowelTool);
    dotCutter_ = makeTool(kDotCutterTool);
    tweezers_ = makeTool(kTweezersTool);
    wireCream(red_, kCreams[kRedCream]);
    wireCream(green_, kCreams[kGreenCream]);
    wireCream(blue_, kCreams[kBlueCream]);
    // The three wipes share one towel. kWipes is indexed by cream because its rows keep the order
    // of kCreams.
    wireWipe(redWipe_, kWipes[kRedCream], towel_, red_);
    wireWipe(greenWipe_, kWipes[kGreenCream], towel_, green_);
    wireWipe(blueWipe_, kWipes[kBlueCream], towel_, blue_);
    wireRemovals(spots_, kSpots);
    wireRemovals(hairs_, kBrowHairs);
    chips_ = makeChips(kChips);
    // Slot i receives kSteps[i], so this list keeps the order and length of that table. Slot 1,
    // for example, is sprayTray_, which gets kSprayTray and step number 2.
    facial::TrayItem* trays[] = {&redTray_, &sprayTray_, &greenTray_, &dotCutterTray_,
                                 &blueTray_, &chipsTray_, &tweezersTray_};
    for (std::size_t i = 0; i < std::size(kSteps); ++i) *trays[i] = makeTray(kSteps[i].tray, kSteps[i].step);
    nextButton_.sprite = row(kNext);
    // Creams and removal sets are listed in the order of the Cream and Removal enums, whose values
    // the chain's checks give in .what.
    useChain({.steps = kChain, .numbered = kSteps, .hintRotation = kHintRotation,
              .creams = {&red_, &green_, &blue_}, .removals = {&spots_, &hairs_}, .tools = {&brush_}});
}

// [SECTION] timers

void MakeOver_1::hideChipsAction() { chips_.slideOff(kParked); }

// [SECTION] touches

void MakeOver_1::ccTouchesBegan(const engine::TouchSet& touches) {
    if (!readTouchBegan(touches)) return;
    const Vec2 p = touchPoint();
    testTopBar();                                                                            //  1-3
    // No test ends the others: one touch passes through all of them, and the step number decides
    // which tray item answers. Each pick-up stands before the tests that use its tool's tip.
    if (redTray_.answers(p, stepNumber())) pickUpCream(red_, brush_, &kSwing);                //  4
    paintRegions(red_, true);                                                                //  5
    wipeThen(redWipe_, kWipes[kRedCream].next, &kSwing);                                     //  6
    if (greenTray_.answers(p, stepNumber())) pickUpCream(green_, brush_, &kSwing);            //  7
    paintRegions(green_, false);                                                             //  8
    wipeThen(greenWipe_, kWipes[kGreenCream].next, &kSwing);                                 //  9
    if (dotCutterTray_.answers(p, stepNumber())) pickUp(dotCutter_, kSwing);                 // 10
    spots_.takeUnderTip(dotCutter_);                                                         // 11
    if (blueTray_.answers(p, stepNumber())) pickUpCream(blue_, brush_, &kSwing);              // 12
    paintRegions(blue_, false);                                                              // 13
    wipeThen(blueWipe_, kWipes[kBlueCream].next, &kSwing);                                   // 14
    if (chipsTray_.answers(p, stepNumber())) tapChips();                                     // 15
    if (sprayTray_.answers(p, stepNumber())) pickUp(towel_, kSwing);                         // 16
    if (tweezersTray_.answers(p, stepNumber())) pickUp(tweezers_, kSwing);                   // 17
    hairs_.takeUnderTip(tweezers_);                                                          // 18
    testNextButton(kFade);                                                                   // 19
}

void MakeOver_1::ccTouchesMoved(const engine::TouchSet& touches) {
    if (!readTouchMoved(touches)) return;
    // Dragging only moves tools; spots and hairs are tested when the next touch begins.
    dragTool(brush_);
    dragTool(towel_);
    dragTool(dotCutter_);
    dragTool(tweezers_);
}

// [SECTION] helpers

void MakeOver_1::paintRegions(facial::Cream& cream, bool swingsAtFirstRegion) {
    const int painted = cream.paintUnderTip(*this, brush_);
    // The result is a region index counted from 0, so 0 stands for region 1 and not for an empty
    // hit.
    if (swingsAtFirstRegion && painted == 0) arrow_.swing(kSwing);
}

void MakeOver_1::tapChips() {
    arrow_.swing(kSwing);
    chips_.layOn();
    brush_.sprite->setPosition(kParked);
    // The two timers overlap: the spray starter follows the tap after 1.0 s, while the chips stay
    // on the eyes until 2.0 s.
    scheduleOnce(&MakeOver_1::hideChipsAction, kChipsOnEyes);
    follow(kAfterChipsTap);
}

}  // namespace game
