#include "ShaderSharingPixels.h"

#include <algorithm>
#include <cstring>

namespace engine::sdl {

int ShaderSharingPixels::sideFor(int side) { return side > 0 && (side & (side - 1)) == 0 ? side + 1 : side; }

ShaderSharingPixels ShaderSharingPixels::of(SDL_Surface* source, const SDL_Rect& visible) {
    ShaderSharingPixels out;
    if (!source || visible.w <= 0 || visible.h <= 0) return out;
    // One transparent texel around what is visible, inside the picture.
    const int x0 = std::max(0, visible.x - 1), y0 = std::max(0, visible.y - 1);
    const int x1 = std::min(source->w, visible.x + visible.w + 1), y1 = std::min(source->h, visible.y + visible.h + 1);
    out.kept = {x0, y0, x1 - x0, y1 - y0};
    const int w = out.kept.w, h = out.kept.h;
    const int paddedW = sideFor(w), paddedH = sideFor(h);
    out.pixels.reset(SDL_CreateRGBSurfaceWithFormat(0, paddedW, paddedH, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!out.pixels) return out;
    SDL_Surface* dst = out.pixels.get();
    // A plain copy: no blending, colour key or surface alpha applied on the way.
    SDL_BlendMode mode = SDL_BLENDMODE_NONE;
    SDL_GetSurfaceBlendMode(source, &mode);
    SDL_SetSurfaceBlendMode(source, SDL_BLENDMODE_NONE);
    SDL_Rect from = out.kept, to{0, 0, w, h};
    const bool copied = SDL_BlitSurface(source, &from, dst, &to) == 0;
    SDL_SetSurfaceBlendMode(source, mode);
    if (!copied) {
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
    if (paddedH > h) {
        std::memcpy(bytes + static_cast<size_t>(h) * dst->pitch, bytes + static_cast<size_t>(h - 1) * dst->pitch,
                    static_cast<size_t>(paddedW) * 4);
    }
    out.uScale = static_cast<float>(w) / static_cast<float>(paddedW);
    out.vScale = static_cast<float>(h) / static_cast<float>(paddedH);
    return out;
}

}  // namespace engine::sdl
