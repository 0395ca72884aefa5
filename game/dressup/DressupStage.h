#pragma once
// What every dress-up stage layer shares: the creation steps around the stage's
// own, the top bar (menu button; home, share and sound sprites parked for
// good), the character layers from the stage's table, the touch point, the
// menu button, the delayed back key and the way back to story selection.

#include "game/app/SceneSupport.h"
#include "game/app/StageTopBar.h"
#include "game/dressup/DressupSheet.h"

#include <engine/Layer.h>
#include <engine/Sprite.h>

#include <span>
#include <vector>

namespace game {

class DressupStage : public engine::Layer {
public:
    // Enables the back key (scheduled once 1.0 s after creation).
    void keyback_delay();
    // Plain replace with story selection.
    void keyBackClicked() override;
    // Only keeps and logs the touch point.
    void ccTouchesMoved(const engine::TouchSet& touches) override;

protected:
    // Creation steps 3 to 5: touch on, window factors, background at the window centre.
    void beginStage(const char* background);
    // Creation step 7: the back key after 1.0 s.
    void endStage();
    // Menu, home, share and sound sprites, in that order.
    void addTopBar(const TopBarDef& bar);
    // The sprites of the table, in order; the pointers are kept in layers().
    void addLayers(std::span<const LayerDef> table);
    // Reads the touch into the layer's space; false for an empty set.
    bool readTouch(const engine::TouchSet& touches);
    // Menu button test of the touch began handler.
    void testMenuButton();

    const WindowFactors& factors() const { return factors_; }
    engine::Vec2 touchPoint() const { return touchPoint_; }
    std::span<engine::Sprite* const> layers() const { return layers_; }
    engine::Sprite* layer(int i) const { return layers_.at(i); }

private:
    WindowFactors factors_;
    engine::Vec2 touchPoint_;
    StageTopBar topBar_;
    std::vector<engine::Sprite*> layers_;
};

}  // namespace game
