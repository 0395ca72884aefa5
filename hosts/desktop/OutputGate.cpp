/*
 * Forwards the frame and fill calls to the wrapped renderer while the gate is open; draws also
 * pass while beginTarget and endTarget count a bound target.
 */
#include "OutputGate.h"

namespace desktop {

void OutputGate::beginFrame(engine::Color clear) {
    if (open_) output_.beginFrame(clear);
}

void OutputGate::drawTexture(engine::Texture& texture, const engine::Vec2 corners[4], float alpha) {
    if (passes()) output_.drawTexture(texture, corners, alpha);
}

void OutputGate::fillOutput(engine::Color color) {
    if (passes()) output_.fillOutput(color);
}

void OutputGate::endFrame() {
    if (open_) output_.endFrame();
}

bool OutputGate::beginTarget(int width, int height, engine::Color clear) {
    const bool bound = output_.beginTarget(width, height, clear);
    // A failed bind is not counted, so it does not let draws through a closed gate.
    if (bound) ++targets_;
    return bound;
}

engine::Image OutputGate::endTarget() {
    if (targets_ > 0) --targets_;
    return output_.endTarget();
}

}  // namespace desktop
