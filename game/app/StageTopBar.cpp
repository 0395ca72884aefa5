/*
 * Gives the bar its sprites, made here by create or handed over by the stage through attach; one
 * of the two must run before switchSound or a touch test. The TopBarDef is kept by pointer and
 * must outlive the bar.
 */
#include "game/app/StageTopBar.h"

#include "game/app/Globals.h"

namespace game {

void StageTopBar::create(engine::Node& layer, const TopBarDef& def, const WindowFactors& f) {
    def_ = &def;
    menu_ = addSprite(layer, def.menu, def.menuPoint, f);
    menu_->setScaleX(f.xFactor * kMenuScaleX);
    home_ = addSprite(layer, def.home, kNeverSeen, f);
    addSprite(layer, def.share, def.sharePoint, f);
    sound_ = addSprite(layer, def.soundOn, kNeverSeen, f);
}

void StageTopBar::attach(engine::Sprite* menu, engine::Sprite* home, engine::Sprite* sound, const TopBarDef& def) {
    menu_ = menu;
    home_ = home;
    sound_ = sound;
    def_ = &def;
}

void StageTopBar::switchSound() const {
    check = check == 1 ? 0 : 1;
    sound_->setImage(check == 1 ? def_->soundOn : def_->soundOff);
}

}  // namespace game
