#pragma once
// Story selection: a home button and a button for each story (a 2 x 2 grid),
// which opens the story's facial stage.

#include "game/app/Stories.h"

#include <engine/Layer.h>
#include <engine/Menu.h>
#include <engine/Scene.h>
#include <engine/Sprite.h>

#include <functional>
#include <memory>

namespace game {

class LevelScreen : public engine::Layer {
public:
    // A new scene holding a new story selection layer.
    static std::unique_ptr<engine::Scene> scene();
    // The layer after its creation steps; null when they fail.
    static std::unique_ptr<LevelScreen> create();

    const char* className() const override { return "LevelScreen"; }
    // Creation steps: host calls, background, the five buttons, screen name, back-key timer.
    bool init() override;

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
    void addButton(const char* image, engine::Vec2 at, std::function<void()> action);
    // A story button: promotion button hidden, then a fade to the story's first stage.
    void openStory(const StoryDef& story);

    engine::Size winSize_{};
    float xFactor_ = 1.0f;
    float yFactor_ = 1.0f;
    engine::Sprite* background_ = nullptr;
    engine::Vec2 touchPoint_{};
};

}  // namespace game
