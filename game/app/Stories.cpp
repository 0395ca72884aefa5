/*
 * Binds each story's two stage names to the functions that build their scenes, in one constant
 * table that the lookups scan from the top. Names are compared by content and must match exactly.
 * The table holds function pointers, so finding a story builds nothing; a scene is made only when
 * a factory is called. Row order matters to callers of stories(), since it is the order of the
 * selection buttons.
 */
#include "game/app/Stories.h"

#include "game/dressup/BabySitterFacial_2.h"
#include "game/dressup/BabySitterFacial_2Sheet.h"
#include "game/dressup/DressupStage.h"
#include "game/dressup/FunMakeup_3.h"
#include "game/dressup/FunMakeup_3Sheet.h"
#include "game/dressup/LastMinute_2Sheet.h"
#include "game/dressup/MakeOver_2Sheet.h"
#include "game/facial/BabySitterFacial_1.h"
#include "game/facial/BabySitterFacial_1Sheet.h"
#include "game/facial/FunMakeup_2.h"
#include "game/facial/FunMakeup_2Sheet.h"
#include "game/facial/LastMinute_1.h"
#include "game/facial/LastMinute_1Sheet.h"
#include "game/facial/MakeOver_1.h"
#include "game/facial/MakeOver_1Sheet.h"
#include "game/screens/HelloWorld.h"
#include "game/screens/LevelScreen.h"

namespace game {

namespace {

// A dress-up stage that is its sheet alone.
template <const DressupStageDef& stage>
std::unique_ptr<engine::Scene> dressupScene() {
    // The sheet is a template argument because a SceneFactory is a plain function pointer that
    // takes no arguments: each sheet gets a function of its own, whose address can sit in the
    // table.
    return DressupStage::scene(stage);
}

// In the order of story selection's buttons.
constexpr StoryDef kStories[] = {
    {.name = "FunMakeup", .button = FunMakeup_2Sheet::kStoryButton,
     .firstStage = "FunMakeup_2", .firstScene = &FunMakeup_2::scene,
     .nextStage = FunMakeup_3Sheet::kStage.name, .nextScene = &FunMakeup_3::scene, .replay = "funmakeup_story"},
    {.name = "BabySitter", .button = BabySitterFacial_1Sheet::kStoryButton,
     .firstStage = "BabySitterFacial_1", .firstScene = &BabySitterFacial_1::scene,
     .nextStage = BabySitterFacial_2Sheet::kStage.name, .nextScene = &BabySitterFacial_2::scene,
     .replay = "babysitter_story"},
    {.name = "LastMinute", .button = LastMinute_1Sheet::kStoryButton,
     .firstStage = "LastMinute_1", .firstScene = &LastMinute_1::scene,
     .nextStage = LastMinute_2Sheet::kStage.name, .nextScene = &dressupScene<LastMinute_2Sheet::kStage>,
     .replay = "lastminute_story"},
    {.name = "MakeOver", .button = MakeOver_1Sheet::kStoryButton,
     .firstStage = "MakeOver_1", .firstScene = &MakeOver_1::scene,
     .nextStage = MakeOver_2Sheet::kStage.name, .nextScene = &dressupScene<MakeOver_2Sheet::kStage>,
     .replay = "makeover_story"},
};

}  // namespace

// The span views the static table, so it and pointers to its rows stay valid for the whole run.
std::span<const StoryDef> stories() { return kStories; }

const StoryDef* storyOfStage(std::string_view stage) {
    // Iterates by reference so that the address returned is the table row, not a loop copy.
    // "BabySitterFacial_2" matches the second row through nextStage, while the story name
    // "BabySitter" matches nothing and gives null.
    for (const StoryDef& story : kStories)
        if (stage == story.firstStage || stage == story.nextStage) return &story;
    return nullptr;
}

std::unique_ptr<engine::Scene> homeScene() { return HelloWorld::scene(); }

std::unique_ptr<engine::Scene> storySelectionScene() { return LevelScreen::scene(); }

// Compares first stages only: "LastMinute_1" builds the scene of LastMinute_2Sheet's stage, but a
// dress-up stage's name, having nothing after it, yields null, as an unknown name does. Callers
// must be ready for that null.
std::unique_ptr<engine::Scene> nextStageScene(std::string_view firstStage) {
    for (const StoryDef& story : kStories)
        if (firstStage == story.firstStage) return story.nextScene();
    return nullptr;
}

}  // namespace game
