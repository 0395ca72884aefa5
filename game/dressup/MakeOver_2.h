#pragma once
// The MakeOver story's dress-up stage. (Being written: the dress-up engineer owns this file.)

#include <engine/Layer.h>
#include <engine/Scene.h>

#include <memory>

namespace game {

class MakeOver_2 : public engine::Layer {
public:
    static std::unique_ptr<engine::Scene> scene();
    static std::unique_ptr<MakeOver_2> create();
    const char* className() const override { return "MakeOver_2"; }
};

}  // namespace game
