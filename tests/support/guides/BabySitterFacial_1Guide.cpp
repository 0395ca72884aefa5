// The monkey's guide table for the BabySitter facial stage, read off its sheet: numbered
// steps; the blue cream is no regions but the brush's own box over the eyes, on a hidden
// target laid out at the blue jar's pick-up.

#include "support/MonkeyGuide.h"

#include "game/facial/BabySitterFacial_1Sheet.h"

namespace testing_support {

namespace {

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

const GuideStageRegistrar kRegistered{kStage};

}  // namespace

}  // namespace testing_support
