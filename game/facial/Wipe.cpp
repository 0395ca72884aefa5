/*
 * Decides whether a touch starts the wipe and then starts it: ready() only reads state, while
 * run() repeats none of its checks, so callers ask ready() first.
 */
#include "game/facial/Wipe.h"

#include <engine/Actions.h>
#include <engine/Context.h>

namespace game::facial {

bool Wipe::ready() const {
    return tool->hitBox().intersectsRect(cream->wholeLayer->boundingBox()) && cream->allPainted() &&
           tool->isVisible() && (!guard || *guard == 0);
}

void Wipe::run(engine::Layer& stage) const {
    // From here on ready() answers false until something sets the guard back to 0.
    if (guard) *guard = 1;
    stage.setTouchEnabled(false);
    cream->wholeLayer->runAction(engine::Animate::create({frames, frameDelay}));
    if (overlay) overlay->setPosition(overlayPark);
    std::vector<std::unique_ptr<engine::Action>> strokes;
    // Three path points take 3 * 0.5 + 0.01 = 1.51 seconds, parking included.
    for (engine::Vec2 p : path) strokes.push_back(engine::MoveTo::create(kPathStep, p));
    strokes.push_back(engine::MoveTo::create(kParkStep, toolPark));
    tool->sprite->runAction(engine::Sequence::create(std::move(strokes)));
    if (dropsUnusedTextures) engine::textureCache().removeUnusedTextures();
}

}  // namespace game::facial
