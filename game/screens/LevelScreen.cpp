/*
 * Two tables drive this screen: one places the buttons and names a member function for each, the
 * other maps a stage name to the function that makes its scene. init() reads the window factors
 * before it makes the buttons, since their scale and position depend on them. A tap on a story
 * button runs its action, which gives a stage name to openStory(); that either fades to a newly
 * made scene or logs and stays. stories() reads the same two tables and needs no layer.
 */
#include "game/screens/LevelScreen.h"

#include "game/app/SceneSupport.h"
#include "game/facial/BabySitterFacial_1.h"
#include "game/facial/FunMakeup_2.h"
#include "game/facial/LastMinute_1.h"
#include "game/facial/MakeOver_1.h"
#include "game/platform/demoClass.h"
#include "game/screens/HelloWorld.h"

#include <engine/Context.h>
#include <engine/Log.h>

#include <cstring>
#include <iterator>

namespace game {

namespace {

constexpr double kFadeSeconds = 1.0;

// The position is multiplied by the window factors when the button is placed. The story field is
// read only by stories(), while a tap goes through the callback, whose action names its stage
// itself, so the two names must be kept the same.
struct ButtonDef {
    const char* image;
    engine::Vec2 position;
    void (LevelScreen::*callback)();
    const char* story;  // the first stage the button opens; nullptr for home
};
// In the order they are made; the story buttons form a 2 x 2 grid.
constexpr ButtonDef kButtons[] = {
    {.image = "shop_home.png",      .position = {946, 702}, .callback = &LevelScreen::homeAction,             .story = nullptr},              // home
    {.image = "MAKEOVER2_IPAD.png", .position = {290, 530}, .callback = &LevelScreen::FunMakeupAction,        .story = "FunMakeup_2"},        // FunMakeup
    {.image = "MAKEOVER3_IPAD.png", .position = {720, 530}, .callback = &LevelScreen::BabySitterFacialAction, .story = "BabySitterFacial_1"}, // BabySitter
    {.image = "MAKEOVER1_IPAD.png", .position = {290, 210}, .callback = &LevelScreen::LastMinuteAction,       .story = "LastMinute_1"},       // LastMinute
    {.image = "MAKEOVER4_IPAD.png", .position = {720, 210}, .callback = &LevelScreen::MakeOverAction,         .story = "MakeOver_1"},         // MakeOver
};
static_assert(std::size(kButtons) == 5, "home and four stories");

using SceneFactory = std::unique_ptr<engine::Scene> (*)();
// Rows are found by name, so their order need not follow kButtons, but the spelling must match the
// names used there and in the actions.
struct StageDef {
    const char* name;
    SceneFactory scene;  // nullptr while the stage is not in this build
};
// Each story's first stage. A story whose stage is not built yet stays on this screen.
constexpr StageDef kStages[] = {
    {.name = "MakeOver_1",         .scene = &MakeOver_1::scene},  // MakeOver
    {.name = "LastMinute_1",       .scene = &LastMinute_1::scene},  // LastMinute
    {.name = "BabySitterFacial_1", .scene = &BabySitterFacial_1::scene},  // BabySitter
    {.name = "FunMakeup_2",        .scene = &FunMakeup_2::scene},         // FunMakeup
};

// Compares characters rather than pointers, so equal names from different tables match. The result
// points into a static table and stays valid; it is null for an unknown name, which both callers
// test before they use it.
const StageDef* findStage(const char* name) {
    for (const StageDef& stage : kStages)
        if (std::strcmp(stage.name, name) == 0) return &stage;
    return nullptr;
}

}  // namespace

std::unique_ptr<engine::Scene> LevelScreen::scene() { return sceneWith<LevelScreen>(); }

std::vector<LevelScreen::Story> LevelScreen::stories() {
    std::vector<Story> out;
    for (const ButtonDef& button : kButtons) {
        // The home button has no story, so the five rows give four entries.
        if (!button.story) continue;
        const StageDef* stage = findStage(button.story);
        // A stage counts as built only when it has a row and that row has a scene function, the
        // same test openStory() makes before it leaves the screen.
        out.push_back({.button = button.image, .firstStage = button.story, .inBuild = stage && stage->scene});
    }
    return out;
}

std::unique_ptr<LevelScreen> LevelScreen::create() { return createLayer<LevelScreen>(); }

bool LevelScreen::init() {
    if (!Layer::init()) return false;
    demoClass::ShowFullScreenAd();
    demoClass::Promotion_ShowHomeScreenPopup(false);
    demoClass::Promotion_ShowMoreButton();
    setTouchEnabled(true);
    // The factors have to be stored before addButtons() runs, or the buttons would be placed with
    // the initial 1.0.
    const WindowFactors f = WindowFactors::read();
    winSize_ = f.window;
    xFactor_ = f.xFactor;
    yFactor_ = f.yFactor;
    background_ = addBackground(*this, "Level_BG_IPAD.png", f);
    addButtons();
    sendScreenName("LevelScreen");
    scheduleOnce(&LevelScreen::keyback_delay, 1.0);
    return true;
}

void LevelScreen::addButtons() {
    for (const ButtonDef& def : kButtons) {
        // The member pointer is copied into the lambda, so each item keeps its own action after
        // the loop has moved on.
        auto item = engine::MenuItem::create(def.image, def.image, [this, fn = def.callback](engine::MenuItem*) {
            (this->*fn)();
        });
        item->setScaleX(xFactor_);
        item->setScaleY(yFactor_);
        auto menu = engine::Menu::create({});
        menu->addItem(std::move(item));
        // Each button has a menu of its own, so moving the menu moves that button alone. With both
        // factors at 2, the home button goes to 1892, 1404.
        menu->setPosition(def.position.x * xFactor_, def.position.y * yFactor_);
        addChild(std::move(menu), 0);
    }
}

// The lookup comes before any change, so when the stage is absent the promotion button is left as
// it was and the player can pick another story.
void LevelScreen::openStory(const char* stageName) {
    const StageDef* stage = findStage(stageName);
    if (!stage || !stage->scene) {
        engine::log("%s is not in this build yet", stageName);
        return;
    }
    demoClass::Promotion_HideMoreButton();
    engine::director().replaceScene(stage->scene(), kFadeSeconds);
}

void LevelScreen::MakeOverAction() { openStory("MakeOver_1"); }

void LevelScreen::LastMinuteAction() { openStory("LastMinute_1"); }

void LevelScreen::BabySitterFacialAction() { openStory("BabySitterFacial_1"); }

void LevelScreen::FunMakeupAction() { openStory("FunMakeup_2"); }

void LevelScreen::homeAction() { engine::director().replaceScene(HelloWorld::scene(), kFadeSeconds); }

void LevelScreen::keyback_delay() { setKeypadEnabled(true); }

void LevelScreen::ccTouchesBegan(const engine::TouchSet& touches) {
    readTouchInLayer(touches, *this, touchPoint_);
}

void LevelScreen::ccTouchesMoved(const engine::TouchSet& touches) { readTouchGL(touches, touchPoint_); }

void LevelScreen::keyBackClicked() { engine::director().replaceScene(HelloWorld::scene()); }

}  // namespace game
