#pragma once
// What every screen shares: how a scene is made around its layer, the window
// factors, parking points, reading a touch, the analytics screen name and the
// stages' menu button.

#include "game/app/StageSheet.h"

#include <engine/Layer.h>
#include <engine/Scene.h>
#include <engine/Sprite.h>
#include <engine/Touch.h>

#include <memory>
#include <string>

namespace game {

// The window size read at creation and the factors that map design points to window points.
struct WindowFactors {
    engine::Size window;
    float xFactor = 1.0f;  // width * 1/1024
    float yFactor = 1.0f;  // height / 768

    static WindowFactors read();
    engine::Vec2 at(float x, float y) const { return {x * xFactor, y * yFactor}; }
    engine::Vec2 centre() const { return {window.width * 0.5f, window.height * 0.5f}; }
};

// `create()`: the layer's creation steps; null when they fail.
template <class L>
std::unique_ptr<L> createLayer() {
    auto layer = std::make_unique<L>();
    if (!layer->init()) return nullptr;
    return layer;
}

// A fresh scene holding `layer` (z-order 0); an empty scene when the layer is null.
template <class L>
std::unique_ptr<engine::Scene> sceneHolding(std::unique_ptr<L> layer) {
    auto scene = engine::Scene::create();
    if (layer) scene->addChild(std::move(layer), 0);
    return scene;
}

// `scene()`: a fresh scene holding one new layer of class L (z-order 0).
template <class L>
std::unique_ptr<engine::Scene> sceneWith() {
    return sceneHolding(L::create());
}

// A sprite from `file` at design point p, scaled by the factors, added to `parent`.
engine::Sprite* addSprite(engine::Node& parent, const std::string& file, engine::Vec2 p,
                          const WindowFactors& f, int zOrder = 0);

// The background sprite: at the window centre, scaled by the factors, added to `parent`.
engine::Sprite* addBackground(engine::Node& parent, const std::string& file, const WindowFactors& f,
                              int zOrder = 0);

// Takes one touch of the set and converts it from view to GL coordinates, without
// logging (the splash logs its own lines). Returns false for an empty set.
bool touchInGL(const engine::TouchSet& touches, engine::Vec2& glPoint);
// Takes one touch of the set, converts it from view to GL coordinates and logs
// "x : %f y : %f". Returns false for an empty set.
bool readTouchGL(const engine::TouchSet& touches, engine::Vec2& glPoint);
// The same, then into the layer's own space (matters while the scene is squeezed).
bool readTouchInLayer(const engine::TouchSet& touches, const engine::Node& layer, engine::Vec2& point);

// Sends the analytics screen name: "Zorvani_" followed by the class name.
void sendScreenName(const std::string& className);

// The stages' menu button: touch and back key off at once, then plainly to story selection.
void leaveStageToLevelScreen(engine::Layer& stage);

// A scene's layer, the screen it shows (its first child that is a layer); null for none.
engine::Layer* layerOf(engine::Scene* scene);
const engine::Layer* layerOf(const engine::Scene* scene);
// That layer's class name ("HelloWorld"), the name dumps, logs and tests know a screen
// by; empty without a scene or a layer.
std::string sceneName(const engine::Scene* scene);

}  // namespace game
