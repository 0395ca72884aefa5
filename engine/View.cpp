/*
 * Converts points between surface pixels and design points with a separate scale for each axis,
 * flipping y because the two origins sit at opposite vertical edges.
 */
#include "View.h"

namespace engine {

void View::setFrameSize(float width, float height) { frame_ = {width, height}; }

void View::setDesignResolutionSize(float width, float height, ResolutionPolicy) { design_ = {width, height}; }

Size View::getDesignResolutionSize() const { return hasDesignResolution() ? design_ : frame_; }

float View::getScaleX() const {
    const Size d = getDesignResolutionSize();
    // An unset size gives 1, so viewToDesign does not divide by zero.
    return (frame_.width > 0 && d.width > 0) ? frame_.width / d.width : 1.0f;
}

float View::getScaleY() const {
    const Size d = getDesignResolutionSize();
    return (frame_.height > 0 && d.height > 0) ? frame_.height / d.height : 1.0f;
}

// With an 800 x 600 frame and a 400 x 300 design, (200, 150) becomes (200 / 2, (600 - 150) / 2) =
// (100, 225).
Vec2 View::viewToDesign(Vec2 viewPoint) const {
    const float frameH = frame_.height > 0 ? frame_.height : getDesignResolutionSize().height;
    return {viewPoint.x / getScaleX(), (frameH - viewPoint.y) / getScaleY()};
}

Vec2 View::designToView(Vec2 designPoint) const {
    const float frameH = frame_.height > 0 ? frame_.height : getDesignResolutionSize().height;
    return {designPoint.x * getScaleX(), frameH - designPoint.y * getScaleY()};
}

}  // namespace engine
