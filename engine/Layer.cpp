/*
 * Sets up a layer as large as the window, or 1024 x 768 when no context exists.
 */
#include "Layer.h"

#include "Context.h"

namespace engine {

namespace {
Size windowSize() { return Context::exists() ? Context::current().director().getWinSize() : Size{1024, 768}; }
}  // namespace

Layer::Layer() {
    setIgnoreAnchorPointForPosition(true);
    setAnchorPoint({0.5f, 0.5f});
    setContentSize(windowSize());
}

}  // namespace engine
