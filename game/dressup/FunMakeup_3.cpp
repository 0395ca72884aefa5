/*
 * Adds two short animations to the base stage, one after a lip choice and one after an eyelash
 * choice. `init` registers them as category effects once the base stage exists, and `runPath`
 * turns each path from the sheet into one sequence of moves.
 */
#include "game/dressup/FunMakeup_3.h"

#include "game/dressup/FunMakeup_3Sheet.h"

#include <engine/Actions.h>

#include <vector>

namespace game {

using engine::Vec2;
using namespace FunMakeup_3Sheet;

FunMakeup_3::FunMakeup_3() : DressupStage(kStage) {}

std::unique_ptr<engine::Scene> FunMakeup_3::scene() { return sceneWith<FunMakeup_3>(); }

std::unique_ptr<FunMakeup_3> FunMakeup_3::create() { return createLayer<FunMakeup_3>(); }

bool FunMakeup_3::init() {
    if (!DressupStage::init()) return false;
    wardrobe()[kLipItems].setEffect([this](int) { strokeLipstick(); });
    wardrobe()[kEyelashItems].setEffect([this](int) { flickLashes(); });
    return true;
}

void FunMakeup_3::runPath(engine::Sprite* sprite, std::span<const Vec2> path, double step, double lastStep) {
    std::vector<std::unique_ptr<engine::Action>> moves;
    // The last move has its own duration: the lipstick's four points take 0.3 + 0.3 + 0.3 + 0.01 =
    // 0.91 s.
    for (size_t i = 0; i < path.size(); ++i)
        moves.push_back(engine::MoveTo::create(i + 1 < path.size() ? step : lastStep, factors().at(path[i].x, path[i].y)));
    sprite->runAction(engine::Sequence::create(std::move(moves)));
}

// Each wand starts from where it lies, the parking point, so it flies in with its first move.
void FunMakeup_3::flickLashes() {
    runPath(layer(kLeftLash), kLeftLashPath, kLashStep, kLashStep);
    // The left wand's five moves last 0.5 s, so a 0.6 s delay starts the right one after it has
    // gone.
    scheduleOnce(&FunMakeup_3::eyelashAction1, kRightLashDelay);
}

void FunMakeup_3::eyelashAction1() { runPath(layer(kRightLash), kRightLashPath, kLashStep, kLashStep); }

void FunMakeup_3::strokeLipstick() { runPath(layer(kLipstick), kLipstickPath, kLipstickStep, kLipstickOff); }

}  // namespace game
