// The FunMakeup facial stage: its creation from its sheet, its touch tests in
// their fixed order, its mist, chips and watch; the toolkit runs the sheet's
// step chain.
//
// Sections: scene and creation | timers | touches | helpers

#include "game/facial/FunMakeup_2.h"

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
// Entry k belongs to region k + 1. Four entries serve five regions, so a hit on the fifth logs
// nothing.
constexpr const char* kGreenHitLogs[] = {"2", "3", "4", "5"};

}  // namespace

// [SECTION] scene and creation

std::unique_ptr<engine::Scene> FunMakeup_2::scene() { return sceneWith<FunMakeup_2>(); }

std::unique_ptr<FunMakeup_2> FunMakeup_2::create() { return createLayer<FunMakeup_2>(); }

bool FunMakeup_2::init() {
    if (!Layer::init()) return false;
    beginStage(className(), kSprites);
    defaultCharacter();
    startStep(kGreenStep);
    // Runs beside the step chain. It starts after the first step, because a starter that cancels
    // timers would stop this check too.
    startCheck(kSpotCheck);
    endStage();
    return true;
}

void FunMakeup_2::defaultCharacter() {
    createRows();
    // WatchAction turns the hand about this anchor.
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
    nextButton_.sprite = row(kNext);
    // Check rows pick creams and removal sets by index, so both lists must keep the order of the
    // sheet's tables. A tool that a chain row locks or unlocks has to be in `.tools`, or toolOn
    // throws.
    useChain({.steps = kChain, .slideIns = kSlideIns, .hintName = "arrowAnimation", .hintPoint = kHintPoint,
              .hintRotation = kHintRotation, .hintStopsSwing = true, .nextSlide = &kNextSlide,
              .creams = {&green_, &blue_, &red_}, .removals = {&spots_, &browHairs_}, .tools = {&brush_}});
}

// The red step undoes what tapSpray did to the face: it opens the eyes and brings the eye border
// back.
void FunMakeup_2::stepStarts(int step) {
    if (step != kRedStep) return;
    row(kEyes)->setImage(kEyesOpen);
    row(kEyeBorder)->setPosition(design(kEyeBorderPoint));
}

// [SECTION] timers

void FunMakeup_2::WatchAction() {
    engine::Sprite* hand = row(kWatchHand);
    // RotateBy is relative, so the hand is first set to its start angle. The timer below counts
    // from the start of the turn, not from its end.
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
    // Called as soon as the slides start, so a delay in kAfterChipsOff counts from their start.
    follow(kAfterChipsOff);
}

// [SECTION] touches

void FunMakeup_2::ccTouchesBegan(const engine::TouchSet& touches) {
    if (!readTouchBegan(touches)) return;
    const Vec2 p = touchPoint();
    // No test returns early: one touch runs through them all, so a tool picked up in one test can
    // already be used by a later one. Reordering them changes what a single touch can do.
    testTopBar();                                                                         //  1-3
    if (pickUpTray(kGreenJar, kSwing)) {                                                  //  4
        pickUpCream(green_, brush_, nullptr);
        engine::log("%s", kGreenPickLog);
    }
    paintGreen();                                                                         //  5
    if (pickUpTray(kTowelItem, kSwing)) towel_.pickUp(p);                                 //  6
    wipeThen(greenWipe_, kGreenWipe.next);                                                //  7
    if (pickUpTray(kDotCutterItem, kSwing)) {                                             //  8
        dotCutter_.pickUp(p);
        // The tip goes on the finger point itself, without the tool's tip offset.
        dotCutter_.tip->setPosition(p);
    }
    if (pickUpTray(kBlueJar, kSwing)) pickUpCream(blue_, brush_, nullptr);                //  9
    blue_.paintUnderTip(*this, brush_);                                                   // 10
    wipeThen(blueWipe_, kBlueWipe.next);                                                  // 11
    if (pickUpTray(kSprayItem, kSwing)) tapSpray();                                       // 12
    if (pickUpTray(kRedJar, kSwing)) pickUpCream(red_, brush_, nullptr);                  // 13
    red_.paintUnderTip(*this, brush_);                                                    // 14
    if (pickUpTray(kChipsBowl, kSwing)) tapChips();                                       // 15
    // This cutter goes to a fixed design point, not under the finger.
    if (pickUpTray(kEyebrowCutterItem, kSwing)) eyebrowCutter_.pickUp(design(kEyebrowCutterOnFace));  // 16
    browHairs_.takeUnderTip(eyebrowCutter_);                                              // 17
    spots_.takeUnderTip(dotCutter_);                                                      // 18
    testNextButton(kFade);                                                                // 19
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

void FunMakeup_2::park(int r) { row(r)->setPosition(kParked); }

// painted stays 1 once set, so comparing with a copy taken before the call finds first hits only.
// If region 1 was painted earlier and this touch paints region 2, only painted[1] goes from 0 to 1
// and "3" is logged.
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
    // Played one after the other: the frames, a move per path point, then the move off the screen.
    // A path of 3 points gives 5 actions.
    std::vector<std::unique_ptr<engine::Action>> steps;
    steps.push_back(engine::Animate::create({facial::frameFiles(kMistFrames), kMistFrameDelay}));
    for (Vec2 q : kMistPath) steps.push_back(engine::MoveTo::create(kMistStep, design(q)));
    steps.push_back(engine::MoveTo::create(facial::Wipe::kParkStep, design(kParked)));
    mist->runAction(engine::Sequence::create(std::move(steps)));
    // Comes after the eye image is swapped, so the open-eyes texture can go too if nothing else
    // uses it.
    engine::textureCache().removeUnusedTextures();
    follow(kAfterSprayTap);
}

// Starts a run of timers: WatchAction, then hideChipsAction, then the step kAfterChipsOff names. A
// step starter that cancels timers must not run in between, or the run breaks off.
void FunMakeup_2::tapChips() {
    chips_.layOn();
    row(kWatch)->setPosition(design(kWatchPoint));
    row(kWatchHand)->setPosition(design(kWatchHandPoint));
    scheduleOnce(&FunMakeup_2::WatchAction, kWatchAfterChips);
}

}  // namespace game
