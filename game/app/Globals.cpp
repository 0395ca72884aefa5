/*
 * Defines the game-wide state; resetGlobals repeats the initialisers, so change both.
 */
#include "game/app/Globals.h"

namespace game {

int check = 1;
float ScalePixels = 100.0f;

void resetGlobals() {
    check = 1;
    ScalePixels = 100.0f;
}

}  // namespace game
