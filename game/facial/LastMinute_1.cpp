// The LastMinute facial stage: its creation from its sheet, its chain of step
// starters and checks, and its touch tests in their fixed order.
//
// Sections: scene and creation | step starters | checks | touches | helpers

#include "game/facial/LastMinute_1.h"

#include "game/app/Stories.h"
#include "game/facial/FrameRun.h"
#include "game/facial/LastMinute_1Sheet.h"
#include "game/facial/SlideIn.h"
#include "game/platform/demoClass.h"

#include <engine/Actions.h>
#include <engine/Context.h>
#include <engine/Log.h>

namespace game {

using engine::Vec2;
using namespace LastMinute_1Sheet;

// [SECTION] scene and creation

std::unique_ptr<engine::Scene> LastMinute_1::scene() { return sceneWith<LastMinute_1>(); }

std::unique_ptr<LastMinute_1> LastMinute_1::create() { return createLayer<LastMinute_1>(); }

bool LastMinute_1::init() {
    if (!Layer::init()) return false;
    beginStage(className(), kSprites);
    demoClass::Promotion_HideMoreButton();  // this stage also hides the promotion button
    defaultCharacter();
    purpleCreamAction();
    endStage();
    return true;
}

void LastMinute_1::defaultCharacter() {
    createRows();
    wireToolkit();
    goldenDots_.clear();
    hairs_.clear();
    redDots_.clear();
}

void LastMinute_1::wireToolkit() {
    attachTopBar(kMenu, kHome, kSound, kTopBar);
    arrow_.arrow = row(kArrow);
    purpleBrush_ = makeTool(kPurpleBrushTool);
    spray_ = makeTool(kSprayTool);
    redBrush_ = makeTool(kRedBrushTool);
    dotRemover_ = makeTool(kDotRemoverTool);
    cutter_ = makeTool(kCutterTool);
    whiteBrush_ = makeTool(kWhiteBrushTool);
    yellowBrush_ = makeTool(kYellowBrushTool);
    wireCream(purple_, kCreams[kPurpleCream]);
    wireCream(red_, kCreams[kRedCream]);
    wireCream(yellow_, kCreams[kYellowCream]);
    wireWipe(purpleWipe_, kWipes[kPurpleCream], spray_, purple_);
    wireWipe(redWipe_, kWipes[kRedCream], spray_, red_);
    wireWipe(yellowWipe_, kWipes[kYellowCream], spray_, yellow_);
    // A wipe needs the spray's lock at 0 and sets it to 1: one wipe per spray step.
    for (facial::Wipe* wipe : {&purpleWipe_, &redWipe_, &yellowWipe_}) wipe->guard = &spray_.dragLock;
    wireRemovals(goldenDots_, kGoldenDots);
    wireRemovals(hairs_, kBrowHairs);
    wireRemovals(redDots_, kRedDots);
    for (int step = 0; step < kStepCount; ++step) trays_[step] = makeTray(kSlideIns[step].tray);
    next_.sprite = row(kNext);
}

// [SECTION] step starters

void LastMinute_1::purpleCreamAction() {
    slideIn(kPurpleStep);
    checkCream("purplecremcomplete", purple_, kCheckInterval, [this] {
        purpleBrush_.dragLock = 1;
        finishCream();
    });
}

void LastMinute_1::sprayShowAction() {
    purpleBrush_.parkAndHide(kParked);
    redBrush_.parkAndHide(kParked);
    yellowBrush_.parkAndHide(kParked);
    slideIn(kSprayStep);
}

void LastMinute_1::redCreamAction() {
    spray_.parkAndHide(kParked);
    purple_.wholeLayer->setPosition(kParked);
    purple_.wholeLayer->setVisible(false);
    slideIn(kRedStep);
    // No lock here: the red brush follows the finger until sprayShowAction puts it away.
    checkCream("redcremcomplete", red_, kCheckInterval, [this] { finishCream(); });
}

void LastMinute_1::hitShowAction() {
    spray_.parkAndHide(kParked);
    slideIn(kHitStep);
}

void LastMinute_1::dotCutterShowAction() {
    engine::Sprite* hit = row(kHitAnimation);
    hit->stopAllActions();
    hit->setPosition(kParked);
    hit->setVisible(false);
    slideIn(kDotStep);
    checkRemovals("dotSpotHideAction", goldenDots_, kCheckInterval, "call dotspotHide", [this] { eyebroShowAction(); });
}

void LastMinute_1::eyebroShowAction() {
    dotRemover_.parkAndHide(kParked);
    slideIn(kHairStep);
    checkRemovals("hideEyebroAction", hairs_, kCheckInterval, nullptr, [this] { skyblueCreamAction(); });
}

void LastMinute_1::skyblueCreamAction() {
    cutter_.sprite->stopAllActions();
    cutter_.parkAndHide(kParked);
    slideIn(kSkyBlueStep);
    checkRemovals("hideSkyBlueCreamAction", redDots_, kCheckInterval, "test",
                  [this] { scheduleOnce(&LastMinute_1::yellowCreamAction, kAfterSkyBlue); });
}

void LastMinute_1::yellowCreamAction() {
    red_.wholeLayer->setPosition(kParked);
    red_.wholeLayer->setVisible(false);
    whiteBrush_.parkAndHide(kParked);
    for (engine::Sprite* dot : redDots_.targets) dot->setPosition(kParked);
    slideIn(kYellowStep);
    checkCream("yellowcreamcomplete", yellow_, kCheckInterval, [this] {
        yellowBrush_.dragLock = 1;
        spray_.dragLock = 0;  // arms the third wipe
        finishCream();
    });
}

void LastMinute_1::slideIn(int step) {
    const SlideInRow& in = kSlideIns[step];
    facial::SlideIn::run(*this, *row(in.tray), in, factors().xFactor, factors().yFactor);
    scheduleOnce(&LastMinute_1::arrowAction, facial::SlideIn::kTouchBack);
    scheduleOnce(&LastMinute_1::touchChecked, facial::SlideIn::kTouchBack);
}

// [SECTION] checks and timers

// After each cream: the tip the three brushes share is parked and the spray step follows.
void LastMinute_1::finishCream() {
    purpleBrush_.parkTip(kParked);  // the tip all three brushes share
    scheduleOnce(&LastMinute_1::sprayShowAction, kAfterCream);
}

void LastMinute_1::hideYellowCreamAction() {
    yellow_.wholeLayer->setPosition(kParked);
    yellow_.wholeLayer->setVisible(false);
    yellowBrush_.parkAndHide(kParked);
    scheduleOnce(&LastMinute_1::nextAction, kBeforeNext);
}

void LastMinute_1::arrowAction() {
    arrow_.pointAt(factors().at(kHintPoint.x, kHintPoint.y), kHintRotation);
    arrow_.jump();
}

void LastMinute_1::touchChecked() { setTouchEnabled(true); }

void LastMinute_1::nextAction() {
    setTouchEnabled(true);
    arrow_.stopAndPark(kParked);
    next_.slideIn(factors().at(kNextSlideIn.from.x, kNextSlideIn.from.y),
                  factors().at(kNextSlideIn.slot.x, kNextSlideIn.slot.y));
}

// [SECTION] touches

void LastMinute_1::ccTouchesBegan(const engine::TouchSet& touches) {
    if (!readTouchBegan(touches)) return;
    const Vec2 p = touchPoint();
    testTopBar();                                                                         //  1 to 3
    if (trays_[kPurpleStep].answers(p)) {                                                 //  4
        pickUp(trays_[kPurpleStep], purpleBrush_);
        purple_.pick();
    }
    purple_.paintUnderTip(*this, purpleBrush_);                                           //  5
    if (trays_[kSprayStep].answers(p)) pickUp(trays_[kSprayStep], spray_);                //  6
    wipeThen(purpleWipe_, &LastMinute_1::redCreamAction, kAfterPurpleWipe);               //  7
    if (trays_[kRedStep].answers(p)) {                                                    //  8
        spray_.dragLock = 0;  // arms the second wipe
        pickUp(trays_[kRedStep], redBrush_);
        red_.pick();
    }
    red_.paintUnderTip(*this, redBrush_);                                                 //  9
    wipeThen(redWipe_, &LastMinute_1::hitShowAction, kAfterRedWipe);                      // 10
    if (trays_[kHitStep].answers(p)) tapHit();                                            // 11
    if (trays_[kDotStep].answers(p)) pickUp(trays_[kDotStep], dotRemover_);               // 12
    goldenDots_.takeUnderTip(dotRemover_);                                                // 13
    if (trays_[kHairStep].answers(p)) pickUp(trays_[kHairStep], cutter_);                 // 14
    hairs_.takeUnderTip(cutter_);                                                         // 15
    if (trays_[kSkyBlueStep].answers(p)) pickUp(trays_[kSkyBlueStep], whiteBrush_);       // 16
    redDots_.takeUnderTip(whiteBrush_);                                                   // 17
    if (trays_[kYellowStep].answers(p)) {                                                 // 18
        yellow_.pick();
        pickUp(trays_[kYellowStep], yellowBrush_);
    }
    yellow_.paintUnderTip(*this, yellowBrush_);                                           // 19
    wipeThen(yellowWipe_, &LastMinute_1::hideYellowCreamAction, kAfterYellowWipe);        // 20
    if (next_.touched(p)) engine::director().replaceScene(nextStageScene(className()), kFade);  // 21
}

void LastMinute_1::ccTouchesMoved(const engine::TouchSet& touches) {
    if (!readTouchMoved(touches)) return;
    for (const facial::Tool* tool :
         {&purpleBrush_, &spray_, &redBrush_, &dotRemover_, &cutter_, &whiteBrush_, &yellowBrush_})
        dragTool(*tool);
}

// [SECTION] helpers

// A pick-up parks the product again, swings the arrow at the face and puts the tool under the finger.
void LastMinute_1::pickUp(const facial::TrayItem& tray, const facial::Tool& tool) {
    tray.sprite->setPosition(kParked);
    arrow_.swing(kSwing);
    tool.pickUp(touchPoint());
}

// The wipe leaves the arrow alone; its delay decides which step follows the spray.
void LastMinute_1::tapHit() {
    trays_[kHitStep].sprite->setPosition(kParked);
    arrow_.swing(kSwing);
    engine::Sprite* hit = row(kHitAnimation);
    hit->setPosition(factors().at(kHitPoint.x, kHitPoint.y));
    hit->setVisible(true);
    hit->runAction(engine::Repeat::create(
        engine::Animate::create({facial::frameFiles(kHitFrames), kHitFrameDelay}), kHitRepeats));
    scheduleOnce(&LastMinute_1::dotCutterShowAction, kAfterHit);
}

}  // namespace game
