#pragma once
// Story selection: four story buttons in a 2 x 2 grid and a home button. Each
// story button opens the story's facial stage.

#include <engine/Layer.h>
#include <engine/Menu.h>
#include <engine/Scene.h>
#include <engine/Sprite.h>

#include <memory>
#include <vector>

namespace game {

class LevelScreen : public engine::Layer {
public:
    // A new scene holding a new story selection layer.
    static std::unique_ptr<engine::Scene> scene();
    // The layer after its creation steps; null when they fail.
    static std::unique_ptr<LevelScreen> create();

    // A story as this screen offers it: the button's image and the stage it opens.
    struct Story {
        const char* button;
        const char* firstStage;
        bool inBuild;  // false: the button only logs that the stage is not in this build
    };
    // Every story button, in the order the buttons are made.
    static std::vector<Story> stories();

    const char* className() const override { return "LevelScreen"; }
    // Creation steps: host calls, background, the five buttons, screen name, back-key timer.
    bool init() override;

    // The buttons: promotion button hidden, then a fade to the story's first stage.
    void MakeOverAction();
    void LastMinuteAction();
    void BabySitterFacialAction();
    void FunMakeupAction();
    // Fade to the home screen.
    void homeAction();
    // Enables the back key, one second after creation.
    void keyback_delay();

    // Touches that no button took: only their point is kept and logged.
    void ccTouchesBegan(const engine::TouchSet& touches) override;
    void ccTouchesMoved(const engine::TouchSet& touches) override;
    // Plainly back to the home screen.
    void keyBackClicked() override;

private:
    void addButtons();
    void openStory(const char* stageName);

    engine::Size winSize_{};
    float xFactor_ = 1.0f;
    float yFactor_ = 1.0f;
    engine::Sprite* background_ = nullptr;
    engine::Vec2 touchPoint_{};
};

}  // namespace game
