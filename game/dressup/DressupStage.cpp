/*
 * Builds a dress-up stage from a constant definition and passes its touches to the wardrobe.
 * `init` creates the sprites in a fixed order and fills `layers_`, which the wardrobe and
 * `layer()` then read by index. Derived stages extend `init` and can override `openCategory` to
 * change what a category button does.
 */
#include "game/dressup/DressupStage.h"

#include "game/platform/demoClass.h"
#include "game/app/Stories.h"

#include <engine/Context.h>

namespace game {

// Only the address of `def` is kept, so the definition must outlive the stage, and its `wardrobe`
// pointer must not be null.
DressupStage::DressupStage(const DressupStageDef& def) : def_(&def), wardrobe_(*def.wardrobe) {}

std::unique_ptr<engine::Scene> DressupStage::scene(const DressupStageDef& def) {
    auto stage = std::make_unique<DressupStage>(def);
    if (!stage->init()) stage.reset();
    return sceneHolding(std::move(stage));
}

bool DressupStage::init() {
    if (!Layer::init()) return false;
    if (def_->hidesMoreButton) {
        demoClass::Promotion_HideMoreButton();
        demoClass::Promotion_ShowHomeScreenPopup(false);
        sendScreenName(className());
    } else {
        sendScreenName(className());
        demoClass::Promotion_ShowHomeScreenPopup(false);
    }
    setTouchEnabled(true);
    factors_ = WindowFactors::read();
    addBackground(*this, def_->background, factors_);
    topBar_.create(*this, *def_->topBar, factors_);
    addLayers(def_->layers);
    wardrobe_.attach(layers_, factors_);
    // The tap goes through the virtual `openCategory`, so a derived stage's override runs. The
    // callback holds `this` and is valid only while the stage lives.
    wardrobe_.createMenu(*this, factors_, [this](std::size_t c) { openCategory(c); });
    wardrobe_.showMenu();
    for (std::size_t c = 0; c < wardrobe_.size(); ++c) wardrobe_.create(c, *this, layers_, factors_);
    scheduleOnce(&DressupStage::keyback_delay, 1.0);
    return true;
}

void DressupStage::addLayers(std::span<const LayerDef> table) {
    for (const LayerDef& row : table) {
        engine::Sprite* sprite = addSprite(*this, row.image, row.point, factors_, row.zOrder);
        if (row.rotation != 0.0f) sprite->setRotation(row.rotation);
        // Sprite i must come from row i, because sheet rows name their layers by this index.
        layers_.push_back(sprite);
    }
}

void DressupStage::keyback_delay() { setKeypadEnabled(true); }

void DressupStage::keyBackClicked() { engine::director().replaceScene(storySelectionScene()); }

// Every test runs, whatever the earlier ones found. The home, sound and share sprites lie
// far off the window and never answer.
void DressupStage::ccTouchesBegan(const engine::TouchSet& touches) {
    if (!readTouchInLayer(touches, *this, touchPoint_)) return;
    if (topBar_.menuTouched(touchPoint_)) leaveStageToLevelScreen(*this);
    // One of the two `touchClose` calls runs per touch. With the flag false, as in FunMakeup_3's
    // sheet, the pagers are tested first.
    if (def_->closeBeforePagers) wardrobe_.touchClose(touchPoint_);
    wardrobe_.touchPagers(touchPoint_);
    if (!def_->closeBeforePagers) wardrobe_.touchClose(touchPoint_);
    if (def_->touchOrder.empty()) wardrobe_.touch(touchPoint_);
    else wardrobe_.touch(touchPoint_, def_->touchOrder);
}

void DressupStage::ccTouchesMoved(const engine::TouchSet& touches) { readTouchInLayer(touches, *this, touchPoint_); }

}  // namespace game
