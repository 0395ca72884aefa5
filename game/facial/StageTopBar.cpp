/*
 * Flips the shared check flag, where anything but 1 becomes 1, then picks the image.
 */
#include "game/facial/StageTopBar.h"

#include "game/app/Globals.h"

namespace game::facial {

void StageTopBar::switchSound() const {
    check = check == 1 ? 0 : 1;
    sound->setImage(check == 1 ? soundOnImage : soundOffImage);
}

}  // namespace game::facial
