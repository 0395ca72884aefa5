// The BabySitter facial stage: its creation from the sheet, its touch tests in
// their fixed order, its washes' guards, blue cream and chips; the toolkit runs
// the sheet's step chain.
//
// Sections: scene and creation | timers | touches | helpers

#include "game/facial/BabySitterFacial_1.h"

#include "game/facial/BabySitterFacial_1Sheet.h"
#include "game/facial/FrameRun.h"

#include <engine/Actions.h>
#include <engine/Context.h>
#include <engine/Log.h>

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
    blueCreamDone_ = 0;
    chipsDone_ = 0;
    yellowWashed_ = 0;
    greenWashed_ = 0;
    washing_ = 0;
    // Must run before startStep, because createRows makes the sprites and wireToolkit hands over
    // the chain that kYellowStarter belongs to.
    defaultcharacter();
    startStep(kYellowStarter);
    endStage();
    return true;
}

void BabySitterFacial_1::defaultcharacter() {
    createRows();
    wireToolkit();
    dots_.clear();
    brows_.clear();
    // The frames loop from creation on a sprite that is still hidden. pickUpBlueCream only has to
    // show it, and tryBlueCreamHit stops the loop.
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
    // The washes keep the addresses of these members, not their values, so the flags must stay in
    // place as long as the washes are in use.
    yellowWash_.guard = &yellowWashed_;
    greenWash_.guard = &greenWashed_;
    wireRemovals(dots_, kDotTargets);
    wireRemovals(brows_, kBrowTargets);
    chips_ = makeChips(kChipsOnEyes);
    // The order must match kSteps, because the loop pairs the two by index: entry 0 gives
    // yellowTray_ the yellow jar and step 1, entry 5 gives chipsTray_ the bowl and step 7. The
    // loop runs to the size of kSteps, so a new step row needs its tray here too.
    facial::TrayItem* trays[] = {&yellowTray_, &sprayTray_, &dotRemoverTray_, &greenTray_,
                                 &blueTray_, &chipsTray_, &browRemoverTray_};
    for (std::size_t i = 0; i < std::size(kSteps); ++i) *trays[i] = makeTray(kSteps[i].tray, kSteps[i].step);
    nextButton_.sprite = row(kNext);
    // The creams and removals stand in the order of the sheet's Cream and Removal enums, which the
    // chain's checks use to name them.
    useChain({.steps = kChain, .numbered = kSteps, .hintRotation = kHintRotation, .hintGivesTouchBack = true,
              .touchHold = &washing_, .nextSlide = &kNextSlide, .creams = {&yellow_, &green_},
              .removals = {&dots_, &brows_}, .tools = {&brush_}});
}

void BabySitterFacial_1::stepStarts(int starter) {
    // These are the starters that kWashes names as next: a yellow wash sets washing_ to 1 and
    // kDotStarter clears it about 3.7 s later. A wash leading to another starter needs that
    // starter added here, or the hold stays on.
    if (starter == kDotStarter || starter == kBlueStarter) washing_ = 0;
}

// [SECTION] timers

void BabySitterFacial_1::hideChipsAction() {
    row(kFaceLayerB)->setPosition(kParkedFar);
    chips_.slideOff(kParked);
    // Counted from the tap on the bowl, the chips leave at 2.0 s and the eyebrow step starts at
    // 3.0 s.
    follow(kAfterChipsOff);
}

// [SECTION] touches and back key

void BabySitterFacial_1::ccTouchesBegan(const engine::TouchSet& touches) {
    if (!readTouchBegan(touches)) return;
    engine::log("flag : %d", stepNumber());
    const Vec2 p = touchPoint();
    testTopBar();                                                                                  //  1-3
    // No test ends the handler, so one touch runs through all of them. Each pick-up stands before
    // its tool's own hit test, which therefore already sees the tool picked up by the same touch.
    if (yellowTray_.answers(p, stepNumber())) pickUpCream(yellow_, brush_, &kSwing);               //  4
    yellow_.paintUnderTip(*this, brush_);                                                          //  5
    if (sprayTray_.answers(p, stepNumber())) pickUp(spray_, kSwing);                               //  6
    // No step number is compared here: both washes are tried at every touch, though they share one
    // spray and step 2 comes twice.
    tryWash(yellowWash_, kWashes[kYellowCream].next);                                              //  7
    if (dotRemoverTray_.answers(p, stepNumber())) pickUp(dotRemover_, kSwing);                     //  8
    dots_.takeUnderTip(dotRemover_);                                                               //  9
    if (greenTray_.answers(p, stepNumber())) pickUpCream(green_, brush_, &kSwing);                 // 10
    green_.paintUnderTip(*this, brush_);                                                           // 11
    tryWash(greenWash_, kWashes[kGreenCream].next);                                                // 12
    if (blueTray_.answers(p, stepNumber()) && blueCreamDone_ == 0) pickUpBlueCream(p);             // 13
    // The target lies parked until pickUpBlueCream moves it over the eyes, which keeps brush
    // strokes of the yellow and green steps from ending the blue one.
    tryBlueCreamHit();                                                                             // 14
    if (chipsTray_.answers(p, stepNumber()) && chipsDone_ == 0) tapChips();                        // 15
    if (browRemoverTray_.answers(p, stepNumber())) pickUp(browRemover_, kSwing);                   // 16
    brows_.takeUnderTip(browRemover_);                                                             // 17
    testNextButton(kFade);                                                                         // 18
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
    // The result is ignored, so the menu sprite comes back even when this returns false.
    readTouchBegan(touches);
    topBar_.showMenu();
}

// [SECTION] helpers

void BabySitterFacial_1::tryWash(const facial::Wipe& wash, facial::NextRow next) {
    // Set only when the wash is ready. Otherwise a touch that washes nothing would leave the hold
    // at 1 until the next dot or blue starter.
    if (wash.ready()) washing_ = 1;
    wipeThen(wash, next, &kSwing);
}

void BabySitterFacial_1::pickUpBlueCream(Vec2 p) {
    arrow_.swing(kSwing);
    engine::Sprite* effect = row(kBlueEffect);
    effect->setVisible(true);
    effect->setPosition(factors().at(kBlueEffectPoint.x, kBlueEffectPoint.y));
    // 0 marks the brush as in hand; tryBlueCreamHit turns away any other value.
    brush_.dragLock = 0;
    brush_.pickUp(p);
    brush_.sprite->setRotation(kBlueBrushRotation);
    engine::Sprite* target = row(kEyeCircleTarget);
    target->setPosition(factors().at(kBlueEffectPoint.x, kBlueEffectPoint.y));
    // The target serves only as a hit box: tryBlueCreamHit reads its bounding box, not its
    // visibility.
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
    // The eye layer already on the face takes the blue picture and keeps it until the chips
    // starter parks that layer, 3.0 s later.
    row(kEyeCircleLayer)->setImage(kEyeCircleImage);
    follow(kAfterBlueCreamHit);
}

void BabySitterFacial_1::tapChips() {
    // Set at the tap rather than when the chips leave, so further taps during the 2.0 s on the
    // eyes are already refused.
    chipsDone_ = 1;
    arrow_.swing(kSwing);
    chips_.layOn();
    scheduleOnce(&BabySitterFacial_1::hideChipsAction, kChipsOnEyesFor);
}

}  // namespace game
