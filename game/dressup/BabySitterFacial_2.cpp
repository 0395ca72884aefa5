// The BabySitter dress-up stage: its layout from the sheet, its list and pager
// categories, the close button, the pager buttons and the sparkle.
//
// Sections: set-up | categories | pagers and panel | touches

#include "game/dressup/BabySitterFacial_2.h"

#include "game/dressup/BabySitterFacial_2Sheet.h"
#include "game/platform/demoClass.h"

#include <engine/Actions.h>
#include <engine/Log.h>

#include <array>

namespace game {
namespace {

using engine::Vec2;
using namespace BabySitterFacial_2Sheet;

// The category buttons' callbacks: the show operations, in bar order.
constexpr std::array<void (BabySitterFacial_2::*)(), kCategoryCount> kShow = {
    &BabySitterFacial_2::showDress,      &BabySitterFacial_2::showEaring,    &BabySitterFacial_2::showEye,
    &BabySitterFacial_2::showEyeborder,  &BabySitterFacial_2::showEyelash,   &BabySitterFacial_2::showEyeshadow,
    &BabySitterFacial_2::showGlow,       &BabySitterFacial_2::showHair,      &BabySitterFacial_2::showLip,
    &BabySitterFacial_2::showJwelary,
};

}  // namespace

// [SECTION] set-up

BabySitterFacial_2::BabySitterFacial_2() : wardrobe_(kWardrobe) {}

std::unique_ptr<engine::Scene> BabySitterFacial_2::scene() { return sceneWith<BabySitterFacial_2>(); }

std::unique_ptr<BabySitterFacial_2> BabySitterFacial_2::create() { return createLayer<BabySitterFacial_2>(); }

// The order matters: defaultCharacter makes the layers that the category rows refer to by index,
// and thumbnails made after the panel draw over it. A failed base init returns false before any of
// this stage's sprites are made.
bool BabySitterFacial_2::init() {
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
    createEyeborder();
    createEyelash();
    createEyeshadow();
    createglow();
    createHair();
    createLip();
    createJwelary();
    endStage();
    return true;
}

void BabySitterFacial_2::defaultCharacter() {
    addTopBar(kTopBar);
    addLayers(kLayers);
    wardrobe_.attach(layers(), factors());
}

void BabySitterFacial_2::createMenu() {
    // A tap on button c runs kShow[c], so kShow must keep the order of the Category enum: button 7
    // is hair, and kShow[7] is showHair.
    wardrobe_.createMenu(*this, factors(), [this](std::size_t c) { (this->*kShow[c])(); });
}

void BabySitterFacial_2::showMenu() { wardrobe_.showMenu(); }

void BabySitterFacial_2::hideMenu() { wardrobe_.hideMenu(); }

// [SECTION] categories

void BabySitterFacial_2::createCategory(int c) { wardrobe_.create(c, *this, layers(), factors()); }
void BabySitterFacial_2::openCategory(int c) { wardrobe_.open(c); }
void BabySitterFacial_2::hideCategory(int c) { wardrobe_.hide(c); }

void BabySitterFacial_2::createDress() {
    createCategory(kDressItems);
    // The row's timing is BeforeMove, so the sparkle starts while the old dress is still on. The
    // item number goes unused: dress 6 is worn at {691, 139} and the others at {686, 126}, yet all
    // seven sparkle at the same point.
    wardrobe_[kDressItems].setEffect([this](int) { sparkleAt(kDressSparklePoint); });
}
// A reopened dress pager shows dress 1 while its counter stays on the page last seen:
// the next page touch goes on from the counter.
void BabySitterFacial_2::showDress() { openCategory(kDressItems); }
void BabySitterFacial_2::hideDress() { hideCategory(kDressItems); }

void BabySitterFacial_2::createEaring() { createCategory(kEarringItems); }
void BabySitterFacial_2::showEaring() { openCategory(kEarringItems); }
void BabySitterFacial_2::hideEaring() { hideCategory(kEarringItems); }

void BabySitterFacial_2::createEye() { createCategory(kEyeItems); }
void BabySitterFacial_2::showEye() { openCategory(kEyeItems); }
void BabySitterFacial_2::hideEye() { hideCategory(kEyeItems); }

// Eye border, eyelash, eye shadow and lip thumbnails share kEightPoints, so one list has to be
// parked before another comes out.
void BabySitterFacial_2::createEyeborder() { createCategory(kEyeBorderItems); }
void BabySitterFacial_2::showEyeborder() { openCategory(kEyeBorderItems); }
void BabySitterFacial_2::hideEyeborder() { hideCategory(kEyeBorderItems); }

void BabySitterFacial_2::createEyelash() { createCategory(kEyelashItems); }
void BabySitterFacial_2::showEyelash() { openCategory(kEyelashItems); }
void BabySitterFacial_2::hideEyelash() { hideCategory(kEyelashItems); }

void BabySitterFacial_2::createEyeshadow() { createCategory(kEyeShadowItems); }
void BabySitterFacial_2::showEyeshadow() { openCategory(kEyeShadowItems); }
void BabySitterFacial_2::hideEyeshadow() { hideCategory(kEyeShadowItems); }

void BabySitterFacial_2::createglow() { createCategory(kGlowItems); }
void BabySitterFacial_2::showGlow() { openCategory(kGlowItems); }
void BabySitterFacial_2::hideGlow() { hideCategory(kGlowItems); }

// The default hair piece is created after the hair layer and would draw over a chosen hair, hence
// its place in the row's parks.
void BabySitterFacial_2::createHair() { createCategory(kHairItems); }
void BabySitterFacial_2::showHair() { openCategory(kHairItems); }
void BabySitterFacial_2::hideHair() { hideCategory(kHairItems); }

// The lips row gives no layer point, so a choice swaps the image and leaves the layer where the
// facial sheet put it.
void BabySitterFacial_2::createLip() { createCategory(kLipItems); }
void BabySitterFacial_2::showLip() { openCategory(kLipItems); }
void BabySitterFacial_2::hideLip() { hideCategory(kLipItems); }

void BabySitterFacial_2::createJwelary() {
    createCategory(kSetItems);
    // The timing here is AfterSwap: the new set is already on the girl when the sparkle starts, at
    // the point where the set layer itself sits.
    wardrobe_[kSetItems].setEffect([this](int) { sparkleAt(kSetSparklePoint); });
}
// Unlike the dress pager, a reopened set pager goes on to the page of its counter.
void BabySitterFacial_2::showJwelary() {
    openCategory(kSetItems);
    // Has to follow the opening, which places thumbnails from set 1 on. With the counter at 4,
    // item (4 - 1) * 1 = 3 goes out instead, which is set 4.
    showSingleJwelry();
}
void BabySitterFacial_2::hideJwelry() { hideCategory(kSetItems); }

// [SECTION] pagers, panel and sparkle

void BabySitterFacial_2::showSingleDress() { wardrobe_.showPage(kDressItems); }

void BabySitterFacial_2::showSingleJwelry() { wardrobe_.showPage(kSetItems); }

int BabySitterFacial_2::dressPage() const { return wardrobe_.page(kDressItems); }

int BabySitterFacial_2::setPage() const { return wardrobe_.page(kSetItems); }

void BabySitterFacial_2::sparkleAt(Vec2 p) {
    // Scaled by the window factors like the layers, and done first so that the animation starts
    // with the sprite in its place.
    layer(kEffect)->setPosition(factors().at(p.x, p.y));
    dressAnimation1();
}

void BabySitterFacial_2::dressAnimation1() {
    // Items count from 0 and files from 1: i = 0 gives animation_1.png, and the last, i = 28,
    // gives animation_29.png.
    const ItemPattern frames{kSparkleFrames, 1, kSparkleFrameCount};
    std::vector<std::string> files;
    for (int i = 0; i < frames.count(); ++i) files.push_back(frames.image(i));
    layer(kEffect)->runAction(engine::Animate::create({std::move(files), kSparkleFrameDelay}));
}

// [SECTION] touches

void BabySitterFacial_2::ccTouchesBegan(const engine::TouchSet& touches) {
    if (!readTouch(touches)) return;
    const Vec2 p = touchPoint();
    // None of these tests ends the call, so a touch goes through all of them and their order
    // counts. Closing comes before the thumbnails, so a tap on the close button parks them before
    // they are tested.
    testMenuButton();
    wardrobe_.touchPagers(p);  // dress next, dress previous, set next, set previous
    wardrobe_.touchClose(p);
    wardrobe_.touch(p);
}

}  // namespace game
