#pragma once
// A dress-up stage made only for tests: the dress-up stage class on a tiny sheet
// of its own (MakeOver pictures, other points), so each presentation can be driven by touch without a story stage.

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

// The stage's own row, made before the dress-up stage that reads it.
struct FixtureRow {
    game::DressupStageDef def;
};

class WardrobeFixtureStage : private FixtureRow, public game::DressupStage {
public:
    explicit WardrobeFixtureStage(const FixtureSheet& sheet)
        : FixtureRow{{.name = "WardrobeFixtureStage",
                      .background = game::MakeOver_1Sheet::kSprites[0].file,
                      .topBar = &game::MakeOver_1Sheet::kTopBar,
                      .layers = sheet.layers,
                      .wardrobe = &sheet.wardrobe,
                      .closeBeforePagers = sheet.closeBeforePagers}},
          DressupStage(def) {}

    static std::unique_ptr<engine::Scene> scene(const FixtureSheet& sheet) {
        auto stage = std::make_unique<WardrobeFixtureStage>(sheet);
        if (!stage->init()) stage.reset();
        return game::sceneHolding(std::move(stage));
    }

    engine::Sprite* layerSprite(int i) const { return layer(i); }
};

}  // namespace wardrobe_test
