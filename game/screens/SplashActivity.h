#pragma once
// The first scene: the splash picture and a play sprite. Lifting a finger from
// the play sprite starts the music and goes to the home screen.

#include <engine/Layer.h>
#include <engine/Scene.h>
#include <engine/Sprite.h>

#include <memory>

namespace game {

class SplashActivity : public engine::Layer {
public:
    // A new scene holding a new splash layer.
    static std::unique_ptr<engine::Scene> scene();
    // The layer after its creation steps; null when they fail.
    static std::unique_ptr<SplashActivity> create();

    const char* className() const override { return "SplashActivity"; }
    // Creation steps: back key and touch on at once, the splash and play sprites.
    bool init() override;

    // Keep the touch point; the play sprite acts on touch end only.
    void ccTouchesBegan(const engine::TouchSet& touches) override;
    void ccTouchesMoved(const engine::TouchSet& touches) override;
    // On the play sprite: music on, plainly to the home screen.
    void ccTouchesEnded(const engine::TouchSet& touches) override;
    // Hands control to the host.
    void keyBackClicked() override;

private:
    bool storeTouchPoint(const engine::TouchSet& touches);

    engine::Size winSize_{};
    engine::Sprite* splash_ = nullptr;
    engine::Sprite* play_ = nullptr;
    float xFactor_ = 1.0f;
    float yFactor_ = 1.0f;
    engine::Vec2 touchPoint_{};
};

}  // namespace game
