#pragma once
// The top bar of a facial stage: the menu sprite back to story selection, and
// the home and sound sprites, which a stage keeps far outside the window so
// that no touch reaches them.

#include <engine/Geometry.h>
#include <engine/Sprite.h>

namespace game::facial {

struct StageTopBar {
    engine::Sprite* menu = nullptr;
    engine::Sprite* home = nullptr;
    engine::Sprite* sound = nullptr;
    const char* soundOnImage = nullptr;
    const char* soundOffImage = nullptr;

    bool menuTouched(engine::Vec2 p) const { return menu->boundingBox().containsPoint(p); }
    bool homeTouched(engine::Vec2 p) const { return home->boundingBox().containsPoint(p); }
    bool soundTouched(engine::Vec2 p) const { return sound->boundingBox().containsPoint(p); }
    // Flips the sound flag and shows the matching image.
    void switchSound() const;
    // Hidden while a tool is dragged, shown again when the finger lifts.
    void hideMenu() const { menu->setVisible(false); }
    void showMenu() const { menu->setVisible(true); }
};

}  // namespace game::facial
