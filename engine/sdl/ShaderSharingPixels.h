#pragma once
// Pixels laid out for a GL texture so that every texture draws with one and the
// same shader, and draws no more of its picture than can be seen.
//
// Mesa's software GL (llvmpipe, the GL of machines without a GPU) compiles a
// fragment shader for each new mix of texture format, blending and power-of-two
// width, and each compile stalls the frame that first needs it by 100 ms or more.
// So every texture gets one format (ARGB8888) and no side that is a power of two:
// such a side gains one column or row repeating the last one, and the quad samples
// only the picture's own part, so that the edge reads the colours the edge clamp
// would.
//
// Its time goes into filling pixels, so fully transparent margins are cut off: the
// picture keeps the box of its pixels that are not fully transparent, plus one
// transparent texel around it, so that linear filtering at the cut reads what it
// read before and nothing drawn changes.

#include "ImageDecoder.h"

#include <SDL.h>

namespace engine::sdl {

struct ShaderSharingPixels {
    SurfacePtr pixels;   // ARGB8888, no side a power of two; null when nothing is visible or on failure
    SDL_Rect kept{};     // the part of the picture in the texture, in the picture's pixels
    float uScale = 1.0f;  // the kept part's share of the texture's width
    float vScale = 1.0f;  // and of its height

    // `visible`: the box of the pixels of `source` that are not fully transparent.
    static ShaderSharingPixels of(SDL_Surface* source, const SDL_Rect& visible);
    // Replaces a decoded image's pixels by their layout and records it in `image.layout`;
    // its pixels are then null when nothing is visible or the layout failed. An image
    // without pixels is left as it is. Any thread.
    static void layOut(DecodedImage& image);
    // One more than a side that is a power of two.
    static int sideFor(int side);
};

}  // namespace engine::sdl
