// The game's two sound files.
#include "Catalog.h"
#include "sound/Mp3Encoder.h"
#include "sound/Music.h"

namespace art {

void addSounds(Catalog& catalog)
{
    // The leading std::string makes each + join text; two plain char pointers cannot be added.
    catalog.soundStamp = std::string(ART_SOURCE_STAMP) + sound::kSynthStamp + sound::kMusicStamp + sound::kEncoderStamp;
    // Rendering and encoding wait inside the lambda until encode is called.
    catalog.sounds.push_back({.name = "MAIN.mp3", .encode = [] { return sound::encodeMp3(sound::renderMainLoop()); }});
    catalog.sounds.push_back({.name = "other buttons.mp3", .encode = [] { return sound::encodeMp3(sound::renderButtonPop()); }});
}

}  // namespace art
