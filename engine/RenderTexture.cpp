/*
 * Draws nodes into an offscreen target and keeps the result as an image that can be saved. begun_
 * carries the outcome of begin to visit and end, which do nothing unless a target was opened.
 */
#include "RenderTexture.h"

#include "Context.h"
#include "Node.h"

namespace engine {

namespace {
Renderer* currentRenderer() { return Context::exists() ? Context::current().director().getRenderer() : nullptr; }
}  // namespace

RenderTexture::RenderTexture(int width, int height) : width_(width), height_(height) {}

void RenderTexture::begin() {
    Renderer* r = currentRenderer();
    begun_ = r && width_ > 0 && height_ > 0 && r->beginTarget(width_, height_, Color{0, 0, 0, 0});
}

void RenderTexture::visit(Node& node) {
    Renderer* r = currentRenderer();
    if (begun_ && r) node.visit(*r, AffineTransform::identity(), 1.0f);
}

void RenderTexture::end() {
    Renderer* r = currentRenderer();
    // Without an opened target the image from an earlier pass stays as it was.
    if (begun_ && r) image_ = r->endTarget();
    begun_ = false;
}

bool RenderTexture::saveToFile(const std::string& fileName) const {
    if (image_.width <= 0 || image_.height <= 0 || !Context::exists()) return false;
    FileUtils& files = Context::current().files();
    const std::string path = files.writablePathFor(fileName);
    // Reported as it stands when path is empty, because the short circuit below then skips
    // savePng.
    std::string error = "cannot write '" + fileName + "': not a file of the writable folder";
    if (!path.empty() && image_.savePng(path, error)) return true;
    files.noteWriteFailure(path.empty() ? fileName : path, error);
    return false;
}

}  // namespace engine
