#pragma once
// The stories the game carries, one row each: story selection makes its buttons
// from them, a facial stage finds the stage it leads to here, and the tests and the
// random player take their lists of stories from them. Scenes change through the
// functions below, so a stage includes no other scene's header.
// A new story is a row here, its stages' sheets and classes, and its drawings (game/README.md,
// "Adding a story", lists them).

#include "game/app/StageSheet.h"

#include <engine/Scene.h>

#include <memory>
#include <span>
#include <string_view>

namespace game {

using SceneFactory = std::unique_ptr<engine::Scene> (*)();

struct StoryDef {
    const char* name = "";          // the story's own name: its drawings are <name>Facial and <name>DressUp
    ButtonDef button{};             // story selection's button: its facial sheet's kStoryButton
    const char* firstStage = "";    // the facial stage's class name
    SceneFactory firstScene = nullptr;
    const char* nextStage = "";     // the dress-up stage the facial stage leads to
    SceneFactory nextScene = nullptr;
    const char* replay = "";        // tests/scenarios/<replay>.replay plays the whole story
};

// Every story, in the order story selection makes its buttons.
std::span<const StoryDef> stories();
// The story one of whose stages is `stage` (a layer's class name); null for none.
const StoryDef* storyOfStage(std::string_view stage);

// [SECTION] scene changes: a scene reaches the others through these, not their headers
// The home screen and story selection, each in a fresh scene.
std::unique_ptr<engine::Scene> homeScene();
std::unique_ptr<engine::Scene> storySelectionScene();
// The stage a story's facial stage `firstStage` leads to, in a fresh scene.
std::unique_ptr<engine::Scene> nextStageScene(std::string_view firstStage);

}  // namespace game
