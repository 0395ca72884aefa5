#pragma once
// A dress-up stage, built and played from its sheet's DressupStageDef: the
// creation steps, the top bar (menu button; home, share and sound sprites parked
// for good), the girl's layers, the wardrobe (category bar, panel, pagers and
// every category's thumbnails), the touch tests in the sheet's order, the delayed
// back key and the way back to story selection. A story whose stage has quirks
// (an effect after a choice, a page display on opening) derives from it.

#include "game/app/SceneSupport.h"
#include "game/app/StageTopBar.h"
#include "game/dressup/DressupSheet.h"
#include "game/dressup/Wardrobe.h"

#include <engine/Layer.h>
#include <engine/Scene.h>
#include <engine/Sprite.h>

#include <memory>
#include <span>
#include <vector>

namespace game {

class DressupStage : public engine::Layer {
public:
    explicit DressupStage(const DressupStageDef& def);
    // A fresh scene holding a new stage of the sheet, in its default look.
    static std::unique_ptr<engine::Scene> scene(const DressupStageDef& def);

    const char* className() const override { return def_->name; }
    // Host calls and screen name, background, top bar, layers, the category bar at its
    // points, every category's thumbnails (parked) in creation order, the back key's timer.
    bool init() override;

    // Enables the back key (scheduled once 1.0 s after creation).
    void keyback_delay();
    // Plain replace with story selection.
    void keyBackClicked() override;
    // Menu button, close and pager buttons in the sheet's order, then every thumbnail.
    void ccTouchesBegan(const engine::TouchSet& touches) override;
    // Only keeps and logs the touch point.
    void ccTouchesMoved(const engine::TouchSet& touches) override;

    // The categories, their page counters and the category opened last.
    Wardrobe& wardrobe() { return wardrobe_; }
    const Wardrobe& wardrobe() const { return wardrobe_; }

protected:
    // A category button's action: by default the category's presentation.
    virtual void openCategory(std::size_t c) { wardrobe_.open(c); }

    const WindowFactors& factors() const { return factors_; }
    engine::Sprite* layer(int i) const { return layers_.at(static_cast<std::size_t>(i)); }

private:
    void addLayers(std::span<const LayerDef> table);

    const DressupStageDef* def_;
    Wardrobe wardrobe_;
    WindowFactors factors_;
    engine::Vec2 touchPoint_;
    StageTopBar topBar_;
    std::vector<engine::Sprite*> layers_;
};

}  // namespace game
