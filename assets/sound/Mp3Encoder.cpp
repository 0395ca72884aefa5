#include "Mp3Encoder.h"
#include "Catalog.h"

#include <lame/lame.h>

#include <cstdio>
#include <cstring>
#include <stdexcept>

namespace sound {

std::vector<std::uint8_t> encodeMp3(const Buffer& samples, int kbps)
{
    lame_t lame = lame_init();
    if (lame == nullptr) throw std::runtime_error("lame_init failed: is libmp3lame installed?");
    lame_set_in_samplerate(lame, kSampleRate);
    lame_set_out_samplerate(lame, kSampleRate);
    lame_set_num_channels(lame, 1);
    lame_set_mode(lame, MONO);
    lame_set_brate(lame, kbps);
    lame_set_quality(lame, 2);
    // The info tag carries the encoder delay and padding: the loop stays gapless.
    lame_set_bWriteVbrTag(lame, 1);
    if (lame_init_params(lame) < 0) {
        lame_close(lame);
        throw std::runtime_error("lame_init_params failed");
    }
    const int n = static_cast<int>(samples.size());
    std::vector<std::uint8_t> out(static_cast<size_t>(n * 1.25 + 7200 + 16384));
    int used = lame_encode_buffer_ieee_float(lame, samples.data(), samples.data(), n, out.data(), static_cast<int>(out.size()));
    if (used < 0) {
        lame_close(lame);
        throw std::runtime_error("lame_encode_buffer failed");
    }
    const int flushed = lame_encode_flush(lame, out.data() + used, static_cast<int>(out.size()) - used);
    used += flushed > 0 ? flushed : 0;
    out.resize(static_cast<size_t>(used));
    // The first frame written was a placeholder for the tag; fill it in now that totals are known.
    std::uint8_t tag[8192];
    const size_t tagSize = lame_get_lametag_frame(lame, tag, sizeof tag);
    if (tagSize > 0 && tagSize <= out.size()) std::memcpy(out.data(), tag, tagSize);
    lame_close(lame);
    return out;
}

}  // namespace sound

const char* const sound::kEncoderStamp = ART_SOURCE_STAMP;
