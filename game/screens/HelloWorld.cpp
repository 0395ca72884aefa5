/*
 * Builds the home layer and runs its settings panel, its screenshot share and the way on to story
 * selection. init works out the scale factors first, since the sprites and the panel are placed or
 * scaled with them. Panel taps all pass through ActionOnSettingPanel, which opens or closes the
 * panel, switches the sound or shares, by the item's tag. Opening, closing and sharing all act on
 * the same EnabledPanel timer, so a change to one of these paths must respect the other two. The
 * global check holds the sound state: 1 is on, and anything else is treated as off.
 */
#include "game/screens/HelloWorld.h"

#include "game/app/Globals.h"
#include "game/app/SceneSupport.h"
#include "game/platform/demoClass.h"
#include "game/screens/HelloWorldSheet.h"
#include "game/screens/LevelScreen.h"

#include <engine/Actions.h>
#include <engine/Context.h>
#include <engine/Log.h>
#include <engine/RenderTexture.h>

#include <array>
#include <iterator>
#include <string>
#include <vector>

namespace game {

using namespace HelloWorldSheet;

namespace {

constexpr int kPanelZOrder = 5;
constexpr double kFrameDelay = 0.2;
// Seven frames at 0.2 s take 1.4 s, so one run of the girl's frames is over well before the next
// begins.
constexpr double kGirlEvery = 3.5;
constexpr double kSlideSeconds = 1.0;
// Equal to kSlideSeconds, so the items take touches only when their slide is over; a longer slide
// needs a longer wait here too.
constexpr double kEnableAfterOpen = 1.0;
constexpr double kShareLock = 2.0;
constexpr double kPromotionAfterShare = 0.5;
constexpr float kVolumeOn = 10.0f;
constexpr float kVolumeOff = 0.0f;
constexpr const char* kButtonEffect = "other buttons.mp3";
constexpr const char* kScreenshotFile = "Image_Save.png";

struct PanelItemDef {
    const char* image;
    int tag;
};
// In the menu's order: the setting button last, drawn on top of the two under it.
constexpr PanelItemDef kPanelItems[] = {
    {.image = kSoundOnImage, .tag = HelloWorld::kSoundTag},    // sound
    {.image = kShareImage, .tag = HelloWorld::kShareTag},      // share
    {.image = kSettingImage, .tag = HelloWorld::kSettingTag},  // setting
};
// create_SettingPanel picks the items by index: 0 sound, 1 share, 2 setting. This checks only the
// count, so reordering the table means changing those indexes as well.
static_assert(std::size(kPanelItems) == 3, "the panel has a sound, a share and a setting item");

engine::Animation girlAnimation() {
    return {.frames = {kGirlFrames.begin(), kGirlFrames.end()}, .delay = kFrameDelay};
}

engine::Animation soundAnimation() {
    engine::Animation animation{.frames = {}, .delay = kFrameDelay};
    // The file names count from 1 to 13; at 0.2 s a frame, one loop takes 2.6 s.
    for (int i = 1; i <= kSoundFrameCount; ++i) animation.frames.push_back("soundon" + std::to_string(i) + "_ipad.png");
    return animation;
}

std::unique_ptr<engine::Action> foreverSoundAnimation() {
    return engine::RepeatForever::create(engine::Animate::create(soundAnimation()));
}

}  // namespace

// [SECTION] creation

std::unique_ptr<engine::Scene> HelloWorld::scene() { return sceneWith<HelloWorld>(); }

std::unique_ptr<HelloWorld> HelloWorld::create() { return createLayer<HelloWorld>(); }

bool HelloWorld::init() {
    if (!Layer::init()) return false;
    sendScreenName("HelloWorld");
    demoClass::Promotion_ShowMoreButton();
    setTouchEnabled(true);
    winSize_ = engine::director().getWinSize();
    // A 1024 x 768 window gives x 1, y 1, home y 1024 / 768 = 1.333 and uniform (1 + 1.333) / 2 =
    // 1.167. The home y factor comes from the width, so it does not follow the window's height.
    xFactor_ = winSize_.width * (1.0f / 1024);
    yFactor_ = winSize_.height / 768;
    homeYFactor_ = winSize_.width / 768;
    uniformScale_ = (xFactor_ + homeYFactor_) * 0.5f;

    background_ = addChild(engine::Sprite::create(kBackground));
    background_->setPosition(winSize_.width * 0.5f, winSize_.height * 0.5f);
    background_->setScaleX(xFactor_);
    background_->setScaleY(homeYFactor_);

    girl_ = addChild(engine::Sprite::create(kGirl));
    girl_->setPosition(kGirlPoint.x * xFactor_, kGirlPoint.y * yFactor_);
    girl_->setScale(uniformScale_);

    addSoundAnimation();

    play_ = addChild(engine::Sprite::create(kPlay));
    // The lift is added after scaling and stays 50 points: y is 248 + 50 = 298 at a y factor of 1,
    // and 496 + 50 = 546 at 2.
    play_->setPosition(kPlayPoint.x * xFactor_, kPlayPoint.y * yFactor_ + kPlayLift);
    play_->setScaleX(static_cast<float>(uniformScale_ * kPlayScaleX));
    play_->setScaleY(uniformScale_);

    schedule(&HelloWorld::Animation, kGirlEvery);
    create_SettingPanel();
    scheduleOnce(&HelloWorld::keyback_delay, 1.0);
    scheduleOnce(&HelloWorld::popup_delay, 1.0);
    return true;
}

void HelloWorld::addSoundAnimation() {
    soundAnimation_ = addChild(engine::Sprite::create(kSoundFirstFrame));
    soundAnimation_->setScaleX(xFactor_);
    soundAnimation_->setScaleY(homeYFactor_);
    soundAnimation_->setPosition(0, 0);
    soundAnimation_->runAction(foreverSoundAnimation());
    engine::log("check : %d", check);
    if (check == 1) {
        soundAnimation_->setPosition(kNeverSeen);
        soundAnimation_->runAction(foreverSoundAnimation());
    } else {
        // Sound off: it sits still on the bottom-left corner, on its first frame.
        soundAnimation_->stopAllActions();
    }
}

// [SECTION] settings panel

void HelloWorld::create_SettingPanel() {
    panelMenu_ = addChild(engine::Menu::create({}), kPanelZOrder);
    // The menu takes ownership of each item; these pointers, and the members set from them, only
    // refer to items the menu holds.
    engine::MenuItem* made[std::size(kPanelItems)] = {};
    for (size_t i = 0; i < std::size(kPanelItems); ++i) {
        const PanelItemDef& def = kPanelItems[i];
        auto item = engine::MenuItem::create(def.image, def.image,
                                             [this](engine::MenuItem* tapped) { ActionOnSettingPanel(tapped); });
        item->setScaleX(static_cast<float>(xFactor_ * kPanelItemScaleX));
        item->setScaleY(yFactor_);
        item->setPosition(kPanelItemHome);
        item->setTag(def.tag);
        made[i] = panelMenu_->addItem(std::move(item), 0, def.tag);
    }
    soundItem_ = made[0];
    shareItem_ = made[1];
    settingItem_ = made[2];
    panelMenu_->setPosition(kPanelMenuPoint);
    // Needs soundItem_ from above. Reading check here makes a newly created home layer show the
    // sound state that is already in force.
    setSoundImage(check == 1 ? kSoundOnImage : kSoundOffImage);
    DisabledPanel();
    panelOpen_ = 0;
}

void HelloWorld::ActionOnSettingPanel(engine::MenuItem* item) {
    if (!item) return;
    switch (item->getTag()) {
        case kSettingTag: panelOpen_ == 0 ? openPanel() : closePanel(); break;
        case kSoundTag: switchSound(); break;
        case kShareTag: shareScreenshot(); break;
        default: break;
    }
}

void HelloWorld::playButtonEffect() {
    // Cuts off the previous click, so quick taps do not pile up.
    engine::audio().stopEffect(lastEffectId_);
    lastEffectId_ = engine::audio().playEffect(kButtonEffect);
}

void HelloWorld::openPanel() {
    playButtonEffect();
    panelOpen_ = 1;
    DisabledPanel();
    // The items take touches once they have slid out.
    unschedule(&HelloWorld::EnabledPanel);
    scheduleOnce(&HelloWorld::EnabledPanel, kEnableAfterOpen);
    const engine::Vec2 row = settingItem_->getPosition();
    engine::MenuItem* sliding[] = {soundItem_, shareItem_};
    for (int i = 1; i <= 2; ++i) {
        engine::MenuItem* item = sliding[i - 1];
        item->stopAllActions();
        // Offsets count from the setting button, using each item's own width. With boxes 100 wide
        // and the button at x 80, sound stops at 80 + 115 = 195 and share at 80 + 230 = 310. Items
        // of unequal width would not be evenly spaced.
        const engine::Vec2 to{row.x + static_cast<float>(i) * (item->boundingBox().width + kPanelGap), row.y};
        item->runAction(engine::EaseBackOut::create(engine::MoveTo::create(kSlideSeconds, to)));
    }
}

// The setting item is not locked during a share, so closing can also happen while the share's
// EnabledPanel timer is pending; the cancel below covers that case too.
void HelloWorld::closePanel() {
    // A second tap within a second must not let the items come alive under the button.
    unschedule(&HelloWorld::EnabledPanel);
    playButtonEffect();
    panelOpen_ = 0;
    for (engine::MenuItem* item : {soundItem_, shareItem_}) {
        // Ends a slide-out that is still running; otherwise two moves would pull the item towards
        // different places.
        item->stopAllActions();
        item->setEnabled(false);
        item->runAction(engine::MoveTo::create(kSlideSeconds, kPanelItemHome));
    }
}

void HelloWorld::switchSound() {
    playButtonEffect();
    // The music keeps playing from where it is; only the volumes change.
    const bool turnOff = check == 1;
    check = turnOff ? 0 : 1;
    const float volume = turnOff ? kVolumeOff : kVolumeOn;
    engine::audio().setBackgroundMusicVolume(volume);
    engine::audio().setEffectsVolume(volume);
    setSoundImage(turnOff ? kSoundOffImage : kSoundOnImage);
}

// Both the normal and the selected state get a sprite of their own, so a pressed item does not
// flash the old picture.
void HelloWorld::setSoundImage(const char* image) {
    soundItem_->setSelectedImage(engine::Sprite::create(image));
    soundItem_->setNormalImage(engine::Sprite::create(image));
}

void HelloWorld::shareScreenshot() {
    demoClass::Promotion_HideMoreButton();
    DisabledPanel();
    // The unlock timers are set before the picture is taken, so the early return after a failed
    // save still brings back the panel, the promotion button and touch.
    scheduleOnce(&HelloWorld::EnabledPanel, kShareLock);
    scheduleOnce(&HelloWorld::More_delay, kPromotionAfterShare);
    // Turns off this layer's own touches, so that the play sprite cannot start a scene change
    // during the share lock.
    setTouchEnabled(false);
    scheduleOnce(&HelloWorld::TouchEnable, kShareLock);
    // The effect's id is not kept, so the next panel tap does not cut this sound off.
    engine::audio().playEffect(kButtonEffect);
    // Sprites on screen keep their textures; only the cache's hold goes.
    engine::textureCache().removeAllTextures();
    if (!saveScreenshot()) {
        // The share sheet would hand over the picture of an earlier share, and the
        // host would report it as shared. The panel and touch unlock as after a share.
        engine::log("Image Capture Failed: %s could not be written", kScreenshotFile);
        return;
    }
    engine::log("Image Captured Successfully");
    demoClass::Open_Share_Sheet();
}

// Draws the layer's parent into a texture of the window's size: the factors times 1024 and 768
// give back its width and height. Without a parent nothing is drawn, yet the save is still tried.
bool HelloWorld::saveScreenshot() {
    engine::RenderTexture texture(static_cast<int>(xFactor_ * 1024), static_cast<int>(yFactor_ * 768));
    // The picture shows the home screen without the play sprite and the panel.
    play_->setVisible(false);
    HideSettingPanel();
    texture.begin();
    if (getParent()) texture.visit(*getParent());
    texture.end();
    // The result is held until the panel and the play sprite are visible again, so they come back
    // whether or not the save worked.
    const bool saved = texture.saveToFile(kScreenshotFile);
    ShowSettingPanel();
    play_->setVisible(true);
    return saved;
}

void HelloWorld::EnabledPanel() {
    soundItem_->setEnabled(true);
    shareItem_->setEnabled(true);
}

// Leaves the setting item alone, so the panel can still be opened or closed while the other two
// are locked.
void HelloWorld::DisabledPanel() {
    soundItem_->setEnabled(false);
    shareItem_->setEnabled(false);
}

void HelloWorld::ShowSettingPanel() {
    for (engine::MenuItem* item : {settingItem_, soundItem_, shareItem_}) item->setVisible(true);
}

void HelloWorld::HideSettingPanel() {
    for (engine::MenuItem* item : {settingItem_, soundItem_, shareItem_}) item->setVisible(false);
}

// [SECTION] timers

void HelloWorld::Animation() { girl_->runAction(engine::Animate::create(girlAnimation())); }

void HelloWorld::keyback_delay() { setKeypadEnabled(true); }

void HelloWorld::TouchEnable() { setTouchEnabled(true); }

void HelloWorld::More_delay() { demoClass::Promotion_ShowMoreButton(); }

void HelloWorld::popup_delay() { demoClass::Promotion_ShowHomeScreenPopup(true); }

// [SECTION] touches and back key

void HelloWorld::ccTouchesBegan(const engine::TouchSet& touches) {
    // Without a usable touch the handler ends here, so a stale point is not tested against the
    // play sprite.
    if (!readTouchGL(touches, touchPoint_)) return;
    if (play_->boundingBox().containsPoint(touchPoint_)) {
        // Stops the girl's timer first, so no new run of her frames starts during the one-second
        // scene change.
        unschedule(&HelloWorld::Animation);
        engine::director().replaceScene(LevelScreen::scene(), 1.0);
    }
}

void HelloWorld::ccTouchesMoved(const engine::TouchSet& touches) { readTouchGL(touches, touchPoint_); }

void HelloWorld::keyBackClicked() { demoClass::getInstance(); }

}  // namespace game
