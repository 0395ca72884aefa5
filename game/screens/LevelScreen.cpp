/*
 * Sets up story selection and turns its buttons into scene changes. init reads the window factors
 * before it adds the buttons, because addButton scales and places them with those members. A
 * button tap runs the action stored with it, while touches that reach the layer itself only update
 * touchPoint_.
 */
#include "game/screens/LevelScreen.h"

#include "game/app/SceneSupport.h"
#include "game/platform/demoClass.h"
#include "game/screens/HelloWorld.h"
#include "game/screens/LevelScreenSheet.h"

#include <engine/Context.h>

namespace game {

namespace {

constexpr double kFadeSeconds = 1.0;

using namespace LevelScreenSheet;

}  // namespace

std::unique_ptr<engine::Scene> LevelScreen::scene() { return sceneWith<LevelScreen>(); }

std::unique_ptr<LevelScreen> LevelScreen::create() { return createLayer<LevelScreen>(); }

bool LevelScreen::init() {
    if (!Layer::init()) return false;
    demoClass::ShowFullScreenAd();
    demoClass::Promotion_ShowHomeScreenPopup(false);
    demoClass::Promotion_ShowMoreButton();
    setTouchEnabled(true);
    const WindowFactors f = WindowFactors::read();
    winSize_ = f.window;
    xFactor_ = f.xFactor;
    yFactor_ = f.yFactor;
    background_ = addBackground(*this, kBackground, f);
    addButtons();
    sendScreenName("LevelScreen");
    scheduleOnce(&LevelScreen::keyback_delay, 1.0);
    return true;
}

// Home first, then the stories in their table's order.
void LevelScreen::addButtons() {
    addButton(kHomeButton.image, kHomeButton.point, [this] { homeAction(); });
    // The callback keeps a reference to the table's entry, not a copy, so the entries of stories()
    // must outlive this layer.
    for (const StoryDef& story : stories()) addButton(story.button.image, story.button.point, [this, &story] { openStory(story); });
}

// Each button gets a menu of its own, and the menu is what is placed; the item stays at its
// origin. With both factors at 2, the home button's point (946, 702) becomes (1892, 1404).
void LevelScreen::addButton(const char* image, engine::Vec2 at, std::function<void()> action) {
    auto item = engine::MenuItem::create(image, image, [action = std::move(action)](engine::MenuItem*) { action(); });
    item->setScaleX(xFactor_);
    item->setScaleY(yFactor_);
    auto menu = engine::Menu::create({});
    menu->addItem(std::move(item));
    menu->setPosition(at.x * xFactor_, at.y * yFactor_);
    addChild(std::move(menu), 0);
}

// Hides the promotion button that init showed, before the stage's scene is created.
void LevelScreen::openStory(const StoryDef& story) {
    demoClass::Promotion_HideMoreButton();
    engine::director().replaceScene(story.firstScene(), kFadeSeconds);
}

void LevelScreen::homeAction() { engine::director().replaceScene(HelloWorld::scene(), kFadeSeconds); }

void LevelScreen::keyback_delay() { setKeypadEnabled(true); }

void LevelScreen::ccTouchesBegan(const engine::TouchSet& touches) {
    readTouchInLayer(touches, *this, touchPoint_);
}

void LevelScreen::ccTouchesMoved(const engine::TouchSet& touches) { readTouchGL(touches, touchPoint_); }

// Passes no duration, unlike homeAction, which fades for kFadeSeconds.
void LevelScreen::keyBackClicked() { engine::director().replaceScene(HelloWorld::scene()); }

}  // namespace game
