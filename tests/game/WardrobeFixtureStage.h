#pragma once
// A dress-up stage made only for tests: the toolkit's creation steps, top bar,
// layer table and wardrobe on a tiny sheet of its own (MakeOver pictures, other
// points), so each presentation can be driven by touch without a story stage.

#include "game/dressup/DressupStage.h"
#include "game/dressup/Wardrobe.h"
#include "game/facial/MakeOver_1Sheet.h"

#include <engine/Scene.h>

#include <memory>
#include <span>

namespace wardrobe_test {

struct FixtureSheet {
    std::span<const game::LayerDef> layers;
    game::WardrobeDef wardrobe;
    bool closeBeforePagers = true;  // the close test runs before the pager buttons' tests
};

class WardrobeFixtureStage : public game::DressupStage {
public:
    explicit WardrobeFixtureStage(const FixtureSheet& sheet) : sheet_(sheet), wardrobe_(sheet.wardrobe) {}

    static std::unique_ptr<engine::Scene> scene(const FixtureSheet& sheet) {
        auto stage = std::make_unique<WardrobeFixtureStage>(sheet);
        auto scene = engine::Scene::create();
        if (stage->init()) scene->addChild(std::move(stage), 0);
        return scene;
    }
    const char* className() const override { return "WardrobeFixtureStage"; }

    bool init() override {
        beginStage(game::MakeOver_1Sheet::kSprites[0].file);
        addTopBar(game::MakeOver_1Sheet::kTopBar);
        addLayers(sheet_.layers);
        wardrobe_.attach(layers(), factors());
        wardrobe_.createMenu(*this, factors(), [this](std::size_t c) { wardrobe_.open(c); });
        wardrobe_.showMenu();
        for (std::size_t c = 0; c < wardrobe_.size(); ++c) wardrobe_.create(c, *this, layers(), factors());
        endStage();
        return true;
    }

    void ccTouchesBegan(const engine::TouchSet& touches) override {
        if (!readTouch(touches)) return;
        testMenuButton();
        if (sheet_.closeBeforePagers) wardrobe_.touchClose(touchPoint());
        wardrobe_.touchPagers(touchPoint());
        if (!sheet_.closeBeforePagers) wardrobe_.touchClose(touchPoint());
        wardrobe_.touch(touchPoint());
    }

    game::Wardrobe& wardrobe() { return wardrobe_; }
    engine::Sprite* layerSprite(int i) const { return layer(i); }

private:
    const FixtureSheet& sheet_;
    game::Wardrobe wardrobe_;
};

}  // namespace wardrobe_test
