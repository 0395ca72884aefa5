#pragma once
// The process-wide state that outlives every scene. Each run of the module
// (each GameSession) starts from these values; nothing here is stored.

namespace game {

// Sound flag: 1 = sound on, 0 = off. Switched only on the home screen.
extern int check;
// Vertical view scale in percent plus one, as last sent by the host's ad-space call.
extern float ScalePixels;

// Back to the start values (a new process).
void resetGlobals();

}  // namespace game
