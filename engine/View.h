#pragma once
// The drawing surface and how the design space maps onto it. With the exact-fit
// policy the design size is stretched over the whole surface, x and y apart.

#include "Geometry.h"

namespace engine {

enum class ResolutionPolicy { ExactFit };

class View {
public:
    // Surface size in pixels.
    void setFrameSize(float width, float height);
    Size getFrameSize() const { return frame_; }
    void setDesignResolutionSize(float width, float height, ResolutionPolicy policy);
    // The design size once set, else the frame size.
    Size getDesignResolutionSize() const;
    bool hasDesignResolution() const { return design_.width > 0 && design_.height > 0; }
    float getScaleX() const;
    float getScaleY() const;

    // Surface pixel (origin top left, y down) to design point (origin bottom left, y up).
    Vec2 viewToDesign(Vec2 viewPoint) const;
    Vec2 designToView(Vec2 designPoint) const;

private:
    Size frame_{};
    Size design_{};
};

}  // namespace engine
