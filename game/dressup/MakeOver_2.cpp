/*
 * Runs a dress-up stage by handing nearly all work to one Wardrobe, which is set up from the
 * sheet's tables. init() creates the layers, the category bar and then each category's thumbnails.
 * A button press travels from the wardrobe through kShow to a show method, which calls back into
 * the wardrobe to open that category. The sheet's Category value is the shared index for the
 * buttons, kShow and the category rows, so their orders must agree.
 */
#include "game/dressup/MakeOver_2.h"

#include "game/dressup/MakeOver_2Sheet.h"
#include "game/platform/demoClass.h"

#include <array>

namespace game {

using namespace MakeOver_2Sheet;

namespace {

// The category buttons' callbacks: the show operations, in bar order.
constexpr std::array<void (MakeOver_2::*)(), kCategoryCount> kShow = {
    &MakeOver_2::showDress, &MakeOver_2::showEaring, &MakeOver_2::showEye,
    &MakeOver_2::showEyelash, &MakeOver_2::showEyeshadow, &MakeOver_2::showGlow,
    &MakeOver_2::showHair, &MakeOver_2::showLip, &MakeOver_2::showJwelary,
};

}  // namespace

// [SECTION] set-up

MakeOver_2::MakeOver_2() : wardrobe_(kWardrobe) {}

std::unique_ptr<engine::Scene> MakeOver_2::scene() { return sceneWith<MakeOver_2>(); }

std::unique_ptr<MakeOver_2> MakeOver_2::create() { return createLayer<MakeOver_2>(); }

// Builds the layout between beginStage and endStage, and returns false before creating any of it
// if the base set-up fails. The layers come first because creating a category passes layers() to
// the wardrobe.
bool MakeOver_2::init() {
    if (!DressupStage::init()) return false;
    sendScreenName(className());
    demoClass::Promotion_ShowHomeScreenPopup(false);
    beginStage(kBackground);
    defaultCharacter();
    createMenu();
    showMenu();
    createDress();
    createEaring();
    createEye();
    createEyelash();
    createEyeshadow();
    createglow();
    createHair();
    createLip();
    createJwelary();
    endStage();
    return true;
}

void MakeOver_2::defaultCharacter() {
    addTopBar(kTopBar);
    // The box is the last row of kLayers, so it draws over the girl's layers.
    addLayers(kLayers);
}

void MakeOver_2::createMenu() {
    // The index picks the method: button 3 runs showEyelash, which opens kEyelashItems, also 3.
    // Reordering kShow alone would still compile but open the wrong category.
    wardrobe_.createMenu(*this, factors(), [this](std::size_t c) { (this->*kShow[c])(); });
}

void MakeOver_2::showMenu() { wardrobe_.showMenu(); }

// [SECTION] categories

void MakeOver_2::createCategory(std::size_t c) { wardrobe_.create(c, *this, layers(), factors()); }
void MakeOver_2::showCategory(std::size_t c) { wardrobe_.open(c); }

void MakeOver_2::createDress() { createCategory(kDressItems); }
void MakeOver_2::showDress() { showCategory(kDressItems); }
void MakeOver_2::hideDress() { wardrobe_.hide(kDressItems); }

void MakeOver_2::createEaring() { createCategory(kEarringItems); }
void MakeOver_2::showEaring() { showCategory(kEarringItems); }
void MakeOver_2::hideEaring() { wardrobe_.hide(kEarringItems); }

void MakeOver_2::createEye() { createCategory(kEyeItems); }
void MakeOver_2::showEye() { showCategory(kEyeItems); }
void MakeOver_2::hideEye() { wardrobe_.hide(kEyeItems); }

void MakeOver_2::createEyelash() { createCategory(kEyelashItems); }
void MakeOver_2::showEyelash() { showCategory(kEyelashItems); }
void MakeOver_2::hideEyelash() { wardrobe_.hide(kEyelashItems); }

void MakeOver_2::createEyeshadow() { createCategory(kEyeshadowItems); }
void MakeOver_2::showEyeshadow() { showCategory(kEyeshadowItems); }
void MakeOver_2::hideEyeshadow() { wardrobe_.hide(kEyeshadowItems); }

void MakeOver_2::createglow() { createCategory(kGlowItems); }
void MakeOver_2::showGlow() { showCategory(kGlowItems); }
void MakeOver_2::hideGlow() { wardrobe_.hide(kGlowItems); }

void MakeOver_2::createHair() { createCategory(kHairItems); }
void MakeOver_2::showHair() { showCategory(kHairItems); }
void MakeOver_2::hideHair() { wardrobe_.hide(kHairItems); }

// Lip images run from 2 to 10, giving nine thumbnails for the nine lip points.
void MakeOver_2::createLip() { createCategory(kLipItems); }
void MakeOver_2::showLip() { showCategory(kLipItems); }
void MakeOver_2::hideLip() { wardrobe_.hide(kLipItems); }

void MakeOver_2::createJwelary() { createCategory(kJewelleryItems); }
void MakeOver_2::showJwelary() { showCategory(kJewelleryItems); }
void MakeOver_2::hideJwelry() { wardrobe_.hide(kJewelleryItems); }

// [SECTION] touches

void MakeOver_2::ccTouchesBegan(const engine::TouchSet& touches) {
    // A rejected touch stops here; otherwise the wardrobe is tested too, whatever the menu button
    // did.
    if (!readTouch(touches)) return;
    testMenuButton();
    wardrobe_.touch(touchPoint());
}

}  // namespace game
