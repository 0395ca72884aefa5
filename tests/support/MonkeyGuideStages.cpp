// What each facial stage asks of a child, for the monkey's guide: how it offers its
// products, and for every tool the places it treats, in the order the stage asks for
// them. Everything comes from the stage's own sheet; only each stage's quirks are
// written here, next to its table.

#include "MonkeyGuide.h"

#include "game/facial/BabySitterFacial_1Sheet.h"
#include "game/facial/FunMakeup_2Sheet.h"
#include "game/facial/LastMinute_1Sheet.h"
#include "game/facial/MakeOver_1Sheet.h"

#include <cstring>

namespace testing_support {

namespace {

using game::facial::CreamRow;
using game::facial::RemovalRow;

// A cream's five regions, painted with the brush tip.
constexpr GuidePlaces regionsOf(const CreamRow& cream) {
    return {.first = cream.firstRegion, .count = game::facial::kRegions, .aim = Aim::Tip,
            .untreated = Untreated::ShowsItsFile};
}
// A finished cream's whole layer, wiped off with the tool's own box.
constexpr GuidePlaces layerOf(const CreamRow& cream) {
    return {.first = cream.layer, .count = 1, .aim = Aim::OwnBox, .untreated = Untreated::ShowsItsFile};
}
// Targets a tip takes off (or recolours, in the swap variant).
constexpr GuidePlaces targetsOf(const RemovalRow& removal) {
    return {.first = removal.firstTarget, .count = removal.count, .aim = Aim::Tip,
            .untreated = removal.swapImage ? Untreated::NotSwapped : Untreated::Shown,
            .swapImage = removal.swapImage};
}

// [SECTION] MakeOver: numbered steps; one brush for the three creams, one towel for their wipes.
namespace makeover {
namespace s = game::MakeOver_1Sheet;
constexpr GuidePlaces kBrush[] = {regionsOf(s::kCreams[s::kRedCream]), regionsOf(s::kCreams[s::kGreenCream]),
                                  regionsOf(s::kCreams[s::kBlueCream])};
constexpr GuidePlaces kTowel[] = {layerOf(s::kCreams[s::kRedCream]), layerOf(s::kCreams[s::kGreenCream]),
                                  layerOf(s::kCreams[s::kBlueCream])};
constexpr GuidePlaces kDotCutter[] = {targetsOf(s::kSpots)};
constexpr GuidePlaces kTweezers[] = {targetsOf(s::kBrowHairs)};
constexpr GuideTool kTools[] = {{s::kBrushTool, kBrush}, {s::kTowelTool, kTowel},
                                {s::kDotCutterTool, kDotCutter}, {s::kTweezersTool, kTweezers}};
// The chips bowl is only tapped.
constexpr GuideStage kStage{.scene = "MakeOver_1", .sprites = s::kSprites, .arrow = s::kArrow,
                            .steps = s::kSteps, .tools = kTools, .next = s::kNext};
}  // namespace makeover

// [SECTION] LastMinute: each product slides into the slot; a brush of its own per cream, one spray
// for the three wipes; the white brush turns the red dots white where they are.
namespace lastminute {
namespace s = game::LastMinute_1Sheet;
constexpr GuidePlaces kPurpleBrush[] = {regionsOf(s::kCreams[s::kPurpleCream])};
constexpr GuidePlaces kRedBrush[] = {regionsOf(s::kCreams[s::kRedCream])};
constexpr GuidePlaces kYellowBrush[] = {regionsOf(s::kCreams[s::kYellowCream])};
constexpr GuidePlaces kSpray[] = {layerOf(s::kCreams[s::kPurpleCream]), layerOf(s::kCreams[s::kRedCream]),
                                  layerOf(s::kCreams[s::kYellowCream])};
constexpr GuidePlaces kDotRemover[] = {targetsOf(s::kGoldenDots)};
constexpr GuidePlaces kCutter[] = {targetsOf(s::kBrowHairs)};
constexpr GuidePlaces kWhiteBrush[] = {targetsOf(s::kRedDots)};
constexpr GuideTool kTools[] = {{s::kPurpleBrushTool, kPurpleBrush}, {s::kRedBrushTool, kRedBrush},
                                {s::kYellowBrushTool, kYellowBrush}, {s::kSprayTool, kSpray},
                                {s::kDotRemoverTool, kDotRemover},   {s::kCutterTool, kCutter},
                                {s::kWhiteBrushTool, kWhiteBrush}};
// The hit button is only tapped.
constexpr GuideStage kStage{.scene = "LastMinute_1", .sprites = s::kSprites, .arrow = s::kArrow,
                            .slideIns = s::kSlideIns, .tools = kTools, .next = s::kNext};
}  // namespace lastminute

// [SECTION] BabySitter: numbered steps; the blue cream is no regions but the brush's own box
// over the eyes, on a hidden target laid out at the blue jar's pick-up.
namespace babysitter {
namespace s = game::BabySitterFacial_1Sheet;
constexpr GuidePlaces kBrush[] = {
    regionsOf(s::kCreams[s::kYellowCream]), regionsOf(s::kCreams[s::kGreenCream]),
    {.first = s::kEyeCircleTarget, .count = 1, .aim = Aim::OwnBox, .untreated = Untreated::OnWindow}};
constexpr GuidePlaces kSpray[] = {layerOf(s::kCreams[s::kYellowCream]), layerOf(s::kCreams[s::kGreenCream])};
constexpr GuidePlaces kDotRemover[] = {targetsOf(s::kDotTargets)};
constexpr GuidePlaces kBrowRemover[] = {targetsOf(s::kBrowTargets)};
constexpr GuideTool kTools[] = {{s::kBrushTool, kBrush}, {s::kSprayTool, kSpray},
                                {s::kDotRemoverTool, kDotRemover}, {s::kBrowRemoverTool, kBrowRemover}};
// The chips bowl is only tapped.
constexpr GuideStage kStage{.scene = "BabySitterFacial_1", .sprites = s::kSprites, .arrow = s::kArrow,
                            .steps = s::kSteps, .tools = kTools, .next = s::kNext};
}  // namespace babysitter

// [SECTION] FunMakeup: each product slides into the slot; one brush for the three creams, a towel
// for the green and blue ones (the red cream is never wiped); the eyebrow cutter comes out on
// the face, not under the finger.
namespace funmakeup {
namespace s = game::FunMakeup_2Sheet;
constexpr GuidePlaces kBrush[] = {regionsOf(s::kCreams[s::kGreenCream]), regionsOf(s::kCreams[s::kBlueCream]),
                                  regionsOf(s::kCreams[s::kRedCream])};
constexpr GuidePlaces kTowel[] = {layerOf(s::kCreams[s::kGreenCream]), layerOf(s::kCreams[s::kBlueCream])};
constexpr GuidePlaces kDotCutter[] = {targetsOf(s::kSpotRemovals)};
constexpr GuidePlaces kEyebrowCutter[] = {targetsOf(s::kBrowRemovals)};
constexpr GuideTool kTools[] = {{s::kBrushTool, kBrush}, {s::kTowelTool, kTowel},
                                {s::kDotCutterTool, kDotCutter}, {s::kEyebrowCutterTool, kEyebrowCutter}};
// The spray and the chips bowl are only tapped.
constexpr GuideStage kStage{.scene = "FunMakeup_2", .sprites = s::kSprites, .arrow = s::kArrow,
                            .slideIns = s::kSlideIns, .tools = kTools, .next = s::kNext};
}  // namespace funmakeup

constexpr const GuideStage* kStages[] = {&makeover::kStage, &lastminute::kStage, &babysitter::kStage,
                                         &funmakeup::kStage};

}  // namespace

const GuideStage* guideStageFor(const std::string& scene) {
    for (const GuideStage* stage : kStages)
        if (scene == stage->scene) return stage;
    return nullptr;
}

}  // namespace testing_support
