#pragma once
// A towel or spray taking a finished cream off the face: the tool's own box over
// the whole-cream layer, once all five regions of that cream were painted. The
// layer plays its removal frames while the tool runs its path and parks itself.

#include "game/facial/Cream.h"
#include "game/facial/Tool.h"

#include <engine/Layer.h>
#include <engine/Sprite.h>

#include <span>
#include <string>
#include <vector>

namespace game::facial {

class Wipe {
public:
    static constexpr double kPathStep = 0.5;   // seconds per point of the tool's path
    static constexpr double kParkStep = 0.01;  // the last, quick move off the screen

    const Tool* tool = nullptr;
    const Cream* cream = nullptr;
    std::vector<std::string> frames;        // the whole-cream layer's removal frames
    double frameDelay = 0.2;
    std::span<const engine::Vec2> path;     // the tool's strokes over the face
    engine::Vec2 toolPark{};                // where the last move takes the tool
    engine::Sprite* overlay = nullptr;      // a face overlay parked with the wipe, if any
    engine::Vec2 overlayPark{};
    bool dropsUnusedTextures = true;        // frees the cream's frames
    int* guard = nullptr;                   // one-shot guard: the wipe needs 0 and sets 1

    // The wipe would fire on this touch.
    bool ready() const;
    // Touch off, removal frames, tool path, overlay parked, unused textures dropped.
    void run(engine::Layer& stage) const;
};

}  // namespace game::facial
