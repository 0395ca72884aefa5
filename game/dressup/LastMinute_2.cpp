// The LastMinute dress-up stage: its creation from its sheet, its category
// operations, and its touch tests in their fixed order.
//
// Sections: set-up | categories | touches

#include "game/dressup/LastMinute_2.h"

#include "game/dressup/LastMinute_2Sheet.h"
#include "game/platform/demoClass.h"

#include <array>

namespace game {

using namespace LastMinute_2Sheet;

namespace {

// The category buttons' callbacks: the show operations, in bar order.
constexpr std::array<void (LastMinute_2::*)(), kCategoryCount> kShow = {
    &LastMinute_2::showDress,     &LastMinute_2::showEaring,   &LastMinute_2::showEye,
    &LastMinute_2::showEyeborder, &LastMinute_2::showEyebro,   &LastMinute_2::showEyelash,
    &LastMinute_2::showEyeshadow, &LastMinute_2::showGlow,     &LastMinute_2::showHair,
    &LastMinute_2::showLip,       &LastMinute_2::showJwelary,
};

}  // namespace

// [SECTION] set-up

LastMinute_2::LastMinute_2() : wardrobe_(kWardrobe) {}

std::unique_ptr<engine::Scene> LastMinute_2::scene() { return sceneWith<LastMinute_2>(); }

std::unique_ptr<LastMinute_2> LastMinute_2::create() { return createLayer<LastMinute_2>(); }

bool LastMinute_2::init() {
    if (!DressupStage::init()) return false;
    demoClass::Promotion_HideMoreButton();
    demoClass::Promotion_ShowHomeScreenPopup(false);
    sendScreenName(className());
    beginStage(kBackground);
    defaultCharacter();
    createMenu();
    showMenu();
    createDress();
    createEaring();
    createEye();
    createEyeborder();
    createEyebro();
    createEyelash();
    createEyeshadow();
    createglow();
    createHair();
    createLip();
    createJwelary();
    endStage();
    return true;
}

void LastMinute_2::defaultCharacter() {
    addTopBar(kTopBar);
    addLayers(kLayers);
    wardrobe_.attach(layers(), factors());
}

void LastMinute_2::createMenu() {
    wardrobe_.createMenu(*this, factors(), [this](std::size_t c) { (this->*kShow[c])(); });
}

void LastMinute_2::showMenu() { wardrobe_.showMenu(); }

void LastMinute_2::hideMenu() { wardrobe_.hideMenu(); }

// [SECTION] categories: lists open with every thumbnail at its point; pagers with their
// first thumbnail and next-page button, the counter left where it was

void LastMinute_2::createCategory(int c) { wardrobe_.create(c, *this, layers(), factors()); }

void LastMinute_2::createDress() { createCategory(kDress); }
void LastMinute_2::showDress() { wardrobe_.open(kDress); }
void LastMinute_2::hideDress() { wardrobe_.hide(kDress); }
void LastMinute_2::showSingleDress() { wardrobe_.showPage(kDress); }

void LastMinute_2::createEaring() { createCategory(kEarrings); }
void LastMinute_2::showEaring() { wardrobe_.open(kEarrings); }
void LastMinute_2::hideEaring() { wardrobe_.hide(kEarrings); }

void LastMinute_2::createEye() { createCategory(kEyes); }
void LastMinute_2::showEye() { wardrobe_.open(kEyes); }
void LastMinute_2::hideEye() { wardrobe_.hide(kEyes); }

void LastMinute_2::createEyeborder() { createCategory(kEyeBorder); }
void LastMinute_2::showEyeborder() { wardrobe_.open(kEyeBorder); }
void LastMinute_2::hideEyeborder() { wardrobe_.hide(kEyeBorder); }

void LastMinute_2::createEyebro() { createCategory(kEyebrows); }
void LastMinute_2::showEyebro() { wardrobe_.open(kEyebrows); }
void LastMinute_2::hideEyebro() { wardrobe_.hide(kEyebrows); }

void LastMinute_2::createEyelash() { createCategory(kEyelashes); }
void LastMinute_2::showEyelash() { wardrobe_.open(kEyelashes); }
void LastMinute_2::hideEyelash() { wardrobe_.hide(kEyelashes); }

void LastMinute_2::createEyeshadow() { createCategory(kEyeShadow); }
void LastMinute_2::showEyeshadow() { wardrobe_.open(kEyeShadow); }
void LastMinute_2::hideEyeshadow() { wardrobe_.hide(kEyeShadow); }

void LastMinute_2::createglow() { createCategory(kGlow); }
void LastMinute_2::showGlow() { wardrobe_.open(kGlow); }
void LastMinute_2::hideGlow() { wardrobe_.hide(kGlow); }

void LastMinute_2::createHair() { createCategory(kHair); }
void LastMinute_2::showHair() { wardrobe_.open(kHair); }
void LastMinute_2::hideHair() { wardrobe_.hide(kHair); }
void LastMinute_2::showSingleHair() { wardrobe_.showPage(kHair); }

void LastMinute_2::createLip() { createCategory(kLips); }
void LastMinute_2::showLip() { wardrobe_.open(kLips); }
void LastMinute_2::hideLip() { wardrobe_.hide(kLips); }

void LastMinute_2::createJwelary() { createCategory(kJewellery); }
void LastMinute_2::showJwelary() { wardrobe_.open(kJewellery); }
void LastMinute_2::hideJwelry() { wardrobe_.hide(kJewellery); }
void LastMinute_2::showSingleJwelry() { wardrobe_.showPage(kJewellery); }

// [SECTION] touches

// The home, sound and share sprites lie far off the window and never answer.
void LastMinute_2::ccTouchesBegan(const engine::TouchSet& touches) {
    if (!readTouch(touches)) return;
    testMenuButton();
    wardrobe_.touchClose(touchPoint());   // panel, close and page buttons parked, all hidden, the bar back
    wardrobe_.touchPagers(touchPoint());  // dress, hair, jewellery pairs, next before previous
    wardrobe_.touch(touchPoint());        // every thumbnail, category by category in creation order
}

}  // namespace game
