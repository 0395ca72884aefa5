// The monkey's guide table for the FunMakeup facial stage, read off its sheet: each product
// slides into the slot; one brush for the three creams, a towel for the green and blue ones
// (the red cream is never wiped); the eyebrow cutter comes out on the face, not under the
// finger.

#include "support/MonkeyGuide.h"

#include "game/facial/FunMakeup_2Sheet.h"

namespace testing_support {

namespace {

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

const GuideStageRegistrar kRegistered{kStage};

}  // namespace

}  // namespace testing_support
