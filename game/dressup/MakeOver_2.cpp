#include "game/dressup/MakeOver_2.h"

#include "game/app/SceneSupport.h"

namespace game {

std::unique_ptr<engine::Scene> MakeOver_2::scene() { return sceneWith<MakeOver_2>(); }

std::unique_ptr<MakeOver_2> MakeOver_2::create() { return createLayer<MakeOver_2>(); }

}  // namespace game
