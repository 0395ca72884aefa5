#pragma once
// What one frame puts on the output, in drawing order: every quad (its texture,
// corners and opacity) and every fill. The director records a frame into a list
// before drawing it, to tell whether it differs from the last frame drawn and where.
//
// Where two frames differ: the quads both lists have, in the same order among the
// others they both have, draw the same pixels in both frames; every other quad of
// either list marks its box as changed. Outside the changed boxes a pixel is then
// covered by the same quads in the same order, so it keeps its colour; inside them
// the frame is drawn again. A fill covers the whole output.
//
// A list holds no texture alive: the pointers of the last frame's list are only
// compared, never followed (their identity survives the texture, so a new texture
// made where an old one was is still told apart).

#include "Renderer.h"

#include <memory>
#include <vector>

namespace engine {

class DamageArea;

class DrawList : public Renderer {
public:
    struct Item {
        Texture* texture = nullptr;  // null: a fill of the whole output
        std::weak_ptr<Texture> identity;
        Vec2 corners[4];
        float alpha = 0.0f;
        Color fill;

        bool sameAs(const Item& other) const;
    };

    void clear() { items_.clear(); }

    // Draws the list into `renderer`: all of it, or what reaches into `area` (design
    // points; quads near its edge are drawn too, the renderer clips them).
    void drawInto(Renderer& renderer) const;
    void drawInto(Renderer& renderer, const Rect& area) const;
    // Adds to `damage` where this frame differs from `previous`.
    void changesFrom(const DrawList& previous, DamageArea& damage) const;

    // Recording: a frame drawn into the list lands in it.
    void beginFrame(Color) override { clear(); }
    void drawTexture(Texture& texture, const Vec2 corners[4], float alpha) override;
    void fillOutput(Color color) override;
    void endFrame() override {}
    void setDesignSize(Size design) override { design_ = design; }
    bool beginTarget(int, int, Color) override { return false; }
    Image endTarget() override { return {}; }
    Image readOutput() override { return {}; }
    void invalidateStateCache() override {}

    // How far past an area's edge (design points) a quad is still drawn for it: more
    // than a pixel of the output at any scale the game is shown at.
    static constexpr float kAreaMargin = 8.0f;
    // How far apart two frames are matched quad for quad before the rest counts as changed.
    static constexpr size_t kLookAhead = 8;

private:
    Rect boxOf(const Item& item) const;

    std::vector<Item> items_;
    Size design_{1024, 768};
};

}  // namespace engine
