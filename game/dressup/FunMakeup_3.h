#pragma once
// The FunMakeup dress-up stage: the dress-up stage of its sheet, with a lash
// flick after an eyelash choice and a lipstick stroke after a lip choice.

#include "game/dressup/DressupStage.h"

#include <engine/Geometry.h>
#include <engine/Scene.h>

#include <memory>
#include <span>

namespace game {

class FunMakeup_3 : public DressupStage {
public:
    FunMakeup_3();
    // A fresh scene holding a new stage in its default look.
    static std::unique_ptr<engine::Scene> scene();
    static std::unique_ptr<FunMakeup_3> create();
    // The stage of the sheet, then the lash and lipstick effects.
    bool init() override;

    // The second half of the lash flick: the right wand.
    void eyelashAction1();

private:
    void flickLashes();
    void strokeLipstick();
    void runPath(engine::Sprite* sprite, std::span<const engine::Vec2> path, double step, double lastStep);
};

}  // namespace game
