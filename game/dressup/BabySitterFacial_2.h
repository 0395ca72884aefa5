#pragma once
// The BabySitter dress-up stage: the dress-up stage of its sheet, with a sparkle
// on the dress and the set after a choice, and a set pager that shows the page
// of its counter when it is opened again.

#include "game/dressup/DressupStage.h"

#include <engine/Scene.h>

#include <memory>

namespace game {

class BabySitterFacial_2 : public DressupStage {
public:
    BabySitterFacial_2();
    // A fresh scene holding a new stage in its default look.
    static std::unique_ptr<engine::Scene> scene();
    static std::unique_ptr<BabySitterFacial_2> create();
    // The stage of the sheet, then the sparkle on the dress and set choices.
    bool init() override;

private:
    void openCategory(std::size_t c) override;
    // The sparkle, once, on the effect sprite at `p`.
    void sparkleAt(engine::Vec2 p);
};

}  // namespace game
