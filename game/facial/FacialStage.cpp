/*
 * Turns a stage's sheet rows into live sprites, tools and timers, and runs its step chain from
 * them. Creation goes through beginStage, createRows, the wiring, useChain, the first startStep
 * and endStage. After that, startStep offers a product and starts a check, the check's timer ends
 * in finishCheck, and follow starts or schedules the next step. Touches enter beside this through
 * touchPoint_, which the touch readers write and the pick-ups, drags and button tests read. The
 * chain holds spans and pointers, so the rows and the stage's tools, creams and removal sets must
 * outlive its timers.
 */
#include "game/facial/FacialStage.h"

#include "game/facial/FrameRun.h"
#include "game/platform/demoClass.h"
#include "game/app/Stories.h"

#include <engine/Actions.h>
#include <engine/Context.h>
#include <engine/Log.h>

#include <stdexcept>

namespace game::facial {

namespace {
constexpr double kHomeFade = 1.0;
}

void FacialStage::keyback_delay() { setKeypadEnabled(true); }

void FacialStage::keyBackClicked() { engine::director().replaceScene(storySelectionScene()); }

void FacialStage::ccTouchesEnded(const engine::TouchSet& touches) {
    touchInGL(touches, touchPoint_);
    topBar_.showMenu();
}

// [SECTION] creation

void FacialStage::beginStage(const char* className, std::span<const SpriteRow> sheet) {
    sendScreenName(className);
    demoClass::Promotion_ShowHomeScreenPopup(false);
    setTouchEnabled(true);
    factors_ = WindowFactors::read();
    sheet_ = sheet;
    // Filled with nulls first, so row() gives null for a sprite not made yet and throws only for
    // an index outside the sheet.
    rows_.assign(sheet.size(), nullptr);
    rows_[0] = addBackground(*this, sheet.front().file, factors_);
}

void FacialStage::createRows() {
    for (std::size_t n = 1; n < sheet_.size(); ++n) {
        const SpriteRow& r = sheet_[n];
        engine::Sprite* s = addSprite(*this, r.file, r.at, factors_, r.z);
        if (r.place == Place::Raw) s->setPosition(r.at);
        // The window factor and the row's own scale multiply: a factor of 2 with an xScale of 0.5
        // gives 1.0.
        s->setScaleX(factors_.xFactor * r.xScale);
        s->setScaleY(factors_.yFactor * r.yScale);
        s->setRotation(r.rotation);
        s->setVisible(!r.hidden);
        rows_[n] = s;
    }
}

// Scheduled last, because a first step that cancels timers would remove this one too.
void FacialStage::endStage() { scheduleOnce(&FacialStage::keyback_delay, kBackKeyDelay); }

// [SECTION] wiring

void FacialStage::attachTopBar(int menu, int home, int sound, const TopBarDef& def) {
    topBar_.attach(row(menu), row(home), row(sound), def);
}

Tool FacialStage::makeTool(const ToolRow& def) const {
    Tool tool{.sprite = row(def.sprite), .tip = def.tip == kNoRow ? nullptr : row(def.tip),
              .tipOffset = def.tipOffset, .hasDragLock = def.hasDragLock, .dragLock = def.dragLock};
    // The loop runs until the sprite's actions are stopped, so a ParkRow with stopsActions ends
    // it, and a second call for the same row would stack another loop on it.
    if (!def.loop.empty())
        tool.sprite->runAction(
            engine::RepeatForever::create(engine::Animate::create({frameFiles(def.loop), def.loopDelay})));
    return tool;
}

void FacialStage::wireCream(Cream& cream, const CreamRow& def) const {
    for (int k = 0; k < kRegions; ++k) {
        std::vector<std::string> files = frameFiles(def.frames[k]);
        // The last name is copied before the vector is moved below, so this line has to stay
        // first. A run of 1 to 6 gives six files, the sixth being the final image unless the row
        // names another.
        std::string finalImage = def.finalImages[k] ? def.finalImages[k] : files.back();
        // With firstRegion 12 the regions are rows 12 to 16. Once tipRests is not empty it is read
        // for every region, so it needs five entries.
        cream.regions[k] = {.sprite = row(def.firstRegion + k), .frames = std::move(files),
                            .finalImage = std::move(finalImage), .brushPath = def.brushPaths[k],
                            .tipAfterHit = def.tipRests.empty() ? def.tipAfterHit : def.tipRests[k]};
    }
    cream.wholeLayer = row(def.layer);
    cream.layerPoint = def.layerPoint;
    cream.regionPark = def.regionPark;
}

void FacialStage::wireWipe(Wipe& wipe, const WipeRow& def, const Tool& tool, const Cream& cream) const {
    // The wipe keeps addresses, so the tool and cream passed in must be the stage's own, not
    // temporary copies.
    wipe.tool = &tool;
    wipe.cream = &cream;
    wipe.frames = frameFiles(def.frames);
    wipe.frameDelay = def.frameDelay;
    wipe.path = def.path;
    // Turned into window coordinates here, while overlayPark is handed on as the row has it.
    wipe.toolPark = factors_.at(def.toolPark.x, def.toolPark.y);
    wipe.overlay = def.overlay == kNoRow ? nullptr : row(def.overlay);
    wipe.overlayPark = def.overlayPark;
    wipe.dropsUnusedTextures = def.dropsUnusedTextures;
}

void FacialStage::wireRemovals(RemovalSet& set, const RemovalRow& def) const {
    // Emptied first, so that wiring a set again does not list its sprites twice.
    set.targets.clear();
    for (int i = 0; i < def.count; ++i) set.targets.push_back(row(def.firstTarget + i));
    set.flagCount = def.flagCount;
    set.park = def.park;
    set.swapImage = def.swapImage;
}

Chips FacialStage::makeChips(std::span<const ChipRow> rows) const {
    Chips chips;
    for (const ChipRow& r : rows) chips.slices.push_back({row(r.sprite), r.onEye});
    return chips;
}

// [SECTION] offering a step

void FacialStage::slideIn(const SlideInRow& item) {
    SlideIn::run(*this, *row(item.tray), item, factors_.xFactor, factors_.yFactor);
}

// [SECTION] touches

bool FacialStage::readTouchBegan(const engine::TouchSet& touches) {
    return readTouchInLayer(touches, *this, touchPoint_);
}

bool FacialStage::readTouchMoved(const engine::TouchSet& touches) { return readTouchGL(touches, touchPoint_); }

// No hit here ends the touch: the caller's later tests still run.
void FacialStage::testTopBar() {
    const engine::Vec2 p = touchPoint_;
    if (topBar_.homeTouched(p)) engine::director().replaceScene(homeScene(), kHomeFade);
    if (topBar_.soundTouched(p)) topBar_.switchSound();
    if (topBar_.menuTouched(p)) leaveStageToLevelScreen(*this);
}

void FacialStage::dragTool(const Tool& tool) {
    if (tool.follow(touchPoint_)) topBar_.hideMenu();
}

void FacialStage::testNextButton(double fade) {
    if (nextButton_.touched(touchPoint_)) engine::director().replaceScene(nextStageScene(className()), fade);
}

// [SECTION] completion and removal checks

void FacialStage::checkCream(const char* name, Cream& cream, double interval, std::function<void()> then) {
    const engine::TimerKey key(name);
    schedule(
        key,
        [this, key, &cream, then = std::move(then)](float) {
            if (!cream.checkComplete(*this)) return;
            // Runs before the unschedule, so a step that follows at once must not start a check
            // under this same name, or its new timer would be removed here.
            then();
            unschedule(key);
        },
        interval);
}

void FacialStage::checkRemovals(const char* name, RemovalSet& set, double interval, const char* logLine,
                                std::function<void()> then) {
    const engine::TimerKey key(name);
    schedule(
        key,
        [this, key, &set, logLine, then = std::move(then)](float) {
            if (logLine) engine::log("%s", logLine);
            if (!set.allTaken()) return;
            // Cleared before the follow-up, so a next step that uses the same set starts without
            // old hits.
            set.clear();
            then();
            unschedule(key);
        },
        interval);
}

// [SECTION] the step chain

void FacialStage::useChain(ChainDef def) {
    chain_ = std::move(def);
    stepNumber_ = 0;
}

// The order matters. Timers are cancelled first, because the offer, the check and the follow-up
// schedule new ones that must survive. The parks come before stepStarts and the offer, so that
// those can bring back a sprite just put away.
void FacialStage::startStep(int step) {
    const ChainRow& s = chain_.steps[static_cast<std::size_t>(step)];
    if (s.cancelsTimers) unscheduleAllSelectors();
    if (s.dropsUnusedTextures) engine::textureCache().removeUnusedTextures();
    for (const ParkRow& p : s.parks) park(p);
    if (s.givesTouchBack) setTouchEnabled(true);
    if (s.locks != kNoRow) toolOn(s.locks).dragLock = 1;
    stepStarts(step);
    offer(s);
    startCheck(s.check);
    follow(s.then);
}

void FacialStage::follow(NextRow next) {
    if (next.step == kNoStep) return;
    // Only exactly kAtOnce (-1.0) stays inside this call; a delay of 0.0 still goes through a
    // timer. A ring of at-once steps would recurse without end.
    if (next.delay == kAtOnce) {
        startStep(next.step);
        return;
    }
    const ChainRow& s = chain_.steps[static_cast<std::size_t>(next.step)];
    scheduleOnce(engine::TimerKey(s.name), [this, step = next.step](float) { startStep(step); }, next.delay);
}

void FacialStage::offer(const ChainRow& s) {
    switch (s.offer) {
    case Offer::Nothing: break;
    case Offer::Numbered: offerNumbered(s); break;
    case Offer::SlideIn: offerSlideIn(s); break;
    case Offer::NextButton: offerNextButton(); break;
    }
}

void FacialStage::offerNumbered(const ChainRow& s) {
    const StepRow& n = chain_.numbered[static_cast<std::size_t>(s.stepRow)];
    stepNumber_ = n.step;
    arrow_.pointAt(factors_.at(n.arrowAt.x, n.arrowAt.y), chain_.hintRotation);
    scheduleOnce(
        engine::TimerKey(chain_.hintName),
        [this](float) {
            // touchHold is read when the timer fires, not when the step starts, so a flag set
            // during the delay still keeps touch off.
            if (chain_.hintGivesTouchBack && !(chain_.touchHold && *chain_.touchHold != 0)) setTouchEnabled(true);
            arrow_.jump();
        },
        s.hintDelay);
}

void FacialStage::offerSlideIn(const ChainRow& s) {
    slideIn(chain_.slideIns[static_cast<std::size_t>(s.stepRow)]);
    scheduleOnce(
        engine::TimerKey(chain_.hintName),
        [this](float) {
            // A swing left from the last pick-up would pull the arrow off the hint point, so it
            // stops before the arrow is placed.
            if (chain_.hintStopsSwing) arrow_.stopAndPark(kParked);
            arrow_.pointAt(factors_.at(chain_.hintPoint.x, chain_.hintPoint.y), chain_.hintRotation);
            arrow_.jump();
        },
        SlideIn::kTouchBack);
    scheduleOnce(engine::TimerKey("touchChecked"), [this](float) { setTouchEnabled(true); }, SlideIn::kTouchBack);
}

void FacialStage::offerNextButton() {
    const SlideInRow* slide = chain_.nextSlide;
    if (!slide) {
        nextButton_.showAt(factors_.centre());
        return;
    }
    nextButton_.slideIn(factors_.at(slide->from.x, slide->from.y), factors_.at(slide->slot.x, slide->slot.y));
}

void FacialStage::startCheck(const CheckRow& c) {
    switch (c.treats) {
    case Treats::Nothing: break;
    case Treats::Cream:
        // The callback keeps `c` by reference until the check is done, so the row must be lasting
        // sheet data, not a temporary.
        checkCream(c.name, *chain_.creams.at(static_cast<std::size_t>(c.what)), c.interval,
                   [this, &c] { finishCheck(c); });
        break;
    case Treats::Removals:
        checkRemovals(c.name, *chain_.removals.at(static_cast<std::size_t>(c.what)), c.interval, c.logLine,
                      [this, &c] { finishCheck(c); });
        break;
    }
}

// Locks come before unlocks, so a row naming one tool in both leaves it at 0. The parks come
// before follow, because an at-once step may place the same sprites again.
void FacialStage::finishCheck(const CheckRow& c) {
    if (c.locks != kNoRow) toolOn(c.locks).dragLock = 1;
    if (c.unlocks != kNoRow) toolOn(c.unlocks).dragLock = 0;
    for (const ParkRow& p : c.parks) park(p);
    follow(c.next);
}

void FacialStage::pickUp(const Tool& tool, const SwingDef& swing) {
    arrow_.swing(swing);
    tool.pickUp(touchPoint_);
}

void FacialStage::pickUpFrom(const TrayItem& tray, const Tool& tool, const SwingDef& swing) {
    tray.sprite->setPosition(kParked);
    pickUp(tool, swing);
}

bool FacialStage::pickUpTray(int trayRow, const SwingDef& swing) {
    if (!makeTray(trayRow).answers(touchPoint_)) return false;
    row(trayRow)->setPosition(kParked);
    arrow_.swing(swing);
    return true;
}

void FacialStage::pickUpCream(Cream& cream, Tool& brush, const SwingDef* swing) {
    if (swing) arrow_.swing(*swing);
    // An earlier step or check may have left the lock at 1, which would hold the brush still.
    brush.dragLock = 0;
    cream.pick();
    brush.pickUp(touchPoint_);
}

void FacialStage::park(const ParkRow& p) const {
    for (int n = 0; n < p.count; ++n) {
        engine::Sprite* s = row(p.sprite + n);
        // Actions stop before the move, or a running one could set the position again. A count of
        // 3 from row 7 treats rows 7, 8 and 9.
        if (p.stopsActions) s->stopAllActions();
        if (p.moves) s->setPosition(p.at);
        if (p.hides) s->setVisible(false);
    }
}

Tool& FacialStage::toolOn(int spriteRow) const {
    for (Tool* t : chain_.tools)
        if (t->sprite == row(spriteRow)) return *t;
    throw std::logic_error("a chain row locks or unlocks a tool that is not in the stage's ChainDef::tools: "
                           "add it to the stage's useChain()");
}

void FacialStage::wipeThen(const Wipe& wipe, NextRow next, const SwingDef* swing) {
    if (!wipe.ready()) return;
    if (swing) arrow_.swing(*swing);
    wipe.run(*this);
    // Called right after the wipe starts, so the delay in `next` counts from here and must cover
    // the removal if the next step has to wait for it.
    follow(next);
}

}  // namespace game::facial
