// Sections: what the stage shows | the next move | where the finger goes

#include "MonkeyGuide.h"

#include "GameHarness.h"

#include "game/facial/FacialStage.h"

#include <engine/Sprite.h>

#include <cmath>
#include <cstring>

namespace testing_support {

namespace {

const engine::Rect kWindow{0, 0, 1024, 768};

bool near(engine::Vec2 a, engine::Vec2 b, float within) {
    return std::fabs(a.x - b.x) <= within && std::fabs(a.y - b.y) <= within;
}

}  // namespace

MonkeyGuide::MonkeyGuide(const GameHarness& harness, const GuideStage& stage) : harness_(harness), stage_(stage) {
    for (const GuideTool& tool : stage_.tools) {
        const engine::Sprite* s = sprite(tool.tool.sprite);
        rests_.push_back(s ? harness_.worldPosition(*s) : engine::Vec2{});
    }
}

// [SECTION] what the stage shows

const game::facial::FacialStage* MonkeyGuide::facialStage() const {
    const auto* stage = dynamic_cast<const game::facial::FacialStage*>(harness_.layer());
    return stage && std::strcmp(stage->className(), stage_.scene) == 0 ? stage : nullptr;
}

engine::Sprite* MonkeyGuide::sprite(int row) const {
    const game::facial::FacialStage* stage = facialStage();
    return stage && row != game::facial::kNoRow ? stage->rowSprite(row) : nullptr;
}

bool MonkeyGuide::resting(const engine::Sprite& s) const { return s.getNumberOfRunningActions() == 0; }

bool MonkeyGuide::untreated(const GuidePlaces& places, int row) const {
    const engine::Sprite* s = sprite(row);
    if (!s) return false;
    const bool onWindow = harness_.worldBox(*s).intersectsRect(kWindow);
    switch (places.untreated) {
        case Untreated::ShowsItsFile: return onWindow && s->imageFile() == stage_.sprites[row].file;
        case Untreated::Shown: return harness_.onScreen(*s);
        case Untreated::NotSwapped: return harness_.onScreen(*s) && s->imageFile() != places.swapImage;
        case Untreated::OnWindow: return onWindow;
    }
    return false;
}

// In hand: out on the window, and no longer where it lay when the stage opened (the
// brush some stages show in the tray is the tool itself).
bool MonkeyGuide::carried(std::size_t tool) const {
    const engine::Sprite* s = sprite(stage_.tools[tool].tool.sprite);
    return s && harness_.onScreen(*s) && !near(harness_.worldPosition(*s), rests_[tool], 0.5f);
}

// The product the game offers now: the one the hint jump stands over, or the one resting
// in the tray slot.
std::optional<int> MonkeyGuide::offeredProduct() const {
    const engine::Sprite* arrow = sprite(stage_.arrow);
    if (arrow && arrow->isVisible()) {
        const engine::Vec2 at = arrow->getPosition();
        for (const game::facial::StepRow& step : stage_.steps) {
            const float up = at.y - step.arrowAt.y;
            if (std::fabs(at.x - step.arrowAt.x) <= 1.0f && up >= -1.0f &&
                up <= game::facial::ArrowHint::kJumpHeight + 1.0f)
                return step.tray;
        }
    }
    for (const game::facial::SlideInRow& item : stage_.slideIns) {
        const engine::Sprite* s = sprite(item.tray);
        if (s && harness_.onScreen(*s) && resting(*s) && near(s->getPosition(), item.slot, 0.5f)) return item.tray;
    }
    return std::nullopt;
}

// [SECTION] the next move

GuideMove MonkeyGuide::next() const {
    const game::facial::FacialStage* stage = facialStage();
    if (!stage) return {.what = "the stage is not running"};
    if (!stage->isTouchEnabled()) return {.what = "touch is off"};
    if (const engine::Sprite* nextButton = sprite(stage_.next);
        nextButton && harness_.onScreen(*nextButton) && resting(*nextButton))
        return {.kind = GuideMove::Tap, .to = harness_.centreOf(*nextButton), .what = "the next button"};
    if (const std::optional<int> product = offeredProduct()) {
        return {.kind = GuideMove::Tap, .to = harness_.centreOf(*sprite(*product)),
                .what = std::string("the product offered: ") + stage_.sprites[*product].file};
    }
    for (std::size_t tool = 0; tool < stage_.tools.size(); ++tool) {
        if (!carried(tool)) continue;
        if (std::optional<GuideMove> move = treat(tool)) return *move;
    }
    return {.what = "nothing to do yet"};
}

// The tool onto the first place it is for that is still untreated.
std::optional<GuideMove> MonkeyGuide::treat(std::size_t tool) const {
    const GuideTool& def = stage_.tools[tool];
    for (const GuidePlaces& places : def.places) {
        for (int row = places.first; row < places.first + places.count; ++row) {
            if (!untreated(places, row)) continue;
            const engine::Sprite* toolSprite = sprite(def.tool.sprite);
            return GuideMove{.kind = GuideMove::Treat,
                             .from = harness_.worldPosition(*toolSprite),
                             .to = fingerFor(def, places.aim, *sprite(row)),
                             .what = std::string(stage_.sprites[def.tool.sprite].file) + " onto " +
                                     stage_.sprites[row].file};
        }
    }
    return std::nullopt;
}

// [SECTION] where the finger goes

// A touch moved takes the finger's window point as it is, without the stage's own
// transform (which a banner's squeeze changes): the tool goes there, its tip at its
// offset from there, and both are then tested against the places in the stage's space.
// So the finger goes where the tip, or the tool itself, lies on the place's centre in
// the stage's space.
engine::Vec2 MonkeyGuide::fingerFor(const GuideTool& tool, Aim aim, const engine::Sprite& place) const {
    const engine::Vec2 centre = facialStage()->convertToNodeSpace(harness_.centreOf(place));
    return aim == Aim::Tip ? centre - tool.tool.tipOffset : centre;
}

}  // namespace testing_support
