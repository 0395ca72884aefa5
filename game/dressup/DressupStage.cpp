/*
 * Supplies the steps a concrete stage calls from its init(): beginStage first, since the window
 * factors it reads scale the background, top bar and layers placed afterwards, and endStage last.
 * At run time the touch handlers share one stored touch point.
 */
#include "game/dressup/DressupStage.h"

#include "game/screens/LevelScreen.h"

#include <engine/Context.h>

namespace game {

void DressupStage::keyback_delay() { setKeypadEnabled(true); }

void DressupStage::keyBackClicked() { engine::director().replaceScene(LevelScreen::scene()); }

void DressupStage::ccTouchesMoved(const engine::TouchSet& touches) { readTouch(touches); }

void DressupStage::beginStage(const char* background) {
    setTouchEnabled(true);
    factors_ = WindowFactors::read();
    addBackground(*this, background, factors_);
}

void DressupStage::endStage() { scheduleOnce(&DressupStage::keyback_delay, 1.0); }

void DressupStage::addTopBar(const TopBarDef& bar) {
    topBar_.create(*this, bar, factors_);
}

// Row i becomes layer(i) purely by append order; the row's own layer field isn't read, so a table
// out of enum order would hand out the wrong sprites.
void DressupStage::addLayers(std::span<const LayerDef> table) {
    for (const LayerDef& row : table) {
        engine::Sprite* sprite = addSprite(*this, row.image, row.point, factors_, row.zOrder);
        if (row.rotation != 0.0f) sprite->setRotation(row.rotation);
        layers_.push_back(sprite);
    }
}

bool DressupStage::readTouch(const engine::TouchSet& touches) {
    return readTouchInLayer(touches, *this, touchPoint_);
}

void DressupStage::testMenuButton() {
    if (topBar_.menuTouched(touchPoint_)) leaveStageToLevelScreen(*this);
}

}  // namespace game
