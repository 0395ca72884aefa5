// The background music "MAIN.mp3" and the button effect "other buttons.mp3", as sample buffers.
#pragma once

#include "Synth.h"

namespace sound {

inline constexpr double kTempoBpm = 100;
inline constexpr int kBeatsPerBar = 4;
inline constexpr int kLoopBars = 16;
// The loop is exactly this many samples long, so it repeats without drifting.
inline constexpr long kLoopSamples = static_cast<long>(kLoopBars * kBeatsPerBar * 60.0 / kTempoBpm * kSampleRate);

// A cheerful ukulele-and-glockenspiel loop; its end flows into its start.
Buffer renderMainLoop();
// A short soft bubble pop.
Buffer renderButtonPop();

}  // namespace sound
