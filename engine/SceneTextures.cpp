/*
 * Lists the textures of a node tree in two ways. One visits the tree with a renderer that records
 * textures instead of drawing, so the nodes' own visit and draw code decides what is reached and
 * in which order. The other walks the children and takes the texture of each sprite. Both return
 * shared pointers, so a listed texture stays alive as long as the list does.
 */
#include "SceneTextures.h"

#include "Node.h"
#include "QuadClipper.h"
#include "Renderer.h"
#include "Sprite.h"
#include "Texture.h"

#include <algorithm>

namespace engine {

namespace {

// A renderer that only notes which textures reach the output.
class ShownWalk : public Renderer {
public:
    explicit ShownWalk(Size area) : area_{0, 0, area.width, area.height} {}
    std::vector<std::shared_ptr<Texture>> shown;

    void drawTexture(Texture& texture, const Vec2 corners[4], float alpha) override {
        if (alpha <= 0.0f || QuadClipper::clip(corners, area_).empty()) return;
        // A texture that no shared_ptr owns gives null here and is left out.
        std::shared_ptr<Texture> shared = texture.weak_from_this().lock();
        if (shared && std::find(shown.begin(), shown.end(), shared) == shown.end()) shown.push_back(std::move(shared));
    }
    void beginFrame(Color) override {}
    void fillOutput(Color) override {}
    void endFrame() override {}
    void setDesignSize(Size) override {}
    bool beginTarget(int, int, Color) override { return false; }
    Image endTarget() override { return {}; }
    Image readOutput() override { return {}; }
    void invalidateStateCache() override {}

private:
    Rect area_;
};

}  // namespace

std::vector<std::shared_ptr<Texture>> SceneTextures::shown(Node& root, Size area) {
    ShownWalk walk(area);
    root.visit(walk, AffineTransform::identity(), 1.0f);
    // shown is a member of walk, not a local of its own, so without the move the return would copy
    // the list.
    return std::move(walk.shown);
}

namespace {
void collectHeld(const Node& node, std::vector<std::shared_ptr<Texture>>& out) {
    // A sprite without a texture adds nothing, but its children are still walked.
    if (const auto* sprite = dynamic_cast<const Sprite*>(&node); sprite && sprite->getTexture()) {
        if (std::find(out.begin(), out.end(), sprite->getTexture()) == out.end()) out.push_back(sprite->getTexture());
    }
    for (const auto& child : node.getChildren()) collectHeld(*child, out);
}
}  // namespace

std::vector<std::shared_ptr<Texture>> SceneTextures::held(Node& root) {
    std::vector<std::shared_ptr<Texture>> out;
    collectHeld(root, out);
    return out;
}

}  // namespace engine
