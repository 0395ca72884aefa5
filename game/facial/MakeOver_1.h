#pragma once
// The MakeOver story's facial stage. (Being written: the facial-stage engineer owns this file.)

#include <engine/Layer.h>
#include <engine/Scene.h>

#include <memory>

namespace game {

class MakeOver_1 : public engine::Layer {
public:
    static std::unique_ptr<engine::Scene> scene();
    static std::unique_ptr<MakeOver_1> create();
    const char* className() const override { return "MakeOver_1"; }
};

}  // namespace game
