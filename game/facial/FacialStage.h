#pragma once
// What every facial stage layer shares: the creation steps around the stage's
// own, the sprites made from the stage's sheet and kept by row, the wiring of
// tools, creams, wipes, removals and chips from their sheet rows, the top bar,
// the arrow, the touch point, the tool drag, touch ended and the back key.
// The toolkit also runs a stage's step chain from its sheet (the starters, the
// offers, the checks and what follows them). Each stage class keeps its touch-test
// order and its quirks in its own file.

#include "game/app/SceneSupport.h"
#include "game/app/StageTopBar.h"
#include "game/facial/ArrowHint.h"
#include "game/facial/Chips.h"
#include "game/facial/Cream.h"
#include "game/facial/FacialSheet.h"
#include "game/facial/NextButton.h"
#include "game/facial/RemovalSet.h"
#include "game/facial/SlideIn.h"
#include "game/facial/Tool.h"
#include "game/facial/TrayItem.h"
#include "game/facial/Wipe.h"

#include <engine/Layer.h>
#include <engine/Sprite.h>

#include <functional>
#include <span>
#include <vector>

namespace game::facial {

// A stage's step chain (its sheet's rows) and the stage's parts its rows name by index.
struct ChainDef {
    std::span<const ChainRow> steps;
    std::span<const StepRow> numbered{};     // the numbered offers
    std::span<const SlideInRow> slideIns{};  // the slide-in offers
    const char* hintName = "arrowAction";    // the hint jump's timer name
    Vec2 hintPoint{};                        // slide-in: where the hint jump stands (design point)
    float hintRotation = 0.0f;               // the arrow over the offered tray item
    bool hintStopsSwing = false;             // slide-in: the hint jump stops the last swing first
    bool hintGivesTouchBack = false;         // numbered: the hint jump turns touch on again...
    const int* touchHold = nullptr;          // ...unless this flag is set
    const SlideInRow* nextSlide = nullptr;   // how the next button comes in; none: at the centre
    std::vector<Cream*> creams{};            // in the sheet's cream order
    std::vector<RemovalSet*> removals{};     // in the sheet's removal order
    std::vector<Tool*> tools{};              // every tool a row locks or unlocks
};

class FacialStage : public engine::Layer {
public:
    static constexpr double kBackKeyDelay = 1.0;

    // The back key works from 1.0 s after creation on.
    void keyback_delay();
    // Back to story selection, plainly.
    void keyBackClicked() override;
    // Reads the touch (GL coordinates, not logged) and shows the menu sprite again.
    void ccTouchesEnded(const engine::TouchSet& touches) override;
    // The sprite of a row of the stage's sheet (its Row enum), for tests and dumps.
    engine::Sprite* rowSprite(int r) const { return row(r); }
    // The current numbered step (0 before the first), for tests and dumps.
    int stepNumber() const { return stepNumber_; }

protected:
    // Creation up to the stage's own sprites: screen name, home-screen pop-up flag
    // off, touch on, window factors, then the background (row 0 of the sheet).
    void beginStage(const char* className, std::span<const SpriteRow> sheet);
    // The sheet's rows after the background, in order (the stage's defaultCharacter).
    void createRows();
    // The back key after 1.0 s: the last creation step.
    void endStage();

    engine::Sprite* row(int r) const { return rows_.at(static_cast<std::size_t>(r)); }
    const WindowFactors& factors() const { return factors_; }

    // [SECTION] wiring from sheet rows (after createRows)
    void attachTopBar(int menu, int home, int sound, const TopBarDef& def);
    // The tool's sprite and tip; a tool with loop frames starts playing them.
    Tool makeTool(const ToolRow& def) const;
    void wireCream(Cream& cream, const CreamRow& def) const;
    void wireWipe(Wipe& wipe, const WipeRow& def, const Tool& tool, const Cream& cream) const;
    void wireRemovals(RemovalSet& set, const RemovalRow& def) const;
    Chips makeChips(std::span<const ChipRow> rows) const;
    TrayItem makeTray(int trayRow, int step = TrayItem::kAnyStep) const { return {row(trayRow), step}; }

    // [SECTION] the step chain
    // Sets the chain the stage runs; after the wiring, before the first step.
    void useChain(ChainDef def);
    // Runs the chain's step starter `step` now: its timers cancelled, parks, touch, lock,
    // the stage's own part, offer, check and the step that follows by itself.
    void startStep(int step);
    // The stage's own part of a step starter, after its parks and before its offer.
    virtual void stepStarts(int /*step*/) {}
    // Starts a check row's timer (a step's, or one the stage runs from creation on).
    void startCheck(const CheckRow& c);
    // The step `next` names, at once or scheduled under that step's name.
    void follow(NextRow next);

    // [SECTION] pick-ups and wipes
    // A pick-up: the hint swing, then the tool under the finger.
    void pickUp(const Tool& tool, const SwingDef& swing);
    // A tray pick-up: the item parked again, then the swing and the tool under the finger.
    void pickUpFrom(const TrayItem& tray, const Tool& tool, const SwingDef& swing);
    // A tray item that answers wherever it lies (a parked one is off the screen): when the
    // touch is on it, it is parked again and the arrow swings. True when it was picked up.
    bool pickUpTray(int trayRow, const SwingDef& swing);
    // A cream's pick-up: the swing (when given), the brush free to follow, the cream picked,
    // the brush out.
    void pickUpCream(Cream& cream, Tool& brush, const SwingDef* swing);
    // A wipe whose tool has been over every region: the hint swing (when the stage gives
    // one), the removal, then the step `next` names. Nothing while the wipe is not ready.
    void wipeThen(const Wipe& wipe, NextRow next, const SwingDef* swing = nullptr);

    // [SECTION] touches
    // Touch began: reads, logs and converts the point into the layer's space.
    bool readTouchBegan(const engine::TouchSet& touches);
    // Touch moved: reads and logs the point, GL coordinates only.
    bool readTouchMoved(const engine::TouchSet& touches);
    // Tests 1 to 3 of every touch began: home (never fires), sound (never fires), menu.
    void testTopBar();
    // Drags the tool when it follows the finger; a moved tool hides the menu sprite.
    void dragTool(const Tool& tool);
    // The last test of every touch began: the next button fades in `fade` seconds into the
    // stage the story goes on with.
    void testNextButton(double fade);

    engine::Vec2 touchPoint() const { return touchPoint_; }

    StageTopBar topBar_;
    ArrowHint arrow_;
    NextButton nextButton_;  // shown by the chain's last step

private:
    // Touch off, the row's tray item from its start point into its slot in 1.0 s.
    void slideIn(const SlideInRow& item);
    // Moves sprites away as the row says.
    void park(const ParkRow& p) const;
    // The product of a step: a numbered tray item and its hint, a slide-in, the next button.
    void offer(const ChainRow& s);
    // The step number, the arrow over the tray item, the hint jump after the row's delay.
    void offerNumbered(const ChainRow& s);
    // The slide-in; once the product rests, the hint jump over the slot and touch back.
    void offerSlideIn(const ChainRow& s);
    // The next button at the centre, or sliding in as the stage's ChainDef says.
    void offerNextButton();
    // Checks `cream` every `interval` seconds under the timer `name`: once every region is
    // treated, `then` runs and the checks stop.
    void checkCream(const char* name, Cream& cream, double interval, std::function<void()> then);
    // Checks `set` every `interval` seconds under the timer `name` (logging `logLine` at each
    // check, when given): once every piece is off, the set is cleared, `then` runs and the
    // checks stop.
    void checkRemovals(const char* name, RemovalSet& set, double interval, const char* logLine,
                       std::function<void()> then);
    // A check is done: its lock, unlock and parks, then the step that follows.
    void finishCheck(const CheckRow& c);
    Tool& toolOn(int spriteRow) const;

    ChainDef chain_;
    int stepNumber_ = 0;
    std::span<const SpriteRow> sheet_;
    std::vector<engine::Sprite*> rows_;
    WindowFactors factors_;
    engine::Vec2 touchPoint_{};
};

}  // namespace game::facial
