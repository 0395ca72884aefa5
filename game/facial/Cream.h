#pragma once
// A cream painted on five face regions. Touching with the brush tip over a
// region paints it: touch goes off, the region plays its frames while the brush
// runs its stroke, and the region's painted and done flags are set. The
// completion check gives touch back on its next tick and, once all five are
// done, parks the regions and lays the whole-cream layer on the face.

#include "game/facial/Tool.h"

#include <engine/Layer.h>
#include <engine/Sprite.h>

#include <array>
#include <span>
#include <string>
#include <vector>

namespace game::facial {

class Cream {
public:
    static constexpr int kRegions = 5;
    static constexpr double kFrameDelay = 0.2;   // seconds per region frame
    static constexpr double kStrokeStep = 0.3;   // seconds per point of a brush path

    struct Region {
        engine::Sprite* sprite = nullptr;
        std::vector<std::string> frames;
        std::string finalImage;                    // set by texture swap at every hit
        std::span<const engine::Vec2> brushPath;
        engine::Vec2 tipAfterHit{};                // where the hit moves the brush tip
    };

    // Painted and done flags: painted stays 1 (the wipe needs it), done is cleared by the check.
    int picked = 0;
    std::array<int, kRegions> painted{};
    std::array<int, kRegions> done{};

    std::array<Region, kRegions> regions;
    engine::Sprite* wholeLayer = nullptr;
    engine::Vec2 layerPoint{};   // where the completion check lays the whole-cream layer
    engine::Vec2 regionPark{};   // where the completion check parks the regions

    // The tray item was tapped: from now on the brush tip can paint.
    void pick() { picked = 1; }
    // Region hits of one touch began, regions 1 to 5; returns the region painted now, or -1.
    int paintUnderTip(engine::Layer& stage, const Tool& brush);
    // One tick of the completion check; true once all five were done (regions parked, layer laid on).
    bool checkComplete(engine::Layer& stage);
    // All five regions were painted at some time (what a wipe needs).
    bool allPainted() const;

private:
    void paint(engine::Layer& stage, const Tool& brush, int i);
    bool anyPainted() const;
    bool allDone() const;
};

}  // namespace game::facial
