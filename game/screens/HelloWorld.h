#pragma once
// The home screen: an animated girl, a play sprite to story selection, and the
// settings panel with the sound switch and the screenshot share.
//
// Sections: creation | settings panel | timers | touches and back key

#include <engine/Layer.h>
#include <engine/Menu.h>
#include <engine/Scene.h>
#include <engine/Sprite.h>

#include <memory>

namespace game {

class HelloWorld : public engine::Layer {
public:
    // Tags of the panel's items.
    static constexpr int kSettingTag = 1000;
    static constexpr int kSoundTag = 1002;
    static constexpr int kShareTag = 1003;

    // A new scene holding a new home layer.
    static std::unique_ptr<engine::Scene> scene();
    // The layer after its creation steps; null when they fail.
    static std::unique_ptr<HelloWorld> create();

    const char* className() const override { return "HelloWorld"; }
    // Creation steps: background, girl, sound animation, play sprite, panel, timers.
    bool init() override;

    // [SECTION] settings panel
    // Builds the panel: sound and share items lie under the setting button, disabled.
    void create_SettingPanel();
    // The one callback of the panel's items; acts on the item's tag.
    void ActionOnSettingPanel(engine::MenuItem* item);
    // Sound and share items take touches (the setting item always does).
    void EnabledPanel();
    void DisabledPanel();
    // All three items shown or hidden (hidden while the screenshot is taken).
    void ShowSettingPanel();
    void HideSettingPanel();

    // [SECTION] timers
    // Runs the girl's seven-frame animation once.
    void Animation();
    // Enables the back key, one second after creation.
    void keyback_delay();
    // Touch back on after a share.
    void TouchEnable();
    // Promotion button back after a share.
    void More_delay();
    // Tells the host that the home screen is showing.
    void popup_delay();

    // [SECTION] touches and back key
    // On the play sprite: fade to story selection.
    void ccTouchesBegan(const engine::TouchSet& touches) override;
    void ccTouchesMoved(const engine::TouchSet& touches) override;
    // Hands control to the host.
    void keyBackClicked() override;

private:
    void addSoundAnimation();
    void openPanel();
    void closePanel();
    void switchSound();
    void shareScreenshot();
    bool saveScreenshot();
    void playButtonEffect();
    void setSoundImage(const char* image);

    engine::Size winSize_{};
    float yFactor_ = 1.0f;
    float xFactor_ = 1.0f;
    float homeYFactor_ = 1.0f;  // width / 768: this screen's vertical factor
    float uniformScale_ = 1.0f; // (x factor + home y factor) * 0.5
    engine::Sprite* background_ = nullptr;
    engine::Sprite* girl_ = nullptr;
    engine::Sprite* soundAnimation_ = nullptr;
    engine::Sprite* play_ = nullptr;
    engine::MenuItem* settingItem_ = nullptr;
    engine::MenuItem* soundItem_ = nullptr;
    engine::MenuItem* shareItem_ = nullptr;
    engine::Menu* panelMenu_ = nullptr;
    int panelOpen_ = 0;
    unsigned lastEffectId_ = 0;
    engine::Vec2 touchPoint_{};
};

}  // namespace game
