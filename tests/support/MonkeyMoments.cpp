/*
 * Tells what changed on a facial stage between two calls. Each call to changed() takes a fresh
 * snapshot, keeps it as the baseline for the next call, and reports the first difference found:
 * touch, then the arrow's place, its actions, and last the number of other running actions.
 */
#include "MonkeyMoments.h"

#include "GameHarness.h"
#include "MonkeyGuide.h"

#include "game/facial/FacialStage.h"

#include <engine/Sprite.h>

#include <cmath>
#include <cstring>
#include <functional>

namespace testing_support {

namespace {

// Farther than the hint's jump or swing goes in one frame: the arrow was put somewhere.
constexpr float kArrowLeap = 8.0f;

}  // namespace

MonkeyMoments::MonkeyMoments(const GameHarness& harness, const GuideStage& stage)
    : harness_(harness), stage_(stage) {}

const game::facial::FacialStage* MonkeyMoments::facialStage() const {
    // Other facial stages pass the cast too, so the class name must also match the table's scene.
    const auto* stage = dynamic_cast<const game::facial::FacialStage*>(harness_.layer());
    return stage && std::strcmp(stage->className(), stage_.scene) == 0 ? stage : nullptr;
}

std::optional<MonkeyMoments::Look> MonkeyMoments::look() const {
    const game::facial::FacialStage* stage = facialStage();
    if (!stage) return std::nullopt;
    const engine::Sprite* arrow = stage->rowSprite(stage_.arrow);
    Look now{.touch = stage->isTouchEnabled(), .arrowAt = arrow->getPosition(),
             .arrowActions = arrow->getNumberOfRunningActions()};
    // A std::function, because the lambda calls itself to walk the whole tree, the stage's own
    // actions included.
    const std::function<void(const engine::Node&)> count = [&](const engine::Node& node) {
        if (&node != arrow) now.moving += node.getNumberOfRunningActions();
        for (const auto& child : node.getChildren()) count(*child);
    };
    count(*stage);
    return now;
}

std::string MonkeyMoments::changed() {
    const std::optional<Look> now = look();
    const std::optional<Look> before = last_;
    // Stored before the early returns: a stage that is gone clears the baseline, and its first
    // look afterwards reports nothing.
    last_ = now;
    if (!now) return {};
    if (!restLevel_ || now->moving < *restLevel_) restLevel_ = now->moving;
    if (!before) return {};
    if (now->touch != before->touch) return now->touch ? "touch came back" : "touch went off";
    const engine::Vec2 step = now->arrowAt - before->arrowAt;
    if (std::fabs(step.x) + std::fabs(step.y) > kArrowLeap) return kArrowMoved;
    if (now->arrowActions != before->arrowActions) return "the arrow began another motion";
    if (now->moving > before->moving) return "something on the stage began to move";
    // restLevel_ already includes this look. With counts 3, 5, 4, 3 the drop to 4 is something
    // coming to rest, the drop to 3 everything.
    if (now->moving < before->moving) return now->moving <= *restLevel_ ? kAllAtRest : "something on the stage came to rest";
    return {};
}

}  // namespace testing_support
