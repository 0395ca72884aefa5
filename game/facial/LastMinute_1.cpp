// The LastMinute facial stage: its creation from its sheet, its touch tests in
// their fixed order and its hit; the toolkit runs the sheet's step chain.
//
// Sections: scene and creation | touches | helpers

#include "game/facial/LastMinute_1.h"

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

// A false result from the base layer stops creation before any sprite is built.
bool LastMinute_1::init() {
    if (!Layer::init()) return false;
    beginStage(className(), kSprites);
    demoClass::Promotion_HideMoreButton();  // this stage also hides the promotion button
    // Must come before startStep: it builds the sprites and trays and hands over the step chain
    // that the purple step is started from.
    defaultCharacter();
    startStep(kPurpleStep);
    endStage();
    return true;
}

void LastMinute_1::defaultCharacter() {
    // The sprites have to exist before wireToolkit, which looks them up by row.
    createRows();
    wireToolkit();
    goldenDots_.clear();
    hairs_.clear();
    redDots_.clear();
}

void LastMinute_1::wireToolkit() {
    attachTopBar(kMenu, kHome, kSound, kTopBar);
    arrow_.arrow = row(kArrow);
    // The purple, red and yellow brushes share one tip sprite, kSharedTip, so only one of them can
    // use it at a time; the sheet parks that tip after each cream is complete.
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
    // The tray index is the step number, because kSlideIns is in chain order: trays_[kHitStep]
    // holds kHitTray. The two steps after the yellow wipe have no tray.
    for (int step = 0; step < kSlideInCount; ++step) trays_[step] = makeTray(kSlideIns[step].tray);
    nextButton_.sprite = row(kNext);
    // The creams and removals must stay in the order of the sheet's Cream and Removal enums, since
    // the chain's checks name them by index: kRedCream is 1 and has to find red_.
    useChain({.steps = kChain, .slideIns = kSlideIns, .hintPoint = kHintPoint, .hintRotation = kHintRotation,
              .nextSlide = &kNextSlideIn, .creams = {&purple_, &red_, &yellow_},
              .removals = {&goldenDots_, &hairs_, &redDots_},
              .tools = {&purpleBrush_, &spray_, &redBrush_, &dotRemover_, &cutter_, &whiteBrush_, &yellowBrush_}});
}

// [SECTION] touches

void LastMinute_1::ccTouchesBegan(const engine::TouchSet& touches) {
    if (!readTouchBegan(touches)) return;
    const Vec2 p = touchPoint();
    testTopBar();                                                                                  //  1 to 3
    // No test returns early, so one touch passes through all of them in turn, and the paint test
    // below sees whatever this pick-up has just changed.
    if (trays_[kPurpleStep].answers(p)) {                                                          //  4
        pickUpFrom(trays_[kPurpleStep], purpleBrush_, kSwing);
        purple_.pick();
    }
    purple_.paintUnderTip(*this, purpleBrush_);                                                    //  5
    // This tray comes back after each of the three creams; the wipe that then runs decides the
    // next step.
    if (trays_[kSprayStep].answers(p)) pickUpFrom(trays_[kSprayStep], spray_, kSwing);             //  6
    // The purple wipe has 11 frames at 0.45 s, 4.95 s in all, but the red step follows after 4.7
    // s.
    wipeThen(purpleWipe_, kWipes[kPurpleCream].next);                                              //  7
    if (trays_[kRedStep].answers(p)) {                                                             //  8
        // The purple wipe left the lock at 1; without this reset the red wipe would never start.
        spray_.dragLock = 0;  // arms the second wipe
        pickUpFrom(trays_[kRedStep], redBrush_, kSwing);
        red_.pick();
    }
    red_.paintUnderTip(*this, redBrush_);                                                          //  9
    wipeThen(redWipe_, kWipes[kRedCream].next);                                                    // 10
    // The hit has no tool to carry, so this tap does the whole step.
    if (trays_[kHitStep].answers(p)) tapHit();                                                     // 11
    if (trays_[kDotStep].answers(p)) pickUpFrom(trays_[kDotStep], dotRemover_, kSwing);            // 12
    // Golden and red dots share their 15 points (dot 1 of both is at 309, 522), so each set is
    // tested only against its own tool's tip.
    goldenDots_.takeUnderTip(dotRemover_);                                                         // 13
    if (trays_[kHairStep].answers(p)) pickUpFrom(trays_[kHairStep], cutter_, kSwing);              // 14
    hairs_.takeUnderTip(cutter_);                                                                  // 15
    if (trays_[kSkyBlueStep].answers(p)) pickUpFrom(trays_[kSkyBlueStep], whiteBrush_, kSwing);    // 16
    redDots_.takeUnderTip(whiteBrush_);                                                            // 17
    // The spray's lock is not reset here as it is for red; the sheet's yellow check does that
    // through its unlocks entry.
    if (trays_[kYellowStep].answers(p)) {                                                          // 18
        yellow_.pick();
        pickUpFrom(trays_[kYellowStep], yellowBrush_, kSwing);
    }
    yellow_.paintUnderTip(*this, yellowBrush_);                                                    // 19
    // Six frames at 0.4 s take 2.4 s, so this wipe has played out before its next step comes at 4
    // s.
    wipeThen(yellowWipe_, kWipes[kYellowCream].next);                                              // 20
    testNextButton(kFade);                                                                         // 21
}

void LastMinute_1::ccTouchesMoved(const engine::TouchSet& touches) {
    if (!readTouchMoved(touches)) return;
    // The stage keeps no record of the tool in use; each one is offered and dragTool decides
    // whether it moves.
    for (const facial::Tool* tool :
         {&purpleBrush_, &spray_, &redBrush_, &dotRemover_, &cutter_, &whiteBrush_, &yellowBrush_})
        dragTool(*tool);
}

// [SECTION] helpers

// The wipe leaves the arrow alone; its delay decides which step follows the spray.
void LastMinute_1::tapHit() {
    // Frees the slot at 740, 350 for the dot remover's tray, which slides in next.
    trays_[kHitStep].sprite->setPosition(kParked);
    arrow_.swing(kSwing);
    engine::Sprite* hit = row(kHitAnimation);
    hit->setPosition(factors().at(kHitPoint.x, kHitPoint.y));
    hit->setVisible(true);
    // Four runs of 26 frames at 0.1 s would last 10.4 s, but the dot step comes after 7 s and
    // stops the animation during its third run.
    hit->runAction(engine::Repeat::create(
        engine::Animate::create({facial::frameFiles(kHitFrames), kHitFrameDelay}), kHitRepeats));
    follow(kAfterHitTap);
}

}  // namespace game
