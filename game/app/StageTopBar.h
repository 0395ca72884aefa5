#pragma once
// The top bar of every stage, facial and dress-up alike: the menu sprite back to
// story selection, and the home and sound sprites, which a stage keeps far
// outside the window so that no touch reaches them (and the sound flag cannot be
// changed there). Dress-up stages also park a share sprite for good.

#include "game/app/SceneSupport.h"
#include "game/app/StageSheet.h"

#include <engine/Sprite.h>

namespace game {

class StageTopBar {
public:
    // Dress-up stages: menu, home, share and sound sprites, made in that order.
    void create(engine::Node& layer, const TopBarDef& def, const WindowFactors& f);
    // Facial stages: the three sprites are rows of the stage's own sheet.
    void attach(engine::Sprite* menu, engine::Sprite* home, engine::Sprite* sound, const TopBarDef& def);

    bool menuTouched(engine::Vec2 p) const { return menu_->boundingBox().containsPoint(p); }
    bool homeTouched(engine::Vec2 p) const { return home_->boundingBox().containsPoint(p); }
    bool soundTouched(engine::Vec2 p) const { return sound_->boundingBox().containsPoint(p); }
    // Flips the sound flag and shows the matching image.
    void switchSound() const;
    // Hidden while a tool is dragged, shown again when the finger lifts.
    void hideMenu() const { menu_->setVisible(false); }
    void showMenu() const { menu_->setVisible(true); }

private:
    engine::Sprite* menu_ = nullptr;
    engine::Sprite* home_ = nullptr;
    engine::Sprite* sound_ = nullptr;
    const TopBarDef* def_ = nullptr;
};

}  // namespace game
