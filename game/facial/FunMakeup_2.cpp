// The FunMakeup facial stage: its creation from its sheet, its chain of step
// starters and checks, and its touch tests in their fixed order.
//
// Sections: scene and creation | step starters | checks and timers | touches | helpers

#include "game/facial/FunMakeup_2.h"

#include "game/app/Stories.h"
#include "game/facial/FrameRun.h"
#include "game/facial/FunMakeup_2Sheet.h"

#include <engine/Actions.h>
#include <engine/Context.h>
#include <engine/Log.h>

namespace game {

using engine::Vec2;
using namespace FunMakeup_2Sheet;

namespace {

// What the green jar and the first four green hits log.
constexpr const char* kGreenPickLog = "1";
constexpr const char* kGreenHitLogs[] = {"2", "3", "4", "5"};

}  // namespace

// [SECTION] scene and creation

std::unique_ptr<engine::Scene> FunMakeup_2::scene() { return sceneWith<FunMakeup_2>(); }

std::unique_ptr<FunMakeup_2> FunMakeup_2::create() { return createLayer<FunMakeup_2>(); }

bool FunMakeup_2::init() {
    if (!Layer::init()) return false;
    beginStage(className(), kSprites);
    defaultCharacter();
    greenCreamAction();
    checkRemovals("dotSpotHideAction", spots_, kCheck, nullptr, [this] { blueCreamAction(); });
    endStage();
    return true;
}

void FunMakeup_2::defaultCharacter() {
    createRows();
    row(kWatchHand)->setAnchorPoint(kWatchHandAnchor);
    wireToolkit();
    spots_.clear();
    browHairs_.clear();
}

void FunMakeup_2::wireToolkit() {
    attachTopBar(kMenu, kHome, kSound, kTopBar);
    arrow_.arrow = row(kArrow);
    brush_ = makeTool(kBrushTool);
    towel_ = makeTool(kTowelTool);
    dotCutter_ = makeTool(kDotCutterTool);
    eyebrowCutter_ = makeTool(kEyebrowCutterTool);
    wireCream(green_, kCreams[kGreenCream]);
    wireCream(blue_, kCreams[kBlueCream]);
    wireCream(red_, kCreams[kRedCream]);
    wireWipe(greenWipe_, kGreenWipe, towel_, green_);
    wireWipe(blueWipe_, kBlueWipe, towel_, blue_);
    wireRemovals(spots_, kSpotRemovals);
    wireRemovals(browHairs_, kBrowRemovals);
    chips_ = makeChips(kChipsRow);
    next_.sprite = row(kNext);
}

// [SECTION] step starters

void FunMakeup_2::greenCreamAction() {
    offer(kGreenStep);
    checkCream("greencremcomplete", green_, kGreenCheck, [this] {
        brush_.dragLock = 1;
        scheduleOnce(&FunMakeup_2::greenTowelAction, kAfterCream);
    });
}

void FunMakeup_2::greenTowelAction() {
    brush_.parkAndHide(kParked);
    parkAndHide(kBrushTip);
    offer(kTowelStep);
}

void FunMakeup_2::dotCutterAction() {
    towel_.sprite->setVisible(false);  // its wipe has parked it already
    park(kTowelItem);
    offer(kDotCutterStep);
}

void FunMakeup_2::blueCreamAction() {
    unscheduleAllSelectors();
    parkAndHide(kGreenLayer);
    dotCutter_.parkAndHide(kParked);
    parkAndHide(kSpotTip);
    brush_.parkAndHide(kParked);
    parkAndHide(kBrushTip);
    offer(kBlueStep);
    checkCream("bluecreamcomplete", blue_, kCheck, [this] {
        brush_.dragLock = 1;
        scheduleOnce(&FunMakeup_2::greenTowelAction, kAfterCream);
    });
}

void FunMakeup_2::sprayAction() {
    towel_.parkAndHide(kParked);
    brush_.parkAndHide(kParked);
    parkAndHide(kBrushTip);
    offer(kSprayStep);
}

void FunMakeup_2::redCreamAction() {
    unscheduleAllSelectors();
    parkAndHide(kBlueLayer);
    park(kMist);
    brush_.parkAndHide(kParked);
    parkAndHide(kBrushTip);
    row(kEyes)->setImage(kEyesOpen);
    row(kEyeBorder)->setPosition(design(kEyeBorderPoint));
    offer(kRedStep);
    checkCream("redcremcomplete", red_, kCheck, [this] {
        brush_.dragLock = 1;
        scheduleOnce(&FunMakeup_2::chipsAction, kAfterCream);
    });
}

void FunMakeup_2::chipsAction() {
    towel_.parkAndHide(kParked);
    brush_.parkAndHide(kParked);
    parkAndHide(kBrushTip);
    offer(kChipsStep);
}

void FunMakeup_2::eyebrowAction() {
    offer(kEyebrowStep);
    checkRemovals("hideEyebroAction", browHairs_, kCheck, nullptr, [this] { nextAction(); });
}

void FunMakeup_2::nextAction() {
    eyebrowCutter_.parkAndHide(kParked);
    eyebrowCutter_.sprite->stopAllActions();
    arrow_.stopAndPark(kParked);
    next_.slideIn(design(kNextSlide.from), design(kNextSlide.slot));
}

// [SECTION] checks and timers

void FunMakeup_2::WatchAction() {
    engine::Sprite* hand = row(kWatchHand);
    hand->setRotation(kWatchHandStart);
    hand->runAction(engine::RotateBy::create(kWatchSeconds, kWatchTurn));
    scheduleOnce(&FunMakeup_2::hideChipsAction, kChipsAfterWatch);
}

void FunMakeup_2::hideChipsAction() {
    park(kWatch);
    park(kWatchHand);
    park(kLightSpots);
    row(kRedLayer)->runAction(engine::MoveTo::create(kSlideOffSeconds, kParked));
    chips_.slideOff(kParked);
    scheduleOnce(&FunMakeup_2::eyebrowAction, kEyebrowAfterChips);
}

void FunMakeup_2::arrowAnimation() {
    // Without this the swing of the last pick-up keeps pulling the arrow back to the face.
    arrow_.stopAndPark(kParked);
    arrow_.pointAt(design(kHintPoint), kHintRotation);
    arrow_.jump();
}

void FunMakeup_2::touchChecked() { setTouchEnabled(true); }

// [SECTION] touches

void FunMakeup_2::ccTouchesBegan(const engine::TouchSet& touches) {
    if (!readTouchBegan(touches)) return;
    const Vec2 p = touchPoint();
    testTopBar();                                                          //  1-3
    if (pickUp(kGreenJar)) {                                               //  4
        pickUpCream(green_);
        engine::log("%s", kGreenPickLog);
    }
    paintGreen();                                                          //  5
    if (pickUp(kTowelItem)) towel_.pickUp(p);                              //  6
    wipeThen(greenWipe_, &FunMakeup_2::dotCutterAction, kAfterWipe);       //  7
    if (pickUp(kDotCutterItem)) {                                          //  8
        dotCutter_.pickUp(p);
        dotCutter_.tip->setPosition(p);
    }
    if (pickUp(kBlueJar)) pickUpCream(blue_);                              //  9
    blue_.paintUnderTip(*this, brush_);                                    // 10
    wipeThen(blueWipe_, &FunMakeup_2::sprayAction, kAfterWipe);           // 11
    if (pickUp(kSprayItem)) tapSpray();                                    // 12
    if (pickUp(kRedJar)) pickUpCream(red_);                                // 13
    red_.paintUnderTip(*this, brush_);                                     // 14
    if (pickUp(kChipsBowl)) tapChips();                                    // 15
    if (pickUp(kEyebrowCutterItem)) eyebrowCutter_.pickUp(design(kEyebrowCutterOnFace));  // 16
    browHairs_.takeUnderTip(eyebrowCutter_);                               // 17
    spots_.takeUnderTip(dotCutter_);                                       // 18
    if (next_.touched(p)) leaveToNextStage();                              // 19
}

void FunMakeup_2::ccTouchesMoved(const engine::TouchSet& touches) {
    if (!readTouchMoved(touches)) return;
    dragTool(brush_);
    engine::log("towel %d", towel_.isVisible() ? 1 : 0);
    dragTool(towel_);
    dragTool(dotCutter_);
    dragTool(eyebrowCutter_);
}

// [SECTION] helpers

// The step's product slides into the slot with touch off; the hint jump and touch come back
// once it rests there.
void FunMakeup_2::offer(int step) {
    slideIn(kSlideIns[step]);
    scheduleOnce(&FunMakeup_2::arrowAnimation, facial::SlideIn::kTouchBack);
    scheduleOnce(&FunMakeup_2::touchChecked, facial::SlideIn::kTouchBack);
}

void FunMakeup_2::park(int r) { row(r)->setPosition(kParked); }

void FunMakeup_2::parkAndHide(int r) {
    park(r);
    row(r)->setVisible(false);
}

// A tray item answers wherever it lies (a parked one is off the screen); picking it up parks
// it again and swings the arrow towards the face.
bool FunMakeup_2::pickUp(int tray) {
    if (!makeTray(tray).answers(touchPoint())) return false;
    park(tray);
    arrow_.swing(kSwing);
    return true;
}

void FunMakeup_2::pickUpCream(facial::Cream& cream) {
    cream.pick();
    brush_.dragLock = 0;
    brush_.pickUp(touchPoint());
}

void FunMakeup_2::paintGreen() {
    const std::array<int, facial::Cream::kRegions> before = green_.painted;
    green_.paintUnderTip(*this, brush_);
    for (size_t k = 0; k < std::size(kGreenHitLogs); ++k)
        if (before[k] == 0 && green_.painted[k] == 1) engine::log("%s", kGreenHitLogs[k]);
}

void FunMakeup_2::tapSpray() {
    row(kSprayItem)->setVisible(false);
    row(kEyes)->setImage(kEyesShut);
    park(kEyeBorder);
    engine::Sprite* mist = row(kMist);
    mist->setPosition(design(kMistStart));
    mist->setVisible(true);
    std::vector<std::unique_ptr<engine::Action>> steps;
    steps.push_back(engine::Animate::create({facial::frameFiles(kMistFrames), kMistFrameDelay}));
    for (Vec2 q : kMistPath) steps.push_back(engine::MoveTo::create(kMistStep, design(q)));
    steps.push_back(engine::MoveTo::create(facial::Wipe::kParkStep, design(kParked)));
    mist->runAction(engine::Sequence::create(std::move(steps)));
    engine::textureCache().removeUnusedTextures();
    scheduleOnce(&FunMakeup_2::redCreamAction, kAfterSpray);
}

void FunMakeup_2::tapChips() {
    chips_.layOn();
    row(kWatch)->setPosition(design(kWatchPoint));
    row(kWatchHand)->setPosition(design(kWatchHandPoint));
    scheduleOnce(&FunMakeup_2::WatchAction, kWatchAfterChips);
}

void FunMakeup_2::leaveToNextStage() { engine::director().replaceScene(nextStageScene(className()), kFade); }

}  // namespace game
