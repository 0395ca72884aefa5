// The BabySitter facial stage: its creation from the sheet, its chain of step
// starters and checks, and its touch tests in their fixed order.
//
// Sections: scene and creation | step starters | checks | touches | helpers

#include "game/facial/BabySitterFacial_1.h"

#include "game/app/Stories.h"
#include "game/facial/BabySitterFacial_1Sheet.h"
#include "game/facial/FrameRun.h"

#include <engine/Actions.h>
#include <engine/Context.h>
#include <engine/Log.h>

#include <algorithm>
#include <iterator>

namespace game {

using engine::Vec2;
using namespace BabySitterFacial_1Sheet;

// [SECTION] scene and creation

std::unique_ptr<engine::Scene> BabySitterFacial_1::scene() { return sceneWith<BabySitterFacial_1>(); }

std::unique_ptr<BabySitterFacial_1> BabySitterFacial_1::create() { return createLayer<BabySitterFacial_1>(); }

bool BabySitterFacial_1::init() {
    if (!Layer::init()) return false;
    beginStage(className(), kSprites);
    stepNumber_ = 0;
    blueCreamDone_ = 0;
    chipsDone_ = 0;
    yellowWashed_ = 0;
    greenWashed_ = 0;
    washing_ = 0;
    defaultcharacter();
    yellowcreamAction();
    endStage();
    return true;
}

void BabySitterFacial_1::defaultcharacter() {
    createRows();
    wireToolkit();
    dots_.clear();
    brows_.clear();
    row(kBlueEffect)->runAction(engine::RepeatForever::create(
        engine::Animate::create({facial::frameFiles(kBlueEffectFrames), kBlueEffectFrameDelay})));
}

void BabySitterFacial_1::wireToolkit() {
    attachTopBar(kMenu, kHome, kSound, kTopBar);
    arrow_.arrow = row(kArrow);
    brush_ = makeTool(kBrushTool);
    spray_ = makeTool(kSprayTool);
    dotRemover_ = makeTool(kDotRemoverTool);
    browRemover_ = makeTool(kBrowRemoverTool);
    wireCream(yellow_, kCreams[kYellowCream]);
    wireCream(green_, kCreams[kGreenCream]);
    wireWipe(yellowWash_, kWashes[kYellowCream], spray_, yellow_);
    wireWipe(greenWash_, kWashes[kGreenCream], spray_, green_);
    yellowWash_.guard = &yellowWashed_;
    greenWash_.guard = &greenWashed_;
    wireRemovals(dots_, kDotTargets);
    wireRemovals(brows_, kBrowTargets);
    chips_ = makeChips(kChipsOnEyes);
    facial::TrayItem* trays[] = {&yellowTray_, &sprayTray_, &dotRemoverTray_, &greenTray_,
                                 &blueTray_, &chipsTray_, &browRemoverTray_};
    for (std::size_t i = 0; i < std::size(kSteps); ++i) *trays[i] = makeTray(kSteps[i].tray, kSteps[i].step);
    next_.sprite = row(kNext);
}

// [SECTION] step starters

void BabySitterFacial_1::yellowcreamAction() {
    beginStep(kYellowStep);
    checkCream("yellowcremcomplete", yellow_, kCheckInterval, [this] {
        scheduleOnce(&BabySitterFacial_1::sprayShowAction, kAfterCream);
    });
}

void BabySitterFacial_1::sprayShowAction() {
    brush_.parkAndHide(kParked);
    beginStep(kSprayStep);
}

void BabySitterFacial_1::dotCutterShowAction() {
    washing_ = 0;
    setTouchEnabled(true);
    spray_.parkAndHide(kParked);
    beginStep(kDotStep);
    checkRemovals("dotSpotHideAction", dots_, kCheckInterval, "call dotspotHide", [this] { greencreamAction(); });
}

void BabySitterFacial_1::greencreamAction() {
    engine::textureCache().removeUnusedTextures();
    yellow_.wholeLayer->setPosition(kParked);
    yellow_.wholeLayer->setVisible(false);
    dotRemover_.parkAndHide(kParked);
    beginStep(kGreenStep);
    checkCream("greencremcomplete", green_, kCheckInterval, [this] {
        scheduleOnce(&BabySitterFacial_1::sprayShowAction, kAfterCream);
    });
}

void BabySitterFacial_1::blueCreamAction() {
    washing_ = 0;
    setTouchEnabled(true);
    green_.wholeLayer->setPosition(kParked);
    green_.wholeLayer->setVisible(false);
    spray_.parkAndHide(kParked);
    beginStep(kBlueStep);
}

void BabySitterFacial_1::chipsAction() {
    row(kEyeCircleLayer)->setPosition(kParked);
    row(kEyeCircleLayer)->setVisible(false);
    setTouchEnabled(true);
    beginStep(kChipsStep);
}

void BabySitterFacial_1::hideChipsAction() {
    row(kFaceLayerB)->setPosition(kParkedFar);
    chips_.slideOff(kParked);
    scheduleOnce(&BabySitterFacial_1::eyebrowAction, kAfterChips);
}

void BabySitterFacial_1::eyebrowAction() {
    beginStep(kBrowStep);
    checkRemovals("hideEyebroAction", brows_, kCheckInterval, nullptr, [this] { nextAction(); });
}

void BabySitterFacial_1::nextAction() {
    browRemover_.parkAndHide(kParked);
    arrow_.stopAndPark(kParked);  // stays visible, off the screen
    next_.slideIn(factors().at(kNextFrom.x, kNextFrom.y), factors().at(kNextTo.x, kNextTo.y));
}

// Sets the step and puts the hint jump over its tray item. The arrow's actions stop
// first, except at step 1, when it has none yet.
void BabySitterFacial_1::beginStep(int step) {
    stepNumber_ = step;
    const auto* s = std::find_if(std::begin(kSteps), std::end(kSteps), [step](const facial::StepRow& r) { return r.step == step; });
    if (step != kYellowStep) arrow_.arrow->stopAllActions();
    arrow_.pointAt(factors().at(s->arrowAt.x, s->arrowAt.y), kHintRotation);
    scheduleOnce(&BabySitterFacial_1::arrowAction, kJumpDelays[s - std::begin(kSteps)]);
}

// [SECTION] checks and timers

// A jump that comes while a wash runs (the spray was used before the hint appeared) leaves
// touch off: the starter after the wash gives it back.
void BabySitterFacial_1::arrowAction() {
    if (washing_ == 0) setTouchEnabled(true);
    arrow_.jump();
}

// [SECTION] touches and back key

void BabySitterFacial_1::ccTouchesBegan(const engine::TouchSet& touches) {
    if (!readTouchBegan(touches)) return;
    engine::log("flag : %d", stepNumber_);
    const Vec2 p = touchPoint();
    testTopBar();                                                                            //  1-3
    if (yellowTray_.answers(p, stepNumber_)) pickUpCream(yellow_, p);                        //  4
    yellow_.paintUnderTip(*this, brush_);                                                    //  5
    if (sprayTray_.answers(p, stepNumber_)) pickUp(spray_, p);                               //  6
    tryWash(yellowWash_, &BabySitterFacial_1::dotCutterShowAction);                          //  7
    if (dotRemoverTray_.answers(p, stepNumber_)) pickUp(dotRemover_, p);                     //  8
    dots_.takeUnderTip(dotRemover_);                                                         //  9
    if (greenTray_.answers(p, stepNumber_)) pickUpCream(green_, p);                          // 10
    green_.paintUnderTip(*this, brush_);                                                     // 11
    tryWash(greenWash_, &BabySitterFacial_1::blueCreamAction);                               // 12
    if (blueTray_.answers(p, stepNumber_) && blueCreamDone_ == 0) pickUpBlueCream(p);        // 13
    tryBlueCreamHit();                                                                       // 14
    if (chipsTray_.answers(p, stepNumber_) && chipsDone_ == 0) tapChips();                  // 15
    if (browRemoverTray_.answers(p, stepNumber_)) pickUp(browRemover_, p);                   // 16
    brows_.takeUnderTip(browRemover_);                                                       // 17
    if (next_.touched(p)) engine::director().replaceScene(nextStageScene(className()), kFade);  // 18
}

void BabySitterFacial_1::ccTouchesMoved(const engine::TouchSet& touches) {
    if (!readTouchMoved(touches)) return;
    engine::log("brush Flag : %d", brush_.dragLock);
    dragTool(brush_);
    dragTool(spray_);
    dragTool(dotRemover_);
    dragTool(browRemover_);
}

// Unlike the other stages, this one logs the lifted point too.
void BabySitterFacial_1::ccTouchesEnded(const engine::TouchSet& touches) {
    readTouchBegan(touches);
    topBar_.showMenu();
}

// [SECTION] helpers

void BabySitterFacial_1::pickUp(facial::Tool& tool, Vec2 p) {
    arrow_.swing(kSwing);
    tool.pickUp(p);
}

void BabySitterFacial_1::pickUpCream(facial::Cream& cream, Vec2 p) {
    brush_.dragLock = 0;
    cream.pick();
    pickUp(brush_, p);
}

void BabySitterFacial_1::tryWash(const facial::Wipe& wash, Starter next) {
    if (wash.ready()) washing_ = 1;
    wipeThen(wash, next, kAfterWash, &kSwing);
}

void BabySitterFacial_1::pickUpBlueCream(Vec2 p) {
    arrow_.swing(kSwing);
    engine::Sprite* effect = row(kBlueEffect);
    effect->setVisible(true);
    effect->setPosition(factors().at(kBlueEffectPoint.x, kBlueEffectPoint.y));
    brush_.dragLock = 0;
    brush_.pickUp(p);
    brush_.sprite->setRotation(kBlueBrushRotation);
    engine::Sprite* target = row(kEyeCircleTarget);
    target->setPosition(factors().at(kBlueEffectPoint.x, kBlueEffectPoint.y));
    target->setVisible(false);
}

// The brush's own box (not its tip's) over the eyes ends the blue step, once.
void BabySitterFacial_1::tryBlueCreamHit() {
    if (blueCreamDone_ != 0 || !brush_.isVisible() || brush_.dragLock != 0) return;
    if (!brush_.sprite->boundingBox().intersectsRect(row(kEyeCircleTarget)->boundingBox())) return;
    blueCreamDone_ = 1;
    brush_.parkAndHide(kParked);
    brush_.dragLock = 1;
    engine::Sprite* effect = row(kBlueEffect);
    effect->setPosition(kParked);
    effect->stopAllActions();
    row(kEyeCircleLayer)->setImage(kEyeCircleImage);
    scheduleOnce(&BabySitterFacial_1::chipsAction, kAfterBlueHit);
}

void BabySitterFacial_1::tapChips() {
    chipsDone_ = 1;
    arrow_.swing(kSwing);
    chips_.layOn();
    scheduleOnce(&BabySitterFacial_1::hideChipsAction, kChipsOnEyesFor);
}

}  // namespace game
