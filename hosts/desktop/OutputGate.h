#pragma once
// A renderer in front of another that draws the output only on frames someone will
// look at. Headless replays draw to a software surface, which costs milliseconds a
// frame; the game's state does not depend on it, so only the frames before a
// screenshot and the last one are drawn. Render targets (the game's own screenshot
// for sharing) are always drawn.

#include <engine/Renderer.h>

namespace desktop {

class OutputGate : public engine::Renderer {
public:
    explicit OutputGate(engine::Renderer& output) : output_(output) {}

    // Whether the frames from now on reach the output.
    void setOpen(bool open) { open_ = open; }
    bool isOpen() const { return open_; }

    void beginFrame(engine::Color clear) override;
    void drawTexture(engine::Texture& texture, const engine::Vec2 corners[4], float alpha) override;
    void fillOutput(engine::Color color) override;
    void endFrame() override;
    void setDesignSize(engine::Size design) override { output_.setDesignSize(design); }
    bool beginTarget(int width, int height, engine::Color clear) override;
    engine::Image endTarget() override;
    engine::Image readOutput() override { return output_.readOutput(); }
    void invalidateStateCache() override { output_.invalidateStateCache(); }

private:
    bool passes() const { return open_ || targets_ > 0; }

    engine::Renderer& output_;
    bool open_ = true;
    int targets_ = 0;  // render targets bound now
};

}  // namespace desktop
