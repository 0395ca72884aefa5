#pragma once
// The row types of a facial stage's sheet (`<Stage>Sheet.h`): every sprite with
// its file, point, z-order, rotation and scale; the tools and their tips; the
// creams with their regions, frames and brush paths; the wipes; the removal
// targets; the tray steps; the step chain. Constexpr data only, on the engine's geometry alone,
// so the game, the asset generator and the tests all read the same sheet.
//
// Rows name sprites by their index in the stage's sprite table, which is the
// stage's own `Row` enum.

#include "game/app/ItemPattern.h"
#include "game/app/StageSheet.h"

#include <engine/Geometry.h>

#include <array>
#include <cstddef>
#include <span>

namespace game::facial {

using engine::Vec2;

inline constexpr int kNoRow = -1;
inline constexpr int kRegions = 5;  // every cream covers five face regions

// Design: the point times the window factors. Raw: the point as it is.
enum class Place { Design, Raw };

// One sprite of the stage, in the order it is created and added (row 0 is the background).
struct SpriteRow {
    int row = kNoRow;             // the stage's Row enum value; tableInOrder() checks it
    const char* file = "";
    Vec2 at{};                    // design point, or a parking point
    int z = 0;
    float rotation = 0.0f;        // degrees, clockwise
    float xScale = 1.0f;          // times the x factor
    float yScale = 1.0f;          // times the y factor
    Place place = Place::Design;
    bool hidden = false;
};

// Animation frames: a run of numbered files ("Makeover2_part1_red<N>_ipad.png", 1 to 6),
// or one plain file when first is 0.
struct FrameRun {
    const char* file = nullptr;
    int first = 0;
    int last = 0;

    constexpr int count() const { return first == 0 ? 1 : last - first + 1; }
    constexpr ItemPattern pattern() const { return {file, first == 0 ? 1 : first, first == 0 ? 1 : last}; }
};

// A tool that follows the finger, with its invisible tip (none for the wiping tools).
struct ToolRow {
    int sprite = kNoRow;
    int tip = kNoRow;
    Vec2 tipOffset{};                 // added to the finger point as it is
    bool hasDragLock = false;
    int dragLock = 0;                 // at creation
    std::span<const FrameRun> loop{}; // frames played forever from creation on (tweezers, spray)
    double loopDelay = 0.1;
};

// A cream: five region sprites in a row of the table, their frames and brush paths,
// and the whole-cream layer its completion check lays on the face.
struct CreamRow {
    int firstRegion = kNoRow;                          // regions 1 to 5 are this row and the four after it
    int layer = kNoRow;                                // the whole-cream layer
    Vec2 layerPoint{};                                 // where the completion check lays it
    std::array<FrameRun, kRegions> frames{};           // 0.2 s each; the last is the final image
    std::array<const char*, kRegions> finalImages{};   // set instead of the last frame, where given
    std::array<std::span<const Vec2>, kRegions> brushPaths{};  // 0.3 s per point
    Vec2 tipAfterHit = kParked;                        // where a hit moves the brush tip
    std::span<const Vec2> tipRests{};                  // per region, instead of tipAfterHit
    Vec2 regionPark = kParked;                         // where the completion check parks the regions
};

// The step of a chain that follows, at once or `delay` seconds later (under that step's name).
inline constexpr int kNoStep = -1;
inline constexpr double kAtOnce = -1.0;  // the follow-up runs inside the timer or touch that ends the step
struct NextRow {
    int step = kNoStep;
    double delay = kAtOnce;
};

// A wipe: the whole-cream layer's removal frames while the wiping tool runs its path.
struct WipeRow {
    std::span<const FrameRun> frames{};
    double frameDelay = 0.2;
    std::span<const Vec2> path{};       // 0.5 s per point
    Vec2 toolPark = kParked;            // design point of the last, quick move
    int overlay = kNoRow;               // a face overlay the wipe parks, if any
    Vec2 overlayPark = kParked;
    bool dropsUnusedTextures = true;
    NextRow next{};                     // the step after the wipe (chain stages)
};

// Removal targets in consecutive rows (spots, hairs, dots).
struct RemovalRow {
    int firstTarget = kNoRow;
    int count = 0;
    int flagCount = 10;                 // how many ints the check clears (10 or 15)
    Vec2 park = kParked;
    const char* swapImage = nullptr;    // the swap variant: a hit only changes the image
};

// Numbered steps: the step number, where the hint jump stands, the tray item that answers.
struct StepRow {
    int step = 0;
    Vec2 arrowAt{};
    int tray = kNoRow;
};

// Slide-in steps: the tray item and where it comes from into its slot.
struct SlideInRow {
    int tray = kNoRow;
    Vec2 from{};
    Vec2 slot{};
};

// A cucumber slice (or one sprite for both eyes) and where it lies on the eye.
struct ChipRow {
    int sprite = kNoRow;
    Vec2 onEye{};
};

// Where and how the arrow swings.
struct SwingDef {
    Vec2 a{};
    Vec2 b{};
    float rotation = 0.0f;
    // false: the first leg is a move to A from A, so the swing pauses a second before moving;
    // true: it leaves for B at once.
    bool movesAtOnce = false;
};


// [SECTION] the step chain
//
// A stage runs its steps as a chain of rows: a step starter puts away what the
// step before left out, offers the next product and starts the check of what the
// step treats; the check, a wipe or a tap names the step that follows. Every name
// is the stage's own (its timer name and what its logs show).

// Sprites a step puts away (`count` rows from `sprite` on): moved off the screen,
// hidden unless they only move.
struct ParkRow {
    int sprite = kNoRow;
    int count = 1;
    Vec2 at = kParked;
    bool hides = true;          // false: moved only (a tool's tip, the arrow)
    bool moves = true;          // false: hidden where it is (a tool its wipe has parked already)
    bool stopsActions = false;  // its animations stop too (the arrow, a snapping tool)
};

// How a step offers its product: its numbered tray item with the hint jump over it,
// its tray item sliding into the slot (touch and the hint jump back once it rests),
// or the next button (at the centre, or sliding in where the stage has its slide).
enum class Offer { Nothing, Numbered, SlideIn, NextButton };

// What a step checks until it is done.
enum class Treats { Nothing, Cream, Removals };

// A check every `interval` seconds under the timer `name`: the cream or removal set
// `what` (its index in the stage's tables); once done, what it puts away, the tool it
// holds still and the step that follows.
struct CheckRow {
    Treats treats = Treats::Nothing;
    int what = 0;
    const char* name = nullptr;
    double interval = 1.0;
    const char* logLine = nullptr;      // written at each removal check, when given
    std::span<const ParkRow> parks{};
    int locks = kNoRow;                 // a tool's sprite row: its drag lock goes to 1
    int unlocks = kNoRow;               // a tool's sprite row: its drag lock goes to 0
    NextRow next{};
};

// One step starter of the chain.
struct ChainRow {
    const char* name = "";              // the starter's name; its timer name when it is scheduled
    bool cancelsTimers = false;         // every timer of the stage stops first, checks too
    bool dropsUnusedTextures = false;   // the texture cache lets go of what no sprite shows, first
    std::span<const ParkRow> parks{};   // put away first, in order
    bool givesTouchBack = false;        // touch on again (a wipe or a paint left it off)
    int locks = kNoRow;                 // a tool's sprite row: its drag lock goes to 1
    Offer offer = Offer::Nothing;
    int stepRow = 0;                    // the stage's StepRow (Numbered) or SlideInRow (SlideIn), by index
    double hintDelay = 0.0;             // Numbered: the starter to the hint jump
    CheckRow check{};
    NextRow then{};                     // a step that follows the starter by itself
};

}  // namespace game::facial
