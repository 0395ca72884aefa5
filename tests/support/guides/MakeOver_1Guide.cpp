// The monkey's guide table for the MakeOver facial stage, read off its sheet: numbered steps;
// one brush for the three creams, one towel for their wipes.

#include "support/MonkeyGuide.h"

#include "game/facial/MakeOver_1Sheet.h"

namespace testing_support {

namespace {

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

const GuideStageRegistrar kRegistered{kStage};

}  // namespace

}  // namespace testing_support
