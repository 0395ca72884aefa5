/*
 * Paints face regions on touch and reports when the whole cream is on. paintUnderTip() starts the
 * strokes and checkComplete() has to be called repeatedly, since it turns touch back on; the two
 * share the painted and done flags.
 */
#include "game/facial/Cream.h"

#include <engine/Actions.h>

#include <algorithm>

namespace game::facial {

int Cream::paintUnderTip(engine::Layer& stage, const Tool& brush) {
    int paintedNow = -1;
    for (int i = 0; i < kRegions; ++i) {
        Region& r = regions[i];
        // The hit box is read again for each region, because paint() parks the tip partway through
        // the loop.
        if (picked != 1 || !brush.hitBox().intersectsRect(r.sprite->boundingBox())) continue;
        if (painted[i] == 0) {
            paint(stage, brush, i);
            paintedNow = i;
        }
        r.sprite->setImage(r.finalImage);
    }
    return paintedNow;
}

void Cream::paint(engine::Layer& stage, const Tool& brush, int i) {
    Region& r = regions[i];
    stage.setTouchEnabled(false);
    brush.parkTip(r.tipAfterHit);
    // Set as the stroke starts, so completion does not wait for the animation.
    done[i] = 1;
    r.sprite->runAction(engine::Animate::create({r.frames, kFrameDelay}));
    std::vector<std::unique_ptr<engine::Action>> stroke;
    for (engine::Vec2 p : r.brushPath) stroke.push_back(engine::MoveTo::create(kStrokeStep, p));
    brush.sprite->runAction(engine::Sequence::create(std::move(stroke)));
    painted[i] = 1;
}

bool Cream::checkComplete(engine::Layer& stage) {
    if (anyPainted()) stage.setTouchEnabled(true);
    if (!allDone()) return false;
    // Later ticks now return false, and painted stays 1, so paintUnderTip() starts no region
    // again.
    done.fill(0);
    for (Region& r : regions) {
        // The last region may still be playing its frames here.
        r.sprite->stopAllActions();
        r.sprite->setPosition(regionPark);
    }
    wholeLayer->setPosition(layerPoint);
    return true;
}

bool Cream::allPainted() const {
    return std::all_of(painted.begin(), painted.end(), [](int f) { return f == 1; });
}

bool Cream::anyPainted() const {
    return std::any_of(painted.begin(), painted.end(), [](int f) { return f == 1; });
}

bool Cream::allDone() const {
    return std::all_of(done.begin(), done.end(), [](int f) { return f == 1; });
}

}  // namespace game::facial
