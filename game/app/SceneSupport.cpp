/*
 * Places sprites given in 1024x768 design points on a window of whatever size, and turns raw
 * touches into points the screens can test. The caller reads WindowFactors once and passes the
 * same value to each placing call, so sprites made together share one scale. The touch readers
 * build on one another: view to GL, then a log line, then layer space, and a false from the first
 * passes straight up. A scene is identified by the class name of its first layer.
 */
#include "game/app/SceneSupport.h"

#include "game/platform/GoogleAnalytics.h"
#include "game/app/Stories.h"

#include <engine/Context.h>
#include <engine/Log.h>

namespace game {

WindowFactors WindowFactors::read() {
    WindowFactors f;
    f.window = engine::director().getWinSize();
    // The two factors are independent, so a window that is not 4:3 stretches pictures instead of
    // leaving borders: at 1280x768 they are 1.25 and 1, and design point (200, 106) lands at (250,
    // 106).
    f.xFactor = f.window.width * (1.0f / 1024);
    f.yFactor = f.window.height / 768;
    return f;
}

engine::Sprite* addSprite(engine::Node& parent, const std::string& file, engine::Vec2 p,
                          const WindowFactors& f, int zOrder) {
    auto sprite = engine::Sprite::create(file);
    sprite->setPosition(f.at(p.x, p.y));
    sprite->setScaleX(f.xFactor);
    sprite->setScaleY(f.yFactor);
    // The sprite is moved into the parent here, so `sprite` must not be used afterwards; callers
    // work with the pointer addChild returns.
    return parent.addChild(std::move(sprite), zOrder);
}

engine::Sprite* addBackground(engine::Node& parent, const std::string& file, const WindowFactors& f,
                              int zOrder) {
    // The empty point puts the sprite at the window's origin only until the next line centres it.
    engine::Sprite* background = addSprite(parent, file, {}, f, zOrder);
    background->setPosition(f.centre());
    return background;
}

bool touchInGL(const engine::TouchSet& touches, engine::Vec2& glPoint) {
    // Any one touch of the set will do; the game only ever follows one finger.
    for (const engine::Touch* touch : touches) {
        if (!touch) continue;
        glPoint = engine::director().convertToGL(touch->getLocationInView());
        return true;
    }
    // Also reached when the set holds nothing but null entries; glPoint then keeps the caller's
    // value.
    return false;
}

bool readTouchGL(const engine::TouchSet& touches, engine::Vec2& glPoint) {
    if (!touchInGL(touches, glPoint)) return false;
    engine::log("x : %f y : %f", glPoint.x, glPoint.y);
    return true;
}

bool readTouchInLayer(const engine::TouchSet& touches, const engine::Node& layer, engine::Vec2& point) {
    engine::Vec2 gl;
    if (!readTouchGL(touches, gl)) return false;
    point = layer.convertToNodeSpace(gl);
    return true;
}

void sendScreenName(const std::string& className) {
    GoogleAnalytics::sendScreen(("Zorvani_" + className).c_str());
}

void leaveStageToLevelScreen(engine::Layer& stage) {
    // Off at once, so a second touch during the switch does nothing here.
    stage.setTouchEnabled(false);
    stage.setKeypadEnabled(false);
    engine::director().replaceScene(storySelectionScene());
}

const engine::Layer* layerOf(const engine::Scene* scene) {
    if (!scene) return nullptr;
    // Looks at direct children only, in the order getChildren gives them; a layer nested deeper is
    // not found.
    for (const auto& child : scene->getChildren())
        if (const auto* layer = dynamic_cast<const engine::Layer*>(child.get())) return layer;
    return nullptr;
}

engine::Layer* layerOf(engine::Scene* scene) {
    // The cast to const picks the other overload; without it this function would call itself
    // forever. Casting const away again is sound because the caller passed a non-const scene.
    return const_cast<engine::Layer*>(layerOf(static_cast<const engine::Scene*>(scene)));
}

std::string sceneName(const engine::Scene* scene) {
    const engine::Layer* layer = layerOf(scene);
    return layer ? layer->className() : "";
}

}  // namespace game
