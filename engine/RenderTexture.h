#pragma once
// Draws a node tree into an offscreen image, e.g. to save a screenshot. It draws
// with the current context's director's renderer: begin starts a target of
// width x height cleared transparent, visit draws a tree in design space (the
// node's own transform included), end takes the image. Without a renderer the
// image stays empty and saveToFile returns false.

#include "Renderer.h"

#include <string>

namespace engine {

class Node;

class RenderTexture {
public:
    RenderTexture(int width, int height);
    int width() const { return width_; }
    int height() const { return height_; }

    // begin / visit / end: the nodes drawn in between land in the image.
    void begin();
    void visit(Node& node);
    void end();
    // The picture, the right way up. Empty when there was nothing to draw with.
    const Image& newImage() const { return image_; }
    // Saves the picture as PNG with alpha in the writable folder (a bare file name;
    // written to NAME.tmp, then renamed); false on failure.
    bool saveToFile(const std::string& fileName) const;

private:
    int width_;
    int height_;
    bool begun_ = false;
    Image image_;
};

}  // namespace engine
