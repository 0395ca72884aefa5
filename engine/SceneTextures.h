#pragma once
// The textures of a node tree: those it would put on the output if it were drawn
// now (of every visible quad with some opacity that reaches the output area, in
// drawing order), and all that its sprites hold, shown or not. Each once.

#include "Geometry.h"

#include <memory>
#include <vector>

namespace engine {

class Node;
class Texture;

class SceneTextures {
public:
    // Walks the tree as drawing does, without drawing.
    static std::vector<std::shared_ptr<Texture>> shown(Node& root, Size area);
    // Every sprite's texture, hidden and parked ones too, in tree order.
    static std::vector<std::shared_ptr<Texture>> held(Node& root);
};

}  // namespace engine
