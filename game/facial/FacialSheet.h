#pragma once
// The row types of a facial stage's sheet (`<Stage>Sheet.h`): every sprite with
// its file, point, z-order, rotation and scale; the tools and their tips; the
// creams with their regions, frames and brush paths; the wipes; the removal
// targets; the tray steps. Constexpr data only, on the engine's geometry alone,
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

// A wipe: the whole-cream layer's removal frames while the wiping tool runs its path.
struct WipeRow {
    std::span<const FrameRun> frames{};
    double frameDelay = 0.2;
    std::span<const Vec2> path{};       // 0.5 s per point
    Vec2 toolPark = kParked;            // design point of the last, quick move
    int overlay = kNoRow;               // a face overlay the wipe parks, if any
    Vec2 overlayPark = kParked;
    bool dropsUnusedTextures = true;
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

}  // namespace game::facial
