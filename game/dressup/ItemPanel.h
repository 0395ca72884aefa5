#pragma once
// The item panel and its close button (list and pager categories). The stage
// creates both sprites in its own creation order; the panel only moves them.

#include "game/app/SceneSupport.h"
#include "game/dressup/DressupSheet.h"

#include <engine/Sprite.h>

namespace game {

class ItemPanel {
public:
    // Takes the stage's panel and close sprites (either may be null when a stage lacks it).
    void attach(engine::Sprite* panel, engine::Sprite* close, const PanelDef& def, const WindowFactors& f);
    // Panel and close button at their points (a category opens).
    void place();
    // Close button parked; the panel too unless `keepPanel` (FunMakeup leaves it in place).
    void park(bool keepPanel = false);
    // Panel only placed (a page display that shows it again) or parked (the panel stages' `hideMenu`).
    void placePanel();
    void parkPanel();
    // Whether the touch (layer space) lies on the close button.
    bool closeHit(engine::Vec2 touch) const;

private:
    engine::Sprite* panel_ = nullptr;
    engine::Sprite* close_ = nullptr;
    PanelDef def_;
    WindowFactors factors_;
};

}  // namespace game
