#pragma once
// The monkey's guide through a facial stage: what a child who follows the game's
// hint does next. It reads only what the stage shows and what its sheet says: the
// product the hint points at (or that rests in the tray slot) is picked up, the
// tool then in hand is brought with its tip (or its own box) onto the first place
// it is for that is still untreated, and the next button is touched once it is out.
// While touch is off it waits for it to come back.
//
// What each stage needs (its products, its tools and the places each tool treats)
// is one table per stage, in its own file: guides/<Stage>Guide.cpp.

#include "game/facial/FacialSheet.h"

#include <engine/Geometry.h>

#include <optional>
#include <span>
#include <string>
#include <vector>

namespace engine { class Sprite; }
namespace game::facial { class FacialStage; }

namespace testing_support {

class GameHarness;

// [SECTION] the tables

// How a tool treats a place: with its tip (which follows the finger at the tool's
// offset) or with its own box (the wiping tools, the blue-cream brush of the babysitter).
enum class Aim { Tip, OwnBox };

// When a place still needs the tool.
enum class Untreated {
    ShowsItsFile,  // on the window and still showing its sheet file (regions, whole-cream layers)
    Shown,         // visible on the window (spots, hairs, dots: a hit parks and hides them)
    NotSwapped,    // still not showing the swap image (dots a hit only recolours)
    OnWindow,      // on the window, seen or not (a hidden target laid out at a pick-up)
};

// Consecutive sheet rows one tool treats, in the order a child goes over them.
struct GuidePlaces {
    int first = game::facial::kNoRow;
    int count = 0;
    Aim aim = Aim::Tip;
    Untreated untreated = Untreated::Shown;
    const char* swapImage = nullptr;  // for NotSwapped
};

// A tool and every place it treats, in the order the stage asks for them.
struct GuideTool {
    game::facial::ToolRow tool;
    std::span<const GuidePlaces> places;
};

struct GuideStage {
    const char* scene = "";
    std::span<const game::facial::SpriteRow> sprites;
    int arrow = game::facial::kNoRow;
    // Numbered steps: the product the hint jump stands over answers.
    std::span<const game::facial::StepRow> steps{};
    // Slide-in steps: the product resting in its slot answers.
    std::span<const game::facial::SlideInRow> slideIns{};
    std::span<const GuideTool> tools;
    int next = game::facial::kNoRow;
};

// The table of the stage of that scene, or nullptr when there is none.
const GuideStage* guideStageFor(const std::string& scene);

// A stage's guide file registers its table by declaring one of these at namespace scope
// (the guide files are linked whole, so none is dropped).
class GuideStageRegistrar {
public:
    explicit GuideStageRegistrar(const GuideStage& stage);
};

// [SECTION] places read off a stage's sheet rows

// A cream's five regions, painted with the brush tip.
constexpr GuidePlaces regionsOf(const game::facial::CreamRow& cream) {
    return {.first = cream.firstRegion, .count = game::facial::kRegions, .aim = Aim::Tip,
            .untreated = Untreated::ShowsItsFile};
}
// A finished cream's whole layer, wiped off with the tool's own box.
constexpr GuidePlaces layerOf(const game::facial::CreamRow& cream) {
    return {.first = cream.layer, .count = 1, .aim = Aim::OwnBox, .untreated = Untreated::ShowsItsFile};
}
// Targets a tip takes off (or recolours, in the swap variant).
constexpr GuidePlaces targetsOf(const game::facial::RemovalRow& removal) {
    return {.first = removal.firstTarget, .count = removal.count, .aim = Aim::Tip,
            .untreated = removal.swapImage ? Untreated::NotSwapped : Untreated::Shown,
            .swapImage = removal.swapImage};
}

// [SECTION] the guide

// One right move, in design points.
struct GuideMove {
    enum Kind { Wait, Tap, Treat };
    Kind kind = Wait;
    engine::Vec2 from{};  // Treat: where the tool lies, where the finger goes down
    engine::Vec2 to{};    // Tap: the point; Treat: where the finger lifts and touches again
    std::string what{};   // for the replay: what the move is for
};

class MonkeyGuide {
public:
    // For the stage running on the harness now (its tools are taken where they rest).
    MonkeyGuide(const GameHarness& harness, const GuideStage& stage);

    const GuideStage& stage() const { return stage_; }
    // The next right move for what the stage shows now.
    GuideMove next() const;

private:
    const game::facial::FacialStage* facialStage() const;
    engine::Sprite* sprite(int row) const;
    bool untreated(const GuidePlaces& places, int row) const;
    bool carried(std::size_t tool) const;
    std::optional<GuideMove> treat(std::size_t tool) const;
    std::optional<int> offeredProduct() const;
    engine::Vec2 fingerFor(const GuideTool& tool, Aim aim, const engine::Sprite& place) const;
    bool resting(const engine::Sprite& sprite) const;

    const GameHarness& harness_;
    const GuideStage& stage_;
    std::vector<engine::Vec2> rests_;  // where each tool lay when the stage opened
};

}  // namespace testing_support
