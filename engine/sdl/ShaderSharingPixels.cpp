/*
 * Converts a decoded picture to an ARGB8888 surface, growing power-of-two sides by one, and
 * records how the picture sits in it. layOut passes a decoded image through of, which copies the
 * pixels, repeats edge texels where a side grew and computes the texture scales. Calls share no
 * state, but the source's blend mode may change briefly, so two threads must not use one surface
 * at once.
 */
#include "ShaderSharingPixels.h"

#include <algorithm>
#include <cstring>

namespace engine::sdl {

namespace {

// The pixels of `source` into `dst` at (0, 0), unchanged: no blending, colour
// key or surface alpha applied. Decoded pictures come as RGB24 or RGBA32 (ABGR8888),
// which SDL's blitter converts several times slower than these loops.
bool copyConverted(SDL_Surface* source, SDL_Surface* dst) {
    const Uint32 format = source->format->format;
    const bool direct = !SDL_MUSTLOCK(source) && !SDL_HasColorKey(source) &&
                        (format == SDL_PIXELFORMAT_RGB24 || format == SDL_PIXELFORMAT_ABGR8888 ||
                         format == SDL_PIXELFORMAT_ARGB8888);
    if (!direct) {
        // With blending off the blit copies alpha instead of mixing by it; the source's own mode
        // is put back afterwards.
        SDL_BlendMode mode = SDL_BLENDMODE_NONE;
        SDL_GetSurfaceBlendMode(source, &mode);
        SDL_SetSurfaceBlendMode(source, SDL_BLENDMODE_NONE);
        SDL_Rect to{0, 0, source->w, source->h};
        const bool copied = SDL_BlitSurface(source, nullptr, dst, &to) == 0;
        SDL_SetSurfaceBlendMode(source, mode);
        return copied;
    }
    const int w = source->w;
    for (int y = 0; y < source->h; ++y) {
        // Rows may end in padding, so each one is found by pitch, not by width.
        const Uint8* in = static_cast<const Uint8*>(source->pixels) + static_cast<size_t>(y) * source->pitch;
        auto* out = reinterpret_cast<Uint32*>(static_cast<Uint8*>(dst->pixels) + static_cast<size_t>(y) * dst->pitch);
        if (format == SDL_PIXELFORMAT_ARGB8888) {
            std::memcpy(out, in, static_cast<size_t>(w) * 4);
        } else if (format == SDL_PIXELFORMAT_ABGR8888) {
            for (int x = 0; x < w; ++x) {
                Uint32 v;
                std::memcpy(&v, in + static_cast<size_t>(x) * 4, 4);
                // Swaps red and blue while alpha and green stay: 0x80112233 becomes 0x80332211.
                out[x] = (v & 0xFF00FF00u) | ((v & 0xFFu) << 16) | ((v >> 16) & 0xFFu);
            }
        } else {  // RGB24: red, green, blue bytes
            for (int x = 0; x < w; ++x, in += 3)
                out[x] = 0xFF000000u | (Uint32{in[0]} << 16) | (Uint32{in[1]} << 8) | Uint32{in[2]};
        }
    }
    return true;
}

}  // namespace

// A power of two has a single bit set, so side & (side - 1) is zero: 256 gives 257, while 300
// stays 300.
int ShaderSharingPixels::sideFor(int side) { return side > 0 && (side & (side - 1)) == 0 ? side + 1 : side; }

ShaderSharingPixels ShaderSharingPixels::of(SDL_Surface* source, const SDL_Rect& visible) {
    ShaderSharingPixels out;
    if (!source || visible.w <= 0 || visible.h <= 0) return out;
    // The extra texel is cut at the picture's edges: in a 64 x 64 picture, visible {10, 0, 20, 5}
    // gives drawn {9, 0, 22, 6}.
    const int x0 = std::max(0, visible.x - 1), y0 = std::max(0, visible.y - 1);
    const int x1 = std::min(source->w, visible.x + visible.w + 1), y1 = std::min(source->h, visible.y + visible.h + 1);
    const int w = source->w, h = source->h;
    out.layout.drawn = {x0, y0, x1 - x0, y1 - y0};
    out.layout.pictureWidth = w;
    out.layout.pictureHeight = h;
    const int paddedW = sideFor(w), paddedH = sideFor(h);
    out.pixels.reset(SDL_CreateRGBSurfaceWithFormat(0, paddedW, paddedH, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!out.pixels) return out;
    SDL_Surface* dst = out.pixels.get();
    if (!copyConverted(source, dst)) {
        out.pixels.reset();
        return out;
    }
    auto* bytes = static_cast<Uint8*>(dst->pixels);
    if (paddedW > w) {
        for (int y = 0; y < h; ++y) {
            auto* row = reinterpret_cast<Uint32*>(bytes + static_cast<size_t>(y) * dst->pitch);
            row[w] = row[w - 1];
        }
    }
    // Runs after the column step because it copies the full padded width, which fills the new
    // corner too.
    if (paddedH > h) {
        std::memcpy(bytes + static_cast<size_t>(h) * dst->pitch, bytes + static_cast<size_t>(h - 1) * dst->pitch,
                    static_cast<size_t>(paddedW) * 4);
    }
    // A 256 wide picture in 257 texels gets 256 / 257, about 0.996, so the quad stops at the
    // picture's own edge.
    out.layout.uScale = static_cast<float>(w) / static_cast<float>(paddedW);
    out.layout.vScale = static_cast<float>(h) / static_cast<float>(paddedH);
    return out;
}

void ShaderSharingPixels::layOut(DecodedImage& image) {
    // An image that already has a layout is skipped; a second pass would record the padded size as
    // the picture's.
    if (image.layout || !image.pixels) return;
    ShaderSharingPixels laid = of(image.pixels.get(), image.visible);
    image.layout = laid.layout;
    image.pixels = std::move(laid.pixels);
}

}  // namespace engine::sdl
