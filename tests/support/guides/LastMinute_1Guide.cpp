// The monkey's guide table for the LastMinute facial stage, read off its sheet: each product
// slides into the slot; a brush of its own per cream, one spray for the three wipes; the
// white brush turns the red dots white where they are.

#include "support/MonkeyGuide.h"

#include "game/facial/LastMinute_1Sheet.h"

namespace testing_support {

namespace {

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

const GuideStageRegistrar kRegistered{kStage};

}  // namespace

}  // namespace testing_support
