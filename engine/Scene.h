#pragma once
// The root of one screen. Scenes and layers fill the window: their bottom-left
// corner sits at their position, and they scale about their anchor point (the
// ad-space squeeze scales the running scene about its top or bottom edge).

#include "Node.h"

#include <memory>

namespace engine {

class Scene : public Node {
public:
    static std::unique_ptr<Scene> create();
    Scene();
    const char* nodeType() const override { return "Scene"; }
};

}  // namespace engine
