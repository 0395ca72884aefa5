#include "game/facial/MakeOver_1.h"

#include "game/app/SceneSupport.h"

namespace game {

std::unique_ptr<engine::Scene> MakeOver_1::scene() { return sceneWith<MakeOver_1>(); }

std::unique_ptr<MakeOver_1> MakeOver_1::create() { return createLayer<MakeOver_1>(); }

}  // namespace game
