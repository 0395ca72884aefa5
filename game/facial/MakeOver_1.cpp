// The MakeOver facial stage: its creation from its sheet, its chain of step
// starters and checks, and its touch tests in their fixed order.
//
// Sections: scene and creation | step starters | checks | touches | helpers

#include "game/facial/MakeOver_1.h"

#include "game/app/Stories.h"
#include "game/facial/MakeOver_1Sheet.h"

#include <engine/Context.h>
#include <engine/Log.h>

namespace game {

using engine::Vec2;
using namespace MakeOver_1Sheet;

// [SECTION] scene and creation

std::unique_ptr<engine::Scene> MakeOver_1::scene() { return sceneWith<MakeOver_1>(); }

std::unique_ptr<MakeOver_1> MakeOver_1::create() { return createLayer<MakeOver_1>(); }

bool MakeOver_1::init() {
    if (!Layer::init()) return false;
    beginStage(className(), kSprites);
    stepNumber_ = 0;
    defaultCharacter();
    RedCreamAction();
    endStage();
    return true;
}

void MakeOver_1::defaultCharacter() {
    createRows();
    wireToolkit();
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
    wireWipe(redWipe_, kWipes[kRedCream], towel_, red_);
    wireWipe(greenWipe_, kWipes[kGreenCream], towel_, green_);
    wireWipe(blueWipe_, kWipes[kBlueCream], towel_, blue_);
    wireRemovals(spots_, kSpots);
    wireRemovals(hairs_, kBrowHairs);
    chips_ = makeChips(kChips);
    facial::TrayItem* trays[] = {&redTray_, &sprayTray_, &greenTray_, &dotCutterTray_,
                                 &blueTray_, &chipsTray_, &tweezersTray_};
    for (std::size_t i = 0; i < std::size(kSteps); ++i) *trays[i] = makeTray(kSteps[i].tray, kSteps[i].step);
    next_.sprite = row(kNext);
}

// [SECTION] step starters

void MakeOver_1::RedCreamAction() {
    beginStep(1);
    checkCream("redcremcomplete", red_, kCheckInterval, [this] {
        brush_.dragLock = 1;
        brush_.parkTip(kParked);
        scheduleOnce(&MakeOver_1::sprayAction, kAfterCream);
    });
}

void MakeOver_1::sprayAction() {
    putArrowAway();
    brush_.parkAndHide(kParkedFar);
    beginStep(2);
}

void MakeOver_1::GreenCreamAction() {
    putArrowAway();
    setTouchEnabled(true);
    towel_.parkAndHide(kParkedFar);
    red_.wholeLayer->setPosition(kParkedFar);
    red_.wholeLayer->setVisible(false);
    beginStep(3);
    checkCream("greencremcomplete", green_, kCheckInterval, [this] {
        scheduleOnce(&MakeOver_1::sprayAction, kAfterCream);
    });
}

void MakeOver_1::dotcutterAction() {
    putArrowAway();
    setTouchEnabled(true);
    towel_.parkAndHide(kParkedFar);
    beginStep(4);
    checkRemovals("dotSpotHideAction", spots_, kCheckInterval, "call dotspotHide", [this] { BlueCreamAction(); });
}

void MakeOver_1::BlueCreamAction() {
    putArrowAway();
    dotCutter_.parkAndHide(kParkedFar);
    beginStep(5);
    checkCream("bluecremcomplete", blue_, kCheckInterval, [this] {
        brush_.parkTip(kParkedFar);
        scheduleOnce(&MakeOver_1::chipsShowAction, kAfterCream);
    });
}

void MakeOver_1::chipsShowAction() {
    putArrowAway();
    setTouchEnabled(true);
    brush_.parkAndHide(kParkedFar);
    brush_.parkTip(kParkedFar);
    towel_.parkAndHide(kParkedFar);
    green_.wholeLayer->setPosition(kParkedFar);
    green_.wholeLayer->setVisible(false);
    brush_.dragLock = 1;
    beginStep(6);
}

void MakeOver_1::eyebroCutterAction() {
    putArrowAway();
    setTouchEnabled(true);
    towel_.parkAndHide(kParkedFar);
    beginStep(7);
    checkRemovals("hideEyebroAction", hairs_, kCheckInterval, nullptr, [this] { nextAction(); });
}

void MakeOver_1::nextAction() {
    tweezers_.parkAndHide(kParked);
    tweezers_.sprite->stopAllActions();
    arrow_.parkAndHide(kParked);
    next_.showAt(factors().centre());
}

void MakeOver_1::beginStep(int step) {
    stepNumber_ = step;
    const facial::StepRow& s = kSteps[step - 1];
    arrow_.pointAt(factors().at(s.arrowAt.x, s.arrowAt.y), kHintRotation);
    scheduleOnce(&MakeOver_1::arrowAction, kArrowJumpDelay);
}

void MakeOver_1::putArrowAway() { arrow_.stopAndPark(kParked); }

// [SECTION] checks and timers

void MakeOver_1::hideChipsAction() { chips_.slideOff(kParked); }

void MakeOver_1::arrowAction() { arrow_.jump(); }

// [SECTION] touches

void MakeOver_1::ccTouchesBegan(const engine::TouchSet& touches) {
    if (!readTouchBegan(touches)) return;
    const Vec2 p = touchPoint();
    testTopBar();                                                                            //  1-3
    if (redTray_.answers(p, stepNumber_)) pickUpCream(red_, p);                              //  4
    paintRegions(red_, true);                                                                //  5
    wipeThen(redWipe_, &MakeOver_1::GreenCreamAction, kAfterWipe, &kSwing);                  //  6
    if (greenTray_.answers(p, stepNumber_)) pickUpCream(green_, p);                          //  7
    paintRegions(green_, false);                                                             //  8
    wipeThen(greenWipe_, &MakeOver_1::dotcutterAction, kAfterWipe, &kSwing);                 //  9
    if (dotCutterTray_.answers(p, stepNumber_)) {                                            // 10
        arrow_.swing(kSwing);
        dotCutter_.pickUp(p);
    }
    spots_.takeUnderTip(dotCutter_);                                                         // 11
    if (blueTray_.answers(p, stepNumber_)) pickUpCream(blue_, p);                            // 12
    paintRegions(blue_, false);                                                              // 13
    wipeThen(blueWipe_, &MakeOver_1::eyebroCutterAction, kAfterWipe, &kSwing);               // 14
    if (chipsTray_.answers(p, stepNumber_)) tapChips();                                      // 15
    if (sprayTray_.answers(p, stepNumber_)) {                                                // 16
        arrow_.swing(kSwing);
        towel_.pickUp(p);
    }
    if (tweezersTray_.answers(p, stepNumber_)) {                                             // 17
        arrow_.swing(kSwing);
        tweezers_.pickUp(p);
    }
    hairs_.takeUnderTip(tweezers_);                                                          // 18
    if (next_.touched(p)) leaveToNextStage();                                                // 19
}

void MakeOver_1::ccTouchesMoved(const engine::TouchSet& touches) {
    if (!readTouchMoved(touches)) return;
    dragTool(brush_);
    dragTool(towel_);
    dragTool(dotCutter_);
    dragTool(tweezers_);
}

// [SECTION] helpers

void MakeOver_1::pickUpCream(facial::Cream& cream, Vec2 p) {
    arrow_.swing(kSwing);
    brush_.dragLock = 0;
    cream.pick();
    brush_.pickUp(p);
}

void MakeOver_1::paintRegions(facial::Cream& cream, bool swingsAtFirstRegion) {
    const int painted = cream.paintUnderTip(*this, brush_);
    if (swingsAtFirstRegion && painted == 0) arrow_.swing(kSwing);
}

void MakeOver_1::tapChips() {
    arrow_.swing(kSwing);
    chips_.layOn();
    brush_.sprite->setPosition(kParked);
    scheduleOnce(&MakeOver_1::hideChipsAction, kChipsOnEyes);
    scheduleOnce(&MakeOver_1::sprayAction, kSprayAfterChips);
}

void MakeOver_1::leaveToNextStage() { engine::director().replaceScene(nextStageScene(className()), kFade); }

}  // namespace game
