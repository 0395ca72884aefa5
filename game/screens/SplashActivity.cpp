/*
 * Shows the splash with its play sprite and leaves for the home screen when a touch ends on that
 * sprite. The three touch handlers share storeTouchPoint(), which keeps the point in this layer's
 * coordinates, the space in which the sprite's box is tested. The sprites are made only in a
 * landscape window, so the end handler checks play_ before using it.
 */
#include "game/screens/SplashActivity.h"

#include "game/app/SceneSupport.h"
#include "game/platform/demoClass.h"
#include "game/screens/HelloWorld.h"

#include <engine/Context.h>
#include <engine/Log.h>

namespace game {

namespace {
constexpr engine::Vec2 kPlayPoint{538, 203};
constexpr float kMusicVolume = 10.0f;
}  // namespace

std::unique_ptr<engine::Scene> SplashActivity::scene() { return sceneWith<SplashActivity>(); }

std::unique_ptr<SplashActivity> SplashActivity::create() { return createLayer<SplashActivity>(); }

bool SplashActivity::init() {
    if (!Layer::init()) return false;
    // The splash takes the back key from its first frame.
    setKeypadEnabled(true);
    setTouchEnabled(true);
    winSize_ = engine::director().getWinSize();
    demoClass::Promotion_HideMoreButton();
    // A square or portrait window skips this block: both sprite pointers stay null, the factors
    // stay 1 and init() still succeeds.
    if (winSize_.width > winSize_.height) {
        const WindowFactors f = WindowFactors::read();
        xFactor_ = f.xFactor;
        yFactor_ = f.yFactor;
        splash_ = addBackground(*this, "splash_tulvex_landscape.png", f);
        play_ = addSprite(*this, "play_portrait.png", kPlayPoint, f);
    }
    return true;
}

// On false the previous touchPoint_ is left unchanged, and ccTouchesEnded() returns at once rather
// than test that old point.
bool SplashActivity::storeTouchPoint(const engine::TouchSet& touches) {
    engine::Vec2 gl;
    if (!touchInGL(touches, gl)) return false;
    touchPoint_ = convertToNodeSpace(gl);
    return true;
}

void SplashActivity::ccTouchesBegan(const engine::TouchSet& touches) { storeTouchPoint(touches); }

void SplashActivity::ccTouchesMoved(const engine::TouchSet& touches) { storeTouchPoint(touches); }

void SplashActivity::ccTouchesEnded(const engine::TouchSet& touches) {
    if (!storeTouchPoint(touches)) return;
    if (play_ && play_->boundingBox().containsPoint(touchPoint_)) {
        engine::audio().playBackgroundMusic("MAIN.mp3", true);
        engine::audio().setBackgroundMusicVolume(kMusicVolume);
        engine::director().replaceScene(HelloWorld::scene());
        engine::log("method called");
    }
    engine::log("ccp(POSX*%2.0f,POSY*%2.0f)", touchPoint_.x, touchPoint_.y);
}

void SplashActivity::keyBackClicked() { demoClass::getInstance(); }

}  // namespace game
