/*
 * Builds the stage once in init(), then runs on callbacks. A tap on a grid button goes through
 * kShow to a show operation, which opens that category in the wardrobe; later touches are handed
 * to the wardrobe to turn pages, close or choose an item. Choosing lips or eyelashes calls back
 * into this class, which sends the effect sprites along fixed paths. The category constants tie
 * the button order, kShow and the sheet's rows together, so they must change as one.
 */
#include "game/dressup/FunMakeup_3.h"

#include "game/dressup/FunMakeup_3Sheet.h"
#include "game/platform/demoClass.h"

#include <engine/Actions.h>

#include <array>

namespace game {

using engine::Vec2;
using namespace FunMakeup_3Sheet;

namespace {

// The category buttons' callbacks: the show operations, in grid order.
constexpr std::array<void (FunMakeup_3::*)(), kCategoryCount> kShow = {
    &FunMakeup_3::showDress, &FunMakeup_3::showEye, &FunMakeup_3::showEyeborder,
    &FunMakeup_3::showEyelash, &FunMakeup_3::showEyeshadow, &FunMakeup_3::showGlow,
    &FunMakeup_3::showHair, &FunMakeup_3::showJwelary, &FunMakeup_3::showLip,
};

}  // namespace

// [SECTION] set-up

FunMakeup_3::FunMakeup_3() : wardrobe_(kWardrobe) {}

std::unique_ptr<engine::Scene> FunMakeup_3::scene() { return sceneWith<FunMakeup_3>(); }

std::unique_ptr<FunMakeup_3> FunMakeup_3::create() { return createLayer<FunMakeup_3>(); }

bool FunMakeup_3::init() {
    if (!DressupStage::init()) return false;
    sendScreenName(className());
    demoClass::Promotion_ShowHomeScreenPopup(false);
    beginStage(kBackground);
    // Comes before the menu and the categories because it fills layers(), which each
    // createCategory call passes on to the wardrobe.
    defaultCharacter();
    createMenu();
    showMenu();
    createDress();
    createEye();
    createEyeborder();
    createEyelash();
    createEyeshadow();
    createglow();
    createHair();
    createJwelary();
    createLip();
    endStage();
    return true;
}

void FunMakeup_3::defaultCharacter() {
    addTopBar(kTopBar);
    addLayers(kLayers);
    // layers() is a view of the stage's vector, so it is taken only once addLayers has finished
    // filling it.
    wardrobe_.attach(layers(), factors());
}

void FunMakeup_3::createMenu() {
    // c is the button's place in the grid and indexes kShow directly: c = 6 calls showHair, which
    // opens kHairItems, also 6.
    wardrobe_.createMenu(*this, factors(), [this](std::size_t c) { (this->*kShow[c])(); });
}

void FunMakeup_3::showMenu() { wardrobe_.showMenu(); }

void FunMakeup_3::hideMenu() { wardrobe_.hideMenu(); }

// [SECTION] categories: show stores the category's number, parks the grid, puts out the
// panel, close and next-page buttons, sets the shared counter to 1 and the opening items

void FunMakeup_3::createCategory(int c) {
    wardrobe_.create(c, *this, layers(), factors());
    // Both effects ignore which item was chosen. Their rows set EffectTiming::AfterSwap, so the
    // new image is already on the face when the sprite starts to move.
    if (c == kLipItems) wardrobe_[c].setEffect([this](int) { strokeLipstick(); });
    if (c == kEyelashItems) wardrobe_[c].setEffect([this](int) { flickLashes(); });
}

// The constants count from 0, so dress is 0 here while openCategory() reports it as 1.
void FunMakeup_3::createDress() { createCategory(kDressItems); }
void FunMakeup_3::showDress() { wardrobe_.open(kDressItems); }
void FunMakeup_3::hideDress() { wardrobe_.hide(kDressItems); }
void FunMakeup_3::singleDress() { wardrobe_.showPage(kDressItems); }

void FunMakeup_3::createEye() { createCategory(kEyeItems); }
void FunMakeup_3::showEye() { wardrobe_.open(kEyeItems); }
void FunMakeup_3::hideEye() { wardrobe_.hide(kEyeItems); }
void FunMakeup_3::singleEye() { wardrobe_.showPage(kEyeItems); }

void FunMakeup_3::createEyeborder() { createCategory(kEyeBorderItems); }
void FunMakeup_3::showEyeborder() { wardrobe_.open(kEyeBorderItems); }
void FunMakeup_3::hideEyeborder() { wardrobe_.hide(kEyeBorderItems); }
void FunMakeup_3::singleEyeborder() { wardrobe_.showPage(kEyeBorderItems); }

void FunMakeup_3::createEyelash() { createCategory(kEyelashItems); }
void FunMakeup_3::showEyelash() { wardrobe_.open(kEyelashItems); }
void FunMakeup_3::hideEyelash() { wardrobe_.hide(kEyelashItems); }
void FunMakeup_3::singleEyelash() { wardrobe_.showPage(kEyelashItems); }

void FunMakeup_3::createEyeshadow() { createCategory(kEyeShadowItems); }
void FunMakeup_3::showEyeshadow() { wardrobe_.open(kEyeShadowItems); }
void FunMakeup_3::hideEyeshadow() { wardrobe_.hide(kEyeShadowItems); }
void FunMakeup_3::singleEyeshadow() { wardrobe_.showPage(kEyeShadowItems); }

void FunMakeup_3::createglow() { createCategory(kGlowItems); }
void FunMakeup_3::showGlow() { wardrobe_.open(kGlowItems); }
void FunMakeup_3::hideGlow() { wardrobe_.hide(kGlowItems); }
void FunMakeup_3::singleGlow() { wardrobe_.showPage(kGlowItems); }

void FunMakeup_3::createHair() { createCategory(kHairItems); }
void FunMakeup_3::showHair() { wardrobe_.open(kHairItems); }
void FunMakeup_3::hideHair() { wardrobe_.hide(kHairItems); }
void FunMakeup_3::singleHair() { wardrobe_.showPage(kHairItems); }

void FunMakeup_3::createJwelary() { createCategory(kJewelleryItems); }
void FunMakeup_3::showJwelary() { wardrobe_.open(kJewelleryItems); }
void FunMakeup_3::hideJwelry() { wardrobe_.hide(kJewelleryItems); }
void FunMakeup_3::singleJwelary() { wardrobe_.showPage(kJewelleryItems); }

void FunMakeup_3::createLip() { createCategory(kLipItems); }
void FunMakeup_3::showLip() { wardrobe_.open(kLipItems); }
void FunMakeup_3::hideLip() { wardrobe_.hide(kLipItems); }
void FunMakeup_3::singleLip() { wardrobe_.showPage(kLipItems); }

// [SECTION] effects

void FunMakeup_3::runPath(engine::Sprite* sprite, std::span<const Vec2> path, double step, double lastStep) {
    // Turns the path into one move per point, run one after another. Points are in sheet
    // coordinates and go through the window factors first.
    std::vector<std::unique_ptr<engine::Action>> moves;
    // Only the final point takes lastStep. Comparing i + 1 with the size also avoids the unsigned
    // wrap that size() - 1 would give on an empty path.
    for (size_t i = 0; i < path.size(); ++i)
        moves.push_back(engine::MoveTo::create(i + 1 < path.size() ? step : lastStep, factors().at(path[i].x, path[i].y)));
    sprite->runAction(engine::Sequence::create(std::move(moves)));
}

// Each wand starts from where it lies, the parking point, so it flies in with its first move.
void FunMakeup_3::flickLashes() {
    runPath(layer(kLeftLash), kLeftLashPath, kLashStep, kLashStep);
    // The left wand's five moves of 0.1 s end at 0.5 s, so with a delay of 0.6 s the right one
    // starts 0.1 s after the left has gone.
    scheduleOnce(&FunMakeup_3::eyelashAction1, kRightLashDelay);
}

void FunMakeup_3::eyelashAction1() { runPath(layer(kRightLash), kRightLashPath, kLashStep, kLashStep); }

// Four points: three strokes of 0.3 s, then 0.01 s to leave, 0.91 s in all. The short last step
// makes the lipstick vanish instead of visibly flying away.
void FunMakeup_3::strokeLipstick() { runPath(layer(kLipstick), kLipstickPath, kLipstickStep, kLipstickOff); }

// [SECTION] touches

void FunMakeup_3::ccTouchesBegan(const engine::TouchSet& touches) {
    // An empty set stops here, so no button is tested against the point of an earlier touch.
    if (!readTouch(touches)) return;
    const Vec2 p = touchPoint();
    testMenuButton();
    // No test returns early, so one touch runs through them all. Thumbnails come last and are
    // tested where a page turn or a close has just left them.
    wardrobe_.touchPagers(p);  // next-page, then previous-page
    wardrobe_.touchClose(p);
    wardrobe_.touch(p, kTouchOrder);
}

}  // namespace game
