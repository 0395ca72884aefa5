#include "game/facial/SlideIn.h"

#include <engine/Actions.h>

namespace game::facial {

void SlideIn::run(engine::Layer& stage, engine::Sprite& item) const {
    stage.setTouchEnabled(false);
    item.setPosition(from);
    item.runAction(engine::MoveTo::create(kMove, slot));
}

}  // namespace game::facial
