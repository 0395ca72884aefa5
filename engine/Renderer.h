#pragma once
// What the engine draws with. The SDL backend implements it; tests that do not
// draw need none. Coordinates are design points; the renderer maps them to its
// output (the window, or a render target of its own size).

#include "Geometry.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Texture;

struct Color {
    std::uint8_t r = 0, g = 0, b = 0, a = 255;
};

// Pixels in rows from the top, RGBA, 4 bytes each.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;

    Color pixel(int x, int y) const;
    // Writes a PNG with its alpha channel, whole or not at all (see writeWholeFile);
    // false on failure, with `error` saying why.
    bool savePng(const std::string& path) const;
    bool savePng(const std::string& path, std::string& error) const;
};

class RenderTarget;

class Renderer {
public:
    virtual ~Renderer() = default;

    // Starts a frame on the output: clears it to `clear`.
    virtual void beginFrame(Color clear) = 0;
    // Draws `texture` on the quad with corners bl, br, tl, tr (design points), alpha 0..1.
    virtual void drawTexture(Texture& texture, const Vec2 corners[4], float alpha) = 0;
    // Fills the whole output with a colour (used by fades).
    virtual void fillOutput(Color color) = 0;
    virtual void endFrame() = 0;

    // The design space this renderer maps onto its output.
    virtual void setDesignSize(Size design) = 0;
    // Draws into an offscreen image of w x h pixels until `endTarget`; the design
    // space maps 1:1 onto it.
    virtual bool beginTarget(int width, int height, Color clear) = 0;
    virtual Image endTarget() = 0;

    // Reads back the last frame drawn to the output.
    virtual Image readOutput() = 0;

    // After a surface loss: forget cached GPU state.
    virtual void invalidateStateCache() = 0;

    // The widest and tallest texture this renderer can hold, in pixels; 0 when it names no limit.
    virtual int largestTextureSide() const { return 0; }
    // Renderers that decode images ahead of drawing them say so; the director then
    // hands them, as soon as a scene is made, the textures its first frame shows.
    virtual bool decodesAhead() const { return false; }
    virtual void prepare(const std::shared_ptr<Texture>&) {}

    // [SECTION] frames that change only part of the output
    // False once the output may no longer show the last frame drawn (a new output
    // size or viewport, a lost surface): the next frame is drawn whole.
    virtual bool outputIntact() const { return true; }
    // True when the renderer keeps a picture of the last frame that a frame can draw
    // over: then beginPartialFrame, for each changed area redrawArea and the quads
    // that reach into it, and endFrame give the pixels a whole frame would.
    virtual bool keepsPicture() const { return false; }
    virtual void beginPartialFrame() {}
    // Clears `area` (design points, taken out to whole pixels) to `clear` and keeps
    // what is drawn next inside it, until the next area or endFrame.
    virtual void redrawArea(const Rect& /*area*/, Color /*clear*/) {}
    // Puts the kept picture on the output again, as endFrame does.
    virtual void showPicture() {}
    // A frame that draws nothing: time for the renderer's own work between frames.
    virtual void idleFrame() {}
};

}  // namespace engine
