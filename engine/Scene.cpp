/*
 * Makes a screen's root node as large as the window, or 1024 x 768 when no context exists.
 */
#include "Scene.h"

#include "Context.h"

namespace engine {

std::unique_ptr<Scene> Scene::create() { return std::make_unique<Scene>(); }

Scene::Scene() {
    setIgnoreAnchorPointForPosition(true);
    setAnchorPoint({0.5f, 0.5f});
    setContentSize(Context::exists() ? Context::current().director().getWinSize() : Size{1024, 768});
}

}  // namespace engine
