// MP3 encoding with libmp3lame: mono, 44.1 kHz, with the encoder-delay tag so that decoders that
// honour it (as SDL2_mixer's mpg123 does) play back exactly the samples given.
#pragma once

#include "Synth.h"

#include <cstdint>
#include <vector>

namespace sound {

std::vector<std::uint8_t> encodeMp3(const Buffer& samples, int kbps = 128);

}  // namespace sound
